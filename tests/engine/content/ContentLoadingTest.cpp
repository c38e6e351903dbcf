/*
 * Loads a small content folder from disk and checks both the catalogs and the objects made from
 * them. For each test the fixture writes the files, loads them into `content` and keeps the
 * reported faults, which the tests first assert to be empty. Most then start a headless engine on
 * that content and registry, instantiate a template or load a scene, and compare names, positions
 * and component fields with the JSON. The last test makes its own loads, to compare reading stage
 * maps at once with reading them on first use.
 */
#include "ContentFolder.h"
#include "TestBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

// Margin for values that have been through float arithmetic, such as pixels turned into world
// units.
constexpr float Near = 1e-4f;

// A small game's worth of content: a sheet, a sound, templates that copy one another, a scene
// and a 4x3-tile stage map.
class ContentLoading : public testing::Test {
  protected:
    // The files refer to one another by name or relative path, so all are written before the
    // single load at the end. The expected numbers in the tests below are worked out from this
    // JSON; a change here has to be followed there.
    void SetUp() override {
        folder.writePngHeader("sprites/ships.png", 64, 32);
        // Only "shot" states a pivot; "ship" leaves it out so that the default can be checked.
        folder.write("sprites/ships.json", R"({"image": "ships.png", "frames": {
            "ship": {"rect": [0, 0, 24, 24]},
            "shot": {"rect": [32, 0, 8, 16], "pivot": [0.5, 0]}}})");
        folder.write("animations/Spin.json", R"({"speedParameter": "Speed", "initial": "Spin",
            "states": {"Spin": {"frames": ["ship", "shot"], "fps": 8, "loop": false}}})");
        folder.writeWav("sounds/music/Stage1.wav", 22050, 33075);
        folder.write("sounds/music/Stage2.ogg", oggPages(22050, 44100));
        folder.writeWav("sounds/Shot.wav", 22050, 441);
        folder.write("templates/Boom.json", R"({"name": "Boom"})");
        // The target path is the fighter's own: it must still find its Body inside a copy.
        folder.write("templates/air/Fighter.json", R"({"name": "Fighter", "tag": "Enemy",
            "components": [{"type": "TestEnemy", "_life": 2, "_target": "Body",
                            "_explosion": "Boom", "_shot": "music/Stage1"}],
            "children": [{"name": "Body", "components": [{"type": "TestSprite", "sprite": "ship"}]}]})");
        // The first copy of Fighter overrides its name and placement and adds a component and a
        // child. The second gives no name, so it is found under the template's own, "Fighter".
        folder.write("templates/Squadron.json", R"({"name": "Squadron",
            "children": [
              {"template": "Fighter", "name": "Lead", "position": [1, 2], "rotation": 90,
               "components": [{"type": "TestGun", "_barrels": 2}],
               "children": [{"name": "Wingtip"}]},
              {"template": "Fighter", "active": false}]})");
        folder.write("scenes/Game.json", R"({"objects": [
            {"name": "Player", "position": [0, -5]},
            {"name": "Hud", "components": [{"type": "TestEnemy", "_target": "Player"}]},
            {"template": "Squadron", "position": [0, 10]}]})");
        folder.writePngHeader("tiles/terrain.png", 64, 16);
        folder.write("tiles/terrain.tsj", R"({"columns": 4, "tilecount": 4, "tilewidth": 16,
            "tileheight": 16, "image": "terrain.png", "margin": 0, "spacing": 0,
            "tiles": [{"id": 0, "properties": [{"name": "name", "type": "string", "value": "sea"}]},
                      {"id": 1, "animation": [{"tileid": 1, "duration": 250},
                                              {"tileid": 3, "duration": 500}]}]})");
        // 64 x 48 px: world x runs from -2 to 2, y from 0 (bottom) to 3 (top).
        folder.write("stages/Stage1.tmj", R"({"width": 4, "height": 3, "tilewidth": 16,
            "tileheight": 16, "orientation": "orthogonal", "infinite": false,
            "tilesets": [{"firstgid": 1, "source": "../tiles/terrain.tsj"}],
            "layers": [
              {"type": "tilelayer", "name": "Ground", "width": 4, "height": 3, "visible": true,
               "data": [1, 2, 3, 4, 0, 0, 0, 0, 2147483650, 1, 1, 1]},
              {"type": "tilelayer", "name": "Clouds", "width": 4, "height": 3, "visible": false,
               "data": [0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0],
               "properties": [{"name": "order", "type": "int", "value": 50}]},
              {"type": "objectgroup", "name": "Enemies", "objects": [
                {"id": 1, "name": "Ace", "type": "Fighter", "x": 8, "y": 8, "width": 16,
                 "height": 16, "rotation": 0,
                 "properties": [
                   {"name": "_life", "type": "int", "value": 7},
                   {"name": "TestEnemy._speed", "type": "float", "value": 1.5},
                   {"name": "_tint", "type": "color", "value": "#80ff0000"},
                   {"name": "_explosion", "type": "string", "value": "Fighter"},
                   {"name": "_wrecks", "type": "string", "value": "Boom, Fighter,Boom"}]},
                {"id": 2, "name": "", "class": "Fighter", "x": 32, "y": 48, "point": true,
                 "rotation": 90},
                {"id": 3, "class": "Fighter", "x": 32, "y": 16, "width": 32, "height": 16,
                 "rotation": 90}]}]})");
        // Editor icons: a tile object is of its tile's class, with its tile's properties
        // under its own.
        folder.write("stages/editor/marks.tsj", R"({"tilecount": 2, "tiles": [
            {"id": 0, "type": "Fighter", "properties": [{"name": "_life", "value": 9}]}]})");
        // The second tileset starts at gid 5, so gid 5 is its tile 0, the one with class Fighter
        // and a `_life` of 9. The first object relies on that tile for everything; the second
        // states its own class and `_life`.
        folder.write("stages/Marked.tmj", R"({"width": 4, "height": 3, "tilewidth": 16,
            "tileheight": 16, "orientation": "orthogonal", "infinite": false,
            "tilesets": [{"firstgid": 1, "source": "../tiles/terrain.tsj"},
                         {"firstgid": 5, "source": "editor/marks.tsj"}],
            "layers": [{"type": "objectgroup", "name": "Marks", "objects": [
                {"id": 1, "gid": 5, "x": 16, "y": 32, "width": 32, "height": 32, "rotation": 0},
                {"id": 2, "gid": 5, "type": "Fighter", "x": 0, "y": 48, "width": 32,
                 "height": 32, "rotation": 0,
                 "properties": [{"name": "_life", "type": "int", "value": 3}]}]}]})");
        faults = engine::loadContent(folder.root(), registry, content);
    }

    // Declared first and so destroyed last: the files outlive the content that was loaded from
    // them.
    ContentFolder folder;
    // The same registry serves the load and the headless engines, so both know the same component
    // types.
    engine::Registry registry = testRegistry();
    engine::Content content;
    // What the load in SetUp reported; empty when every file was read without complaint.
    std::vector<std::string> faults;
};

