/*
 * Reads the program's arguments into a CommandLine and writes the help text, both from one table
 * of flags, so that a flag added there is parsed and documented together. Each argument is looked
 * up in the table and its setter checks and stores the value; an empty string from the setter
 * means success, other text is the error. Rules about flags used together are checked after the
 * last argument, so their order does not matter. The help tables and name lists share one word
 * wrapper.
 */
#include "app/CommandLine.h"

#include "engine/EscapedText.h"
#include "game/PlayerOptions.h"
#include "session/GameManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace app {

namespace {

using Setter = std::function<std::string(CommandLine&, const std::string&)>;

// A row of the flag table. Whether the value text is empty also decides the parsing: with it empty
// the flag refuses a value, otherwise it demands one.
struct Flag {
    std::string name;
    // Shown after the name in --help; empty for a flag without a value.
    std::string value;
    std::string help;
    // Gives back an empty string when the value was taken, or what is wrong with it; parseFlags
    // puts the flag's name in front.
    Setter set;
};

// The number must fill the whole text: "12x", " 12" and "+12" are refused, as is a value too large
// for T. With an unsigned T, "-1" is refused too.
template <class T> std::optional<T> wholeNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// strtof stops at the first character it cannot use, so end must reach the end of the text: "0.5s"
// is refused. The accepted range is above 0 up to and including 1.
std::optional<float> positiveSeconds(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0 ||
        value > 1) {
        return std::nullopt;
    }
    return value;
}

// The range test is written as a negation so that "nan" is refused: both comparisons are false for
// it, while value < 0 || value > 1 would let it through.
std::optional<float> unitNumber(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(value >= 0 && value <= 1)) {
        return std::nullopt;
    }
    return value;
}

// More than four characters are required, so ".png" without a name is refused. The case counts:
// "a.PNG" does not pass.
bool endsWithPng(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
}

// Makes the setter of a flag without a value. It can ignore its second argument because parseFlags
// has already turned away any value given.
Setter on(bool CommandLine::*member) {
    return [member](CommandLine& c, const std::string&) {
        c.*member = true;
        return std::string();
    };
}

// An empty value, as in "--input=", is refused. For the replay file this matters later, where an
// empty member is read as no replay given.
Setter text(std::string CommandLine::*member) {
    return [member](CommandLine& c, const std::string& v) {
        if (v.empty()) {
            return std::string("needs a value");
        }
        c.*member = v;
        return std::string();
    };
}

// Like text, for members where being unset must differ from holding a name.
Setter optionalText(std::optional<std::string> CommandLine::*member) {
    return [member](CommandLine& c, const std::string& v) {
        if (v.empty()) {
            return std::string("needs a name");
        }
        c.*member = v;
        return std::string();
    };
}

