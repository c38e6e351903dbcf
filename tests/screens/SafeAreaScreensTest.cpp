#include "ScreenFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeepInSafeArea.h"
#include "engine/ui/UiRect.h"
#include "screens/ApplicationResolution.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct Phone {
    const char* name;
    int width;
    int height;
    engine::Display::Insets insets;
};
// A phone with a notch, held both ways: the notch and the home indicator's strip.
const Phone Phones[] = {
    {"upright", 1170, 2532, {0, 141, 0, 102}},
    {"on its side", 2532, 1170, {141, 0, 141, 63}},
};

struct Screen {
    const char* scene;
    // What must keep inside the safe area: every text, image and button under these.
    std::vector<std::string> roots;
    // Seconds to run first: the ending's credits rise into place.
    double seconds = 0;
};

class SafeAreaScreensTest : public ScreenTest {
  protected:
    void outsideSafeArea(const engine::GameObject& object, const engine::UiRect::Rect& safe,
                         const std::string& path, std::vector<std::string>& found) {
        if (const auto* rect = object.getComponent<engine::UiRect>();
            rect != nullptr && engine::KeepInSafeArea::shows(object)) {
            const engine::UiRect::Rect r = rect->canvasRect();
            constexpr float Slack = 1e-3f;
            if (r.x < safe.x - Slack || r.y < safe.y - Slack ||
                r.x + r.w > safe.x + safe.w + Slack || r.y + r.h > safe.y + safe.h + Slack) {
                found.push_back(path + " at " + std::to_string(r.x) + "," + std::to_string(r.y) +
                                " " + std::to_string(r.w) + "x" + std::to_string(r.h));
            }
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) {
            const engine::GameObject& child = object.child(i);
            outsideSafeArea(child, safe, path + "/" + child.name(), found);
        }
    }
};

// The title, its panels, the settings, the options, the controls, the ending's credits and the
// panels over the play, shown or not, keep their texts and buttons off a phone's notch and home
// indicator.
TEST_F(SafeAreaScreensTest, ScreensKeepTheirTextsAndButtonsInsideThePhonesSafeArea) {
    const Screen screens[] = {
        {"TitleScene", {"Canvas"}},
        {"SettingScene", {"Canvas"}},
        {"OptionsScene", {"Canvas"}},
        {"ControlsScene", {"Canvas"}},
        {"EndingScene", {"Canvas"}, 4},
        {"GameScene",
         {"Canvas/MessagePanel", "Canvas/ResultPanel", "Canvas/GameOverPanel",
          "Canvas/PausePanel"}},
    };
    for (const Phone& phone : Phones) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.scene) + " on a phone " + phone.name);
            restart();
            engine().display().setScreenSize(phone.width, phone.height);
            engine().display().setSafeInsets(phone.insets);
            ApplicationResolution::apply(engine());
            open(screen.scene);
            headless->runFor(screen.seconds + Frame);
            const engine::UiRect::Rect safe = engine::Canvas::safeArea(engine().display());
            std::vector<std::string> outside;
            for (const std::string& root : screen.roots) {
                outsideSafeArea(object(root), safe, root, outside);
            }
            EXPECT_TRUE(outside.empty()) << outside.size() << " outside, the first "
                                         << (outside.empty() ? "" : outside.front());
        }
    }
}

} // namespace
} // namespace game::testing
