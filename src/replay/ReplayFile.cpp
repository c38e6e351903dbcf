/*
 * Turns a Replay into bytes and back. encodeReplay writes the fields through Writer in a fixed
 * order, folds equal neighbouring frames into runs and appends a checksum. parseReplay settles
 * magic, version and checksum first, then takes the fields through Reader in that same order,
 * checking ranges as it goes. The two must change together, and a field added to the format needs
 * a version test in the parser, as the practice area and the state checks have.
 */
#include "replay/ReplayFile.h"

#include "engine/SameBits.h"
#include "replay/Fnv1a.h"

#include <algorithm>
#include <cmath>

namespace replay {

namespace {

constexpr std::size_t ChecksumBytes = 8;
constexpr char Magic[8] = {'S', 'K', 'Y', 'R', 'P', 'L', 'A', 'Y'};
constexpr int LargestScreen = 16384;

// What a frame's flag byte says: the input's own state, then which values follow because
// they changed. Keys and pad take bits of their own once the game reads them.
enum FrameBits : std::uint8_t {
    Down = 1u << 0,
    Back = 1u << 1,
    NewPosition = 1u << 2,
    NewStep = 1u << 3,
    NewScreen = 1u << 4,
    // Must name each bit above, since readFrame refuses a frame that carries any other.
    KnownBits = Down | Back | NewPosition | NewStep | NewScreen,
};

using engine::sameBits;

// Fixed-width numbers wider than a byte go through little, signed and floating ones first turned
// into an unsigned number of the same width, so Reader gets the exact value back.
class Writer {
  public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v) { little(v, 2); }
    void u32(std::uint32_t v) { little(v, 4); }
    void u64(std::uint64_t v) { little(v, 8); }
    void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v) { u32(sameBits<std::uint32_t>(v)); }
    void f64(double v) { u64(sameBits<std::uint64_t>(v)); }
    // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes
    // 0xAC 0x02, and a run below 128 takes one byte.
    void varint(std::uint32_t v) {
        while (v >= 0x80) {
            u8(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        u8(static_cast<std::uint8_t>(v));
    }
    // Names and versions are short; one past 65,535 bytes keeps its start.
    void text(const std::string& s) {
        const std::size_t n = std::min<std::size_t>(s.size(), 0xFFFF);
        u16(static_cast<std::uint16_t>(n));
        bytes_.insert(bytes_.end(), s.begin(), s.begin() + static_cast<long>(n));
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

  private:
    // Shifting puts the lowest byte first whatever the host's own order: 0x0102 in two bytes is 02
    // 01.
    void little(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    std::vector<std::uint8_t> bytes_;
};

// Reads from the bytes and remembers the first place it ran out; every read after that gives
// zeros, so a parse can check once per section.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(little(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::uint64_t u64() { return little(8); }
    int i32() { return static_cast<int>(u32()); }
    float f32() { return sameBits<float>(u32()); }
    double f64() { return sameBits<double>(u64()); }
    // Five bytes, at shifts 0 to 28, are enough for 32 bits. A fifth byte that still asks for more
    // counts as running out, which also bounds the loop.
    std::uint32_t varint() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = u8();
            v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                return v;
            }
        }
        short_ = true;
        return 0;
    }
    std::string text() {
        const std::size_t n = u16();
        if (n > bytes_.size() - at_) {
            short_ = true;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return s;
    }
    bool ranOut() const { return short_; }
    bool atEnd() const { return at_ == bytes_.size(); }

  private:
    std::uint64_t little(std::size_t n) {
        // A read that does not fit moves nothing, but short_ then makes even a smaller read that
        // would fit give zero, so no later field is taken from the wrong place.
        if (short_ || n > bytes_.size() - at_) {
            short_ = true;
            return 0;
        }
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            v |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
        }
        at_ += n;
        return v;
    }
    std::span<const std::uint8_t> bytes_;
    // Moves only after a read is known to fit, so it never passes the size and the subtractions
    // above cannot wrap.
    std::size_t at_ = 0;
    bool short_ = false;
};

