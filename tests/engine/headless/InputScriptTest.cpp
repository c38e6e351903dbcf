/*
 * Checks how a text script of input commands is read and how it is played back as one input sample
 * per frame. The reader tests feed text through a string stream and look at the commands or at the
 * fault message. The player tests ask for samples with frame numbers that only rise, passing a
 * function that finds a control's position by name and a string that receives any error. State
 * such as a pressed pointer or held key carries over from one sample to the next, so the order of
 * calls matters.
 */
#include "engine/headless/InputScript.h"

#include "engine/headless/InputScriptPlayer.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using engine::InputCommand;

// The stream is handed over to the reader; "moves.txt" is only the label that fault messages begin
// with.
engine::InputScriptReader scriptOf(const std::string& text) {
    return engine::InputScriptReader(std::make_unique<std::istringstream>(text), "moves.txt");
}

// `next` gives nothing both at the end and on a fault, so the empty error is what shows that the
// whole text was read.
std::vector<InputCommand> commandsOf(const std::string& text) {
    engine::InputScriptReader script = scriptOf(text);
    std::vector<InputCommand> commands;
    std::string error;
    while (auto command = script.next(error)) {
        commands.push_back(*command);
    }
    EXPECT_EQ(error, "");
    return commands;
}

TEST(InputScriptTest, ReadsCommandsCommentsAndBlankLines) {
    const auto commands = commandsOf("# drag the helicopter\n"
                                     "\n"
                                     "10 down 640 300.5\n"
                                     "12 move 700 320   # to the right\n"
                                     "  20 up\n"
                                     "30 click StartButton\n"
                                     "31 back");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].frame, 10u);
    EXPECT_EQ(commands[0].kind, InputCommand::Kind::Down);
    EXPECT_EQ(commands[0].position, (engine::Vec2{640, 300.5f}));
    EXPECT_EQ(commands[1].kind, InputCommand::Kind::Move);
    EXPECT_EQ(commands[2].kind, InputCommand::Kind::Up);
    EXPECT_EQ(commands[3].kind, InputCommand::Kind::Click);
    EXPECT_EQ(commands[3].control, "StartButton");
    // Comment and blank lines count too, so the number matches what an editor shows.
    EXPECT_EQ(commands[3].line, 6);
    EXPECT_EQ(commands[4].kind, InputCommand::Kind::Back);
}

TEST(InputScriptTest, BadLineIsNamedByFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"5 down 1\n", "moves.txt:2: down takes X and Y"},
        {"5 down one 2\n", "moves.txt:2: \"one\" is not a number"},
        {"x up\n", "moves.txt:2: frame \"x\" is not a whole number"},
        {"-1 up\n", "moves.txt:2: frame \"-1\""},
        {"5 jump\n", "moves.txt:2: unknown command \"jump\""},
        {"5 up now\n", "moves.txt:2: up takes nothing"},
        {"5 click\n", "moves.txt:2: click takes one control name"},
        {"5 back 640\n", "moves.txt:2: back takes nothing"},
        {"5\n", "moves.txt:2: expected FRAME and a command"},
        {"0 up\n", "moves.txt:2: frame 0 comes after frame 1"},
        {"5 down 3.4e38 0\n", "moves.txt:2: \"3.4e38\" is not a number within"},
        {"5 move 0 -1e7\n", "moves.txt:2: \"-1e7\" is not a number within"},
        {"5 \x1b[2J\xff\n", "moves.txt:2: unknown command \"\\x1b[2J\\xff\""},
        {"5 key Left\n", "moves.txt:2: key takes a name and down or up"},
        {"5 key F99 down\n", "moves.txt:2: key \"F99\" is not an SDL key name"},
        {"5 pad start pressed\n", "moves.txt:2: pad takes a name and down or up"},
        {"5 pad trigger down\n", "moves.txt:2: pad button \"trigger\" is not a game-controller"},
        {"5 resize 0 800\n", "moves.txt:2: resize takes a width and a height"},
        {"5 resize 480\n", "moves.txt:2: resize takes a width and a height"},
    };
    for (const auto& [line, expected] : cases) {
        engine::InputScriptReader script = scriptOf(std::string("1 up\n") + line);
        const std::string error = engine::firstScriptFault(script);
        // `rfind` from position 0 matches only at the start, so an expected text may stop before
        // the message does.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << line << ": " << error;
    }
}

