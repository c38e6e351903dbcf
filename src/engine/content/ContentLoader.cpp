#include "engine/content/ContentLoader.h"

#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentSession.h"
#include "engine/content/TemplateFiles.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/TiledStages.h"

namespace engine {

std::vector<std::string> loadContent(const std::string& root, const Registry& registry,
                                     Content& content) {
    std::vector<std::string> errors;
    content.root = root;
    ContentSession session{std::filesystem::path(root).lexically_normal(), registry, content,
                           errors};
    // Catalogs first: templates name their sprites, sounds and fonts, maps their tilesets.
    try {
        loadSpriteSheets(session);
        loadAnimations(session);
        loadFonts(session);
        loadSounds(session);
        loadTilesets(session);
        TemplateLibrary library(session);
        declareTemplateFiles(session, library);
        declareStageMaps(session, library);
        library.buildAll();
        loadScenes(session, library);
    } catch (const std::exception& e) {
        errors.push_back(root + ": content cannot be loaded: " + e.what());
    }
    return errors;
}

} // namespace engine