std::uint8_t inputBits(const engine::Input::Sample& s) {
    return static_cast<std::uint8_t>((s.down ? Down : 0) | (s.back ? Back : 0));
}

// After the flag byte come position, step and screen, the order readFrame expects. With no button
// held, a frame where only x moves takes nine bytes, flags 0x04 and both coordinates; one where
// only a press begins takes the single byte 0x01.
void writeFrame(Writer& out, const ReplayFrame& frame, const ReplayFrame& before) {
    std::uint8_t bits = inputBits(frame.input);
    const bool moved = frame.input.position.x != before.input.position.x ||
                       frame.input.position.y != before.input.position.y;
    bits |= moved ? NewPosition : 0;
    bits |= frame.dt != before.dt ? NewStep : 0;
    const bool resized =
        frame.screenWidth != before.screenWidth || frame.screenHeight != before.screenHeight;
    bits |= resized ? NewScreen : 0;
    out.u8(bits);
    if (moved) {
        out.f32(frame.input.position.x);
        out.f32(frame.input.position.y);
    }
    if ((bits & NewStep) != 0) {
        out.f32(frame.dt);
    }
    if (resized) {
        out.i32(frame.screenWidth);
        out.i32(frame.screenHeight);
    }
}

// The frame, or an error naming what is wrong with it.
std::string readFrame(Reader& in, ReplayFrame& frame) {
    const std::uint8_t bits = in.u8();
    // An unknown bit could announce values of unknown length, after which nothing could be read in
    // its right place.
    if ((bits & ~KnownBits) != 0) {
        return "a frame holds input this version does not know";
    }
    // The caller passes the previous frame in: both buttons are set anew each time, while
    // position, step and screen keep their old values unless a bit announces new ones.
    frame.input.down = (bits & Down) != 0;
    frame.input.back = (bits & Back) != 0;
    if ((bits & NewPosition) != 0) {
        // Braces evaluate from left to right, so x is read before y; function arguments would not
        // promise that order.
        frame.input.position = {in.f32(), in.f32()};
    }
    if ((bits & NewStep) != 0) {
        frame.dt = in.f32();
    }
    if ((bits & NewScreen) != 0) {
        frame.screenWidth = in.i32();
        frame.screenHeight = in.i32();
    }
    if (in.ranOut()) {
        return "cut short in the frames";
    }
    if (!std::isfinite(frame.input.position.x) || !std::isfinite(frame.input.position.y)) {
        return "a frame's pointer is not a number";
    }
    // The negated form also refuses a NaN, which fails both comparisons. Carried-over values are
    // tested too, so a first frame that announces no step is refused for its default of 0.
    if (!(frame.dt > 0 && frame.dt <= 1)) {
        return "a frame's step is not between 0 and 1 second";
    }
    if (frame.screenWidth < 1 || frame.screenHeight < 1 || frame.screenWidth > LargestScreen ||
        frame.screenHeight > LargestScreen) {
        return "a frame's screen size is out of range";
    }
    return {};
}

// The state checks, or an error: each names a frame of the replay, in ascending order.
std::string readChecks(Reader& in, std::uint32_t frameCount, std::vector<StateCheck>& checks) {
    const std::uint32_t count = in.u32();
    if (in.ranOut()) {
        return "cut short before the state checks";
    }
    // One a frame at the most; a larger count is a damaged file, not a reason to allocate.
    if (count > frameCount) {
        return "holds more state checks than frames";
    }
    checks.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const StateCheck check{in.u32(), in.u64()};
        if (in.ranOut()) {
            return "cut short in the state checks";
        }
        // Strictly ascending, so a repeated frame is refused as well. ReplayPlayer walks the
        // checks with a single index and would wait forever at one whose frame had already gone
        // by.
        if (check.frame >= frameCount || (!checks.empty() && check.frame <= checks.back().frame)) {
            return "a state check names a frame out of order or past the last";
        }
        checks.push_back(check);
    }
    return {};
}

