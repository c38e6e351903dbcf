/*
 * Loads every tileset in the tiles folder into the session's content under its file stem, the name
 * by which maps look it up, so this has to run before maps are read. A tileset is stored only once
 * its fields are read, its image is loaded and its grid is known to fit that image. Animations are
 * treated more mildly: a faulty one is reported and dropped, and the tileset is still stored.
 */
#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SheetImage.h"

namespace engine {

namespace {

// A tile's animation: frames shown from a millisecond to a minute each, at most this many.
constexpr int MaxFrameMs = 60000;
// Together the two limits allow at most 15,360,000 ms, so the running sum in readAnimation fits an
// int.
constexpr std::size_t MaxFrames = 256;

// One bad frame drops the whole animation, since leaving it out would shift the timing of the
// frames after it.
std::optional<TileAnimation> readAnimation(const nlohmann::json& frames, int count,
                                           LoadContext& ctx) {
    if (!frames.is_array() || frames.empty() || frames.size() > MaxFrames) {
        ctx.error("\"animation\": expected a list of 1 to " + std::to_string(MaxFrames) +
                  " frames, found " + describe(frames));
        return std::nullopt;
    }
    TileAnimation animation;
    int endsAt = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // A fresh copy for each frame, so that the suffixes do not pile up.
        LoadContext frameCtx = ctx;
        frameCtx.where += ": animation[" + std::to_string(i) + "]";
        if (!expectObject(frames[i], frameCtx, "a frame")) {
            return std::nullopt;
        }
        auto tile = readInt(frames[i], "tileid", frameCtx, 0, count - 1);
        auto duration = readInt(frames[i], "duration", frameCtx, 1, MaxFrameMs);
        if (!tile || !duration) {
            return std::nullopt;
        }
        // Stores when each frame ends, not how long it lasts: durations of 100, 200 and 50 give
        // 100, 300 and 350.
        endsAt += *duration;
        animation.tiles.push_back(*tile);
        animation.endsAtMs.push_back(endsAt);
    }
    return animation;
}

// The tiles' own descriptions: only their animations matter for drawing.
void readAnimations(const nlohmann::json& doc, Tileset& tileset, LoadContext& ctx) {
    const auto tiles = doc.find("tiles");
    if (tiles == doc.end()) {
        return;
    }
    if (!tiles->is_array()) {
        ctx.error("\"tiles\": expected a list of tiles, found " + describe(*tiles));
        return;
    }
    for (std::size_t i = 0; i < tiles->size(); ++i) {
        LoadContext tileCtx = ctx;
        tileCtx.where += ": tiles[" + std::to_string(i) + "]";
        const nlohmann::json& tile = (*tiles)[i];
        if (!expectObject(tile, tileCtx, "a tile")) {
            continue;
        }
        // Read before looking for an animation, so a bad id is checked even on a tile that has
        // none.
        auto id = readInt(tile, "id", tileCtx, 0, tileset.count - 1);
        const auto frames = tile.find("animation");
        if (!id || frames == tile.end()) {
            continue;
        }
        auto animation = readAnimation(*frames, tileset.count, tileCtx);
        if (!animation) {
            continue;
        }
        // Has an effect only for the first animation, so a tileset without any keeps an empty
        // table. Otherwise there is one slot per tile, holding an index into animations or -1 for
        // none.
        tileset.animationOf.resize(static_cast<std::size_t>(tileset.count), -1);
        int& slot = tileset.animationOf[static_cast<std::size_t>(*id)];
        // The first animation of a tile stays and the second is refused.
        if (slot >= 0) {
            tileCtx.error("tile " + std::to_string(*id) + " is animated twice");
            continue;
        }
        slot = static_cast<int>(tileset.animations.size());
        tileset.animations.push_back(std::move(*animation));
    }
}

// A tileset saved by the map editor as JSON; only what drawing needs is read, the rest (tile
// properties, terrain sets, the editor's version) is left as the editor wrote it.
void loadTileset(ContentSession& session, const std::filesystem::path& file) {
    auto doc = readJsonFile(session, file);
    if (!doc) {
        return;
    }
    // The context needs a list for path checks; nothing reads it here, but it is declared first so
    // that it outlives ctx.
    std::vector<PathCheck> unused;
    LoadContext ctx = session.context(unused, session.relative(file));
    if (!expectObject(*doc, ctx, "a tileset")) {
        return;
    }
    auto tileWidth = readInt(*doc, "tilewidth", ctx, 1, 4096);
    auto tileHeight = readInt(*doc, "tileheight", ctx, 1, 4096);
    auto columns = readInt(*doc, "columns", ctx, 1, 1 << 16);
    auto count = readInt(*doc, "tilecount", ctx, 1, 1 << 24);
    // Lowest, highest and default value are all 0, so margin and spacing may be left out but not
    // set to anything else. The size check below counts on tiles lying edge to edge.
    auto margin = readInt(*doc, "margin", ctx, 0, 0, 0);
    auto spacing = readInt(*doc, "spacing", ctx, 0, 0, 0);
    auto image = readString(*doc, "image", ctx);
    const SpriteSheet* sheet = image ? loadSheetImage(session, ctx, file, *image) : nullptr;
    if (!tileWidth || !tileHeight || !columns || !count || !margin || !spacing || !sheet) {
        return;
    }
    // Rounds up, so that a last row that is partly filled counts: 10 tiles in 4 columns need 3
    // rows.
    const int rows = (*count + *columns - 1) / *columns;
    if (*columns * *tileWidth > sheet->width || rows * *tileHeight > sheet->height) {
        ctx.error(std::to_string(*count) + " tiles in " + std::to_string(*columns) +
                  " columns do not fit the " + std::to_string(sheet->width) + "x" +
                  std::to_string(sheet->height) + " image");
        return;
    }
    auto tileset = std::make_unique<Tileset>();
    tileset->name = file.stem().string();
    tileset->sheet = sheet;
    tileset->tileWidth = *tileWidth;
    tileset->tileHeight = *tileHeight;
    tileset->columns = *columns;
    tileset->count = *count;
    readAnimations(*doc, *tileset, ctx);
    // The key is read while tileset still owns the object, because std::move is only a cast and
    // the assignment runs last. An entry of the same name is replaced.
    session.content.tilesets[tileset->name] = std::move(tileset);
}

} // namespace

void loadTilesets(ContentSession& session) {
    for (const auto& file : listContentFiles(session, session.root / "tiles", ".tsj", false)) {
        loadTileset(session, file);
    }
}

} // namespace engine
