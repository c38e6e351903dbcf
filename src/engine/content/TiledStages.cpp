#include "engine/content/TiledStages.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/JsonFile.h"
#include "engine/content/TiledMapReader.h"

namespace engine {

// A map is read when its template is built, so that one left to its first use is not even
// parsed before.
void declareStageMaps(ContentSession& session, TemplateLibrary& library) {
    for (const auto& file : listContentFiles(session, session.root / "stages", ".tmj", false)) {
        const std::string stem = file.stem().string();
        library.declare(
            stem, session.relative(file),
            [&session, stem, file](TemplateLibrary& lib) {
                const auto doc = readJsonFile(session, file);
                if (!doc) {
                    ObjectDescription root;
                    root.name = stem;
                    return root;
                }
                return TiledMapReader(session, lib, file).read(*doc);
            },
            true);
    }
}

} // namespace engine
