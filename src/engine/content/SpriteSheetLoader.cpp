/*
 * Loads the JSON sprite sheets directly under sprites/ and registers their frames as sprites. For
 * each file loadSheet resolves the image, then passes the frames one by one to readFrame, which
 * validates a frame before storing it. Sprite names are shared by all sheets, so one SpriteFiles
 * map runs through the whole load to catch duplicates. A bad frame is skipped without dropping the
 * rest of its sheet.
 */
#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SheetImage.h"

#include <map>

namespace engine {

namespace {

// Which file defined each sprite, to name it when another file defines the same one.
using SpriteFiles = std::map<std::string, std::string, std::less<>>;

void readFrame(ContentSession& session, const SpriteSheet& sheet, const std::string& name,
               const nlohmann::json& desc, LoadContext& ctx, SpriteFiles& files,
               const std::string& file) {
    if (!expectObject(desc, ctx, "a frame") || !checkKeys(desc, {"rect", "pivot"}, ctx)) {
        return;
    }
    // The result is tested only after the pivot has been decoded, so one load can report faults in
    // both.
    auto rect = readRect(desc, "rect", ctx);
    Vec2 pivot{0.5f, 0.5f};
    if (desc.contains("pivot")) {
        // The suffix makes a pivot fault name its field; it is taken off again before the
        // rectangle is checked.
        const std::string where = ctx.where;
        ctx.where += ": \"pivot\"";
        auto p = decodeFloats(desc["pivot"], 2, 2, ctx);
        ctx.where = where;
        if (!p) {
            return;
        }
        pivot = {(*p)[0], (*p)[1]};
    }
    if (!rect || !rectInsideSheet(*rect, sheet, ctx)) {
        return;
    }
    if (const auto other = files.find(name); other != files.end()) {
        ctx.error("sprite '" + name + "' is also defined in " + other->second);
        return;
    }
    // The name is claimed only once the frame has passed its checks, so a faulty frame does not
    // block a good one of the same name in a later file.
    files[name] = file;
    auto frame = std::make_unique<SpriteFrame>();
    frame->name = name;
    // The frame points at the sheet held in the session's content and does not own it.
    frame->sheet = &sheet;
    frame->x = (*rect)[0];
    frame->y = (*rect)[1];
    frame->w = (*rect)[2];
    frame->h = (*rect)[3];
    frame->pivot = pivot;
    session.content.sprites[name] = std::move(frame);
}

void loadSheet(ContentSession& session, const std::filesystem::path& file, SpriteFiles& files) {
    auto doc = readJsonFile(session, file);
    if (!doc) {
        return;
    }
    std::vector<PathCheck> unused;
    LoadContext ctx = session.context(unused, session.relative(file));
    if (!expectObject(*doc, ctx, "a sprite sheet") || !checkKeys(*doc, {"image", "frames"}, ctx)) {
        return;
    }
    auto image = readString(*doc, "image", ctx);
    const SpriteSheet* sheet = image ? loadSheetImage(session, ctx, file, *image) : nullptr;
    const auto frames = doc->find("frames");
    if (frames == doc->end() || !frames->is_object()) {
        ctx.error("expected \"frames\": {\"<sprite>\": {\"rect\": [x, y, w, h]}}");
        return;
    }
    // Tested after "frames", so that a file with a bad image still hears about missing frames.
    if (sheet == nullptr) {
        return;
    }
    const std::string where = ctx.where;
    for (const auto& item : frames->items()) {
        // Built afresh from the file's own place each time, so that sprite names do not pile up in
        // the text.
        ctx.where = where + ": " + item.key();
        readFrame(session, *sheet, item.key(), item.value(), ctx, files, where);
    }
}

} // namespace

void loadSpriteSheets(ContentSession& session) {
    SpriteFiles files;
    for (const auto& file : listContentFiles(session, session.root / "sprites", ".json", false)) {
        loadSheet(session, file, files);
    }
}

} // namespace engine
