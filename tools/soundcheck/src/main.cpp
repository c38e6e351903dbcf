// soundcheck: prints length, peak and loudness of each sound below a folder (WAV effects, Ogg
// Vorbis music, decoded), and for the looping music (music/Stage*) whether the end joins the
// start. Exit status 1 if a limit is broken:
// a peak at or above -1 dBFS, or a loop that clicks.
#include "SoundMeasure.h"
#include "WavFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundcheck SOUNDS_DIR\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(argv[1]))
        if (e.path().extension() == ".wav" || e.path().extension() == ".ogg")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    bool ok = true;
    std::printf("%-22s %8s %9s %9s  %s\n", "sound", "seconds", "peak dB", "rms dB", "loop join");
    for (const auto& file : files) {
        try {
            auto wav = soundcheck::readSound(file.string());
            auto m = soundcheck::measure(wav.samples, wav.sampleRate);
            const std::string name =
                std::filesystem::relative(file, argv[1]).replace_extension().string();
            const bool loops = name.rfind("music/Stage", 0) == 0;
            std::string join = "-";
            if (loops) {
                join = soundcheck::joinsSeamlessly(m) ? "seamless" : "CLICK";
                ok &= soundcheck::joinsSeamlessly(m);
                char detail[64];
                std::snprintf(detail, sizeof detail, " (step %.4f, typical %.4f)", m.joinStep,
                              m.typicalStep);
                join += detail;
            }
            ok &= m.peakDb < -1.0;
            std::printf("%-22s %8.3f %9.2f %9.2f  %s%s\n", name.c_str(), m.seconds, m.peakDb,
                        m.rmsDb, join.c_str(), m.peakDb < -1.0 ? "" : "  PEAK TOO HIGH");
        } catch (const std::exception& e) {
            std::cerr << "soundcheck: " << e.what() << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
