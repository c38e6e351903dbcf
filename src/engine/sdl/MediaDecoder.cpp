/*
 * Reads media files within a size limit, wraps bytes for SDL, and test-decodes PNG, WAV and Ogg
 * data. The PNG and WAV checks read the header before decoding, while the Ogg check goes straight
 * to the mixer. Whatever is decoded is freed at once, since only the reason for a failure, or
 * nothing, goes back to the caller.
 */
#include "engine/sdl/MediaDecoder.h"

#include "engine/RegularFile.h"
#include "engine/content/BinaryHeaders.h"
#include "engine/content/ContentLimits.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

namespace engine {

SDL_RWops* readerOf(std::string_view bytes) {
    // SDL takes the size as an int, so the bytes must be few enough to fit one.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<std::string> mediaBytes(const std::string& path, std::string& why) {
    RegularFileRead read = readRegularFile(path, ContentLimits::MaxMediaBytes);
    if (read.status != RegularFileRead::Status::Read) {
        // Written only on failure; after a successful read why keeps what the caller had in it.
        why = read.reason;
        return std::nullopt;
    }
    return std::move(read.text);
}

std::optional<std::string> pngDecodeFault(std::string_view bytes) {
    std::string reason;
    const auto size = pngSizeOf(bytes, reason);
    if (!size) {
        return reason;
    }
    if (auto fault = pngChunkFault(bytes)) {
        return fault;
    }
    SDL_RWops* reader = readerOf(bytes);
    SDL_Surface* surface = IMG_LoadPNG_RW(reader);
    // IMG_LoadPNG_RW leaves the reader open, unlike the loaders below that are passed 1 to close
    // it.
    SDL_RWclose(reader);
    if (surface == nullptr) {
        return std::string("cannot be decoded: ") + IMG_GetError();
    }
    // Compared before the surface is freed, as its width and height go with it.
    const bool sameSize = surface->w == size->width && surface->h == size->height;
    SDL_FreeSurface(surface);
    if (!sameSize) {
        return std::string("decodes to another size than its header says");
    }
    return std::nullopt;
}

std::optional<std::string> wavDecodeFault(std::string_view bytes) {
    std::string reason;
    if (!wavSecondsOf(bytes, reason)) {
        return reason;
    }
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(readerOf(bytes), 1, &spec, &samples, &length) == nullptr) {
        return std::string("cannot be decoded: ") + SDL_GetError();
    }
    SDL_FreeWAV(samples);
    return std::nullopt;
}

std::optional<std::string> oggDecodeFault(std::string_view bytes) {
    // The mixer decodes only with a device open; the dummy one plays nothing anywhere.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // SDL counts these starts, so the quit at the end undoes only this one and audio already in
    // use elsewhere stays up.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return std::string("cannot be decoded: no audio: ") + SDL_GetError();
    }
    // Kept in a variable rather than returned early, so that the mixer and the audio subsystem are
    // closed on failure too.
    std::optional<std::string> fault;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        fault = std::string("cannot be decoded: no mixer: ") + Mix_GetError();
    } else {
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(readerOf(bytes), 1)) {
            Mix_FreeChunk(chunk);
        } else {
            fault = std::string("cannot be decoded: ") + Mix_GetError();
        }
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fault;
}

} // namespace engine
