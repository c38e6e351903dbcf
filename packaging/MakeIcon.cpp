// skyrotor-make-icon SPRITES_DIR OUT.png: the application icon, the helicopter from the player's
// sprite sheet (shadow, body, rotor) at three times its size on a round patch of sky, 128 x 128.
#include <SDL.h>
#include <SDL_image.h>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

constexpr int Size = 128;
constexpr int Scale = 3;

bool frameRect(const nlohmann::json& sheet, const std::string& name, SDL_Rect& rect) {
    const auto frame = sheet["frames"].find(name);
    if (frame == sheet["frames"].end()) {
        return false;
    }
    const auto& r = (*frame)["rect"];
    rect = {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
    return true;
}

void fillSky(SDL_Surface* icon) {
    const Uint32 sky = SDL_MapRGBA(icon->format, 0x4a, 0x8c, 0xd8, 0xff);
    const Uint32 none = SDL_MapRGBA(icon->format, 0, 0, 0, 0);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const int dx = 2 * x + 1 - Size;
            const int dy = 2 * y + 1 - Size;
            const bool inside = dx * dx + dy * dy <= (Size - 4) * (Size - 4);
            SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(icon, &pixel, inside ? sky : none);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: skyrotor-make-icon SPRITES_DIR OUT.png\n";
        return 2;
    }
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
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
    fillSky(icon);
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
        SDL_Rect dest{(Size - source.w * Scale) / 2 + offset * Scale,
                      (Size - source.h * Scale) / 2 + offset * Scale, source.w * Scale,
                      source.h * Scale};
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
