// synth: renders every sound source (SOURCES/*.txt) to SOUNDS/<name>.wav, or
// SOUNDS/music/<name>.wav for tunes. Usage: synth SOURCES SOUNDS
#include "SoundSource.h"
#include "WavWriter.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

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
            synth::writeWav(
                ((sound.isMusic ? out / "music" : out) / (sound.name + ".wav")).string(),
                sound.samples);
        }
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
