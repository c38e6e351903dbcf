#include "ContentFolder.h"
#include "TestBehaviours.h"
#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// Content every case starts from: loads without a fault.
void writeBase(const ContentFolder& folder) {
    folder.writePngHeader("sprites/ships.png", 32, 16);
    folder.write("sprites/ships.json",
                 R"({"image": "ships.png", "frames": {"ship": {"rect": [0, 0, 16, 16]}}})");
    folder.writeWav("sounds/Shot.wav", 8000, 800);
    folder.write("templates/Boom.json", R"({"name": "Boom"})");
    folder.writePngHeader("tiles/terrain.png", 64, 16);
    folder.writePngHeader("tiles/clouds.png", 64, 16);
    for (const char* name : {"terrain", "clouds"}) {
        folder.write(
            std::string("tiles/") + name + ".tsj",
            R"({"columns": 4, "tilecount": 4, "tilewidth": 16, "tileheight": 16, "image": ")" +
                std::string(name) + R"(.png"})");
    }
}

std::string enemyWith(const std::string& enemyFields, const std::string& extra = "") {
    return R"({"name": "Enemy1", "components": [{"type": "TestEnemy")" + enemyFields + "}]" +
           extra + "}";
}

std::string mapWith(const std::string& layers) {
    return R"({"width": 2, "height": 2, "tilewidth": 16, "tileheight": 16,
               "orientation": "orthogonal", "infinite": false,
               "tilesets": [{"firstgid": 1, "source": "../tiles/terrain.tsj"},
                            {"firstgid": 5, "source": "../tiles/clouds.tsj"}],
               "layers": [)" +
           layers + "]}";
}

// The base's terrain tileset with its tile 0 animated through these frames.
std::string animatedTiles(const std::string& frames) {
    return R"({"columns": 4, "tilecount": 4, "tilewidth": 16, "tileheight": 16,
               "image": "terrain.png", "tiles": [{"id": 0, "animation": )" +
           frames + "}]}";
}

std::string objectLayer(const std::string& object) {
    return R"({"type": "objectgroup", "name": "Enemies", "objects": [)" + object + "]}";
}

// An object with levels of children "c" inside one another.
std::string nestedObjects(int levels) {
    std::string text = R"({"name": "Enemy1")";
    for (int i = 0; i < levels; ++i) {
        text += R"(, "children": [{"name": "c")";
    }
    for (int i = 0; i < levels; ++i) {
        text += "}]";
    }
    return text + "}";
}

std::string placeOfLevel(int level) {
    std::string place = "Enemy1";
    for (int i = 0; i < level; ++i) {
        place += "/c";
    }
    return place;
}

// Templates T0000 to T(count - 1), each one a copy of the next.
std::vector<std::pair<std::string, std::string>> templateChain(int count) {
    std::vector<std::pair<std::string, std::string>> files;
    const auto name = [](int i) {
        std::string n = std::to_string(i);
        return "T" + std::string(4 - n.size(), '0') + n;
    };
    for (int i = 0; i < count; ++i) {
        files.emplace_back("templates/" + name(i) + ".json",
                           i + 1 < count ? R"({"template": ")" + name(i + 1) + R"("})"
                                         : R"({"name": "Last"})");
    }
    return files;
}

// T01 to T09, each holding four copies of the one before: T06 would hold 1365 objects, T09
// 87,381 (T11 would be the next to go over, with T06 left empty).
std::vector<std::pair<std::string, std::string>> multiplyingTemplates() {
    std::vector<std::pair<std::string, std::string>> files{
        {"templates/T01.json", R"({"name": "T01"})"}};
    for (int i = 2; i <= 9; ++i) {
        const auto name = [](int n) {
            return std::string(n < 10 ? "T0" : "T") + std::to_string(n);
        };
        const std::string copy = R"({"template": ")" + name(i - 1) + R"("})";
        files.emplace_back("templates/" + name(i) + ".json",
                           R"({"name": ")" + name(i) + R"(", "children": [)" + copy + ", " + copy +
                               ", " + copy + ", " + copy + "]}");
    }
    return files;
}

// A map layer of count point objects, each a copy of Boom.
std::string placedBooms(int count) {
    std::string objects;
    for (int i = 1; i <= count; ++i) {
        objects += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
                   R"(, "type": "Boom", "x": 0, "y": 0, "point": true})";
    }
    return objects;
}

// Objects o0, o1, ... for a scene's list.
std::string namedObjects(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        objects += (i > 0 ? "," : "") + std::string(R"({"name": "o)") + std::to_string(i) + "\"}";
    }
    return objects;
}

