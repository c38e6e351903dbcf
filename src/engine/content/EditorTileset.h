#pragma once

#include "engine/content/ContentSession.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

// A tileset that only the map editor draws: the icons of the objects a stage places. Each tile
// may carry a class and properties, which a tile object placed from it inherits unless it sets
// its own, as in the editor. The game never draws these tiles.
struct EditorTileset {
    std::uint32_t firstGid = 0;
    std::uint32_t count = 0;
    // Tile id -> the tile's entry in the tileset file ("type" or "class", "properties").
    std::map<std::uint32_t, nlohmann::json> tiles;

    // The tile's entry for a gid of this tileset, or nullptr when the gid is not one of its.
    const nlohmann::json* tileOf(std::uint32_t gid) const;
};

// Editor tilesets live in the stage folder's editor/ beside the maps.
bool isEditorTileset(const ContentSession& session, const std::filesystem::path& file);
// Reads one, or reports why it cannot and gives nothing.
std::optional<EditorTileset> readEditorTileset(ContentSession& session,
                                               const std::filesystem::path& file,
                                               std::uint32_t firstGid, LoadContext& ctx);

} // namespace engine
