#pragma once

#include "engine/content/EditorTileset.h"
#include "engine/content/ObjectDescriptionReader.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace engine {

// Turns a map editor's orthogonal JSON map of 16 px tiles into an object tree: one child per
// layer, a TileLayer for each tile layer and a template copy for each object. 16 px make a
// world unit, y points up, the map is centred on x = 0 and its bottom edge is y = 0.
class TiledMapReader {
  public:
    static constexpr int PixelsPerUnit = 16;

    TiledMapReader(ContentSession& session, TemplateLibrary& library,
                   const std::filesystem::path& file);
    ObjectDescription read(const nlohmann::json& map);

  private:
    struct TilesetUse {
        std::uint32_t firstGid = 0;
        const Tileset* tileset = nullptr;
    };
    bool readHeader(const nlohmann::json& map, LoadContext& ctx);
    void readTilesets(const nlohmann::json& map, LoadContext& ctx);
    void readLayers(const nlohmann::json& layers, ObjectDescription& parent,
                    const std::string& place);
    void readLayer(const nlohmann::json& layer, std::size_t index, ObjectDescription& parent,
                   const std::string& place);
    void readTileLayer(const nlohmann::json& layer, std::size_t index, ObjectDescription& desc,
                       const std::string& place);
    void readObjectLayer(const nlohmann::json& layer, ObjectDescription& desc,
                         const std::string& place);
    std::optional<ObjectDescription> readMapObject(const nlohmann::json& object,
                                                   const std::string& place);
    const TilesetUse* tilesetOf(std::uint32_t gid) const;
    // The editor tile a tile object shows, or nullptr when its gid is not an editor tile's.
    const nlohmann::json* editorTileOf(const nlohmann::json& object) const;
    // Properties go to the desc's own components; their paths resolve from it.
    void applyProperties(ObjectDescription& desc, const nlohmann::json& owner,
                         const std::string& place);
    Vec3 toWorld(float px, float py) const;

    ContentSession* session_;
    TemplateLibrary* library_;
    std::filesystem::path path_;
    ObjectDescriptionReader reader_;
    int widthPx_ = 0;
    int heightPx_ = 0;
    std::vector<TilesetUse> tilesets_;
    std::vector<EditorTileset> editorTilesets_;
};

} // namespace engine
