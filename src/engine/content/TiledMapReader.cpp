/*
 * Builds an object tree from a parsed orthogonal map: read checks the header, lists the tilesets,
 * then walks the layers, going down into groups. That order matters, because the header sets the
 * pixel size used to centre the map, and tilesets must be listed before a gid can be looked up.
 * Ordinary tilesets supply the tiles that layers draw, while editor tilesets lend a class and
 * properties to tile objects. A faulty layer or object is reported at its own place and its
 * siblings are still read, unless the object budget shared by the whole map runs out, which
 * empties the tree.
 */
#include "engine/content/TiledMapReader.h"

#include "engine/PortableMath.h"
#include "engine/TileLayer.h"
#include "engine/content/ContentLimits.h"
#include "engine/content/DescriptionPaths.h"
#include "engine/content/JsonFields.h"
#include "engine/content/TiledProperties.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The top bits of a gid say how the tile is flipped or rotated; tiles are drawn unflipped.
constexpr std::uint32_t GidFlags = 0xF0000000u;

// A layer without a string name is called by its index, such as "layers[2]", so that error places
// can still point at it. An empty string counts as a name and is kept.
std::string layerName(const nlohmann::json& layer, std::size_t index) {
    const auto name = layer.find("name");
    return name != layer.end() && name->is_string() ? name->get<std::string>()
                                                    : "layers[" + std::to_string(index) + "]";
}

} // namespace

// The session and library are kept as pointers, so both must outlive this reader.
TiledMapReader::TiledMapReader(ContentSession& session, TemplateLibrary& library,
                               const std::filesystem::path& file)
    : session_(&session), library_(&library), path_(file),
      reader_(session, library, session.relative(file),
              {ContentLimits::MaxMapObjects, "stage map"}) {}

// Flips y and centres x. On a map of 320 x 160 px, pixel (0, 0) becomes (-10, 10) and the middle
// of the bottom edge, (160, 160), becomes (0, 0). Valid only after readHeader has succeeded.
Vec3 TiledMapReader::toWorld(float px, float py) const {
    return {(px - static_cast<float>(widthPx_) / 2) / PixelsPerUnit,
            (static_cast<float>(heightPx_) - py) / PixelsPerUnit, 0};
}

ObjectDescription TiledMapReader::read(const nlohmann::json& map) {
    ObjectDescription root;
    root.name = path_.stem().string();
    LoadContext ctx = reader_.contextAt(root.name);
    // A map that fails here still yields a root with its name, but without children.
    if (!expectObject(map, ctx, "a map") || !readHeader(map, ctx)) {
        return root;
    }
    readTilesets(map, ctx);
    applyProperties(root, map, root.name);
    const auto layers = map.find("layers");
    if (layers == map.end() || !layers->is_array()) {
        ctx.error("expected \"layers\": a list");
        return root;
    }
    readLayers(*layers, root, root.name);
    // With the budget spent, the layer and object loops have stopped early and the tree is
    // incomplete. It is emptied rather than returned half built, and the path check is skipped, as
    // it would run against missing objects.
    if (reader_.overBudget()) {
        root.children.clear();
        root.components.clear();
        return root;
    }
    // Paths gathered by reader_ are checked once the whole tree stands. Those in custom properties
    // were checked already, in applyProperties.
    verifyPaths(root, reader_.checks(), session_->errors);
    return root;
}

