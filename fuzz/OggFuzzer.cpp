// Ogg Vorbis tunes as loading reads their first and last pages; what those accept is decoded as
// the content check decodes it. A length that loading accepts is always within the limit.
#include "FuzzSupport.h"
#include "engine/content/BinaryHeaders.h"
#include "engine/content/ContentLimits.h"
#include "engine/sdl/MediaDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>

// The decoder opens and closes the mixer for every tune; held open here, those are only counts
// (SDL and the mixer count their openings), and each input costs its decoding alone.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    const auto seconds = engine::oggSecondsOf(fuzz::textOf(data, size), reason);
    if (!seconds) {
        return 0;
    }
    if (!(*seconds >= 0 && *seconds <= engine::ContentLimits::MaxSoundSeconds)) {
        std::abort();
    }
    engine::oggDecodeFault(fuzz::textOf(data, size));
    return 0;
}
