/*
 * Steps a headless game scene through the inputs that pause and resume it, and judges the result
 * by the pause flag, the panels, the audio, the clock and the recorded "pause" events. Key and pad
 * presses collect in a KeyPad, which fills a sample that is handed to the host; back and focus
 * requests go straight to the engine's input. Both take effect when a frame is stepped, so a test
 * asks first, steps next and looks last. The event list grows through a test, so loops that
 * compare it clear it on each pass.
 */
#include "GameSceneFixture.h"
#include "engine/KeyPad.h"
#include "session/PauseMenu.h"

namespace game::testing {
namespace {

using Source = engine::Input::Source;

// One way of asking for a pause (or its end), as the hosts deliver it.
struct Asking {
    // The source name the "pause" event should carry. Where refusals of the leave question are
    // listed, it only labels the trace.
    const char* source;
    std::function<void(engine::Engine&, engine::KeyPad&)> ask;
};

// Down and up happen with no fill in between, so these tests count on the KeyPad still reporting
// the press at its next fill.
void press(engine::KeyPad& keys, engine::Key key) {
    keys.key(key, true);
    keys.key(key, false);
}
void press(engine::KeyPad& keys, engine::PadButton button) {
    keys.padButton(button, true);
    keys.padButton(button, false);
}

// Each entry works as a toggle: asked once it pauses, asked again it resumes. Several inputs share
// one source name, such as Escape and P under "key", or the Back key and a direct back request
// under "back".
const Asking askings[] = {
    {"key", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::Key::Escape); }},
    {"key", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::Key::P); }},
    {"back", [](engine::Engine& e, engine::KeyPad&) { e.input().requestBack(Source::Back); }},
    {"back", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::Key::Back); }},
    {"pad", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::PadButton::Start); }},
    {"pad", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::PadButton::B); }},
};

class PauseTest : public GameSceneTest {
  protected:
    // The order matters: the ask changes the KeyPad or the engine first, then the sample is filled
    // from the KeyPad and handed over, and only then does the one frame run that acts on it.
    void frameWith(const std::function<void(engine::Engine&, engine::KeyPad&)>& ask) {
        ask(engine(), keys);
        engine::Input::Sample sample;
        keys.fill(sample);
        headless->setInput(sample);
        headless->frames(1);
    }

    // Reads the panel's own active flag, which says nothing about whether its parents are active.
    bool panelShown(const std::string& name) {
        return engine().scene()->find("Canvas/" + name)->activeSelf();
    }

    // Action and source pairs in the order recorded since the last clearing, so one comparison
    // checks count, order and source together.
    std::vector<std::pair<std::string, std::string>> pauses() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : eventsNamed("pause")) {
            out.emplace_back(e["action"], e["source"]);
        }
        return out;
    }

    engine::KeyPad keys;
};

TEST_F(PauseTest, EverySourcePausesWithThePanelAndResumesWhereItStopped) {
    headless->frames(30);
    for (const Asking& a : askings) {
        SCOPED_TRACE(a.source);
        // Without this the second entry would find four events, its own pair after the first
        // entry's.
        engine().events().clearRecorded();
        frameWith(a.ask);
        EXPECT_TRUE(PauseMenu::Instance()->IsPaused());
        EXPECT_TRUE(panelShown("PausePanel"));
        EXPECT_TRUE(headless->audio().paused());
        // Taken after the pausing frame, so the 60 frames that follow must add exactly nothing;
        // that is why time and position are compared for equality rather than nearness.
        const double stoppedAt = now();
        const engine::Vec3 camera = this->camera().position();
        headless->frames(60);
        EXPECT_EQ(now(), stoppedAt);
        EXPECT_EQ(this->camera().position(), camera);

        // The same ask ends the pause, which also leaves the game running for the next entry.
        frameWith(a.ask);
        EXPECT_FALSE(PauseMenu::Instance()->IsPaused());
        EXPECT_FALSE(panelShown("PausePanel"));
        EXPECT_FALSE(headless->audio().paused());
        EXPECT_EQ(engine().clock().timeScale(), 1);
        EXPECT_EQ(pauses(), (std::vector<std::pair<std::string, std::string>>{{"on", a.source},
                                                                              {"off", a.source}}));
    }
}

// The window host fills one sample for every step of a display frame; a press reaches the
// first step only, so a slow display's two steps do not pause and resume at once.
TEST_F(PauseTest, OnePressOverADisplayFrameOfTwoStepsPausesOnce) {
    // Escape pauses and P, on the second pass, resumes, so the game ends unpaused. Had a press
    // reached both steps, each pass would record two events instead of one.
    for (const auto key : {engine::Key::Escape, engine::Key::P}) {
        SCOPED_TRACE(static_cast<int>(key));
        engine().events().clearRecorded();
        press(keys, key);
        // One sample serves both steps, so the second fill has to take the press back out of it.
        engine::Input::Sample sample;
        for (int step = 0; step < 2; ++step) {
            keys.fill(sample);
            headless->setInput(sample);
            headless->frames(1);
        }
        EXPECT_EQ(pauses().size(), 1u);
    }
    EXPECT_FALSE(PauseMenu::Instance()->IsPaused());
}