struct FaultCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string expected;
    // Writes what the files cannot hold as text.
    std::function<void(const ContentFolder&)> prepare = nullptr;
};

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"BadJson",
         {{"templates/Enemy1.json", "{\n  \"name\": \"Enemy1\",\n  \"tag\" \"Enemy\"\n}"}},
         "templates/Enemy1.json: line 3, column 15: bad JSON: syntax error"},
        {"EmptyFile",
         {{"templates/Enemy1.json", ""}},
         "templates/Enemy1.json: line 1, column 1: bad JSON"},
        {"UnknownBehaviour",
         {{"templates/Enemy1.json",
           R"({"name": "Enemy1", "children": [{"name": "Body", "components": [{"type": "Spritee"}]}]})"}},
         "templates/Enemy1.json: Enemy1/Body: component 'Spritee': unknown behaviour"},
        {"UnknownField",
         {{"templates/Enemy1.json", enemyWith(R"(, "_lfe": 2)")}},
         "templates/Enemy1.json: Enemy1: TestEnemy: field '_lfe': unknown field (known: "
         "_explosion, _life, _score, _shot, _speed, _target, _tint, _wrecks)"},
        {"WrongType",
         {{"templates/Enemy1.json", enemyWith(R"(, "_life": "two")")}},
         R"(templates/Enemy1.json: Enemy1: TestEnemy: field '_life': expected a whole number, found "two")"},
        {"WholeNumberOutOfRange",
         {{"templates/Enemy1.json", enemyWith(R"(, "_life": 99999999999)")}},
         R"(templates/Enemy1.json: Enemy1: TestEnemy: field '_life': whole number 99999999999 is out of range)"},
        {"NumberBeyondFloat",
         {{"templates/Enemy1.json", enemyWith(R"(, "_speed": 1e300)")}},
         R"(templates/Enemy1.json: Enemy1: TestEnemy: field '_speed': expected a number, found 1e+300)"},
        {"MissingTemplateInField",
         {{"templates/Enemy1.json", enemyWith(R"(, "_explosion": "Bom")")}},
         "templates/Enemy1.json: Enemy1: TestEnemy: field '_explosion': no template named 'Bom'"},
        {"MissingTemplateToCopy",
         {{"templates/Enemy1.json", R"({"name": "Enemy1", "children": [{"template": "Wing"}]})"}},
         "templates/Enemy1.json: Enemy1/Wing: no template named 'Wing'"},
        {"MissingSprite",
         {{"templates/Enemy1.json",
           R"({"name": "Enemy1", "components": [{"type": "TestSprite", "sprite": "shp"}]})"}},
         "templates/Enemy1.json: Enemy1: TestSprite: field 'sprite': no sprite named 'shp'"},
        {"MissingSound",
         {{"templates/Enemy1.json", enemyWith(R"(, "_shot": "Shott")")}},
         "templates/Enemy1.json: Enemy1: TestEnemy: field '_shot': no sound named 'Shott'"},
        {"UnknownKey",
         {{"templates/Enemy1.json", R"({"name": "Enemy1", "posiiton": [0, 1]})"}},
         R"(templates/Enemy1.json: Enemy1: unknown key "posiiton" (known: template, name,)"},
        {"ChildWithoutName",
         {{"templates/Enemy1.json", R"({"name": "Enemy1", "children": [{"tag": "Enemy"}]})"}},
         R"(templates/Enemy1.json: Enemy1/children[0]: missing "name")"},
        {"BadPosition",
         {{"templates/Enemy1.json", R"({"name": "Enemy1", "position": [1, "up"]})"}},
         R"(templates/Enemy1.json: Enemy1: "position": expected a number, found "up")"},
        {"PathToNoObject",
         {{"templates/Enemy1.json", enemyWith(R"(, "_target": "Gun")")}},
         "templates/Enemy1.json: Enemy1: TestEnemy: field '_target': no object at path 'Gun'"},
        {"CopyCycle",
         {{"templates/A.json", R"({"name": "A", "children": [{"template": "B"}]})"},
          {"templates/B.json", R"({"name": "B", "children": [{"template": "A"}]})"}},
         "templates/B.json: B/A: template 'A' contains itself (A -> B -> A)"},
        {"ObjectsNestedTooDeep",
         {{"templates/Enemy1.json", nestedObjects(40)}},
         "templates/Enemy1.json: " + placeOfLevel(33) + ": objects nested deeper than 32 levels"},
        {"CopyNestedTooDeep",
         {{"templates/Enemy1.json", nestedObjects(30)},
          {"templates/Wrap.json",
           R"({"name": "Wrap", "children": [{"name": "a", "children": [{"name": "b",
               "children": [{"name": "c", "children": [{"template": "Enemy1"}]}]}]}]})"}},
         "templates/Wrap.json: Wrap/a/b/c/Enemy1: a copy of 'Enemy1' here makes objects nested "
         "deeper than 32 levels"},
        {"JsonNestedTooDeep",
         {{"templates/Enemy1.json", std::string(8000, '[') + std::string(8000, ']')}},
         "templates/Enemy1.json: nests arrays and objects deeper than 128 levels"},
        {"TemplateChainTooLong", templateChain(20),
         "templates/T0015.json: T0016: templates that copy one another go deeper than 16 (T0000 -> "
         "T0001 -> T0002 -> ... -> T0013 -> T0014 -> T0015 -> T0016)"},
        {"TemplatesThatMultiply", multiplyingTemplates(),
         "templates/T06.json: T06/T05: a copy of 'T05' (341 objects: T05 -> T04 -> T03 -> T02 -> "
         "T01) makes this template hold more than 1000 objects"},
        {"MapOfTooManyObjects",
         {{"stages/Stage1.tmj", mapWith(objectLayer(placedBooms(4001)))}},
         "stages/Stage1.tmj: Stage1/Enemies/object 4000: a copy of 'Boom' (1 object: Boom) makes "
         "this stage map hold more than 4000 objects"},
        {"SceneOfTooManyObjects",
         {{"scenes/Game.json", R"({"objects": [)" + namedObjects(2001) + "]}"}},
         "scenes/Game.json: o2000: makes this scene hold more than 2000 objects"},
        {"MapLayerTooLarge",
         {{"stages/Stage1.tmj",
           mapWith(R"({"type": "tilelayer", "name": "Ground", "width": 4096, "height": 4096,
                       "data": []})")}},
         "stages/Stage1.tmj: Stage1/Ground: is 4096 x 4096 tiles, more than 262144 in one layer"},
        {"JsonOfTooManyValues",
         {{"templates/Enemy1.json",
           [] {
               std::string list = "[0";
               for (int i = 0; i < (1 << 20); ++i) {
                   list += ",0";
               }
               return list + "]";
           }()}},
         "templates/Enemy1.json: holds more than 1048576 values"},
        {"DuplicateTemplate",
         {{"templates/air/Boom.json", R"({"name": "Boom"})"}},
         "templates/air/Boom.json: template 'Boom' is also defined in templates/Boom.json"},
        {"ScenePathIsFromTopLevel",
         {{"scenes/Game.json",
           R"({"objects": [{"name": "Player"},
                           {"name": "Hud", "components": [{"type": "TestEnemy", "_target": "Hud/Player"}]}]})"}},
         "scenes/Game.json: Hud: TestEnemy: field '_target': no object at path 'Hud/Player'"},
        {"SceneNotAList",
         {{"scenes/Game.json", R"({"objects": {"name": "Player"}})"}},
         R"(scenes/Game.json: Game: expected "objects": [object descriptions])"},
        {"SpriteOutsideImage",
         {{"sprites/more.json",
           R"({"image": "ships.png", "frames": {"wide": {"rect": [24, 0, 16, 16]}}})"}},
         "sprites/more.json: wide: rectangle [24, 0, 16, 16] lies outside the 32x16 image"},
        {"DuplicateSprite",
         {{"sprites/more.json",
           R"({"image": "ships.png", "frames": {"ship": {"rect": [16, 0, 16, 16]}}})"}},
         "sprites/ships.json: ship: sprite 'ship' is also defined in sprites/more.json"},
        {"MissingImage",
         {{"sprites/more.json", R"({"image": "gone.png", "frames": {}})"}},
         "sprites/more.json: image 'gone.png' does not exist"},
        {"ImageTooLarge",
         {{"sprites/more.json", R"({"image": "huge.png", "frames": {}})"}},
         "sprites/more.json: image 'huge.png' is 65536x65536 pixels, more than 4096 a side",
         [](const ContentFolder& f) { f.writePngHeader("sprites/huge.png", 65536, 65536); }},
        {"SoundTooLong",
         {},
         "sounds/Long.wav: lasts 601 seconds, more than 600",
         [](const ContentFolder& f) { f.writeWav("sounds/Long.wav", 10, 6010); }},
        {"CorruptWav",
         {{"sounds/music/Stage1.wav", "RIFF\x04\0\0\0WAVX"}},
         "sounds/music/Stage1.wav: is not a RIFF/WAVE file"},
        {"TruncatedWav",
         {{"sounds/Cut.wav", std::string("RIFF\x24\0\0\0WAVEdata\xff\0\0\0", 20)}},
         "sounds/Cut.wav: chunk 'data' runs past the end of the file"},
        {"NotAnOgg",
         {{"sounds/music/Stage1.ogg", "RIFF\x04\0\0\0WAVE"}},
         "sounds/music/Stage1.ogg: is not an Ogg file"},
        {"OggOfAnotherCodec",
         {{"sounds/music/Stage1.ogg", "OggS" + std::string(23, '\0') + "\x08OpusHead"}},
         "sounds/music/Stage1.ogg: is not an Ogg Vorbis file"},
        {"TruncatedOgg",
         {{"sounds/music/Stage1.ogg", oggPages(22050, 1000, false)}},
         "sounds/music/Stage1.ogg: is cut short: its last page does not end the stream"},
        {"OggWithoutLength",
         {{"sounds/music/Stage1.ogg", oggPages(22050, ~std::uint64_t{0})}},
         "sounds/music/Stage1.ogg: has no length: its last page ends no packet"},
        {"OggLongerThanAnyWholeNumber",
         {{"sounds/music/Stage1.ogg", oggPages(1, std::uint64_t{1} << 62)}},
         "sounds/music/Stage1.ogg: lasts 4.611686018427388e+18 seconds, more than 600"},
        {"SoundInTwoFormats",
         {{"sounds/Shot.ogg", oggPages(8000, 800)}},
         "sounds/Shot.wav: a second sound named 'Shot'"},
        {"AnimationOfUnknownSprite",
         {{"animations/Spin.json",
           R"({"initial": "Spin", "states": {"Spin": {"frames": ["ship", "shipp"]}}})"}},
         R"(animations/Spin.json: Spin: no sprite named "shipp")"},
        {"AnimationTooFast",
         {{"animations/Spin.json",
           R"({"initial": "Spin", "states": {"Spin": {"frames": ["ship"], "fps": 1e20}}})"}},
         R"(animations/Spin.json: Spin: "fps" must be above 0 and at most 120, found 1e+20)"},
        {"FontGlyphKey",
         {{"fonts/small.json",
           R"({"image": "../sprites/ships.png", "lineHeight": 8,
               "glyphs": {"AB": {"rect": [0, 0, 5, 7], "advance": 6}}})"}},
         R"(fonts/small.json: glyph "AB": a glyph's key must be one character)"},
        {"TileAnimationOfTileBeyondTheSet",
         {{"tiles/terrain.tsj", animatedTiles(R"([{"tileid": 4, "duration": 100}])")}},
         R"(tiles/terrain.tsj: tiles[0]: animation[0]: "tileid": expected a whole number from 0 to 3, found 4)"},
        {"TileAnimationFrameOfNoTime",
         {{"tiles/terrain.tsj", animatedTiles(R"([{"tileid": 1, "duration": 0}])")}},
         R"(tiles/terrain.tsj: tiles[0]: animation[0]: "duration": expected a whole number from 1 to 60000, found 0)"},
        {"TileAnimationWithoutFrames",
         {{"tiles/terrain.tsj", animatedTiles("[]")}},
         R"(tiles/terrain.tsj: tiles[0]: "animation": expected a list of 1 to 256 frames, found [])"},
        {"TileAnimatedTwice",
         {{"tiles/terrain.tsj",
           R"({"columns": 4, "tilecount": 4, "tilewidth": 16, "tileheight": 16, "image": "terrain.png",
               "tiles": [{"id": 2, "animation": [{"tileid": 1, "duration": 100}]},
                         {"id": 2, "animation": [{"tileid": 3, "duration": 100}]}]})"}},
         "tiles/terrain.tsj: tiles[1]: tile 2 is animated twice"},
        {"MapObjectOfUnknownTemplate",
         {{"stages/Stage1.tmj",
           mapWith(objectLayer(R"({"id": 3, "type": "Enemy9", "x": 0, "y": 0, "point": true})"))}},
         "stages/Stage1.tmj: Stage1/Enemies/object 3: no template named 'Enemy9'"},
        {"MapPropertyLandsNowhere",
         {{"templates/Enemy1.json", enemyWith("")},
          {"stages/Stage1.tmj",
           mapWith(objectLayer(R"({"id": 4, "class": "Enemy1", "x": 0, "y": 0, "point": true,
                                   "properties": [{"name": "_lfe", "type": "int", "value": 3}]})"))}},
         "stages/Stage1.tmj: Stage1/Enemies/object 4: property '_lfe': no component of this "
         "object has a field '_lfe'"},
        {"MapPropertyOfWrongType",
         {{"templates/Enemy1.json", enemyWith("")},
          {"stages/Stage1.tmj",
           mapWith(objectLayer(R"({"id": 4, "class": "Enemy1", "x": 0, "y": 0, "point": true,
                                   "properties": [{"name": "TestEnemy._life", "type": "float", "value": 2.5}]})"))}},
         "stages/Stage1.tmj: Stage1/Enemies/object 4: TestEnemy: field '_life': expected a whole "
         "number, found 2.5"},
        {"MapLayerOfTwoTilesets",
         {{"stages/Stage1.tmj",
           mapWith(
               R"({"type": "tilelayer", "name": "Ground", "width": 2, "height": 2, "data": [1, 2, 5, 0]})")}},
         "stages/Stage1.tmj: Stage1/Ground: uses tiles of both terrain and clouds"},
        {"MapIconOfNoClass",
         {{"stages/editor/marks.tsj", R"({"tilecount": 1})"},
          {"stages/Stage1.tmj",
           R"({"width": 2, "height": 2, "tilewidth": 16, "tileheight": 16,
               "tilesets": [{"firstgid": 1, "source": "editor/marks.tsj"}],
               "layers": [)" +
               objectLayer(R"({"id": 2, "gid": 1, "x": 0, "y": 16, "width": 16, "height": 16})") +
               "]}"}},
         "stages/Stage1.tmj: Stage1/Enemies/object 2: has no class naming the template to place"},
        {"MapWithBrokenEditorTileset",
         {{"stages/editor/marks.tsj", R"({"tilecount": 1, "tiles": [{"id": 4}]})"},
          {"stages/Stage1.tmj",
           R"({"width": 2, "height": 2, "tilewidth": 16, "tileheight": 16,
               "tilesets": [{"firstgid": 1, "source": "editor/marks.tsj"}], "layers": []})"}},
         "stages/Stage1.tmj: Stage1: tileset 'stages/editor/marks.tsj': "},
        {"MapClashesWithTemplate",
         {{"stages/Boom.tmj", mapWith("")}},
         "stages/Boom.tmj: template 'Boom' is also defined in templates/Boom.json"},
        {"MapWithWrongTileSize",
         {{"stages/Stage1.tmj",
           R"({"width": 2, "height": 2, "tilewidth": 32, "tileheight": 16, "layers": []})"}},
         R"(stages/Stage1.tmj: Stage1: "tilewidth": expected a whole number from 16 to 16, found 32)"},
    };
    return cases;
}

class ContentFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ContentFaults, ReportsOneLineNamingTheFileAndThePlace) {
    const FaultCase& c = GetParam();
    ContentFolder folder;
    writeBase(folder);
    for (const auto& [file, text] : c.files) {
        folder.write(file, text);
    }
    if (c.prepare) {
        c.prepare(folder);
    }
    const engine::Registry registry = testRegistry();
    engine::Content content;
    const auto faults = engine::loadContent(folder.root(), registry, content);
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].substr(0, c.expected.size()), c.expected) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentFaults, testing::ValuesIn(faultCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ContentFaults, BaseContentIsClean) {
    ContentFolder folder;
    writeBase(folder);
    const engine::Registry registry = testRegistry();
    engine::Content content;
    EXPECT_EQ(engine::loadContent(folder.root(), registry, content), std::vector<std::string>());
}