// Splits at the first x: "1280x2280" gives 1280 and 2280, while "1x2x3" leaves "2x3" as the
// height, which is no whole number. The members change only once both halves are good.
std::string setScreen(CommandLine& c, const std::string& v) {
    const auto x = v.find('x');
    const auto w = x == std::string::npos ? std::nullopt : wholeNumber<int>(v.substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : wholeNumber<int>(v.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
        return "\"" + v + "\" is not WIDTHxHEIGHT in pixels (1 to 16384 each)";
    }
    c.screenWidth = *w;
    c.screenHeight = *h;
    return {};
}

std::string setPixelScale(CommandLine& c, const std::string& v) {
    if (v == "whole") {
        c.pixelScale = engine::PixelScale::Whole;
    } else if (v == "fill") {
        c.pixelScale = engine::PixelScale::Fill;
    } else {
        return "\"" + v + "\" is not whole or fill";
    }
    return {};
}

// Splits at the first colon, so the file name may hold more of them: "120:shots/a.png" saves frame
// 120 to shots/a.png. Each use adds a picture instead of replacing the one before.
std::string setScreenshot(CommandLine& c, const std::string& v) {
    const auto colon = v.find(':');
    const auto frame =
        colon == std::string::npos ? std::nullopt : wholeNumber<std::uint64_t>(v.substr(0, colon));
    const std::string file = colon == std::string::npos ? "" : v.substr(colon + 1);
    if (!frame || !endsWithPng(file)) {
        return "\"" + v + "\" is not FRAME:FILE.png";
    }
    c.screenshots.push_back({*frame, file});
    return {};
}

std::string setDifficulty(CommandLine& c, const std::string& v) {
    using D = game::LaunchOptions::Difficulty;
    static const std::map<std::string, D> names{
        {"easy", D::Easy}, {"normal", D::Normal}, {"hard", D::Hard}};
    auto it = names.find(v);
    if (it == names.end()) {
        return "\"" + v + "\" is not easy, normal or hard";
    }
    c.launch.difficulty = it->second;
    return {};
}

// The upper end is excluded: at StageChangePositionY itself the stage is already over, so 289.5 is
// accepted and 290 is not. "nan" and "inf" fail the finite test.
std::string setAt(CommandLine& c, const std::string& v) {
    char* end = nullptr;
    const float y = std::strtof(v.c_str(), &end);
    constexpr float top = game::GameManager::StageChangePositionY;
    if (v.empty() || end != v.c_str() + v.size() || !std::isfinite(y) || y < 0 || y >= top) {
        return "\"" + v + "\" is not a world y inside the stage (0 to below 290)";
    }
    c.launch.at = y;
    return {};
}

// Built once, on the first call, and never changed, so the pointers findFlag hands out stay valid.
// The order of the rows is the order of the help.
const std::vector<Flag>& flags() {
    static const std::vector<Flag> all{
        {"--help", "", "show this text and exit", on(&CommandLine::help)},
        {"--version", "", "print the version and exit", on(&CommandLine::version)},
        {"--headless", "", "run without a window or sound, on a fixed clock, as fast as it goes",
         on(&CommandLine::headless)},
        {"--frames", "N", "stop after N frames",
         [](CommandLine& c, const std::string& v) {
             c.frames = wholeNumber<std::uint64_t>(v);
             return c.frames ? std::string() : "\"" + v + "\" is not a whole number";
         }},
        {"--until", "SCENE", "stop when the scene SCENE starts", optionalText(&CommandLine::until)},
        {"--step", "S", "headless: seconds per frame (default 1/60, at most 1)",
         [](CommandLine& c, const std::string& v) {
             const auto s = positiveSeconds(v);
             // A bad value leaves the default in place; the error returned below ends the parsing
             // anyway.
             c.step = s.value_or(c.step);
             return s ? std::string()
                      : "\"" + v + "\" is not a number of seconds above 0, at most 1";
         }},
        {"--screen", "WxH", "headless: the screen's size in pixels (default 1280x2280)", setScreen},
        {"--pixel-scale", "whole|fill",
         "headless: scale the picture by whole numbers with the frame around it, as a desktop "
         "window does by default, or fill the screen (default fill)",
         setPixelScale},
        {"--seed", "N", "seed of the random numbers (default 1)",
         [](CommandLine& c, const std::string& v) {
             const auto s = wholeNumber<std::uint64_t>(v);
             c.seed = s.value_or(c.seed);
             return s ? std::string() : "\"" + v + "\" is not a whole number";
         }},
        {"--input", "FILE",
         "headless: play the input script FILE (a command a line: FRAME down X Y, FRAME move X "
         "Y, FRAME up, FRAME click NAME, FRAME back, FRAME key NAME down|up, FRAME pad BUTTON "
         "down|up, FRAME resize W H; # comments)",
         text(&CommandLine::inputFile)},
        {"--events", "", "write each game event as one JSON line on standard output",
         on(&CommandLine::events)},
        {"--screenshot", "FRAME:FILE.png", "headless: save the picture of frame FRAME (repeatable)",
         setScreenshot},
        {"--data-dir", "DIR",
         "keep store.json in DIR (default: the user's preferences folder; headless: nothing kept)",
         text(&CommandLine::dataDir)},
        {"--content", "DIR", "load the content from DIR", text(&CommandLine::contentDir)},
        {"--check-content", "", "load the content, report every fault, and exit",
         on(&CommandLine::checkContent)},
        {"--list-enums", "",
         "print, as one JSON object, each enum field content may set (\"Class._field\") with "
         "its member names in value order, and exit",
         on(&CommandLine::listEnums)},
        {"--scene", "NAME", "start in the scene NAME (default TitleScene)",
         optionalText(&CommandLine::scene)},
        {"--difficulty", "easy|normal|hard", "the game's difficulty (default easy)", setDifficulty},
        {"--stage", "NAME", "start the game at the stage NAME",
         [](CommandLine& c, const std::string& v) {
             c.launch.stage = v;
             return v.empty() ? std::string("needs a name") : std::string();
         }},
        {"--at", "Y",
         "start the first stage with the camera at world y Y (0 to below 290), in flight, the "
         "spawners below Y gone as if released",
         setAt},
        {"--invincible", "", "headless: the player cannot be hit",
         [](CommandLine& c, const std::string&) {
             c.launch.invincible = true;
             return std::string();
         }},
        {"--autoplay", "", "the game flies the player itself",
         [](CommandLine& c, const std::string&) {
             c.launch.autoplay = true;
             return std::string();
         }},
        {"--autoplay-skill", "S",
         "how well the game flies itself, from 0 (slow to react, sees little ahead, aims "
         "loosely) to 1 (default); implies --autoplay",
         [](CommandLine& c, const std::string& v) {
             const auto s = unitNumber(v);
             c.autoplaySkill = s.value_or(c.autoplaySkill);
             // Set here so that the skill alone starts the autopilot, whichever of the two flags
             // comes first.
             c.launch.autoplay = true;
             return s ? std::string() : "\"" + v + "\" is not a number from 0 to 1";
         }},
        {"--record", "FILE", "write the replay of this run to FILE",
         text(&CommandLine::recordFile)},
        {"--replay", "FILE",
         "play the replay FILE: its start, frames and input (the run ends with it)",
         text(&CommandLine::replayFile)},
        {"--verify-replay", "FILE",
         "play the replay FILE headless and exit 0 if the game's state matches the recording's "
         "at every check, 1 at the first frame where it drifts",
         [](CommandLine& c, const std::string& v) {
             c.replayFile = v;
             c.verifyReplay = true;
             // Verification turns headless on itself, so it also passes the later check for flags
             // that need --headless.
             c.headless = true;
             return std::string();
         }},
    };
    return all;
}

// Short spellings of a few flags, as people type them out of habit.
const std::map<std::string, std::string>& shortNames() {
    static const std::map<std::string, std::string> all{{"-h", "--help"}};
    return all;
}

// Turns a short spelling into its long one first, then searches the table in order; nullptr means
// an unknown flag. The argument must already be free of any "=value" part.
const Flag* findFlag(const std::string& name) {
    const auto shortName = shortNames().find(name);
    const std::string& longName = shortName == shortNames().end() ? name : shortName->second;
    for (const Flag& f : flags()) {
        if (f.name == longName) {
            return &f;
        }
    }
    return nullptr;
}

// The keyboard in a window, as the help's second table.
struct KeyHelp {
    const char* keys;
    const char* does;
};
constexpr KeyHelp WindowKeys[] = {
    {"arrows or WASD", "steer the helicopter"},
    {"Space or Z, held", "fire"},
    {"arrows, Return or Space", "move between buttons, press one"},
    {"Esc or P", "pause and resume a game"},
    {"Esc", "back, in the menus"},
    {"Left Shift, held", "steer at half speed"},
    {"F11", "full screen on and off"},
};

constexpr std::size_t HelpWidth = 80;
// Counted from 0: a row's text starts after 34 characters, which leaves 46 of the 80 for words.
constexpr std::size_t HelpTextColumn = 34;

// A row of a help table: the left part, then the text from HelpTextColumn on (or two spaces
// after a longer left part), wrapped at the help's width.
std::string helpRow(const std::string& left, const std::string& text) {
    std::string row = "  " + left;
    // "--seed N" makes a row of 10 characters, padded to 34. A left part of 33 makes 35, so the
    // row grows to 37 and its text starts there, while wrapped lines still start at 34.
    row.resize(std::max(row.size() + 2, HelpTextColumn), ' ');
    return wrapText(text, row, std::string(HelpTextColumn, ' '), HelpWidth);
}

// Flags that only make sense without a window.
std::string headlessOnlyFlagUsed(const std::vector<std::string>& given) {
    // The answer follows the order of this list, not that of the command line, when several such
    // flags were given.
    for (const char* name :
         {"--step", "--screen", "--pixel-scale", "--input", "--screenshot", "--invincible"}) {
        for (const std::string& g : given) {
            if (g == name) {
                return g;
            }
        }
    }
    return {};
}

// Works in two passes: the first stores each flag's value and notes its name, the second checks
// the names and values against each other. It stops at the first fault, with error filled in and
// nothing returned.
std::optional<CommandLine> parseFlags(const std::vector<std::string>& args,
                                      const std::string& defaultContentDir, std::string& error) {
    CommandLine result;
    result.contentDir = defaultContentDir;
    std::vector<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only arguments that begin with "--" are split, and at the first "=", so "--input=a=b"
        // gives the value "a=b".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const Flag* flag = findFlag(name);
        if (flag == nullptr) {
            error = "unknown option \"" + name + "\" (see --help)";
            return std::nullopt;
        }
        // A value that is present but empty counts here, so "--headless=" is refused.
        if (flag->value.empty() && value) {
            error = name + " takes no value";
            return std::nullopt;
        }
        if (!flag->value.empty() && !value) {
            if (i + 1 >= args.size()) {
                error = name + " needs " + flag->value;
                return std::nullopt;
            }
            // The next argument is taken as it stands, even if it begins with "--"; stepping i
            // keeps the loop from reading it again as a flag.
            value = args[++i];
        }
        if (std::string what = flag->set(result, value.value_or("")); !what.empty()) {
            error = name + ": " + what;
            return std::nullopt;
        }
        // Names are kept because a member cannot show whether its flag was given: a seed of 1 may
        // be the default or the user's.
        given.push_back(name);
    }
    // Checking the content is let through with these flags although it is not headless.
    if (!result.headless && !result.checkContent) {
        if (const std::string used = headlessOnlyFlagUsed(given); !used.empty()) {
            error = used + " needs --headless";
            return std::nullopt;
        }
    }
    if (!result.replayFile.empty()) {
        // A replay brings its own start and input; a verification plays all of it, once.
        const std::string flag = result.verifyReplay ? "--verify-replay" : "--replay";
        for (const char* name :
             {"--input", "--autoplay", "--autoplay-skill", "--scene", "--stage", "--difficulty",
              "--seed", "--invincible", "--record", "--replay", "--frames", "--until"}) {
            // After --replay the name is in the given list by right and must be passed over. After
            // --verify-replay a --replay would be a second replay, so it is refused with the rest.
            const bool forbidden = result.verifyReplay || std::string_view(name) != "--replay";
            if (forbidden && std::find(given.begin(), given.end(), name) != given.end()) {
                error = flag + ": the replay brings its own start and input; drop " + name;
                return std::nullopt;
            }
        }
    }
    // A headless run needs something to end it: a frame count, a scene or a replay. The flags that
    // only print or check and then exit are excused.
    if (result.headless && !result.checkContent && !result.help && !result.version &&
        !result.listEnums && !result.frames && !result.until && result.replayFile.empty()) {
        error = "--headless needs --frames N, --until SCENE or --replay FILE";
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            const std::string& defaultContentDir,
                                            std::string& error) {
    auto options = parseFlags(args, defaultContentDir, error);
    // Flags and values are the user's bytes, echoed in the error.
    error = engine::escapedLine(error);
    return options;
}

// Breaks only at spaces and counts first and indent towards the width. At width 80, a line of 75
// characters takes a word of 4 (75 + 1 + 4 = 80), while one of 5 moves to the next line. Empty
// text still gives first and a line end.
std::string wrapText(const std::string& text, const std::string& first, const std::string& indent,
                     std::size_t width) {
    std::string out;
    std::string line = first;
    // Whether the line holds a word yet: a word too long for any line stands alone on one.
    bool lineHasWord = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without another space, find gives npos, the largest value, so the minimum picks the end
        // of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        // Two spaces in a row give an empty word, which is dropped, so runs of spaces shrink to
        // one.
        if (end > start) {
            const std::string word = text.substr(start, end - start);
            if (lineHasWord && line.size() + 1 + word.size() > width) {
                out += line + "\n";
                line = indent;
                lineHasWord = false;
            }
            // No space goes before a line's first word, because first and indent bring their own
            // spacing.
            line += (lineHasWord ? " " : "") + word;
            lineHasWord = true;
        }
        start = end + 1;
    }
    return out + line + "\n";
}

