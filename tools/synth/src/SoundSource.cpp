/*
 * Reads a text description of a sound effect or a tune and renders it to samples scaled to a
 * chosen peak. The reader first runs through all the statements, gathering voices, instruments,
 * patterns and their order, and only then renders, so a tune may name a pattern or an instrument
 * that is defined further down. An effect mixes its voices into one buffer, each after its own
 * delay; a tune places the notes of each pattern in turn on a grid of equal steps.
 */
#include "SoundSource.h"

#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

std::vector<std::string> split(const std::string& line) {
    // A line whose first word starts with '#' is a comment; elsewhere '#' is a sharp.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    // A comment gives the same empty list as a blank line, so callers have one case to skip.
    if (!words.empty() && words[0][0] == '#')
        words.clear();
    return words;
}

// "a4" is 440 Hz; names c d e f g a b, with # or b after the letter.
double noteFrequency(const std::string& note) {
    // Semitones from the a of the same octave. Octaves start at c, so c4 lies 9 below a4.
    static const std::map<char, int> semis = {{'c', -9}, {'d', -7}, {'e', -5}, {'f', -4},
                                              {'g', -2}, {'a', 0},  {'b', 2}};
    auto it = semis.find(note.at(0));
    if (it == semis.end())
        throw std::runtime_error("bad note '" + note + "'");
    int semi = it->second;
    std::size_t pos = 1;
    // The length test makes sure an octave is left after the sign: "bb3" is b flat in octave 3,
    // while "b4" is a plain b.
    if (note.size() > 2 && note[1] == '#')
        semi += 1, pos = 2;
    else if (note.size() > 2 && note[1] == 'b')
        semi -= 1, pos = 2;
    // For "c#5" this gives -9 + 1 + 12 = 4 semitones above a4, about 554.4 Hz.
    semi += (std::stoi(note.substr(pos)) - 4) * 12;
    return 440.0 * std::pow(2.0, semi / 12.0);
}

// Reads key and value pairs starting at word `from`. Only a voice passes `seconds`; for an
// instrument it is null, as the tune sets the length of each note, and "length" goes to
// setVoiceParam() like any other key.
VoiceParams parseVoice(const std::vector<std::string>& w, std::size_t from, double* seconds) {
    VoiceParams v;
    for (std::size_t i = from; i + 1 < w.size(); i += 2) {
        if (w[i] == "length" && seconds)
            *seconds = std::stod(w[i + 1]);
        else
            setVoiceParam(v, w[i], w[i + 1]);
    }
    // The loop stops short of a key without a value, so the odd word is caught here.
    if ((w.size() - from) % 2)
        throw std::runtime_error("settings come in pairs: key value");
    return v;
}

// Scales the whole sound so that its loudest sample lands on the given level. At -3 dB the target
// is about 0.708, so a peak of 1.4 is scaled by about 0.506.
void normalise(std::vector<double>& samples, double peakDb) {
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::fabs(s));
    // Without this a silent or empty buffer would lead to a division by zero.
    if (peak <= 0)
        throw std::runtime_error("the sound is silent");
    const double scale = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& s : samples)
        s *= scale;
}

// Each line holds a track's name and its step tokens. Lines are kept as a list, so a track may
// have several and play them together.
struct Pattern {
    std::vector<std::pair<std::string, std::vector<std::string>>> lines;
    std::size_t steps = 0;
};

// Holds one source file and all that its statements set up. The position and the sound are used up
// by render(), so each file needs a new reader.
class Reader {
  public:
    explicit Reader(const std::string& path) : path_(path) {
        std::ifstream in(path);
        if (!in)
            throw std::runtime_error(path + ": cannot open");
        for (std::string line; std::getline(in, line);)
            lines_.push_back(line);
    }

    RenderedSound render() {
        // The position is a member because pattern() moves it on to its "end" line; the loop then
        // goes on from there. An error inside a pattern is thus reported at the line that caused
        // it.
        for (; pos_ < lines_.size(); ++pos_) {
            try {
                statement(split(lines_[pos_]));
            } catch (const std::exception& e) {
                throw std::runtime_error(path_ + ":" + std::to_string(pos_ + 1) + ": " + e.what());
            }
        }
        // Errors found now concern the sound as a whole, so they carry the path but no line.
        try {
            return sound_.isMusic ? renderTune() : renderEffect();
        } catch (const std::exception& e) {
            throw std::runtime_error(path_ + ": " + e.what());
        }
    }

  private:
    void statement(const std::vector<std::string>& w) {
        if (w.empty())
            return;
        const std::string& op = w[0];
        if (op == "effect" || op == "music") {
            sound_.name = w.at(1);
            sound_.isMusic = op == "music";
        } else if (op == "level")
            level_ = std::stod(w.at(1));
        else if (op == "voice") {
            // A voice lasts this long unless it sets "length".
            double seconds = 0.1;
            VoiceParams v = parseVoice(w, 1, &seconds);
            voices_.emplace_back(v, seconds);
        } else if (op == "tempo")
            stepSeconds_ = 60.0 / std::stod(w.at(1)) / 4.0;
        else if (op == "loop")
            loop_ = w.at(1) == "yes";
        else if (op == "tail")
            tail_ = std::stod(w.at(1));
        else if (op == "instrument")
            instruments_[w.at(1)] = parseVoice(w, 2, nullptr);
        else if (op == "pattern")
            pattern(w.at(1));
        else if (op == "order")
            order_.insert(order_.end(), w.begin() + 1, w.end());
        else
            throw std::runtime_error("unknown statement '" + op + "'");
    }