TEST(ContentFaults, EveryFaultOfAFolderIsReportedAtOnce) {
    ContentFolder folder;
    writeBase(folder);
    folder.write("templates/Enemy1.json", enemyWith(R"(, "_life": "two", "_shot": "Shott")",
                                                    R"(, "children": [{"template": "Nope"}])"));
    folder.write("templates/Enemy2.json", "{");
    folder.write("sounds/Bad.wav", "");
    const engine::Registry registry = testRegistry();
    engine::Content content;
    EXPECT_EQ(engine::loadContent(folder.root(), registry, content).size(), 5u);
}

// A chain as long as the ones that used to exhaust the stack: every fault is the chain's.
TEST(ContentFaults, LongTemplateChainIsReportedNotFollowed) {
    ContentFolder folder;
    writeBase(folder);
    for (const auto& [file, text] : templateChain(3000)) {
        folder.write(file, text);
    }
    const engine::Registry registry = testRegistry();
    engine::Content content;
    const auto faults = engine::loadContent(folder.root(), registry, content);
    ASSERT_FALSE(faults.empty());
    for (const auto& fault : faults) {
        EXPECT_NE(fault.find("templates that copy one another go deeper than 16"),
                  std::string::npos)
            << fault;
    }
}

// A FIFO with no writer would block a plain read for ever; in place of any content file it is
// refused at once, as what it is, and never taken for a missing file.
TEST(ContentFaults, AFifoInPlaceOfAnyContentFileIsNotARegularFile) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"sprites/ships.png", "sprites/ships.json: image 'ships.png' is a FIFO"},
        {"tiles/terrain.png", "tiles/terrain.tsj: image 'terrain.png' is a FIFO"},
        {"fonts/small.png", "fonts/small.json: image 'small.png' is a FIFO"},
        {"sprites/ships.json", "sprites/ships.json: is a FIFO"},
        {"fonts/small.json", "fonts/small.json: is a FIFO"},
        {"animations/Spin.json", "animations/Spin.json: is a FIFO"},
        {"tiles/clouds.tsj", "tiles/clouds.tsj: is a FIFO"},
        {"sounds/Shot.wav", "sounds/Shot.wav: is a FIFO"},
        {"sounds/music/Theme.ogg", "sounds/music/Theme.ogg: is a FIFO"},
        {"templates/Boom.json", "templates/Boom.json: is a FIFO"},
        {"stages/Stage1.tmj", "stages/Stage1.tmj: is a FIFO"},
        {"scenes/Game.json", "scenes/Game.json: is a FIFO"},
    };
    const engine::Registry registry = testRegistry();
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        ContentFolder folder;
        writeBase(folder);
        folder.writePngHeader("fonts/small.png", 8, 8);
        folder.write("fonts/small.json",
                     R"({"image": "small.png", "lineHeight": 8, "glyphs": {}})");
        const auto path = folder.path() / file;
        std::filesystem::remove(path);
        std::filesystem::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        engine::Content content;
        const auto faults = engine::loadContent(folder.root(), registry, content);
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0], expected + ", not a regular file") << testing::PrintToString(faults);
    }
}

