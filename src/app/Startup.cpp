#include "app/Startup.h"

#include "engine/EscapedText.h"
#include "engine/JsonFileStore.h"
#include "engine/headless/MemoryStore.h"
#include "engine/sdl/PreferencesFolder.h"

#include <iostream>

namespace app {

std::optional<std::string> firstScene(const CommandLine& options, const engine::Content& content,
                                      std::string& error) {
    for (const auto* named : {&options.scene, &options.until}) {
        if (*named && content.findScene(**named) == nullptr) {
            error = "no scene named \"" + engine::escapedText(**named) + "\" in " +
                    engine::escapedText(options.contentDir, 200);
            return std::nullopt;
        }
    }
    if (!options.launch.stage.empty() && content.findTemplate(options.launch.stage) == nullptr) {
        error = "no stage named \"" + engine::escapedText(options.launch.stage) + "\" in " +
                engine::escapedText(options.contentDir, 200);
        return std::nullopt;
    }
    if (options.scene) {
        return *options.scene;
    }
    if (content.findScene("TitleScene") != nullptr) {
        return std::string("TitleScene");
    }
    error = engine::escapedText(options.contentDir, 200) + ": no TitleScene to start in";
    return std::nullopt;
}

std::filesystem::path dataFolder(const CommandLine& options) {
    if (!options.dataDir.empty()) {
        return options.dataDir;
    }
    if (options.headless) {
        return {};
    }
    return engine::preferencesFolder().value_or(std::filesystem::path());
}

std::unique_ptr<engine::Store> openStore(const std::filesystem::path& folder,
                                         const CommandLine& options) {
    if (!folder.empty()) {
        return std::make_unique<engine::JsonFileStore>(folder);
    }
    if (!options.headless) {
        std::cerr << "no preferences folder for the settings; they will not be kept\n";
    }
    return std::make_unique<engine::MemoryStore>();
}

} // namespace app