TEST_F(ContentLoading, CatalogsCarryWhatTheFilesSay) {
    ASSERT_EQ(faults, std::vector<std::string>());
    const engine::SpriteFrame* shot = content.findSprite("shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->x, 32);
    EXPECT_EQ(shot->y, 0);
    EXPECT_EQ(shot->w, 8);
    EXPECT_EQ(shot->h, 16);
    EXPECT_EQ(shot->pivot.y, 0.0f);
    // No pivot in the file means the middle of the frame.
    EXPECT_EQ(content.findSprite("ship")->pivot.x, 0.5f);
    EXPECT_EQ(shot->sheet->width, 64);
    // The sheet names its image relative to its own folder, and the loader gives back the full
    // path.
    EXPECT_EQ(shot->sheet->imagePath, (folder.path() / "sprites/ships.png").string());

    const engine::AnimationController* spin = content.findAnimation("Spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->speedParameter, "Speed");
    const engine::AnimationState* state = spin->find("Spin");
    ASSERT_NE(state, nullptr);
    // Frames are compared as pointers: the animation must refer to the catalog's own sprites, not
    // to copies.
    EXPECT_EQ(state->frames,
              (std::vector<const engine::SpriteFrame*>{content.findSprite("ship"), shot}));
    EXPECT_FALSE(state->loop);

    const engine::SoundClip* music = content.findSound("music/Stage1");
    ASSERT_NE(music, nullptr);
    // 33075 samples at 22050 a second make 1.5 seconds. The WAV has an odd-sized chunk before its
    // data, which the reader must step over with its pad byte to get this length.
    EXPECT_NEAR(music->seconds, 1.5f, Near);
    EXPECT_TRUE(music->music);
    const engine::SoundClip* ogg = content.findSound("music/Stage2");
    ASSERT_NE(ogg, nullptr);
    // The last page's granule position is 44100, which at 22050 a second is 2 seconds.
    EXPECT_NEAR(ogg->seconds, 2.0f, Near);
    EXPECT_TRUE(ogg->music);
    const engine::SoundClip* effect = content.findSound("Shot");
    ASSERT_NE(effect, nullptr);
    // Sounds in the music folder count as music; this one lies directly under sounds.
    EXPECT_FALSE(effect->music);

    const engine::Tileset* terrain = content.findTileset("terrain");
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->columns, 4);
    EXPECT_EQ(terrain->count, 4);
    // Tile 1 shows itself for a quarter of a second, then tile 3 for half a second, round again.
    EXPECT_EQ(terrain->shownAt(0, 0.3), 0);
    EXPECT_EQ(terrain->shownAt(1, 0.0), 1);
    EXPECT_EQ(terrain->shownAt(1, 0.2499), 1);
    EXPECT_EQ(terrain->shownAt(1, 0.25), 3);
    EXPECT_EQ(terrain->shownAt(1, 0.7499), 3);
    // One round takes 0.25 + 0.5 = 0.75 seconds, so after 4000 rounds and 0.1 seconds tile 1 is
    // showing again. The large time checks that the remainder stays exact enough late in a long
    // run.
    EXPECT_EQ(terrain->shownAt(1, 0.75 * 4000 + 0.1), 1);
}

// Instantiates Squadron, whose children are two copies of Fighter, and checks that each keeps what
// the template says except where the copy overrides it.
TEST_F(ContentLoading, TemplateCopiesKeepTheirOwnPathsAndTakeOverrides) {
    ASSERT_EQ(faults, std::vector<std::string>());
    engine::HeadlessEngine headless(content, registry);
    engine::Scene& scene = headless->startEmptyScene("Test");
    engine::GameObject& squadron = scene.instantiate(*content.findTemplate("Squadron"));

    engine::GameObject* lead = squadron.find("Lead");
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->tag(), "Enemy");
    EXPECT_NEAR(lead->localPosition().x, 1, Near);
    EXPECT_NEAR(lead->localPosition().y, 2, Near);
    EXPECT_NEAR(lead->localRotation(), 90, Near);
    auto* enemy = lead->getComponent<TestEnemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->_life, 2);
    // "Body" was written inside Fighter, so it is looked up from the copy's root. Looked up from
    // Squadron it would find nothing, as Squadron has no direct child of that name.
    EXPECT_EQ(enemy->_target.get(), lead->find("Body"));
    EXPECT_EQ(enemy->_explosion, content.findTemplate("Boom"));
    EXPECT_EQ(enemy->_shot, content.findSound("music/Stage1"));
    // Components listed with the copy are added to the template's own: TestEnemy is still there
    // beside TestGun. Children work the same way, with Wingtip joining Body.
    ASSERT_NE(lead->getComponent<TestGun>(), nullptr);
    EXPECT_EQ(lead->getComponent<TestGun>()->_barrels, 2);
    EXPECT_NE(lead->find("Wingtip"), nullptr);
    EXPECT_EQ(lead->find("Body")->getComponent<TestSprite>()->sprite, content.findSprite("ship"));

    engine::GameObject* second = squadron.find("Fighter");
    ASSERT_NE(second, nullptr);
    // The lookup above has already shown that `find` returns inactive objects too.
    EXPECT_FALSE(second->activeSelf());
    // Each copy points at its own Body, not at the first copy's.
    EXPECT_EQ(second->getComponent<TestEnemy>()->_target.get(), second->find("Body"));
}

