// skyrotor-make-icon SPRITES_DIR OUT.png [SIZE [maskable]]: the application icon, the helicopter
// from the player's sprite sheet (shadow, body, rotor) on a round patch of sky, SIZE pixels
// square (128 unless given), the sprite at the largest whole scale of three to 128. A maskable
// icon (for launchers that cut their own shape) is sky to its corners, the helicopter within
// the middle four fifths that every mask keeps.
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

constexpr int DefaultSize = 128;
constexpr int ScalePer128 = 3;
constexpr int LargestSize = 1024;

bool frameRect(const nlohmann::json& sheet, const std::string& name, SDL_Rect& rect) {
    const auto frame = sheet["frames"].find(name);
    if (frame == sheet["frames"].end()) {
        return false;
    }
    const auto& r = (*frame)["rect"];
    rect = {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
    return true;
}

void fillSky(SDL_Surface* icon, int size, bool maskable) {
    const Uint32 sky = SDL_MapRGBA(icon->format, 0x4a, 0x8c, 0xd8, 0xff);
    const Uint32 none = SDL_MapRGBA(icon->format, 0, 0, 0, 0);
    const long long rim = size - size / 32;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const long long dx = 2 * x + 1 - size;
            const long long dy = 2 * y + 1 - size;
            const bool inside = maskable || dx * dx + dy * dy <= rim * rim;
            SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(icon, &pixel, inside ? sky : none);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool maskable = argc == 5 && std::string(argv[4]) == "maskable";
    if (argc < 3 || argc > 5 || (argc == 5 && !maskable)) {
        std::cerr << "usage: skyrotor-make-icon SPRITES_DIR OUT.png [SIZE [maskable]]\n";
        return 2;
    }
    int size = DefaultSize;
    if (argc >= 4) {
        char* end = nullptr;
        const long asked = std::strtol(argv[3], &end, 10);
        if (*argv[3] == '\0' || *end != '\0' || asked < 16 || asked > LargestSize) {
            std::cerr << "skyrotor-make-icon: the size must be a whole number of pixels from 16 to "
                      << LargestSize << '\n';
            return 2;
        }
        size = static_cast<int>(asked);
    }
    // Whole scales keep the pixel art's pixels square.
    const int scale = std::max(1, size * ScalePer128 * (maskable ? 4 : 5) / (DefaultSize * 5));
    const std::string dir = argv[1];
    std::ifstream in(dir + "/player.json");
    const nlohmann::json sheet = nlohmann::json::parse(in, nullptr, false);
    if (sheet.is_discarded() || !sheet.contains("frames")) {
        std::cerr << dir << "/player.json: cannot be read as a sprite sheet\n";
        return 1;
    }
    SDL_Surface* art = IMG_Load((dir + "/player.png").c_str());
    if (art == nullptr) {
        std::cerr << dir << "/player.png: " << IMG_GetError() << '\n';
        return 1;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    fillSky(icon, size, maskable);
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    // Shadow a little down and right, then the body, then the rotor over it.
    const std::pair<const char*, int> parts[] = {
        {"player_shadow", 4}, {"player_body", 0}, {"player_rotor_0", 0}};
    for (const auto& [name, offset] : parts) {
        SDL_Rect source;
        if (!frameRect(sheet, name, source)) {
            std::cerr << dir << "/player.json: no frame \"" << name << "\"\n";
            return 1;
        }
        SDL_Rect dest{(size - source.w * scale) / 2 + offset * scale,
                      (size - source.h * scale) / 2 + offset * scale, source.w * scale,
                      source.h * scale};
        SDL_BlitScaled(art, &source, icon, &dest);
    }
    const int saved = IMG_SavePNG(icon, argv[2]);
    SDL_FreeSurface(icon);
    SDL_FreeSurface(art);
    if (saved != 0) {
        std::cerr << argv[2] << ": " << IMG_GetError() << '\n';
        return 1;
    }
    return 0;
}
