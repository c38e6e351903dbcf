/*
 * Reads a tileset of the editor folder into a map of tile entries and answers lookups by gid.
 * readEditorTileset gives nothing after the first fault it meets, so a caller never gets half a
 * tileset. tileOf then turns a gid into a tile id by taking off firstGid.
 */
#include "engine/content/EditorTileset.h"

#include "engine/content/JsonFields.h"
#include "engine/content/JsonFile.h"

namespace engine {

const nlohmann::json* EditorTileset::tileOf(std::uint32_t gid) const {
    // The first test keeps the unsigned subtraction from wrapping. With firstGid 101 and count 20,
    // gids 101 to 120 map to ids 0 to 19.
    if (gid < firstGid || gid - firstGid >= count) {
        return nullptr;
    }
    // Tiles without an entry share this empty object, so nullptr means only that the gid lies
    // outside the tileset.
    static const nlohmann::json plain = nlohmann::json::object();
    const auto it = tiles.find(gid - firstGid);
    return it != tiles.end() ? &it->second : &plain;
}

bool isEditorTileset(const ContentSession& session, const std::filesystem::path& file) {
    return file.parent_path() == (session.root / "stages" / "editor").lexically_normal();
}

std::optional<EditorTileset> readEditorTileset(ContentSession& session,
                                               const std::filesystem::path& file,
                                               std::uint32_t firstGid, LoadContext& ctx) {
    const auto json = readJsonFile(session, file);
    if (!json) {
        return std::nullopt;
    }
    // A copy, so the caller's ctx keeps its own place.
    LoadContext own = ctx;
    own.where += ": tileset '" + session.relative(file) + "'";
    if (!expectObject(*json, own, "a tileset")) {
        return std::nullopt;
    }
    auto count = readInt(*json, "tilecount", own, 0, 1 << 16);
    if (!count) {
        return std::nullopt;
    }
    EditorTileset tileset{firstGid, static_cast<std::uint32_t>(*count), {}};
    const auto tiles = json->find("tiles");
    if (tiles == json->end()) {
        return tileset;
    }
    if (!tiles->is_array()) {
        own.error("\"tiles\": expected a list, found " + describe(*tiles));
        return std::nullopt;
    }
    for (const auto& tile : *tiles) {
        if (!expectObject(tile, own, "a tile")) {
            return std::nullopt;
        }
        const auto id = readInt(tile, "id", own, 0, *count - 1);
        if (!id) {
            return std::nullopt;
        }
        // Copied, because json ends with this call; a repeated id keeps the last entry.
        tileset.tiles[static_cast<std::uint32_t>(*id)] = tile;
    }
    return tileset;
}

} // namespace engine
