#include "engine/content/TiledStages.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/JsonFile.h"
#include "engine/content/TiledMapReader.h"

namespace engine {

void declareStageMaps(ContentSession& session, TemplateLibrary& library) {
    for (const auto& file : listContentFiles(session, session.root / "stages", ".tmj", false)) {
        const std::string stem = file.stem().string();
        auto doc = readJsonFile(session, file);
        library.declare(stem, session.relative(file),
                        [&session, doc, stem, file](TemplateLibrary& lib) {
                            if (!doc) {
                                ObjectDescription root;
                                root.name = stem;
                                return root;
                            }
                            return TiledMapReader(session, lib, file).read(*doc);
                        });
    }
}

} // namespace engine