// A focus request can only start a pause, unlike the key, pad and back inputs, which toggle it.
// The second request therefore adds no event, and the list ends as one "on" and one "off".
TEST_F(PauseTest, FocusLossPausesButOnlyTheResumeButtonOrAKeyEndsIt) {
    engine().input().requestPause(Source::Focus);
    headless->frames(1);
    ASSERT_TRUE(PauseMenu::Instance()->IsPaused());
    // Losing the focus again (the window regained it and lost it once more) keeps the pause.
    engine().input().requestPause(Source::Focus);
    headless->frames(1);
    EXPECT_TRUE(PauseMenu::Instance()->IsPaused());
    ASSERT_TRUE(engine().ui().clickByName(*engine().scene(), "ResumeButton"));
    headless->frames(1);
    EXPECT_FALSE(PauseMenu::Instance()->IsPaused());
    EXPECT_EQ(pauses(), (std::vector<std::pair<std::string, std::string>>{{"on", "focus"},
                                                                          {"off", "button"}}));
}

TEST_F(PauseTest, TitleAsksFirstAndYesLeavesForTheTitleScreenOnTheRunningClock) {
    headless->frames(30);
    frameWith([](engine::Engine&, engine::KeyPad& k) { press(k, engine::Key::Escape); });
    ASSERT_TRUE(engine().ui().clickByName(*engine().scene(), "TitleButton"));
    // A run of frames rather than one, so that a scene change started by the click would have time
    // to show.
    headless->frames(30);
    // Still paused, the question in place of the pause panel.
    EXPECT_EQ(engine().scene()->name(), "GameScene");
    EXPECT_TRUE(PauseMenu::Instance()->IsPaused());
    EXPECT_EQ(engine().clock().timeScale(), 0);
    EXPECT_TRUE(panelShown("LeavePanel"));
    EXPECT_FALSE(panelShown("PausePanel"));
    ASSERT_TRUE(engine().ui().clickByName(*engine().scene(), "LeaveButton"));
    // No frame is stepped after the click, so the click itself must restart the clock before the
    // scene changes.
    EXPECT_EQ(engine().clock().timeScale(), 1);
    EXPECT_TRUE(runUntil([this] { return engine().scene()->name() == "TitleScene"; }, 5));
    EXPECT_FALSE(headless->audio().paused());
}

TEST_F(PauseTest, EveryWayOfSayingNoReturnsToThePausePanel) {
    // The ASSERT inside the first lambda returns from that lambda only; a missed click is recorded
    // as a failure and the loop goes on to its panel checks.
    const Asking stays[] = {
        {"no", [](engine::Engine& e,
                  engine::KeyPad&) { ASSERT_TRUE(e.ui().clickByName(*e.scene(), "StayButton")); }},
        {"Esc", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::Key::Escape); }},
        {"P", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::Key::P); }},
        {"pad B", [](engine::Engine&, engine::KeyPad& k) { press(k, engine::PadButton::B); }},
        {"gesture",
         [](engine::Engine& e, engine::KeyPad&) { e.input().requestBack(Source::Back); }},
    };
    headless->frames(30);
    const int score = session().Score();
    // Paused once, before the loop. Each refusal must lead back to the pause panel, because the
    // next pass clicks its TitleButton.
    frameWith([](engine::Engine&, engine::KeyPad& k) { press(k, engine::Key::Escape); });
    for (const Asking& stay : stays) {
        SCOPED_TRACE(stay.source);
        ASSERT_TRUE(engine().ui().clickByName(*engine().scene(), "TitleButton"));
        headless->frames(1);
        ASSERT_TRUE(panelShown("LeavePanel"));
        frameWith(stay.ask);
        // One more frame shows up a press that closes the question and is then taken a second time
        // as a resume.
        headless->frames(1);
        EXPECT_FALSE(panelShown("LeavePanel"));
        EXPECT_TRUE(panelShown("PausePanel"));
        EXPECT_TRUE(PauseMenu::Instance()->IsPaused());
    }
    // Losing the window's focus while asked changes nothing.
    ASSERT_TRUE(engine().ui().clickByName(*engine().scene(), "TitleButton"));
    engine().input().requestPause(Source::Focus);
    headless->frames(1);
    EXPECT_TRUE(panelShown("LeavePanel"));
    EXPECT_EQ(engine().scene()->name(), "GameScene");
    EXPECT_EQ(session().Score(), score);
    // The single "on" covers the whole test: asking, five refusals and the focus loss record no
    // further pause event.
    EXPECT_EQ(pauses(), (std::vector<std::pair<std::string, std::string>>{{"on", "key"}}));
}

TEST_F(PauseTest, GameOverPanelIsLeftAloneBySources) {
    headless->frames(30);
    // Game over stops the clock by itself, so the zero time scale checked below is no sign of a
    // pause; the empty event list and the hidden PausePanel are.
    session().GameOver();
    headless->frames(1);
    for (const Asking& a : askings) {
        SCOPED_TRACE(a.source);
        frameWith(a.ask);
    }
    engine().input().requestPause(Source::Focus);
    headless->frames(1);
    EXPECT_TRUE(pauses().empty());
    EXPECT_TRUE(panelShown("GameOverPanel"));
    EXPECT_FALSE(panelShown("PausePanel"));
    EXPECT_EQ(engine().clock().timeScale(), 0);
    // Continue still works as before.
    ASSERT_TRUE(engine().ui().clickByName(*engine().scene(), "ContinueButton"));
    EXPECT_EQ(engine().clock().timeScale(), 1);
    EXPECT_FALSE(panelShown("GameOverPanel"));
}

} // namespace
} // namespace game::testing