// Joins three tables laid out by helpRow: the flags, the window's keys and the keys of store.json,
// whose rows come from the game's own list.
std::string helpText() {
    std::string out = "Usage: skyrotor [options]\n\nOptions:\n";
    for (const Flag& f : flags()) {
        std::string left = f.name;
        // The short names are stored from short to long, so each flag searches them all for its
        // own; --help becomes "--help, -h".
        for (const auto& [shortName, longName] : shortNames()) {
            if (longName == f.name) {
                left += ", " + shortName;
            }
        }
        out += helpRow(left + (f.value.empty() ? "" : " " + f.value), f.help);
    }
    out += "\nKeys in the window (the defaults; OPTIONS, CONTROLS chooses others):\n";
    for (const KeyHelp& key : WindowKeys) {
        out += helpRow(key.keys, key.does);
    }
    out += "\n" + wrapText("Kept in store.json (a value of the wrong type or out of range gives "
                           "the default):",
                           "", "", HelpWidth);
    for (const game::StoreKeyHelp& row : game::StoreKeysHelp()) {
        out += helpRow(row.key, row.holds);
    }
    return out;
}

// The separator goes before each name but the first, so there is none at the end, and an empty
// list gives an empty string.
std::string commaList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// The heading stays on its own line and is not wrapped. The names follow two spaces in, and since
// commaList puts a space after each comma, lines break between names.
std::string namesHelp(const std::string& heading, const std::vector<std::string>& names) {
    return heading + ":\n" + wrapText(commaList(names), "  ", "  ", HelpWidth);
}

} // namespace app