// Reads all the fields before judging any, so that several faults show up in one load. A missing
// orientation counts as orthogonal and a missing "infinite" as false.
bool TiledMapReader::readHeader(const nlohmann::json& map, LoadContext& ctx) {
    auto orientation = readString(map, "orientation", ctx, "orthogonal");
    auto infinite = readBool(map, "infinite", ctx, false);
    auto width = readInt(map, "width", ctx, 1, TileLayer::MaxSide);
    auto height = readInt(map, "height", ctx, 1, TileLayer::MaxSide);
    // Lowest and highest allowed value are both 16, so one cell is exactly one world unit. The
    // conversions in this class rely on that.
    auto tileWidth = readInt(map, "tilewidth", ctx, PixelsPerUnit, PixelsPerUnit);
    auto tileHeight = readInt(map, "tileheight", ctx, PixelsPerUnit, PixelsPerUnit);
    if (orientation && *orientation != "orthogonal") {
        ctx.error("only orthogonal maps are supported, not " + *orientation);
        return false;
    }
    if (infinite && *infinite) {
        ctx.error("infinite maps are not supported; give the map a fixed size");
        return false;
    }
    // The field readers were given ctx for their own faults, so this adds no message.
    if (!orientation || !infinite || !width || !height || !tileWidth || !tileHeight) {
        return false;
    }
    // Set only when the whole header is good: 20 tiles across give 320 px.
    widthPx_ = *width * PixelsPerUnit;
    heightPx_ = *height * PixelsPerUnit;
    return true;
}

// A map may have no tilesets at all. A bad entry is reported and skipped, so the others can still
// be used.
void TiledMapReader::readTilesets(const nlohmann::json& map, LoadContext& ctx) {
    const auto list = map.find("tilesets");
    if (list == map.end()) {
        return;
    }
    if (!list->is_array()) {
        ctx.error("\"tilesets\": expected a list, found " + describe(*list));
        return;
    }
    for (const auto& item : *list) {
        if (!item.is_object()) {
            ctx.error("\"tilesets\": expected {\"firstgid\", \"source\"}, found " + describe(item));
            continue;
        }
        // The upper bound is 0x0FFFFFFF, the largest id that leaves the flag bits clear; it also
        // fits an int.
        auto firstGid = readInt(item, "firstgid", ctx, 1, static_cast<int>(~GidFlags));
        const auto source = item.find("source");
        if (source == item.end() || !source->is_string()) {
            ctx.error("tileset " + describe(item.value("name", nlohmann::json())) +
                      " is embedded in the map; export it to tiles/ as a .tsj file");
            continue;
        }
        const std::string text = source->get<std::string>();
        // The source is relative to the map's folder. Normalising turns "stages/../tiles/cave.tsj"
        // into "tiles/cave.tsj", without which the path comparison further down would fail.
        const std::filesystem::path file = (path_.parent_path() / text).lexically_normal();
        const std::string stem = file.stem().string();
        // Editor tilesets go to a list of their own that tilesetOf does not search, so tile layers
        // cannot draw from them.
        if (isEditorTileset(*session_, file)) {
            if (!firstGid) {
                continue;
            }
            if (auto editor = readEditorTileset(*session_, file,
                                                static_cast<std::uint32_t>(*firstGid), ctx)) {
                editorTilesets_.push_back(std::move(*editor));
            }
            continue;
        }
        const Tileset* tileset = session_->content.findTileset(stem);
        // The lookup goes by stem alone, so the path is compared too; otherwise "other/cave.tsj"
        // would pass for "tiles/cave.tsj".
        if (tileset == nullptr || file != (session_->root / "tiles" / (stem + ".tsj"))) {
            ctx.error("tileset '" + text + "' is not one of the loaded tiles/*.tsj");
            continue;
        }
        // A bad firstgid was read with ctx above; the source is still checked before the entry is
        // dropped.
        if (firstGid) {
            tilesets_.push_back({static_cast<std::uint32_t>(*firstGid), tileset});
        }
    }
}

// Picks the entry with the highest firstGid not above gid, whatever the order of the list. With
// tilesets starting at 1 and 65, gid 64 belongs to the first and gid 70 to the second. It does not
// check the upper end, which is left to the caller. The pointer goes into tilesets_, so that
// vector must not grow while it is in use.
const TiledMapReader::TilesetUse* TiledMapReader::tilesetOf(std::uint32_t gid) const {
    const TilesetUse* best = nullptr;
    for (const auto& use : tilesets_) {
        if (use.firstGid <= gid && (best == nullptr || use.firstGid > best->firstGid)) {
            best = &use;
        }
    }
    return best;
}

void TiledMapReader::readLayers(const nlohmann::json& layers, ObjectDescription& parent,
                                const std::string& place) {
    for (std::size_t i = 0; i < layers.size() && !reader_.overBudget(); ++i) {
        readLayer(layers[i], i, parent, place + "/" + layerName(layers[i], i));
    }
}

