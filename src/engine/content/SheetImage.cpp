/*
 * Turns an image path written in a content file into a shared SpriteSheet owned by the session's
 * content, and checks frame rectangles against its size. Only the PNG header is read here, for
 * width and height.
 */
#include "engine/content/SheetImage.h"

#include "engine/content/BinaryHeaders.h"

namespace engine {

const SpriteSheet* loadSheetImage(ContentSession& session, LoadContext& ctx,
                                  const std::filesystem::path& namingFile,
                                  const std::string& image) {
    // Normalising makes different spellings of one path, such as "a/../b.png" and "b.png", share
    // one key. A failed image is not stored, so each file that names it gets its own fault.
    const std::filesystem::path path = (namingFile.parent_path() / image).lexically_normal();
    const std::string name = session.relative(path);
    if (const SpriteSheet* known = Content::lookup(session.content.sheets, name)) {
        return known;
    }
    std::string reason;
    auto size = readPngSize(path, reason);
    if (!size) {
        ctx.error("image '" + image + "' " + reason);
        return nullptr;
    }
    auto sheet = std::make_unique<SpriteSheet>();
    sheet->name = name;
    sheet->imagePath = std::filesystem::absolute(path).lexically_normal().string();
    sheet->width = size->width;
    sheet->height = size->height;
    // Taken before the move empties the pointer; the sheet itself stays where it is.
    const SpriteSheet* out = sheet.get();
    session.content.sheets[name] = std::move(sheet);
    return out;
}

bool rectInsideSheet(const std::array<int, 4>& rect, const SpriteSheet& sheet, LoadContext& ctx) {
    const auto [x, y, w, h] = rect;
    // Edges may touch: in an image 64 wide, x 48 with w 16 passes and w 17 faults.
    if (x + w > sheet.width || y + h > sheet.height) {
        ctx.error("rectangle [" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                  std::to_string(w) + ", " + std::to_string(h) + "] lies outside the " +
                  std::to_string(sheet.width) + "x" + std::to_string(sheet.height) + " image");
        return false;
    }
    return true;
}

} // namespace engine