TEST_F(ContentLoading, SceneObjectsAndPathsResolveFromTheTopLevel) {
    ASSERT_EQ(faults, std::vector<std::string>());
    engine::HeadlessEngine headless(content, registry);
    headless->loadSceneNow("Game");
    engine::Scene& scene = *headless->scene();
    engine::GameObject* hud = scene.find("Hud");
    ASSERT_NE(hud, nullptr);
    // Player is Hud's sibling, not its child, so a path written on a scene object starts from the
    // scene's top level.
    EXPECT_EQ(hud->getComponent<TestEnemy>()->_target.get(), scene.find("Player"));
    engine::GameObject* lead = scene.find("Squadron/Lead");
    ASSERT_NE(lead, nullptr);
    // Squadron stands at y 10 and Lead at 2 inside it, which makes 12 in the world.
    EXPECT_NEAR(lead->position().y, 12, Near);
    // A path from a template still starts at the copy, even when the copy sits inside a scene.
    EXPECT_EQ(lead->getComponent<TestEnemy>()->_target.get(), lead->find("Body"));
}

TEST_F(ContentLoading, StageMapLaysTilesAndPlacesObjectsInWorldUnits) {
    ASSERT_EQ(faults, std::vector<std::string>());
    engine::HeadlessEngine headless(content, registry);
    engine::Scene& scene = headless->startEmptyScene("Test");
    // A stage map is looked up like any template, under its file name without the extension.
    engine::GameObject& stage = scene.instantiate(*content.findTemplate("Stage1"));
    EXPECT_EQ(stage.name(), "Stage1");

    engine::GameObject* ground = stage.find("Ground");
    ASSERT_NE(ground, nullptr);
    // The layer's origin is its bottom-left corner. At 16 pixels a unit the map is 4 units wide
    // and centred on x 0, so it begins at -2.
    EXPECT_NEAR(ground->position().x, -2, Near);
    EXPECT_NEAR(ground->position().y, 0, Near);
    auto* tiles = ground->getComponent<engine::TileLayer>();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->tileset, content.findTileset("terrain"));
    EXPECT_EQ(tiles->width, 4);
    EXPECT_EQ(tiles->height, 3);
    // Gids count from the tileset's firstgid of 1, so gid 1 becomes tile 0 and gid 0, an empty
    // cell, becomes -1. 2147483650 is 0x80000002: the top bit is Tiled's horizontal flip flag, and
    // without it gid 2 is left, tile 1.
    EXPECT_EQ(tiles->tiles, (std::vector<int>{0, 1, 2, 3, -1, -1, -1, -1, 1, 0, 0, 0}));
    // Ground has no "order" property and gets this default; Clouds below sets 50.
    EXPECT_EQ(tiles->order, -100);

    engine::GameObject* clouds = stage.find("Clouds");
    ASSERT_NE(clouds, nullptr);
    // A layer hidden in the editor is still built, but inactive.
    EXPECT_FALSE(clouds->activeSelf());
    EXPECT_EQ(clouds->getComponent<engine::TileLayer>()->order, 50);

    engine::GameObject* ace = stage.find("Enemies/Ace");
    ASSERT_NE(ace, nullptr);
    // Ace's rectangle starts at pixel (8, 8) and is 16 square, so its centre is (16, 16). That
    // gives x = 16 / 16 - 2 = -1, and y = 3 - 16 / 16 = 2, since map y runs down and world y up.
    EXPECT_NEAR(ace->position().x, -1, Near);
    EXPECT_NEAR(ace->position().y, 2, Near);
    auto* enemy = ace->getComponent<TestEnemy>();
    EXPECT_EQ(enemy->_life, 7);
    // The property was written as "TestEnemy._speed": a field may be named with its component or,
    // like `_life`, alone.
    EXPECT_NEAR(enemy->_speed, 1.5f, Near);
    EXPECT_NEAR(enemy->_tint.r, 1, Near);
    EXPECT_NEAR(enemy->_tint.g, 0, Near);
    // Colours in the map are written alpha first, so #80ff0000 is full red with an alpha of 0x80,
    // which is 128 of 255.
    EXPECT_NEAR(enemy->_tint.a, 128.0f / 255, Near);
    EXPECT_EQ(enemy->_explosion, content.findTemplate("Fighter"));
    const engine::Template* boom = content.findTemplate("Boom");
    // Order and repeats are kept, and the space after a comma is not part of the name.
    EXPECT_EQ(enemy->_wrecks,
              (std::vector<const engine::Template*>{boom, content.findTemplate("Fighter"), boom}))
        << "a list written as names separated by commas";
    EXPECT_EQ(enemy->_target.get(), ace->find("Body"));

    engine::GameObject& layer = *stage.find("Enemies");
    ASSERT_EQ(layer.childCount(), 3u);
    engine::GameObject& point = layer.child(1);
    // This object's name is empty, so the template's name stays.
    EXPECT_EQ(point.name(), "Fighter");
    EXPECT_NEAR(point.position().x, 0, Near);
    EXPECT_NEAR(point.position().y, 0, Near);
    // Rotation in the map is clockwise and in the engine anticlockwise, hence the changed sign.
    EXPECT_NEAR(point.rotation(), -90, Near);
    EXPECT_EQ(point.getComponent<TestEnemy>()->_life, 2);
    // A rectangle turned a quarter clockwise about its top-left corner.
    engine::GameObject& turned = layer.child(2);
    // The centre lies (16, 8) pixels from the corner at (32, 16). A clockwise quarter turn makes
    // that (-8, 16), so the centre lands on pixel (24, 32): x = 1.5 - 2 = -0.5 and y = 3 - 2 = 1.
    EXPECT_NEAR(turned.position().x, -0.5f, Near);
    EXPECT_NEAR(turned.position().y, 1, Near);
}

