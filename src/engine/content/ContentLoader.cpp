/*
 * Loads a content folder in dependency order and returns the faults found on the way. loadContent
 * first checks the root, then runs the loaders over one shared session, whose error list they and
 * the registry's checks add to. Templates and maps are declared before the library builds them,
 * and scenes come after that.
 */
#include "engine/content/ContentLoader.h"

#include "engine/EscapedText.h"
#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentSession.h"
#include "engine/content/TemplateFiles.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/TiledStages.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

namespace {

std::optional<std::string> folderFault(const std::string& root) {
    // The overloads taking an error_code report trouble through it instead of throwing, as this
    // runs outside loadContent's try block.
    std::error_code error;
    const auto status = std::filesystem::status(root, error);
    if (!std::filesystem::exists(status)) {
        return root + ": no content folder there";
    }
    if (!std::filesystem::is_directory(status)) {
        return root + ": is not a folder, so it holds no content";
    }
    if (std::filesystem::directory_iterator(root, error) == std::filesystem::directory_iterator()) {
        return root + ": the content folder is empty";
    }
    return std::nullopt;
}

// The loader's session and library, kept with the content while maps wait for their first use.
struct Loader {
    Loader(const std::filesystem::path& root, const Registry& registry, Content& content)
        : session{root, registry, content, errors}, library(session) {}

    // Members are built in the order they are declared: session is given errors, and library is
    // given session, so this order must stay.
    std::vector<std::string> errors;
    ContentSession session;
    TemplateLibrary library;
};

} // namespace

std::vector<std::string> loadContent(const std::string& root, const Registry& registry,
                                     Content& content,
                                     const std::vector<std::string>& requiredScenes,
                                     StageMaps stageMaps) {
    content.root = root;
    if (auto fault = folderFault(root)) {
        return {*fault};
    }
    // Shared, so that the content can keep the loader alive after this call returns.
    auto loader =
        std::make_shared<Loader>(std::filesystem::path(root).lexically_normal(), registry, content);
    ContentSession& session = loader->session;
    // Catalogs first: templates name their sprites, sounds and fonts, maps their tilesets.
    try {
        loadSpriteSheets(session);
        loadAnimations(session);
        loadFonts(session);
        loadSounds(session);
        loadTilesets(session);
        declareTemplateFiles(session, loader->library);
        declareStageMaps(session, loader->library);
        loader->library.buildAll(stageMaps == StageMaps::OnFirstUse);
        loadScenes(session, loader->library);
        for (const Registry::ContentCheck& check : registry.contentChecks()) {
            check(content, loader->errors);
        }
    } catch (const std::exception& e) {
        // An exception ends the remaining steps, but the faults gathered before it are still
        // returned, with this one added last.
        loader->errors.push_back(root + ": content cannot be loaded: " + e.what());
    }
    std::vector<std::string> errors = std::move(loader->errors);
    // A moved-from vector may hold anything, so it is cleared to leave the kept loader an empty
    // list.
    loader->errors.clear();
    if (stageMaps == StageMaps::OnFirstUse) {
        // Without this reference the loader, with its session and library, would be destroyed on
        // return, before the waiting maps are read.
        content.waitingMaps = loader;
    }
    // Outside the try block, so missing scenes are named even when loading was cut short.
    for (const std::string& scene : requiredScenes) {
        if (content.findScene(scene) == nullptr) {
            errors.push_back("scenes/" + scene + ".json: missing, and the game loads it by name");
        }
    }
    // Names, keys, places and file names all come from the folder: no byte of them reaches
    // the terminal as it stands.
    for (std::string& fault : errors) {
        fault = escapedLine(fault);
    }
    return errors;
}

} // namespace engine