// Each layer counts as one object against the budget. The description is built aside and joined to
// the parent at the end, so a layer of an unsupported type leaves nothing behind. A tile layer
// with bad data is still added, but without its TileLayer component.
void TiledMapReader::readLayer(const nlohmann::json& layer, std::size_t index,
                               ObjectDescription& parent, const std::string& place) {
    LoadContext ctx = reader_.contextAt(place);
    if (!expectObject(layer, ctx, "a layer") || !reader_.countObjects(1, ctx)) {
        return;
    }
    ObjectDescription desc;
    desc.name = layerName(layer, index);
    // Faulty values here do not drop the layer: it goes on with the default instead.
    desc.active = readBool(layer, "visible", ctx, true).value_or(true);
    const float offsetX = readNumber(layer, "offsetx", ctx, 0.0f).value_or(0);
    const float offsetY = readNumber(layer, "offsety", ctx, 0.0f).value_or(0);
    // Offsets are pixels with y pointing down, so (32, 16) becomes (2, -1).
    desc.position = {offsetX / PixelsPerUnit, -offsetY / PixelsPerUnit, 0};
    // A type that is missing or not a string becomes empty and so ends in the error branch below.
    const std::string type = layer.value("type", nlohmann::json()).is_string()
                                 ? layer["type"].get<std::string>()
                                 : std::string();
    if (type == "tilelayer") {
        readTileLayer(layer, index, desc, place);
    } else if (type == "objectgroup") {
        readObjectLayer(layer, desc, place);
    } else if (type == "group") {
        // A group without a list of layers becomes an empty object and is not reported.
        const auto inner = layer.find("layers");
        if (inner != layer.end() && inner->is_array()) {
            readLayers(*inner, desc, place);
        }
    } else {
        ctx.error("layers of type " + describe(layer.value("type", nlohmann::json())) +
                  " are not supported");
        return;
    }
    // Must come after the layer's content is read, because properties can only be set on
    // components that exist. This is how a layer's own "order" gets to replace the default.
    applyProperties(desc, layer, place);
    parent.children.push_back(std::move(desc));
}

