/*
 * Checks how a list of argument strings becomes an app::CommandLine, or an empty optional with a
 * one-line error, and how the help text is laid out. The parse helper supplies the default content
 * folder, so a test gives just its arguments and a string for the error. Wrong input is run from a
 * table of arguments and message fragments, and word wrapping from a table of texts, widths and
 * results. The help tests match exact spaces and line breaks, so a change to the layout of the
 * help shows up here as well as a change to its words.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// The fixed folder is what contentDir holds when no --content is given, and DefaultsWithoutFlags
// compares against this very string. The caller owns the error string, so a failed assertion can
// print it.
std::optional<app::CommandLine> parse(std::vector<std::string> args, std::string& error) {
    return app::parseCommandLine(args, "/default/content", error);
}

TEST(CommandLineTest, ReadsEveryFlag) {
    std::string error;
    // --until=GameScene is written joined with an equals sign while the other values follow as
    // separate arguments, so both spellings go through the parser. --screenshot is given twice
    // because its values add up in order instead of replacing each other.
    const auto c = parse({"--headless", "--frames",     "120",        "--until=GameScene",
                          "--step",     "0.02",         "--screen",   "720x1280",
                          "--seed",     "42",           "--input",    "in.txt",
                          "--events",   "--screenshot", "10:a.png",   "--screenshot",
                          "20:b.png",   "--data-dir",   "/tmp/d",     "--content",
                          "/c",         "--scene",      "TitleScene", "--difficulty",
                          "hard",       "--stage",      "Stage3",     "--invincible",
                          "--autoplay", "--at",         "120.5"},
                         error);
    // This has to be an ASSERT: the lines below dereference c, which is undefined for an empty
    // optional.
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->frames, 120u);
    EXPECT_EQ(c->until, "GameScene");
    EXPECT_FLOAT_EQ(c->step, 0.02f);
    EXPECT_EQ(c->screenWidth, 720);
    EXPECT_EQ(c->screenHeight, 1280);
    EXPECT_EQ(c->seed, 42u);
    EXPECT_EQ(c->inputFile, "in.txt");
    EXPECT_TRUE(c->events);
    // Stops the test before index 1 is read if the second --screenshot was lost.
    ASSERT_EQ(c->screenshots.size(), 2u);
    EXPECT_EQ(c->screenshots[1].frame, 20u);
    EXPECT_EQ(c->screenshots[1].file, "b.png");
    EXPECT_EQ(c->dataDir, "/tmp/d");
    EXPECT_EQ(c->contentDir, "/c");
    EXPECT_EQ(c->scene, "TitleScene");
    EXPECT_EQ(c->launch.difficulty, game::LaunchOptions::Difficulty::Hard);
    EXPECT_EQ(c->launch.stage, "Stage3");
    EXPECT_TRUE(c->launch.invincible);
    EXPECT_TRUE(c->launch.autoplay);
    // 120.5 has an exact binary form, so plain equality is enough here, while 0.02 above has none
    // and is compared with a small tolerance.
    EXPECT_EQ(c->launch.at, 120.5f);
}

TEST(CommandLineTest, DefaultsWithoutFlags) {
    std::string error;
    const auto c = parse({}, error);
    ASSERT_TRUE(c) << error;
    EXPECT_FALSE(c->headless);
    EXPECT_EQ(c->contentDir, "/default/content");
    EXPECT_EQ(c->screenWidth, 1280);
    EXPECT_EQ(c->screenHeight, 2280);
    EXPECT_FLOAT_EQ(c->step, 1.0f / 60.0f);
    EXPECT_EQ(c->launch.difficulty, game::LaunchOptions::Difficulty::Easy);
}

// The second field is a fragment that the error must contain, not the whole message. A short one
// such as "--step:" pins down which flag is blamed and leaves the rest of the wording free.
struct BadArgs {
    std::vector<std::string> args;
    const char* expected;
};

TEST(CommandLineTest, WrongFlagsAndValuesAreOneLineErrors) {
    // Many rows carry --headless and --frames 1 so that the rules about flags needing each other
    // are met and the last value is the one thing wrong. Some values are near misses: "12x" starts
    // with a valid number, "0x100" reads as width 0 and height 100, and nan compares false with
    // every number, so a range check must be written in a way that refuses it.
    const std::vector<BadArgs> cases{
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--headless", "--frames"}, "--frames needs N"},
        {{"--headless", "--frames", "-3"}, "--frames: \"-3\" is not a whole number"},
        {{"--headless", "--frames", "12x"}, "--frames: \"12x\""},
        {{"--headless", "--frames", "1", "--step", "0"}, "--step:"},
        {{"--headless", "--frames", "1", "--step", "nan"}, "--step:"},
        {{"--headless", "--frames", "1", "--screen", "720"}, "--screen: \"720\""},
        {{"--headless", "--frames", "1", "--screen", "0x100"}, "--screen:"},
        {{"--headless", "--frames", "1", "--screenshot", "10:shot.jpg"}, "--screenshot:"},
        {{"--headless", "--frames", "1", "--screenshot", "shot.png"}, "--screenshot:"},
        {{"--difficulty", "extreme"}, "--difficulty: \"extreme\" is not easy, normal or hard"},
        {{"--seed", "abc"}, "--seed:"},
        {{"--at", "290"}, "--at: \"290\" is not a world y inside the stage"},
        {{"--at", "-1"}, "--at: \"-1\""},
        {{"--at", "1e9x"}, "--at: \"1e9x\""},
        {{"--events=yes"}, "--events takes no value"},
        {{"--invincible"}, "--invincible needs --headless"},
        {{"--screenshot", "1:a.png"}, "--screenshot needs --headless"},
        {{"--headless"}, "--headless needs --frames N, --until SCENE or --replay FILE"},
        {{"--autoplay-skill", "1.5"}, "--autoplay-skill: \"1.5\" is not a number from 0 to 1"},
        {{"--autoplay-skill", "nan"}, "--autoplay-skill:"},
        {{"--replay", "r.replay", "--seed", "3"}, "--replay: the replay brings its own start"},
        {{"--headless", "--replay", "r.replay", "--input", "s.txt"}, "drop --input"},
        {{"--record"}, "--record needs FILE"},
        {{"--verify-replay", "r.replay", "--frames", "9"}, "--verify-replay: the replay brings"},
        {{"--replay", "a.replay", "--verify-replay", "b.replay"}, "drop --replay"},
        // The user's own bytes are shown escaped, never sent to the terminal.
        {{"--difficulty", "\x1b[31mhard"},
         "--difficulty: \"\\x1b[31mhard\" is not easy, normal or hard"},
        {{"--fly\xff\n"}, "unknown option \"--fly\\xff\\x0a\""},
        {{"--headless", "--frames", "1", "--screen", "1\x07x2"}, "--screen: \"1\\x07x2\""},
    };
    for (const auto& c : cases) {
        std::string error;
        // Prints the expected fragment because error may be empty when the arguments are wrongly
        // accepted.
        EXPECT_FALSE(parse(c.args, error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The row with "--fly\xff\n" has a line break in the argument itself, so it passes here
        // only if the break is shown as the characters \x0a.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(CommandLineTest, DashHIsHelp) {
    std::string error;
    const auto c = parse({"-h"}, error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->help);
    EXPECT_NE(app::helpText().find("  --help, -h "), std::string::npos);
}

TEST(CommandLineTest, HelpFitsEightyColumnsAndNamesTheWindowKeys) {
    const std::string help = app::helpText();
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        // The last line needs its line break too. Without this ASSERT a missing one would give
        // npos, npos + 1 wraps round to 0, and the loop would start again from the top for ever.
        ASSERT_NE(end, std::string::npos);
        // The line break is not counted, and the length is in bytes, which equals columns for
        // plain ASCII text.
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
    // The input script's long text goes on over lines indented under its first.
    EXPECT_NE(help.find("\n                                  "), std::string::npos);
    // Cuts off everything before the heading so that the keys cannot be matched by earlier text.
    // If the heading is gone, find gives npos and substr throws, which also fails the test.
    const std::string keys = help.substr(help.find("Keys in the window"));
    for (const char* key : {"\n  F11 ", "\n  Esc or P ", "\n  Esc "}) {
        EXPECT_NE(keys.find(key), std::string::npos) << key;
    }
}

// The width includes the prefix of two characters but not the line break.
struct Wrapping {
    const char* text;
    std::size_t width;
    const char* expected;
};

TEST(CommandLineTest, WrapsWordsAtTheWidth) {
    const std::vector<Wrapping> cases{
        {"one two three", 80, "> one two three\n"},
        // "> one two" is 9 wide: it fits exactly, and the next word goes on.
        {"one two three", 9, "> one two\n  three\n"},
        {"one two three", 8, "> one\n  two\n  three\n"},
        // A word wider than the line stands alone rather than being cut.
        {"a longlonglongword b", 6, "> a\n  longlonglongword\n  b\n"},
        {"  spaced   out  ", 80, "> spaced out\n"},
        {"", 80, "> \n"},
    };
    for (const auto& c : cases) {
        // The first line starts with "> " and the following ones with two spaces. At width 8, ">
        // one two" would be 9 wide, so "two" moves down, and "  two three" would be 11 wide, so
        // "three" moves down as well.
        EXPECT_EQ(app::wrapText(c.text, "> ", "  ", c.width), c.expected) << c.text;
    }
}

TEST(CommandLineTest, HelpHasALineForEveryFlag) {
    const std::string help = app::helpText();
    for (const char* flag : {"--help, -h",
                             "--version",
                             "--headless",
                             "--frames N",
                             "--until SCENE",
                             "--step S",
                             "--screen WxH",
                             "--seed N",
                             "--input FILE",
                             "--events",
                             "--screenshot FRAME:FILE.png",
                             "--data-dir DIR",
                             "--content DIR",
                             "--check-content",
                             "--scene NAME",
                             "--difficulty easy|normal|hard",
                             "--stage NAME",
                             "--at Y",
                             "--invincible",
                             "--autoplay",
                             "--autoplay-skill S",
                             "--record FILE",
                             "--replay FILE",
                             "--verify-replay FILE"}) {
        // The space after the flag matters: without it "--autoplay" would be found in the line for
        // "--autoplay-skill S" even if its own line were missing.
        EXPECT_NE(help.find(std::string("  ") + flag + " "), std::string::npos) << flag;
    }
}

} // namespace