TEST_F(ContentLoading, EditorIconsGiveTheirClassAndPropertiesToTileObjects) {
    ASSERT_EQ(faults, std::vector<std::string>());
    engine::HeadlessEngine headless(content, registry);
    engine::Scene& scene = headless->startEmptyScene("Test");
    engine::GameObject& marks = *scene.instantiate(*content.findTemplate("Marked")).find("Marks");
    ASSERT_EQ(marks.childCount(), 2u);
    // A tile object stands on its bottom-left corner; the object goes at the icon's centre.
    EXPECT_NEAR(marks.child(0).position().x, 0, Near);
    // The corner is pixel (16, 32) and the icon 32 square, so its centre is (32, 16): world (0,
    // 2).
    EXPECT_NEAR(marks.child(0).position().y, 2, Near);
    // The tile's property beats the template's 2, and in the next line the object's own beats the
    // tile's.
    EXPECT_EQ(marks.child(0).getComponent<TestEnemy>()->_life, 9);
    EXPECT_EQ(marks.child(1).getComponent<TestEnemy>()->_life, 3);
}

} // namespace

// Starting the game leaves each stage map to its first instantiate: read then, its faults on
// standard error and what could be read in place; read once; the content check's load reports
// the same faults at once.
TEST_F(ContentLoading, StageMapsLeftToTheirFirstUseAreReadThenWithTheirFaultsPrinted) {
    ASSERT_EQ(faults, std::vector<std::string>());
    // Written after SetUp's load, so only the two loads below meet this map.
    folder.write("stages/Broken.tmj", R"({"width": 4, "height": 3, "tilewidth": 16,
        "tileheight": 16, "orientation": "orthogonal", "infinite": false,
        "tilesets": [{"firstgid": 1, "source": "../tiles/terrain.tsj"}],
        "layers": [
          {"type": "tilelayer", "name": "Ground", "width": 4, "height": 3,
           "data": [1, 2, 3, 4, 0, 0, 0, 0, 1, 1, 1, 1]},
          {"type": "objectgroup", "name": "Enemies", "objects": [
            {"id": 1, "type": "Nope", "x": 8, "y": 8, "point": true}]}]})");
    // A fault names the file, then the way down through map, layer and object id, then the cause.
    const std::string fault =
        "stages/Broken.tmj: Broken/Enemies/object 1: no template named 'Nope'";
    engine::Content later;
    EXPECT_EQ(
        engine::loadContent(folder.root(), registry, later, {}, engine::StageMaps::OnFirstUse),
        std::vector<std::string>());
    const engine::Template* broken = later.findTemplate("Broken");
    ASSERT_NE(broken, nullptr);
    // The template can be found by name before its map is read, but has no children yet.
    EXPECT_TRUE(broken->root.children.empty()) << "read before its first use";

    engine::HeadlessEngine headless(later, registry);
    engine::Scene& scene = headless->startEmptyScene("Test");
    testing::internal::CaptureStderr();
    engine::GameObject& stage = scene.instantiate(*broken);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), fault + "\n");
    // The object with the unknown template is left out without losing the rest of the map.
    ASSERT_NE(stage.find("Ground"), nullptr);
    EXPECT_EQ(stage.find("Ground")->getComponent<engine::TileLayer>()->tiles,
              (std::vector<int>{0, 1, 2, 3, -1, -1, -1, -1, 0, 0, 0, 0}));
    testing::internal::CaptureStderr();
    // The second copy comes from what the first use read, so nothing is printed again.
    scene.instantiate(*broken);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    engine::Content atLoad;
    // Without the last argument maps are read during the load, and the fault is returned instead
    // of printed.
    EXPECT_EQ(engine::loadContent(folder.root(), registry, atLoad),
              std::vector<std::string>{fault});
}