// Every fault returns before the component is attached, so desc gets a complete TileLayer or none.
void TiledMapReader::readTileLayer(const nlohmann::json& layer, std::size_t index,
                                   ObjectDescription& desc, const std::string& place) {
    LoadContext ctx = reader_.contextAt(place);
    // Moves the layer left by half the map, 10 units for 320 px, so that it lines up with the
    // objects, which toWorld has already centred.
    desc.position.x -= static_cast<float>(widthPx_) / (2 * PixelsPerUnit);
    const BehaviourClass* tileLayer = session_->registry.find("TileLayer");
    auto width = readInt(layer, "width", ctx, 1, TileLayer::MaxSide);
    auto height = readInt(layer, "height", ctx, 1, TileLayer::MaxSide);
    const auto data = layer.find("data");
    if (layer.value("encoding", std::string("csv")) != "csv") {
        ctx.error("tile data must be saved as CSV, not " + describe(layer["encoding"]));
        return;
    }
    if (tileLayer == nullptr) {
        ctx.error("component 'TileLayer': unknown behaviour");
        return;
    }
    if (!width || !height) {
        return;
    }
    // Widened before multiplying, so that the product is not worked out in int.
    const auto count = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height);
    if (count > ContentLimits::MaxLayerTiles) {
        ctx.error("is " + std::to_string(*width) + " x " + std::to_string(*height) +
                  " tiles, more than " + std::to_string(ContentLimits::MaxLayerTiles) +
                  " in one layer");
        return;
    }
    if (data == layer.end() || !data->is_array() || data->size() != count) {
        ctx.error("\"data\": expected a list of " + std::to_string(count) + " tile ids");
        return;
    }
    // The one tileset this layer draws from, or nullptr while only empty cells have been seen.
    const TilesetUse* used = nullptr;
    nlohmann::json tiles = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& cell = (*data)[i];
        // Negative and fractional numbers fail the first test. The second must come before the
        // cast, which would silently drop the higher bits.
        if (!cell.is_number_unsigned() || cell.get<std::uint64_t>() > 0xFFFFFFFFu) {
            ctx.error("\"data\"[" + std::to_string(i) + "]: expected a tile id, found " +
                      describe(cell));
            return;
        }
        // Clears the flags, so 0x80000005 is tile 5.
        const auto gid = static_cast<std::uint32_t>(cell.get<std::uint64_t>()) & ~GidFlags;
        // Gid 0 means an empty cell, which is stored as -1 because 0 is the first tile of a
        // tileset.
        if (gid == 0) {
            tiles.push_back(-1);
            continue;
        }
        const TilesetUse* use = tilesetOf(gid);
        if (use == nullptr) {
            ctx.error("tile id " + std::to_string(gid) + " belongs to no tileset of the map");
            return;
        }
        if (used != nullptr && used != use) {
            ctx.error("uses tiles of both " + used->tileset->name + " and " + use->tileset->name +
                      "; a layer draws from one tileset");
            return;
        }
        used = use;
        const std::uint32_t tile = gid - use->firstGid;
        // With firstGid 65 and 64 tiles, gid 128 is tile 63, the last one, and gid 129 is refused.
        if (tile >= static_cast<std::uint32_t>(use->tileset->count)) {
            ctx.error("tile id " + std::to_string(gid) + " is past the end of " +
                      use->tileset->name);
            return;
        }
        tiles.push_back(tile);
    }
    // A layer with only empty cells has no tileset to name, so that field is null. The order
    // counts up from -100: the layer at index 3 gets -97.
    ComponentDescription component{tileLayer, {}, {}};
    // Later layers draw over earlier ones unless the layer's properties say otherwise.
    const nlohmann::json values = {
        {"tileset", used != nullptr ? nlohmann::json(used->tileset->name) : nlohmann::json()},
        {"width", *width},
        {"height", *height},
        {"tiles", std::move(tiles)},
        {"order", -100 + static_cast<int>(index)}};
    for (const auto& item : values.items()) {
        reader_.setField(component, item.key(), item.value(), place);
    }
    desc.components.push_back(std::move(component));
}

// An object that cannot be read is left out and the rest go on. The layer itself is not shifted,
// since toWorld centres each object.
void TiledMapReader::readObjectLayer(const nlohmann::json& layer, ObjectDescription& desc,
                                     const std::string& place) {
    const auto objects = layer.find("objects");
    if (objects == layer.end() || !objects->is_array()) {
        reader_.contextAt(place).error("expected \"objects\": a list");
        return;
    }
    for (std::size_t i = 0; i < objects->size() && !reader_.overBudget(); ++i) {
        const auto& item = (*objects)[i];
        // For an item that is no object, id equals end() as well, so the place falls back to the
        // index, "object [0]" instead of "object 12", and readMapObject then reports it.
        const auto id = item.is_object() ? item.find("id") : item.end();
        const std::string objectPlace =
            place + "/object " + (id != item.end() ? describe(*id) : "[" + std::to_string(i) + "]");
        if (auto object = readMapObject(item, objectPlace)) {
            desc.children.push_back(std::move(*object));
        }
    }
}

