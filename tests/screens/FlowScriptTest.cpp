/*
 * Starts the real game binary as a child process, feeds it an input script and checks the order of
 * scenes, banner calls and button presses it reports. runScript reads the game's standard output,
 * one JSON event to a line, and flow shortens those events to a list of words. The tests compare
 * that whole list, so a step that is missing, added or out of order fails them.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The events of a headless run of the game binary with an input script.
std::vector<nlohmann::json> runScript(const std::string& script, int frames) {
    // popen hands the command to a shell, so the single quotes keep a path with spaces in one
    // piece.
    const std::string command = std::string("'") + SKYROTOR_BINARY +
                                "' --headless --events --input '" + SKYROTOR_SCRIPTS_DIR + "/" +
                                script + "' --frames " + std::to_string(frames);
    // The deleter closes the pipe if the function is left early; on the normal path release()
    // takes the handle back first, so that it is closed once.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<nlohmann::json> events;
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return events;
    }
    std::string line;
    // The character is held in an int because EOF has to stay distinct from every byte value. An
    // event is parsed when its newline arrives.
    for (int c; (c = std::fgetc(pipe.get())) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        // With exceptions turned off, a line that is not JSON comes back as a discarded value: the
        // test fails with the line's text, and reading goes on to the end of the output.
        auto event = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(event.is_discarded()) << "not an event line: " << line;
        events.push_back(std::move(event));
        line.clear();
    }
    // pclose waits for the game to end and returns its exit status, so a run that prints good
    // events but exits with an error still fails.
    EXPECT_EQ(pclose(pipe.release()), 0) << command;
    return events;
}

// Each scene, banner and button event as one short word, in order.
std::vector<std::string> flow(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> steps;
    for (const auto& e : events) {
        const std::string name = e.value("event", "");
        if (name == "scene") {
            steps.push_back(e.value("name", ""));
        } else if (name == "button") {
            steps.push_back("press " + e.value("name", ""));
        } else if (name == "banner") {
            // A request carries a position and reads "banner request Top"; an event without one
            // stays at "banner destroy".
            steps.push_back("banner " + e.value("action", "") +
                            (e.contains("position") ? " " + e.value("position", "") : ""));
        }
    }
    return steps;
}

TEST(FlowScriptTest, TitleToSettingsAndBackWithTheBannersWhereTheyBelong) {
    const auto events = runScript("title_settings_title.txt", 200);
    EXPECT_EQ(flow(events),
              (std::vector<std::string>{"TitleScene", "banner request Top", "press SettingButton",
                                        "banner destroy", "SettingScene", "banner request Bottom",
                                        "press OkButton", "banner destroy", "TitleScene",
                                        "banner request Top"}));
    // flow leaves slider events out of its list, so they have to be looked for separately.
    bool sliderMoved = false;
    for (const auto& e : events) {
        sliderMoved = sliderMoved || e.value("event", "") == "slider";
    }
    EXPECT_FALSE(sliderMoved) << "the test flight must not move the slider";
}

TEST(FlowScriptTest, TitleToAGameOnHardWithNoBannerInTheGame) {
    const auto events = runScript("title_hard_game.txt", 240);
    // The list ends at GameScene, so a banner request made during the game would lengthen it and
    // fail the comparison.
    EXPECT_EQ(flow(events),
              (std::vector<std::string>{"TitleScene", "banner request Top", "press StartButton",
                                        "press CloseButton", "press StartButton",
                                        "press HardButton", "banner destroy", "GameScene"}));
}

TEST(FlowScriptTest, BackClosesTheDifficultyPanel) {
    const auto events = runScript("title_difficulty_back.txt", 120);
    // There is no CloseButton in the list: the press on SettingButton, which the open panel
    // covers, shows that the panel has gone.
    EXPECT_EQ(flow(events),
              (std::vector<std::string>{"TitleScene", "banner request Top", "press StartButton",
                                        "press SettingButton", "banner destroy", "SettingScene",
                                        "banner request Bottom"}));
}

} // namespace
