/*
 * Turns each JSON file of the animations folder into a controller: named states, each a list of
 * sprite frames with a speed and a loop flag. loadAnimations lists the files, loadController
 * checks one and stores it in the content, and readState does the same for a single state. Frames
 * are looked up among the sprites already in the content, so those must be loaded first. Faults go
 * to the context and loading carries on with what is left.
 */
#include "engine/NumberText.h"
#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLimits.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonFile.h"

namespace engine {

namespace {

std::optional<AnimationState> readState(ContentSession& session, const std::string& name,
                                        const nlohmann::json& desc, LoadContext& ctx) {
    if (!expectObject(desc, ctx, "a state") || !checkKeys(desc, {"frames", "fps", "loop"}, ctx)) {
        return std::nullopt;
    }
    AnimationState state;
    state.name = name;
    auto fps = readNumber(desc, "fps", ctx, 12.0f);
    auto loop = readBool(desc, "loop", ctx, true);
    const auto frames = desc.find("frames");
    if (frames == desc.end() || !frames->is_array() || frames->empty()) {
        ctx.error("expected \"frames\": a list of sprite names");
        return std::nullopt;
    }
    // From here faults only clear ok, so one load reports a bad speed and each unknown sprite
    // together.
    bool ok = fps && loop;
    // Above 0 up to and including 120 passes, so the fallback of 12 never gets here and
    // desc["fps"] is read only when the key exists, which operator[] on a const object requires.
    if (fps && !(*fps > 0 && *fps <= ContentLimits::MaxAnimationFps)) {
        ctx.error("\"fps\" must be above 0 and at most " +
                  numberText(ContentLimits::MaxAnimationFps) + ", found " + describe(desc["fps"]));
        ok = false;
    }
    for (const auto& frame : *frames) {
        const SpriteFrame* sprite =
            frame.is_string() ? session.content.findSprite(frame.get<std::string>()) : nullptr;
        if (sprite == nullptr) {
            ctx.error("no sprite named " + describe(frame));
            ok = false;
        }
        // A missing sprite is pushed as nullptr too, but ok is false by then and the whole state
        // is dropped.
        state.frames.push_back(sprite);
    }
    if (!ok) {
        return std::nullopt;
    }
    state.fps = *fps;
    state.loop = *loop;
    return state;
}

void loadController(ContentSession& session, const std::filesystem::path& file) {
    auto doc = readJsonFile(session, file);
    if (!doc) {
        return;
    }
    std::vector<PathCheck> unused;
    LoadContext ctx = session.context(unused, session.relative(file));
    if (!expectObject(*doc, ctx, "an animation controller") ||
        !checkKeys(*doc, {"speedParameter", "initial", "states"}, ctx)) {
        return;
    }
    auto controller = std::make_unique<AnimationController>();
    // The file name without its extension is the key: animations/walker.json is stored as
    // "walker".
    controller->name = file.stem().string();
    auto speed = readString(*doc, "speedParameter", ctx, "");
    auto initial = readString(*doc, "initial", ctx);
    const auto states = doc->find("states");
    if (states == doc->end() || !states->is_object() || states->empty()) {
        ctx.error("expected \"states\": {\"<state>\": {\"frames\": [...]}}");
        return;
    }
    const std::string where = ctx.where;
    for (const auto& item : states->items()) {
        // Faults inside a state name the file and the state; the plain place is put back after the
        // loop for the checks that follow.
        ctx.where = where + ": " + item.key();
        if (auto state = readState(session, item.key(), item.value(), ctx)) {
            controller->states[item.key()] = std::move(*state);
        }
    }
    ctx.where = where;
    if (!speed || !initial) {
        return;
    }
    // Looked up in the JSON rather than in controller->states, so a state refused above is not
    // reported again as missing.
    if (states->find(*initial) == states->end()) {
        ctx.error("initial state '" + *initial + "' is not one of its states");
        return;
    }
    controller->speedParameter = *speed;
    controller->initial = *initial;
    session.content.animations[controller->name] = std::move(controller);
}

} // namespace

void loadAnimations(ContentSession& session) {
    for (const auto& file :
         listContentFiles(session, session.root / "animations", ".json", false)) {
        loadController(session, file);
    }
}

} // namespace engine
