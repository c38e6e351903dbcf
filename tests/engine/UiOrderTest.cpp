#include "engine/ui/UiOrder.h"

#include "ComponentFixture.h"
#include "engine/ui/PanelPlacement.h"

using namespace engine;

namespace {

struct UiOrderTest : ComponentFixture {
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const GameObject* object : uiObjectsInDrawOrder(scene)) {
            names.push_back(object->name());
        }
        return names;
    }
    using Names = std::vector<std::string>;
};

} // namespace

// The order is kept between frames: each kind of change that moves, adds or hides an
// interface object shows in the next look at it.
TEST_F(UiOrderTest, TheKeptOrderFollowsEveryChangeOfTheInterfaceTrees) {
    GameObject& top = canvas("Top", 1);
    GameObject& under = canvas("Under", 0);
    GameObject& button = scene.createObject("Button", &top);
    scene.createObject("Label", &under);
    GameObject& world = scene.createObject("World");
    scene.createObject("Ship", &world);
    EXPECT_EQ(order(), (Names{"Under", "Label", "Top", "Button"}));

    button.setActive(false);
    EXPECT_EQ(order(), (Names{"Under", "Label", "Top"}));
    button.setActive(true);
    GameObject& icon = scene.createObject("Icon", &button);
    EXPECT_EQ(order(), (Names{"Under", "Label", "Top", "Button", "Icon"}));

    // Removal takes effect at the end of the frame.
    scene.destroy(icon);
    EXPECT_EQ(order(), (Names{"Under", "Label", "Top", "Button", "Icon"}));
    headless.frames(1);
    EXPECT_EQ(order(), (Names{"Under", "Label", "Top", "Button"}));

    // Canvases: their order, an ancestor's active flag, one inside another, one added late.
    top.getComponent<Canvas>()->sortOrder = -1;
    EXPECT_EQ(order(), (Names{"Top", "Button", "Under", "Label"}));
    GameObject& holder = scene.createObject("Holder");
    GameObject& late = canvas("Late", -1);
    late.setParent(&holder);
    EXPECT_EQ(order(), (Names{"Top", "Button", "Late", "Under", "Label"}));
    holder.setActive(false);
    EXPECT_EQ(order(), (Names{"Top", "Button", "Under", "Label"}));
    button.addComponent<Canvas>().sortOrder = 5;
    EXPECT_EQ(order(), (Names{"Top", "Under", "Label", "Button"}));
    // Moving the world's objects changes nothing here.
    world.setActive(false);
    scene.createObject("Shot", &world);
    EXPECT_EQ(order(), (Names{"Top", "Under", "Label", "Button"}));

    // A readout that only a wide canvas's side panel shows comes and goes with the size.
    GameObject& power = scene.createObject("Power", &under);
    power.addComponent<UiRect>();
    power.addComponent<PanelPlacement>().onlyInPanel = true;
    EXPECT_EQ(order(), (Names{"Top", "Under", "Label", "Button"}));
    headless->resizeScreen(1920, 1080);
    EXPECT_EQ(order(), (Names{"Top", "Under", "Label", "Power", "Button"}));
    headless->resizeScreen(1280, 2280);
    EXPECT_EQ(order(), (Names{"Top", "Under", "Label", "Button"}));
}