// A script is read a line at a time as the frames reach it, and no line is taken whole however
// long: a run checks the whole file first (firstScriptFault), then plays it.
TEST(InputScriptTest, IsReadAsFarAsTheFramesGoAndHoldsNoLineOverItsLimit) {
    // The name alone fills the limit of 4096 bytes, and "3 click " takes the line past it.
    const std::string tooLong = "3 click " + std::string(engine::MaxInputScriptLine, 'B') + "\n";
    engine::InputScriptPlayer player(scriptOf("1 down 1 2\n2 up\n" + tooLong));
    const auto none = [](const std::string&) { return std::optional<engine::Vec2>(); };
    std::string error;
    // Each frame reads one command past its own, to know where it ends.
    EXPECT_TRUE(player.sampleFor(1, none, error).down);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(player.sampleFor(2, none, error).down);
    EXPECT_EQ(error, "moves.txt:3: longer than 4096 bytes");

    engine::InputScriptReader script = scriptOf("1 up\n" + tooLong + "3 up\n");
    EXPECT_EQ(engine::firstScriptFault(script), "moves.txt:2: longer than 4096 bytes");
    engine::InputScriptReader fine = scriptOf("1 up\n2 up");
    // An empty string means no fault, also when the last line has no newline.
    EXPECT_EQ(engine::firstScriptFault(fine), "");
}

TEST(InputScriptPlayerTest, PointerFollowsTheScriptFrameByFrame) {
    engine::InputScriptPlayer player(scriptOf("2 down 10 20\n3 move 30 40\n5 up\n"));
    const auto none = [](const std::string&) { return std::optional<engine::Vec2>(); };
    std::string error;
    std::vector<engine::Input::Sample> samples;
    for (std::uint64_t frame = 1; frame <= 6; ++frame) {
        samples.push_back(player.sampleFor(frame, none, error));
    }
    EXPECT_TRUE(error.empty());
    // The pointer goes down on frame 2 and stays down through frame 4, which has no command, until
    // the "up" on frame 5.
    const bool down[] = {false, true, true, true, false, false};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].down, down[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(samples[1].position, (engine::Vec2{10, 20}));
    // This is frame 4: the position from frame 3's move is held.
    EXPECT_EQ(samples[3].position, (engine::Vec2{30, 40}));
}

TEST(InputScriptPlayerTest, BackComesWithItsOwnFrameOnlyAndLeavesThePointerAlone) {
    engine::InputScriptPlayer player(scriptOf("2 down 10 20\n3 back\n"));
    const auto none = [](const std::string&) { return std::optional<engine::Vec2>(); };
    std::string error;
    const bool back[] = {false, false, true, false};
    for (std::uint64_t frame = 1; frame <= 4; ++frame) {
        const auto sample = player.sampleFor(frame, none, error);
        EXPECT_EQ(sample.back, back[frame - 1]) << "frame " << frame;
        // Frame 3's "back" does not lift the pointer pressed on frame 2.
        EXPECT_EQ(sample.down, frame >= 2) << "frame " << frame;
    }
    EXPECT_TRUE(error.empty());
}