bool within(double value, double lo, double hi) {
    return value >= lo && value <= hi;
}

// Every clock value as a run can reach it; a NaN fails every comparison.
bool clockInRange(const engine::Clock::Snapshot& c) {
    return c.frame <= MostStartFrame && within(c.unscaledDelta, 0, 1) &&
           within(c.timeScale, 0, engine::Clock::MaxTimeScale) &&
           within(c.delta, 0, engine::Clock::MaxTimeScale) && within(c.time, 0, MostStartSeconds) &&
           within(c.unscaledTime, 0, MostStartSeconds);
}

ReplayParse fault(std::string what) {
    return {std::nullopt, std::move(what)};
}

} // namespace

std::vector<std::uint8_t> encodeReplay(const Replay& replay) {
    Writer out;
    for (const char c : Magic) {
        out.u8(static_cast<std::uint8_t>(c));
    }
    out.u16(ReplayFormatVersion);
    out.text(replay.gameVersion);
    out.u64(replay.contentFingerprint);
    out.u64(replay.seed);
    // One byte each, so both values must lie between 0 and 255 to come back unchanged.
    out.u8(static_cast<std::uint8_t>(replay.difficulty));
    out.u8(static_cast<std::uint8_t>(replay.practiceArea));
    out.f32(replay.steeringSensitivity);
    for (const int score : replay.highScores) {
        out.i32(score);
    }
    out.text(replay.scene);
    out.text(replay.stage);
    out.u8(replay.invincible ? 1 : 0);
    const engine::Clock::Snapshot& c = replay.clock;
    out.u64(c.frame);
    out.f32(c.delta);
    out.f32(c.unscaledDelta);
    out.f64(c.time);
    out.f64(c.unscaledTime);
    out.f32(c.timeScale);
    out.u8(inputBits(replay.inputBefore));
    out.f32(replay.inputBefore.position.x);
    out.f32(replay.inputBefore.position.y);
    // Counts frames, not runs: the parser takes runs until their lengths add up to this number.
    out.u32(static_cast<std::uint32_t>(replay.frames.size()));
    // Starts from the same defaults as the parser's frame, so the first frame's differences are
    // told against the same values on both sides.
    ReplayFrame before;
    for (std::size_t i = 0; i < replay.frames.size();) {
        std::size_t end = i + 1;
        // Frames A A A B become a run of 3 holding A and a run of 1 holding B, with B stored as
        // its difference from A.
        while (end < replay.frames.size() && replay.frames[end] == replay.frames[i]) {
            ++end;
        }
        out.varint(static_cast<std::uint32_t>(end - i));
        writeFrame(out, replay.frames[i], before);
        before = replay.frames[i];
        i = end;
    }
    out.u32(static_cast<std::uint32_t>(replay.checks.size()));
    for (const StateCheck& check : replay.checks) {
        out.u32(check.frame);
        out.u64(check.hash);
    }
    // Covers all bytes so far, magic and version included, and is taken before its own eight bytes
    // are appended.
    Fnv1a sum;
    sum.add(out.bytes());
    out.u64(sum.value());
    // bytes() returns a reference, so without the move the whole file would be copied.
    return std::move(out.bytes());
}

void resealReplay(std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < ChecksumBytes) {
        return;
    }
    const std::size_t body = bytes.size() - ChecksumBytes;
    Fnv1a sum;
    sum.add(std::span(bytes).first(body));
    for (std::size_t i = 0; i < ChecksumBytes; ++i) {
        // Lowest byte first, matching Writer::u64. In a buffer of 20 bytes the body is 12 long and
        // the sum fills bytes 12 to 19.
        bytes[body + i] = static_cast<std::uint8_t>(sum.value() >> (8 * i));
    }
}

