/*
 * Settles what a run needs before it starts: which scene to open, where to keep data and which
 * store holds the settings. The scene and stage names come from the loaded content and serve both
 * the help text and the check of the options, so an error can list the valid choices. An empty
 * path from dataFolder means that nothing is kept on disk, and openStore answers it with a store
 * in memory.
 */
#include "app/Startup.h"

#include "app/GameReplays.h"
#include "app/ReplayFiles.h"
#include "engine/AtomicFile.h"
#include "engine/EscapedText.h"
#include "engine/JsonFileStore.h"
#include "engine/RegularFile.h"
#include "engine/headless/MemoryStore.h"
#include "engine/sdl/PreferencesFolder.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

namespace app {

std::vector<std::string> sceneNames(const engine::Content& content) {
    std::vector<std::string> names;
    for (const auto& [name, scene] : content.scenes) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> stageNames(const engine::Content& content) {
    std::vector<std::string> names;
    for (const auto& [name, stage] : content.templates) {
        const std::filesystem::path file(stage->file);
        // A stage is a template whose file lies directly in the stages folder: "stages/one.tmj"
        // counts, "stages/old/one.tmj" does not.
        if (file.parent_path() == "stages" && file.extension() == ".tmj") {
            names.push_back(name);
        }
    }
    return names;
}

std::string enumFieldsJson(const engine::Registry& registry) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [className, behaviour] : registry.classes()) {
        for (const auto& [fieldName, field] : behaviour->fields) {
            // Only fields with member names are listed, each under the key "Class.field"; if there
            // are none the result is "{}".
            if (!field.enumNames.empty()) {
                fields[className + "." + fieldName] = field.enumNames;
            }
        }
    }
    return fields.dump();
}

std::string startNamesHelp(const engine::Content& content, bool loaded,
                           const std::string& contentDir) {
    // Content that failed to load may hold few names or none, so the help says so instead of
    // printing misleading lists.
    if (!loaded) {
        return "Scenes and stages: the content in " + contentDir +
               " does not load (see --check-content)\n";
    }
    return namesHelp("Scenes (--scene, --until)", sceneNames(content)) +
           namesHelp("Stages (--stage)", stageNames(content));
}

// Checks every name the options give before choosing, so a wrong --until or --stage is refused
// even when --scene is right. An explicit scene comes first, then TitleScene.
std::optional<std::string> firstScene(const CommandLine& options, const engine::Content& content,
                                      std::string& error) {
    // An unknown --until scene could never be reached, and the run would not stop by it.
    for (const auto* named : {&options.scene, &options.until}) {
        if (*named && content.findScene(**named) == nullptr) {
            error = "no scene named \"" + engine::escapedText(**named) + "\" in " +
                    engine::escapedText(options.contentDir, 200) +
                    " (scenes: " + commaList(sceneNames(content)) + ")";
            return std::nullopt;
        }
    }
    if (const std::string& stage = options.launch.stage; !stage.empty()) {
        // Looked up among the stages rather than all templates, so a template that is not a stage
        // is refused.
        const auto stages = stageNames(content);
        if (std::find(stages.begin(), stages.end(), stage) == stages.end()) {
            error = "no stage named \"" + engine::escapedText(stage) + "\" in " +
                    engine::escapedText(options.contentDir, 200) +
                    " (stages: " + commaList(stages) + ")";
            return std::nullopt;
        }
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

// Copies the settings and the last replay from the earlier folder where the current one lacks
// them. The earlier files are not removed; once a copy exists, later starts skip it, while a
// failed one is tried again.
std::vector<std::string> adoptEarlierFiles(const std::filesystem::path& current,
                                           const std::filesystem::path& earlier) {
    const std::pair<const char*, std::size_t> files[] = {
        {engine::JsonFileStore::FileName, engine::JsonFileStore::MaxFileBytes},
        {GameReplays::LastReplayName, MaxReplayBytes}};
    std::vector<std::string> faults;
    std::error_code missing;
    for (const auto& [name, maxBytes] : files) {
        // symlink_status does not follow links, so even a link to nothing counts as present and is
        // not replaced. The error code only keeps exists from throwing; a file whose state cannot
        // be read is treated as not there.
        if (std::filesystem::exists(std::filesystem::symlink_status(current / name, missing)) ||
            !std::filesystem::exists(earlier / name, missing)) {
            continue;
        }
        const engine::RegularFileRead read = engine::readRegularFile(earlier / name, maxBytes);
        std::string error;
        // One file's fault does not keep the other from being copied.
        if (read.status != engine::RegularFileRead::Status::Read) {
            faults.push_back((earlier / name).string() + ": " + read.reason +
                             "; it stays there and is not used");
        } else if (!engine::replaceFileAtomically(current / name, read.text, error)) {
            faults.push_back(error);
        }
    }
    return faults;
}

// A folder given in the options wins, headless or not, and gets no files from the earlier one.
// Without it a headless run has no folder, so it neither reads nor changes the player's own data.
std::filesystem::path dataFolder(const CommandLine& options) {
    if (!options.dataDir.empty()) {
        return options.dataDir;
    }
    if (options.headless) {
        return {};
    }
    const auto folders = engine::preferencesFolders();
    if (!folders) {
        return {};
    }
    // Done before the folder is returned, so that a store opened on it finds the adopted settings.
    // Faults are only printed; the run goes on.
    for (const std::string& fault : adoptEarlierFiles(folders->current, folders->earlier)) {
        std::cerr << fault << '\n';
    }
    return folders->current;
}

std::unique_ptr<engine::Store> openStore(const std::filesystem::path& folder,
                                         const CommandLine& options) {
    if (!folder.empty()) {
        return std::make_unique<engine::JsonFileStore>(folder);
    }
    // Worth a message only with a window: a headless run without a folder is meant to keep its
    // settings in memory.
    if (!options.headless) {
        std::cerr << "no preferences folder for the settings; they will not be kept\n";
    }
    return std::make_unique<engine::MemoryStore>();
}

} // namespace app
