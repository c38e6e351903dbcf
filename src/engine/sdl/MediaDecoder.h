#pragma once

#include <SDL.h>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decodes a whole PNG or WAV from its bytes, as drawing or playing it will, so that corrupt
// image data, bad CRCs and broken sample formats are found before a player meets them. The
// header's size and length limits are checked first, so nothing too large is ever allocated.
// Each returns why the file cannot be used, or nothing when it decodes.
std::optional<std::string> pngDecodeFault(std::string_view bytes);
std::optional<std::string> wavDecodeFault(std::string_view bytes);
// An Ogg Vorbis tune, decoded whole by SDL_mixer on SDL's dummy audio driver; its length
// limit is the one loading checked from its pages.
std::optional<std::string> oggDecodeFault(std::string_view bytes);

// The bytes of a picture or sound to hand to SDL, read as every outside file is (a regular file
// only, within the media limit); nothing, with why, when it cannot be read.
std::optional<std::string> mediaBytes(const std::string& path, std::string& why);
// An SDL reader over bytes, which must outlive it.
SDL_RWops* readerOf(std::string_view bytes);

} // namespace engine