ReplayParse parseReplay(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof Magic + 2 || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        return fault("not a replay file");
    }
    Reader head(bytes.subspan(sizeof Magic));
    const std::uint16_t version = head.u16();
    // Tested ahead of the checksum, so a file of another format is reported by its version and not
    // as damaged.
    if (version < OldestReplayFormatVersion || version > ReplayFormatVersion) {
        return fault("replay format " + std::to_string(version) + ", this game reads formats " +
                     std::to_string(OldestReplayFormatVersion) + " to " +
                     std::to_string(ReplayFormatVersion));
    }
    // From here on the body holds at least magic and version, the ten bytes that the subspan for
    // the fields skips; a shorter body would make that call undefined.
    if (bytes.size() < sizeof Magic + 2 + ChecksumBytes) {
        return fault("damaged or cut short: the checksum does not match");
    }
    const auto body = bytes.first(bytes.size() - ChecksumBytes);
    Fnv1a sum;
    sum.add(body);
    if (Reader(bytes.last(ChecksumBytes)).u64() != sum.value()) {
        return fault("damaged or cut short: the checksum does not match");
    }

    // A matching checksum does not prove that the values make sense, since resealReplay can give
    // one to any bytes, so every section below still checks its own.
    Reader in(body.subspan(sizeof Magic + 2));
    Replay r;
    r.gameVersion = in.text();
    r.contentFingerprint = in.u64();
    r.seed = in.u64();
    r.difficulty = in.u8();
    // Format 1 has no such byte; reading one there would shift every field after it.
    r.practiceArea = version >= 2 ? in.u8() : 0;
    r.steeringSensitivity = in.f32();
    for (int& score : r.highScores) {
        score = in.i32();
    }
    r.scene = in.text();
    r.stage = in.text();
    const std::uint8_t invincible = in.u8();
    r.invincible = invincible == 1;
    engine::Clock::Snapshot& c = r.clock;
    c.frame = in.u64();
    c.delta = in.f32();
    c.unscaledDelta = in.f32();
    c.time = in.f64();
    c.unscaledTime = in.f64();
    c.timeScale = in.f32();
    const std::uint8_t before = in.u8();
    r.inputBefore = {(before & Down) != 0, {in.f32(), in.f32()}, (before & Back) != 0};
    const std::uint32_t count = in.u32();
    if (in.ranOut()) {
        return fault("cut short in the start of the game");
    }
    // The bytes are tested as read, because the conversions to bool would hide a 2 or a stray bit.
    // Difficulty comes from an unsigned byte and needs only its upper end tested.
    if (r.difficulty > 2 || invincible > 1 || (before & ~(Down | Back)) != 0) {
        return fault("the start of the game holds values out of range");
    }
    if (r.scene.empty() || !std::isfinite(r.steeringSensitivity) || !clockInRange(c)) {
        return fault("the start of the game holds values out of range");
    }
    // Has to come before the loop: a run of a few bytes can stand for millions of frames, and the
    // insert would allocate them all.
    if (count > MostReplayFrames) {
        return fault("holds " + std::to_string(count) + " frames, more than " +
                     std::to_string(MostReplayFrames) + " (three hours of play)");
    }
    // Lives outside the loop because each run is read as changes to the one before.
    ReplayFrame frame;
    while (r.frames.size() < count) {
        const std::uint32_t run = in.varint();
        // A run of zero would add no frames, and it is also what varint gives once the bytes have
        // run out. With 10 frames declared and 7 held, a run of 4 is refused.
        if (run == 0 || run > count - r.frames.size()) {
            return fault("a run of frames goes past the frame count");
        }
        if (std::string what = readFrame(in, frame); !what.empty()) {
            return fault(std::move(what));
        }
        r.frames.insert(r.frames.end(), run, frame);
    }
    if (version >= 3) {
        if (std::string what = readChecks(in, count, r.checks); !what.empty()) {
            return fault(std::move(what));
        }
    }
    // The body ends before the checksum, so anything left here belongs to no field.
    if (!in.atEnd()) {
        return fault("bytes follow the last frame");
    }
    return {std::move(r), {}};
}

} // namespace replay
