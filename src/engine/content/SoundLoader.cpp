/*
 * Registers the WAV and Ogg files under sounds/ as clips with a name, an absolute path and a
 * length in seconds. Each file is measured before its name is claimed, so an unreadable one faults
 * and leaves the name free.
 */
#include "engine/content/BinaryHeaders.h"
#include "engine/content/CatalogLoaders.h"
#include "engine/content/ContentFiles.h"

#include <algorithm>

namespace engine {

// A sound's name is its path under sounds/ without the extension: "Shot", "music/Stage1".
// Effects are WAV, music may be WAV or Ogg Vorbis.
void loadSounds(ContentSession& session) {
    const std::filesystem::path folder = session.root / "sounds";
    auto files = listContentFiles(session, folder, ".wav", true);
    const auto oggFiles = listContentFiles(session, folder, ".ogg", true);
    files.insert(files.end(), oggFiles.begin(), oggFiles.end());
    // Sorting the joined list decides which of two same-named files wins: Shot.ogg comes before
    // Shot.wav, so the Ogg is kept and the WAV faults.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string reason;
        const bool ogg = file.extension() == ".ogg";
        auto seconds = ogg ? readOggSeconds(file, reason) : readWavSeconds(file, reason);
        if (!seconds) {
            session.fault(session.relative(file), reason);
            continue;
        }
        auto clip = std::make_unique<SoundClip>();
        std::filesystem::path name = file.lexically_relative(folder);
        name.replace_extension();
        // The generic form has forward slashes on every platform, which the "music/" prefix test
        // below depends on.
        clip->name = name.generic_string();
        clip->path = std::filesystem::absolute(file).lexically_normal().string();
        clip->seconds = *seconds;
        clip->music = clip->name.rfind("music/", 0) == 0;
        if (session.content.sounds.count(clip->name) != 0) {
            session.fault(session.relative(file), "a second sound named '" + clip->name + "'");
            continue;
        }
        session.content.sounds[clip->name] = std::move(clip);
    }
}

} // namespace engine