// Names, keys, values and file names are the folder's own bytes: however broken (not UTF-8,
// terminal escapes), every fault line shows them escaped.
TEST(ContentFaults, EveryFaultLineIsPrintable) {
    ContentFolder folder;
    writeBase(folder);
    // Escapes JSON decodes to control bytes and to characters beyond ASCII.
    folder.write("templates/Enemy1.json",
                 R"({"name": "E\u00ff\u001b[2J", "k\u009b": 1, "children": [{"template": )"
                 R"("\u001b]0;x\u0007"}], "components": [{"type": "\u202e"}]})");
    // Bytes that are not UTF-8, which the JSON parser's own message quotes.
    folder.write("templates/Enemy2.json", "{\"name\": \"E\xff\x1b\"}");
    folder.write("templates/Bad\x1b]0;x\x07.json", "{");
    folder.write("sprites/s.json", R"({"image": "\u001b[31m.png", "frames": {}})");
    const engine::Registry registry = testRegistry();
    engine::Content content;
    const auto faults = engine::loadContent(folder.root(), registry, content);
    ASSERT_GE(faults.size(), 4u) << testing::PrintToString(faults);
    for (const std::string& fault : faults) {
        EXPECT_TRUE(std::all_of(fault.begin(), fault.end(), [](char c) {
            return c >= 0x20 && c < 0x7f;
        })) << testing::PrintToString(fault);
    }
    EXPECT_NE(std::find_if(faults.begin(), faults.end(),
                           [](const std::string& f) {
                               return f.find("templates/Bad\\x1b]0;x\\x07.json: ") == 0;
                           }),
              faults.end())
        << testing::PrintToString(faults);
}

// Whatever a file holds, loading reports it and goes on.
TEST(ContentFaults, GarbageInEveryFolderIsReportedNotThrown) {
    const std::vector<std::string> garbage = {
        "",
        "null",
        "[]",
        "\"text\"",
        "{\"name\": \"\xff\xfe\"}",
        R"({"name": 1e999, "position": [1e300, -1e300], "components": [{"type": 7}]})",
        R"({"image": 99999999999999999999999, "frames": [], "states": 3, "glyphs": null,
            "lineHeight": -18446744073709551615, "objects": [null, 1, {"template": {}}],
            "width": 4294967297, "height": 1, "tilewidth": 16, "tileheight": 16,
            "layers": [{"type": "tilelayer", "width": 65536, "height": 65536, "data": []},
                       {"type": "objectgroup", "objects": [{"type": "Boom", "x": "a"}]}]})",
    };
    const std::vector<std::string> places = {"sprites/x.json", "animations/x.json", "fonts/x.json",
                                             "tiles/x.tsj",    "templates/x.json",  "scenes/x.json",
                                             "stages/x.tmj",   "sounds/x.wav"};
    const engine::Registry registry = testRegistry();
    for (const auto& place : places) {
        for (const auto& text : garbage) {
            ContentFolder folder;
            writeBase(folder);
            folder.write(place, text);
            engine::Content content;
            const auto faults = engine::loadContent(folder.root(), registry, content);
            ASSERT_FALSE(faults.empty()) << place << " with " << text;
            for (const auto& fault : faults) {
                EXPECT_EQ(fault.rfind(place, 0), 0u) << fault;
            }
        }
    }
}

} // namespace