// Copies the template named by the object's class, then lays the map's position, rotation,
// visibility, name and properties over the copy. Any fault in the object's own fields gives
// nullopt.
std::optional<ObjectDescription> TiledMapReader::readMapObject(const nlohmann::json& object,
                                                               const std::string& place) {
    LoadContext ctx = reader_.contextAt(place);
    if (!expectObject(object, ctx, "a map object")) {
        return std::nullopt;
    }
    // Tiled 1.9 renamed an object's "type" to "class".
    std::string templateName;
    // "class" is looked at last, so it wins when both keys are filled.
    for (const char* key : {"type", "class"}) {
        const auto it = object.find(key);
        if (it != object.end() && it->is_string() && !it->get<std::string>().empty()) {
            templateName = it->get<std::string>();
        }
    }
    if (templateName.empty()) {
        // A tile object of an editor tileset is of its tile's class unless it names its own.
        const nlohmann::json* tile = editorTileOf(object);
        for (const char* key : {"type", "class"}) {
            if (tile != nullptr && tile->contains(key) && (*tile)[key].is_string()) {
                templateName = (*tile)[key].get<std::string>();
            }
        }
    }
    if (templateName.empty()) {
        ctx.error("has no class naming the template to place");
        return std::nullopt;
    }
    // The fields below are read even if this fails, so that their faults are reported in the same
    // load.
    auto desc = reader_.copyTemplate(templateName, place);
    auto x = readNumber(object, "x", ctx);
    auto y = readNumber(object, "y", ctx);
    auto w = readNumber(object, "width", ctx, 0.0f);
    auto h = readNumber(object, "height", ctx, 0.0f);
    auto rotation = readNumber(object, "rotation", ctx, 0.0f);
    auto name = readString(object, "name", ctx, "");
    auto visible = readBool(object, "visible", ctx, true);
    if (!desc || !x || !y || !w || !h || !rotation || !name || !visible) {
        return std::nullopt;
    }
    // The editor places a rectangle or an ellipse by its top-left corner and a tile object by
    // its bottom-left corner, and turns either about that corner; the object goes at the centre.
    float offsetX = 0;
    // Stays zero for points, polygons and polylines, which are placed by their own x and y.
    float offsetY = 0;
    if (object.contains("gid")) {
        offsetX = *w / 2;
        // Pixel y points down, so the centre of a tile object lies above its corner.
        offsetY = -*h / 2;
    } else if (!object.value("point", false) && !object.contains("polygon") &&
               !object.contains("polyline")) {
        offsetX = *w / 2;
        offsetY = *h / 2;
    }
    const double radians = *rotation * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(engine::portable::cos(radians));
    const auto s = static_cast<float>(engine::portable::sin(radians));
    // Turns the offset from corner to centre along with the object. A rectangle of 32 x 16 at
    // (100, 40) turned by 90 degrees has offset (16, 8), which becomes (-8, 16), so its centre is
    // at pixel (92, 56).
    const Vec3 at = toWorld(*x + offsetX * c - offsetY * s, *y + offsetX * s + offsetY * c);
    // The template keeps its z; x and y are replaced.
    desc->position = {at.x, at.y, desc->position.z};
    // Flipping y reverses the sense of rotation, hence the sign.
    desc->rotation = -*rotation;
    // The map can hide an object, but cannot show one whose template is inactive.
    desc->active = desc->active && *visible;
    if (!name->empty()) {
        desc->name = *name;
    }
    // The tile's properties first, so that the object's own override them.
    if (const nlohmann::json* tile = editorTileOf(object)) {
        applyProperties(*desc, *tile, place);
    }
    applyProperties(*desc, object, place);
    return desc;
}

// Used for both the class and the properties of a tile object. Flags are cleared first, so a
// flipped tile is still found, and the first editor tileset that knows the id answers.
const nlohmann::json* TiledMapReader::editorTileOf(const nlohmann::json& object) const {
    const auto gid = object.find("gid");
    if (gid == object.end() || !gid->is_number_unsigned()) {
        return nullptr;
    }
    const auto id = static_cast<std::uint32_t>(gid->get<std::uint64_t>()) & ~GidFlags;
    for (const EditorTileset& tileset : editorTilesets_) {
        if (const nlohmann::json* tile = tileset.tileOf(id)) {
            return tile;
        }
    }
    return nullptr;
}

void TiledMapReader::applyProperties(ObjectDescription& desc, const nlohmann::json& owner,
                                     const std::string& place) {
    const auto properties = owner.find("properties");
    if (properties == owner.end()) {
        return;
    }
    // A separate reader keeps the path checks of these properties apart from those of the map,
    // because they are verified from desc and not from the map's root.
    ObjectDescriptionReader own(*session_, *library_, reader_.file());
    applyTiledProperties(desc, *properties, own, place);
    verifyPaths(desc, own.checks(), session_->errors);
}

} // namespace engine