TEST(InputScriptPlayerTest, KeysAndButtonsSteerFireAndPressOnceEach) {
    // "left" is pressed and "Left" released: key names match whatever their case, or the key would
    // stay held.
    engine::InputScriptPlayer player(scriptOf("2 key left down\n"
                                              "2 key Space down\n"
                                              "3 pad dpup down\n"
                                              "4 key Left up\n"
                                              "4 key Escape down\n"
                                              "5 pad start down\n"
                                              "6 key P down\n"));
    const auto none = [](const std::string&) { return std::optional<engine::Vec2>(); };
    std::string error;
    using Source = engine::Input::Source;
    // What one frame should give. Steering and fire last as long as the key or button is held,
    // while focus, back and pause show only on the frame of the press. On frame 3 the held Left
    // and the new pad "up" steer to (-1, 1), but the focus moves only by the new press, (0, 1).
    struct Expected {
        float steerX, steerY;
        bool fire;
        int focusX, focusY;
        std::optional<Source> back, pause;
    };
    const Expected expected[] = {
        {0, 0, false, 0, 0, std::nullopt, std::nullopt},
        // Space both fires (held) and presses the focused control (once).
        {-1, 0, true, -1, 0, std::nullopt, std::nullopt},
        {-1, 1, true, 0, 1, std::nullopt, std::nullopt},
        {0, 1, true, 0, 0, Source::Key, std::nullopt},
        {0, 1, true, 0, 0, std::nullopt, Source::Pad},
        {0, 1, true, 0, 0, std::nullopt, Source::Key},
        {0, 1, true, 0, 0, std::nullopt, std::nullopt},
    };
    for (std::uint64_t frame = 1; frame <= 7; ++frame) {
        SCOPED_TRACE(frame);
        const auto sample = player.sampleFor(frame, none, error);
        const Expected& e = expected[frame - 1];
        EXPECT_EQ(sample.steer, (engine::Vec2{e.steerX, e.steerY}));
        EXPECT_EQ(sample.fire, e.fire);
        EXPECT_EQ(sample.focusX, e.focusX);
        EXPECT_EQ(sample.focusY, e.focusY);
        EXPECT_EQ(sample.confirm, frame == 2);
        EXPECT_EQ(sample.back, e.back.has_value());
        // The source of a back press is checked only on a frame that has one.
        if (e.back) {
            EXPECT_EQ(sample.backFrom, *e.back);
        }
        EXPECT_EQ(sample.pause, e.pause);
    }
    EXPECT_TRUE(error.empty());
}

TEST(InputScriptPlayerTest, ResizeReachesTheScreenBeforeLaterCommandsOfItsFrame) {
    std::vector<std::pair<int, int>> sizes;
    bool resizedBeforeClick = false;
    engine::InputScriptPlayer player(scriptOf("2 resize 1920 1080\n2 click Start\n"),
                                     [&sizes](int w, int h) { sizes.emplace_back(w, h); });
    // Called when the click looks for its control, so it records whether the resize had already
    // been passed on by then.
    const auto locate = [&](const std::string&) {
        resizedBeforeClick = !sizes.empty();
        return std::optional<engine::Vec2>({1, 1});
    };
    std::string error;
    player.sampleFor(1, locate, error);
    // Frame 1 may read the resize ahead, but must not carry it out.
    EXPECT_TRUE(sizes.empty());
    player.sampleFor(2, locate, error);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
    EXPECT_TRUE(resizedBeforeClick);
}

TEST(InputScriptPlayerTest, ClickPressesOnTheControlsCentreAndLiftsNextFrame) {
    engine::InputScriptPlayer player(scriptOf("3 click StartButton\n9 click Missing\n"));
    const auto locate = [](const std::string& name) {
        return name == "StartButton" ? std::optional<engine::Vec2>({640, 1140}) : std::nullopt;
    };
    std::string error;
    EXPECT_FALSE(player.sampleFor(2, locate, error).down);
    const auto pressed = player.sampleFor(3, locate, error);
    EXPECT_TRUE(pressed.down);
    EXPECT_EQ(pressed.position, (engine::Vec2{640, 1140}));
    const auto lifted = player.sampleFor(4, locate, error);
    EXPECT_FALSE(lifted.down);
    // The lift happens where the press was, without a command in the script.
    EXPECT_EQ(lifted.position, (engine::Vec2{640, 1140}));
    EXPECT_TRUE(error.empty());

    // Frames may be skipped. The missing control is reported only when its frame comes, since
    // controls are looked up at the moment of the click; `error` was still empty after frame 4.
    player.sampleFor(9, locate, error);
    EXPECT_EQ(error, "moves.txt:2: no UI control named \"Missing\" on frame 9");
}

} // namespace
