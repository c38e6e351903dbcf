#include "engine/content/BinaryHeaders.h"
#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentFiles.h"

namespace engine {

// A sound's name is its path under sounds/ without the extension: "Shot", "music/Stage1".
void loadSounds(ContentSession& session) {
    const std::filesystem::path folder = session.root / "sounds";
    for (const auto& file : listContentFiles(folder, ".wav", true)) {
        std::string reason;
        auto seconds = readWavSeconds(file, reason);
        if (!seconds) {
            session.fault(session.relative(file), reason);
            continue;
        }
        auto clip = std::make_unique<SoundClip>();
        std::filesystem::path name = file.lexically_relative(folder);
        name.replace_extension();
        clip->name = name.generic_string();
        clip->path = std::filesystem::absolute(file).lexically_normal().string();
        clip->seconds = *seconds;
        session.content.sounds[clip->name] = std::move(clip);
    }
}

} // namespace engine
