// synth: renders every sound source (SOURCES/*.txt) to SOUNDS/<name>.wav for effects, or
// SOUNDS/music/<name>.ogg for tunes, which are long enough that their size matters.
// Usage: synth SOURCES SOUNDS
#include "OggWriter.h"
#include "SoundSource.h"
#include "WavWriter.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace {
// libvorbis's quality scale: about 40 kbit/s for these mono tunes, where the chiptune voices
// still sound clean.
constexpr float MusicQuality = 0.3f;
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth SOURCE_DIR SOUNDS_DIR\n";
        return 2;
    }
    try {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
            if (entry.path().extension() == ".txt")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out / "music");
        for (const auto& file : files) {
            auto sound = synth::renderSource(file.string());
            if (sound.isMusic)
                synth::writeOgg((out / "music" / (sound.name + ".ogg")).string(), sound.name,
                                sound.samples, MusicQuality);
            else
                synth::writeWav((out / (sound.name + ".wav")).string(), sound.samples);
        }
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
