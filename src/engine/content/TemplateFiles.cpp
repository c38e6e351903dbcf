/*
 * Reads object trees from JSON: files under templates/ become builders in the TemplateLibrary,
 * files in scenes/ become finished scenes. Template JSON is parsed at declaration, but its tree is
 * read only when the library runs the builder. Scenes are read at once with the same library, so
 * templates must be declared before loadScenes runs. Object paths are verified last, once a whole
 * tree exists.
 */
#include "engine/content/TemplateFiles.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLimits.h"
#include "engine/content/DescriptionPaths.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ObjectDescriptionReader.h"

namespace engine {

namespace {

// The root's place in faults is its own name, or the file's when it has none.
std::string rootPlace(const nlohmann::json& doc, const std::string& stem) {
    // "name" wins over "template": an object with only "template": "Tank" is placed as "Tank". A
    // value that is no string is passed over.
    for (const char* key : {"name", "template"}) {
        const auto it = doc.is_object() ? doc.find(key) : doc.end();
        if (it != doc.end() && it->is_string()) {
            return it->get<std::string>();
        }
    }
    return stem;
}

Template readScene(ContentSession& session, TemplateLibrary& library,
                   const std::filesystem::path& file, const nlohmann::json& doc) {
    Template scene;
    scene.name = file.stem().string();
    scene.file = session.relative(file);
    // The scene's root is only a nameless holder for the listed objects.
    scene.root.name.clear();
    ObjectDescriptionReader reader(session, library, scene.file,
                                   {ContentLimits::MaxSceneObjects, "scene"});
    LoadContext ctx = reader.contextAt(scene.name);
    if (!expectObject(doc, ctx, "a scene") || !checkKeys(doc, {"objects"}, ctx)) {
        return scene;
    }
    const auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) {
        ctx.error("expected \"objects\": [object descriptions]");
        return scene;
    }
    for (std::size_t i = 0; i < objects->size() && !reader.overBudget(); ++i) {
        const auto& item = (*objects)[i];
        scene.root.children.push_back(
            reader.read(item, rootPlace(item, "objects[" + std::to_string(i) + "]")));
    }
    // A scene over its budget is emptied and its paths are left unchecked, since paths into a
    // partial tree could fault merely because objects are absent.
    if (reader.overBudget()) {
        scene.root.children.clear();
        return scene;
    }
    verifyPaths(scene.root, reader.checks(), session.errors);
    return scene;
}

} // namespace

void declareTemplateFiles(ContentSession& session, TemplateLibrary& library) {
    for (const auto& file : listContentFiles(session, session.root / "templates", ".json", true)) {
        const std::string stem = file.stem().string();
        const std::string name = session.relative(file);
        auto doc = readJsonFile(session, file);
        // The builder may run long after this loop, so it copies the document and names; the
        // session is held by reference and must outlive it.
        library.declare(stem, name, [&session, doc, stem, name](TemplateLibrary& lib) {
            ObjectDescription root;
            root.name = stem;
            // A file that could not be read is still declared, as an empty object named after the
            // file, so that templates copying it do not also fault for an unknown name.
            if (!doc) {
                return root;
            }
            ObjectDescriptionReader reader(session, lib, name);
            root = reader.read(*doc, rootPlace(*doc, stem), stem);
            if (reader.overBudget()) {
                // Copies of it stay small, so one fault says it all.
                root = ObjectDescription();
                root.name = stem;
                return root;
            }
            verifyPaths(root, reader.checks(), session.errors);
            return root;
        });
    }
}

void loadScenes(ContentSession& session, TemplateLibrary& library) {
    for (const auto& file : listContentFiles(session, session.root / "scenes", ".json", false)) {
        auto doc = readJsonFile(session, file);
        if (!doc) {
            continue;
        }
        auto scene = std::make_unique<Template>(readScene(session, library, file, *doc));
        // The key is the file name without its extension.
        session.content.scenes[scene->name] = std::move(scene);
    }
}

} // namespace engine