    // Takes the lines after the statement up to "end" and stores them under the name, replacing
    // any earlier pattern so called.
    void pattern(const std::string& name) {
        Pattern p;
        while (++pos_ < lines_.size()) {
            auto w = split(lines_[pos_]);
            if (w.empty())
                continue;
            if (w[0] == "end") {
                patterns_[name] = p;
                return;
            }
            std::vector<std::string> steps(w.begin() + 1, w.end());
            // The first line with steps sets the count that the following ones must match, so that
            // all tracks end together.
            if (p.steps && steps.size() != p.steps)
                throw std::runtime_error("line '" + w[0] + "' has " + std::to_string(steps.size()) +
                                         " steps, the pattern " + std::to_string(p.steps));
            p.steps = steps.size();
            p.lines.emplace_back(w[0], steps);
        }
        throw std::runtime_error("pattern '" + name + "' has no end");
    }

    const VoiceParams& instrument(const std::string& name) const {
        auto it = instruments_.find(name);
        if (it == instruments_.end())
            throw std::runtime_error("no instrument '" + name + "'");
        return it->second;
    }

    RenderedSound renderEffect() {
        // The buffer must hold the voice that ends last. With delay 0.1, length 0.3, attack 0.01,
        // hold 0.05 and release 0.2 that is 0.1 + 0.3 + 1.0 = 1.4 seconds.
        double longest = 0;
        for (const auto& [v, seconds] : voices_)
            longest =
                std::max(longest, v.delay + std::max(seconds, v.attack + v.hold) + v.release * 5);
        sound_.samples.assign(static_cast<std::size_t>(longest * SampleRate) + 1, 0.0);
        // Each voice gets its own seed, counted from 1, so the same source hands out the same
        // seeds on every run.
        unsigned seed = 1;
        for (const auto& [v, seconds] : voices_)
            renderVoice(v, seconds, 1.0, sound_.samples, 0, false, seed++);
        normalise(sound_.samples, level_);
        return sound_;
    }

    RenderedSound renderTune() {
        std::size_t totalSteps = 0;
        for (const auto& name : order_) {
            // Checked for the whole order first, because the [] lookups here and below would
            // otherwise add an empty pattern.
            if (!patterns_.count(name))
                throw std::runtime_error("order names unknown pattern '" + name + "'");
            totalSteps += patterns_[name].steps;
        }
        // A step is rounded to whole samples so that tracks and patterns stay aligned: 5512.5
        // would become 5513.
        const auto stepSamples = static_cast<long>(std::lround(stepSeconds_ * SampleRate));
        // A loop lasts exactly its steps, so that it joins up with its start; only a tune that
        // ends gets the tail.
        const long length = static_cast<long>(totalSteps) * stepSamples +
                            (loop_ ? 0 : static_cast<long>(tail_ * SampleRate));
        sound_.samples.assign(static_cast<std::size_t>(length), 0.0);
        long stepAt = 0;
        unsigned seed = 1;
        for (const auto& name : order_) {
            const Pattern& p = patterns_[name];
            for (const auto& [track, steps] : p.lines)
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    const std::string& token = steps[i];
                    // A "." is a rest. A "-" was already counted by the note before it, or is
                    // silent if no note came before it.
                    if (token == "." || token == "-")
                        continue;
                    const long start = (stepAt + static_cast<long>(i)) * stepSamples;
                    // Each letter of a drum token is an instrument of its own, so "kh" strikes k
                    // and h together. A hit lasts one step at its own pitch.
                    if (track == "drums") {
                        for (char c : token)
                            renderVoice(instrument(std::string(1, c)), stepSeconds_, 1.0,
                                        sound_.samples, start, loop_, seed++);
                        continue;
                    }
                    // Counts the note's own step and each "-" right after it, stopping at the end
                    // of the pattern. With steps of 0.125 s, "a4 - -" holds 3 steps and sounds for
                    // 0.345 s, as the factor 0.92 leaves a small gap before the next note.
                    std::size_t held = 1;
                    while (i + held < steps.size() && steps[i + held] == "-")
                        ++held;
                    // Pitch is passed as a ratio to the instrument's own frequency: a4 on an
                    // instrument at 220 Hz gives 2.
                    const VoiceParams& v = instrument(track);
                    renderVoice(v, static_cast<double>(held) * stepSeconds_ * 0.92,
                                noteFrequency(token) / v.freq, sound_.samples, start, loop_,
                                seed++);
                }
            stepAt += static_cast<long>(p.steps);
        }
        normalise(sound_.samples, level_);
        return sound_;
    }

    std::string path_;
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
    RenderedSound sound_;
    // Peak level in decibels relative to full scale.
    double level_ = -3;
    std::vector<std::pair<VoiceParams, double>> voices_;
    // A quarter of a beat once a tempo is given: 120 beats a minute makes 60 / 120 / 4 = 0.125 s.
    double stepSeconds_ = 0.1;
    bool loop_ = false;
    double tail_ = 2;
    std::map<std::string, VoiceParams> instruments_;
    std::map<std::string, Pattern> patterns_;
    // Several order statements add up to one list, and a pattern may appear in it more than once.
    std::vector<std::string> order_;
};

} // namespace

RenderedSound renderSource(const std::string& path) {
    return Reader(path).render();
}

} // namespace synth
