/*
 * Decodes an Ogg Vorbis file into samples of its first channel, and picks between this decoder and
 * the WAV reader by the file's extension.
 */
#include "WavFile.h"

#include <stdexcept>
#include <vorbis/vorbisfile.h>

namespace soundcheck {

WavData readOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error(path + ": not an Ogg Vorbis file");
    const vorbis_info* info = ov_info(&file, -1);
    WavData sound;
    sound.sampleRate = static_cast<int>(info->rate);
    sound.channels = info->channels;
    sound.bitsPerSample = 0;
    float** pcm = nullptr;
    int section = 0;
    for (;;) {
        // A call yields at most 4096 samples per channel; zero means the end and a negative count
        // an error. The buffers behind pcm belong to the decoder, so the samples are copied before
        // the next call.
        const long count = ov_read_float(&file, &pcm, 4096, &section);
        if (count == 0)
            break;
        if (count < 0) {
            ov_clear(&file);
            throw std::runtime_error(path + ": corrupt Vorbis data");
        }
        sound.samples.insert(sound.samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&file);
    return sound;
}

WavData readSound(const std::string& path) {
    const bool ogg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    return ogg ? readOgg(path) : readWav(path);
}

} // namespace soundcheck
