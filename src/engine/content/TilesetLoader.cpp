#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SheetImage.h"

namespace engine {

namespace {

// A tileset saved by the map editor as JSON; only what drawing needs is read, the rest (tile
// properties, the editor's version) is left as the editor wrote it.
void loadTileset(ContentSession& session, const std::filesystem::path& file) {
    auto doc = readJsonFile(session, file);
    if (!doc) {
        return;
    }
    std::vector<PathCheck> unused;
    LoadContext ctx = session.context(unused, session.relative(file));
    if (!expectObject(*doc, ctx, "a tileset")) {
        return;
    }
    auto tileWidth = readInt(*doc, "tilewidth", ctx, 1, 4096);
    auto tileHeight = readInt(*doc, "tileheight", ctx, 1, 4096);
    auto columns = readInt(*doc, "columns", ctx, 1, 1 << 16);
    auto count = readInt(*doc, "tilecount", ctx, 1, 1 << 24);
    auto margin = readInt(*doc, "margin", ctx, 0, 0, 0);
    auto spacing = readInt(*doc, "spacing", ctx, 0, 0, 0);
    auto image = readString(*doc, "image", ctx);
    const SpriteSheet* sheet = image ? loadSheetImage(session, ctx, file, *image) : nullptr;
    if (!tileWidth || !tileHeight || !columns || !count || !margin || !spacing || !sheet) {
        return;
    }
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
    session.content.tilesets[tileset->name] = std::move(tileset);
}

} // namespace

void loadTilesets(ContentSession& session) {
    for (const auto& file : listContentFiles(session, session.root / "tiles", ".tsj", false)) {
        loadTileset(session, file);
    }
}

} // namespace engine
