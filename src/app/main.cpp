/*
 * Turns the command line into one run of the game or one report. The registry is filled first
 * because loading the content needs it, and the scene is chosen from the loaded content. Each
 * report option returns as soon as what it needs is ready: the version needs nothing, the enum
 * list the registry, the help and the check the content. Status 2 stands for a bad command line or
 * start name, 1 for faulty content or a failed run.
 */
#include "app/CommandLine.h"
#include "app/ContentFingerprint.h"
#include "app/DefaultContent.h"
#include "app/HeadlessRun.h"
#include "app/MediaCheck.h"
#include "app/Startup.h"
#include "app/WindowRun.h"
#include "engine/EngineBehaviours.h"
#include "engine/EscapedText.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"
#include "game/GameScenes.h"

#ifdef __EMSCRIPTEN__
#include "app/BrowserRun.h"
#include "app/BrowserStore.h"
#endif

#include <SDL.h>
#include <exception>
#include <iostream>

namespace {
std::string contentDir() {
#ifdef __EMSCRIPTEN__
    return SKYROTOR_CONTENT_DIR;
#else
    char* base = SDL_GetBasePath();
    // SDL may give null here, which becomes an empty string. The path is copied before SDL's
    // buffer is freed.
    const std::string binaryDir = base != nullptr ? base : "";
    SDL_free(base);
    return app::defaultContentDir(binaryDir, SKYROTOR_CONTENT_FROM_BINARY, SKYROTOR_CONTENT_DIR);
#endif
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options =
        app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), contentDir(), error);
    if (!options) {
        std::cerr << "skyrotor: " << error << '\n';
        return 2;
    }
    if (options->version) {
        std::cout << "skyrotor " << SKYROTOR_VERSION << '\n';
        return 0;
    }

    engine::Registry registry;
    engine::registerEngineBehaviours(registry);
    game::registerGameBehaviours(registry);
    if (options->listEnums) {
        std::cout << app::enumFieldsJson(registry) << '\n';
        return 0;
    }
    engine::Content content;
    // The check reads every stage map; a game reads each one as it first enters it.
    auto faults = engine::loadContent(options->contentDir, registry, content, game::GameScenes(),
                                      options->checkContent ? engine::StageMaps::AtLoad
                                                            : engine::StageMaps::OnFirstUse);
    // Comes before the faults are reported, so the help still prints and returns 0 when the
    // content did not load.
    if (options->help) {
        // The scene and stage names come from the content, so the help shows what it holds.
        std::cout << app::helpText() << '\n'
                  << app::startNamesHelp(content, faults.empty(), options->contentDir);
        return 0;
    }
    // Runs even when loading already found faults, so one check lists both kinds together.
    if (options->checkContent) {
        // Starting the game reads headers only; the check decodes every picture and sound.
        for (std::string& fault : app::checkMedia(content)) {
            faults.push_back(std::move(fault));
        }
    }
    // Every fault is printed before giving up, not just the first.
    for (const std::string& fault : faults) {
        std::cerr << fault << '\n';
    }
    if (!faults.empty()) {
        return 1;
    }
    if (options->checkContent) {
        std::cout << "content OK\n";
        return 0;
    }
    const auto scene = app::firstScene(*options, content, error);
    if (!scene) {
        std::cerr << "skyrotor: " << error << '\n';
        return 2;
    }
    // Set before the runner creates its engine, since the game takes these from shared state.
    game::LaunchOptions::set(options->launch);
#ifdef __EMSCRIPTEN__
    // The page has mounted and loaded the store's folder before main runs.
    const auto store = std::make_unique<app::BrowserStore>(app::BrowserStore::Folder);
    const auto runInteractive = app::runBrowser;
#else
    const std::filesystem::path folder = app::dataFolder(*options);
    const auto store = app::openStore(folder, *options);
    const auto runInteractive = app::runWindow;
#endif
    // Only the folder is handed over here; runWindow asks for the fingerprint's value after its
    // first picture.
    const app::ReplayFit fit{SKYROTOR_VERSION, app::KeptFingerprint::ofFolder(options->contentDir)};
    app::RunSettings settings{*options, content, registry, *store, *scene, fit, {}};
#ifndef __EMSCRIPTEN__
    // runWindow keeps the last game's replay and the saved copies here; with an empty path it does
    // neither.
    settings.dataFolder = folder;
#endif
    // An exception that leaves the runner ends as one escaped line and status 1.
    try {
        return options->headless ? app::runHeadless(settings) : runInteractive(settings);
    } catch (const std::exception& e) {
        std::cerr << "skyrotor: " << engine::escapedLine(e.what()) << '\n';
        return 1;
    }
}
