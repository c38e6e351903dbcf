#pragma once

#include "engine/Math.h"
#include "engine/Template.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SpriteSheet {
    std::string name;
    std::string imagePath;
    int width = 0;
    int height = 0;
};

// A frame of a sprite sheet: its rectangle in image pixels and the point put on the object.
struct SpriteFrame {
    std::string name;
    const SpriteSheet* sheet = nullptr;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    Vec2 pivot{0.5f, 0.5f};
};

struct AnimationState {
    std::string name;
    std::vector<const SpriteFrame*> frames;
    float fps = 12;
    bool loop = true;
};

struct AnimationController {
    std::string name;
    std::string speedParameter;
    std::string initial;
    std::map<std::string, AnimationState, std::less<>> states;
    const AnimationState* find(std::string_view state) const {
        auto it = states.find(state);
        return it == states.end() ? nullptr : &it->second;
    }
};

struct Glyph {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int advance = 0;
};

struct Font {
    std::string name;
    const SpriteSheet* sheet = nullptr;
    int lineHeight = 8;
    std::map<char32_t, Glyph> glyphs;
};

struct SoundClip {
    std::string name;
    std::string path;
    float seconds = 0;
    // A tune under sounds/music/: streamed while it plays rather than decoded whole, one at a time.
    bool music = false;
};

// Tiles shown one after another, each for its duration, round and round.
struct TileAnimation {
    std::vector<int> tiles;
    // When each frame ends, in milliseconds from the start of a round.
    std::vector<int> endsAtMs;

    // The loader keeps at least one frame, each lasting a millisecond or more.
    int frameAt(double seconds) const {
        const std::int64_t round = endsAtMs.back();
        std::int64_t ms = static_cast<std::int64_t>(std::floor(seconds * 1000.0)) % round;
        if (ms < 0) {
            ms += round;
        }
        std::size_t frame = 0;
        while (ms >= endsAtMs[frame]) {
            ++frame;
        }
        return tiles[frame];
    }
};

struct Tileset {
    std::string name;
    const SpriteSheet* sheet = nullptr;
    int tileWidth = 16;
    int tileHeight = 16;
    int columns = 1;
    int count = 0;
    std::vector<TileAnimation> animations;
    // By tile id: the index of the tile's animation, or -1; empty when nothing moves.
    std::vector<int> animationOf;

    // The tile a cell of `id` shows at that time of the scaled clock; every cell of one tile
    // shows the same frame, so that water moves in step across the map.
    int shownAt(int id, double seconds) const {
        if (id < 0 || static_cast<std::size_t>(id) >= animationOf.size() || animationOf[id] < 0) {
            return id;
        }
        return animations[static_cast<std::size_t>(animationOf[id])].frameAt(seconds);
    }
};

// Everything the game loads from its content folder, by name.
class Content {
  public:
    template <class T> using Table = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    std::string root;
    Table<SpriteSheet> sheets;
    Table<SpriteFrame> sprites;
    Table<AnimationController> animations;
    Table<Font> fonts;
    Table<SoundClip> sounds;
    Table<Tileset> tilesets;
    Table<Template> templates;
    Table<Template> scenes;
    // What reads the stage maps left to their first use, when loading left any.
    std::shared_ptr<void> waitingMaps;

    template <class T> static const T* lookup(const Table<T>& table, std::string_view name) {
        auto it = table.find(name);
        return it == table.end() ? nullptr : it->second.get();
    }
    const Template* findTemplate(std::string_view name) const { return lookup(templates, name); }
    const Template* findScene(std::string_view name) const { return lookup(scenes, name); }
    const SpriteFrame* findSprite(std::string_view name) const { return lookup(sprites, name); }
    const SoundClip* findSound(std::string_view name) const { return lookup(sounds, name); }
    const Font* findFont(std::string_view name) const { return lookup(fonts, name); }
    const AnimationController* findAnimation(std::string_view name) const {
        return lookup(animations, name);
    }
    const Tileset* findTileset(std::string_view name) const { return lookup(tilesets, name); }
};

} // namespace engine
