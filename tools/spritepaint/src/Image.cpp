/*
 * Lays one picture over another with straight (not premultiplied) alpha.
 */
#include "Image.h"

namespace spritepaint {

Rgba8 blendOver(Rgba8 under, Rgba8 over) {
    if (over.a == 255 || under.a == 0)
        return over.a == 0 ? under : over;
    if (over.a == 0)
        return under;
    const int ao = over.a;
    // What still shows of the lower pixel: with 128 over an opaque one, 255 * 127 / 255 = 127, and
    // the sum is again 255.
    const int au = under.a * (255 - ao) / 255;
    const int a = ao + au;
    auto mix = [&](int co, int cu) { return static_cast<std::uint8_t>((co * ao + cu * au) / a); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
            static_cast<std::uint8_t>(a)};
}

void Image::blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            if (inside(x + dx, y + dy))
                set(x + dx, y + dy, blendOver(get(x + dx, y + dy), src.get(x, y)));
}

} // namespace spritepaint
