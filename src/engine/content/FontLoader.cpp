/*
 * Builds fonts from the JSON files in the fonts folder, each with a sheet image, a line height and
 * glyphs keyed by character. loadFonts hands the files one by one to loadFont, which checks the
 * font as a whole and then lets readGlyph check each glyph against the sheet. A fault in the
 * font's own keys drops the font, while a faulty glyph is left out and the rest are kept.
 */
#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SheetImage.h"
#include "engine/content/Utf8.h"

namespace engine {

namespace {

std::optional<Glyph> readGlyph(const SpriteSheet& sheet, const nlohmann::json& desc,
                               LoadContext& ctx) {
    if (!expectObject(desc, ctx, "a glyph") || !checkKeys(desc, {"rect", "advance"}, ctx)) {
        return std::nullopt;
    }
    // Both are read before either is tested, so one pass reports the faults of both.
    auto rect = readRect(desc, "rect", ctx);
    auto advance = readInt(desc, "advance", ctx, 0, 1 << 16);
    if (!rect || !advance || !rectInsideSheet(*rect, sheet, ctx)) {
        return std::nullopt;
    }
    return Glyph{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3], *advance};
}

void loadFont(ContentSession& session, const std::filesystem::path& file) {
    auto doc = readJsonFile(session, file);
    if (!doc) {
        return;
    }
    // The context needs a list for path checks, but nothing here reads it.
    std::vector<PathCheck> unused;
    LoadContext ctx = session.context(unused, session.relative(file));
    if (!expectObject(*doc, ctx, "a font") ||
        !checkKeys(*doc, {"image", "lineHeight", "glyphs"}, ctx)) {
        return;
    }
    auto image = readString(*doc, "image", ctx);
    auto lineHeight = readInt(*doc, "lineHeight", ctx, 1, 1 << 16);
    const SpriteSheet* sheet = image ? loadSheetImage(session, ctx, file, *image) : nullptr;
    const auto glyphs = doc->find("glyphs");
    if (glyphs == doc->end() || !glyphs->is_object()) {
        ctx.error("expected \"glyphs\": {\"A\": {\"rect\": [x, y, w, h], \"advance\": 6}}");
        return;
    }
    if (sheet == nullptr || !lineHeight) {
        return;
    }
    auto font = std::make_unique<Font>();
    font->name = file.stem().string();
    font->sheet = sheet;
    font->lineHeight = *lineHeight;
    // Kept so that each glyph's place replaces the last one instead of growing behind it.
    const std::string where = ctx.where;
    for (const auto& item : glyphs->items()) {
        ctx.where = where + ": glyph " + describe(item.key());
        auto code = singleCodePoint(item.key());
        if (!code) {
            ctx.error("a glyph's key must be one character");
        } else if (auto glyph = readGlyph(*sheet, item.value(), ctx)) {
            font->glyphs[*code] = *glyph;
        }
    }
    // std::move alone empties nothing, so font->name still gives the key. A later file with the
    // same stem replaces the font.
    session.content.fonts[font->name] = std::move(font);
}

} // namespace

void loadFonts(ContentSession& session) {
    for (const auto& file : listContentFiles(session, session.root / "fonts", ".json", false)) {
        loadFont(session, file);
    }
}

} // namespace engine
