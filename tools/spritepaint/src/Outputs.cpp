/*
 * Writes the drawn art out as PNG pictures with JSON beside them. Sheets and fonts go through
 * packImages(), and the rectangles it hands back are stored under each sprite's or glyph's name;
 * tilesets keep a fixed grid instead, because a tile's id is its position. Tilesets are written in
 * Tiled's JSON format, with terrain sets and a Markdown table of names. Animations are JSON alone,
 * and the contact sheet is one picture of all the sheets' sprites for a person to look over.
 * Folders are created as needed.
 */
#include "Outputs.h"

#include "PngWriter.h"
#include "ShelfPacker.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace spritepaint {
namespace {

void writeJson(const std::string& path, const nlohmann::json& json) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path);
    out << json.dump(2) << "\n";
    // A failed open leaves the stream in its failed state through the write, so this one test
    // covers it as well.
    if (!out)
        throw std::runtime_error(path + ": cannot write");
}

void makeDir(const std::string& path) {
    std::filesystem::create_directories(path);
}

// Packs images into one picture; returns it with every image's rectangle.
Image packImages(const std::vector<const Image*>& images, int width, Packing& packing) {
    std::vector<std::pair<int, int>> sizes;
    for (const Image* img : images)
        sizes.emplace_back(img->width, img->height);
    // places[i] belongs to images[i]. The callers rely on the same index to match rectangles to
    // their sprites or glyphs, so the order must hold from end to end.
    packing = packShelves(sizes, width, 1);
    // The new picture is fully transparent, and blending over transparent returns the source pixel
    // as it is, so the images keep their own alpha.
    Image sheet(packing.width, packing.height);
    for (std::size_t i = 0; i < images.size(); ++i)
        sheet.blit(*images[i], packing.places[i].x, packing.places[i].y);
    return sheet;
}

} // namespace

void writeSheet(const Sheet& sheet, const std::string& contentDir) {
    std::vector<const Image*> images;
    for (const Sprite& s : sheet.sprites)
        images.push_back(&s.image);
    Packing packing;
    Image picture = packImages(images, 256, packing);
    makeDir(contentDir + "/sprites");
    writePng(contentDir + "/sprites/" + sheet.name + ".png", picture);
    nlohmann::json frames = nlohmann::json::object();
    // Frames are keyed by name: of two sprites with the same name in a sheet, the later one's
    // entry replaces the earlier, though both are in the picture.
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
        const Sprite& s = sheet.sprites[i];
        frames[s.name] = {
            {"rect", {packing.places[i].x, packing.places[i].y, s.image.width, s.image.height}},
            {"pivot", {s.pivotX, s.pivotY}}};
    }
    writeJson(contentDir + "/sprites/" + sheet.name + ".json",
              {{"image", sheet.name + ".png"}, {"frames", frames}});
}

// Alpha is dropped: {255, 128, 0, 255} becomes #ff8000. The text takes seven characters and the
// closing zero.
std::string hexColour(Rgba8 c) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Tiled's terrain sets: "ground" gives every tile's corners, "roads" the sides a road leaves by,
// each as an index into the set's colours (0 for none) in Tiled's order: top, top right, right,
// bottom right, bottom, bottom left, left, top left.
nlohmann::json terrainSets(const Tileset& tileset) {
    // The order of this list gives the colours their numbers, so it must come from the same vector
    // that indexOf searches. A tile of -1 means that no tile stands for the colour.
    const auto colours = [](const std::vector<std::pair<std::string, Rgba8>>& names) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, colour] : names)
            list.push_back(
                {{"name", name}, {"color", hexColour(colour)}, {"probability", 1}, {"tile", -1}});
        return list;
    };
    // Counts from 1, because 0 means no colour in Tiled. A name that isn't in the list gives 0 as
    // well.
    const auto indexOf = [](const std::vector<std::pair<std::string, Rgba8>>& names,
                            const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].first == name)
                return static_cast<int>(i) + 1;
        return 0;
    };
    nlohmann::json ground = nlohmann::json::array(), roads = nlohmann::json::array();
    for (std::size_t id = 0; id < tileset.terrain.size(); ++id) {
        const TileTerrain& t = tileset.terrain[id];
        // The nw corner speaks for the whole tile: if it is empty, the tile gets no entry in the
        // ground set, whatever the other corners say.
        if (!t.corners[0].empty()) {
            // Corners nw, ne, se, sw go to Tiled's top left, top right, bottom right, bottom left.
            std::vector<int> wang(8, 0);
            // Corners take the odd slots and sides the even ones, counted clockwise from the top.
            wang[7] = indexOf(tileset.grounds, t.corners[0]);
            wang[1] = indexOf(tileset.grounds, t.corners[1]);
            wang[3] = indexOf(tileset.grounds, t.corners[2]);
            wang[5] = indexOf(tileset.grounds, t.corners[3]);
            ground.push_back({{"tileid", id}, {"wangid", wang}});
        }
        if (std::any_of(t.roads.begin(), t.roads.end(), [](const auto& r) { return !r.empty(); })) {
            std::vector<int> wang(8, 0);
            // Sides n, e, s, w land in slots 0, 2, 4, 6: a road leaving east and west sets slots 2
            // and 6 and leaves the rest 0.
            for (std::size_t side = 0; side < 4; ++side)
                wang[side * 2] = indexOf(tileset.roadKinds, t.roads[side]);
            roads.push_back({{"tileid", id}, {"wangid", wang}});
        }
    }
    // A set without tiles is left out, so a tileset with no terrain ends up with an empty list.
    nlohmann::json sets = nlohmann::json::array();
    if (!ground.empty())
        sets.push_back({{"name", "ground"},
                        {"type", "corner"},
                        {"tile", -1},
                        {"colors", colours(tileset.grounds)},
                        {"wangtiles", ground}});
    if (!roads.empty())
        sets.push_back({{"name", "roads"},
                        {"type", "edge"},
                        {"tile", -1},
                        {"colors", colours(tileset.roadKinds)},
                        {"wangtiles", roads}});
    return sets;
}

void writeTileset(const Tileset& tileset, const std::string& contentDir) {
    const int n = tileset.tileSize;
    const int count = static_cast<int>(tileset.tiles.size());
    // Rounds up to whole rows: 33 tiles in 16 columns take (33 + 15) / 16 = 3.
    const int rows = (count + tileset.columns - 1) / tileset.columns;
    Image picture(tileset.columns * n, rows * n);
    nlohmann::json tiles = nlohmann::json::array();
    std::string table = "# Tiles of `" + tileset.name +
                        "`\n\nGenerated by tools/spritepaint from "
                        "tools/spritepaint/art; the id is the tile's index in the tileset (Tiled "
                        "adds the tileset's firstgid in a map).\n\n| id | name |\n|---|---|\n";
    for (int id = 0; id < count; ++id) {
        const Sprite& t = tileset.tiles[id];
        // A gap is skipped but keeps its id and its empty cell, so the tiles after it don't move.
        // Maps refer to tiles by id, so closing a gap would change what they show.
        if (t.name.empty())
            continue;
        // Row by row: with 16 columns of 16-pixel tiles, id 18 goes to x = 2 * 16 = 32, y = 1 * 16
        // = 16.
        picture.blit(t.image, id % tileset.columns * n, id / tileset.columns * n);
        // The extra braces matter: properties is an array holding one object, as Tiled has it, not
        // an object itself.
        nlohmann::json tile = {
            {"id", id},
            {"properties", {{{"name", "name"}, {"type", "string"}, {"value", t.name}}}}};
        // The terrain list may be shorter than the tiles; those past its end get neither a
        // probability nor an animation.
        if (static_cast<std::size_t>(id) < tileset.terrain.size()) {
            const TileTerrain& terrain = tileset.terrain[static_cast<std::size_t>(id)];
            // Features are placed by hand, never by the editor's terrain brush.
            if (terrain.feature)
                tile["probability"] = 0;
            if (!terrain.frames.empty()) {
                nlohmann::json frames = nlohmann::json::array();
                // Frames are ids in this same tileset, and each is shown for the tileset's one
                // duration.
                for (int frame : terrain.frames)
                    frames.push_back({{"tileid", frame}, {"duration", tileset.frameMs}});
                tile["animation"] = frames;
            }
        }
        tiles.push_back(tile);
        table += "| " + std::to_string(id) + " | " + t.name + " |\n";
    }
    makeDir(contentDir + "/tiles");
    writePng(contentDir + "/tiles/" + tileset.name + ".png", picture);
    // The tile count is that of the grid, gaps and unused cells of the last row included, so that
    // it agrees with the picture: 33 tiles in 16 columns are given as 48.
    writeJson(contentDir + "/tiles/" + tileset.name + ".tsj",
              {{"type", "tileset"},
               {"version", "1.10"},
               {"tiledversion", "1.10.2"},
               {"name", tileset.name},
               {"image", tileset.name + ".png"},
               {"imagewidth", picture.width},
               {"imageheight", picture.height},
               {"tilewidth", n},
               {"tileheight", n},
               {"columns", tileset.columns},
               {"tilecount", rows * tileset.columns},
               {"margin", 0},
               {"spacing", 0},
               {"tiles", tiles},
               {"wangsets", terrainSets(tileset)}});
    std::ofstream(contentDir + "/tiles/" + tileset.name + "-tiles.md") << table;
}

void writeFont(const Font& font, const std::string& contentDir) {
    std::vector<const Image*> images;
    for (const Glyph& g : font.glyphs)
        images.push_back(&g.image);
    Packing packing;
    Image picture = packImages(images, 128, packing);
    makeDir(contentDir + "/fonts");
    writePng(contentDir + "/fonts/" + font.name + ".png", picture);
    // Glyphs are keyed by their character, which must be valid UTF-8: the JSON library throws on
    // anything else when the text is dumped.
    nlohmann::json glyphs = nlohmann::json::object();
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const Glyph& g = font.glyphs[i];
        glyphs[g.text] = {
            {"rect", {packing.places[i].x, packing.places[i].y, g.image.width, g.image.height}},
            {"advance", g.advance}};
    }
    writeJson(contentDir + "/fonts/" + font.name + ".json",
              {{"image", font.name + ".png"}, {"lineHeight", font.lineHeight}, {"glyphs", glyphs}});
}

void writeAnimation(const Animation& animation, const std::string& contentDir) {
    nlohmann::json states = nlohmann::json::object();
    for (const AnimationState& s : animation.states)
        states[s.name] = {{"frames", s.frames}, {"fps", s.fps}, {"loop", s.loop}};
    nlohmann::json json = {{"initial", animation.initial}, {"states", states}};
    // Left out when empty, so a reader can tell by the key alone whether a parameter sets the
    // speed.
    if (!animation.speedParameter.empty())
        json["speedParameter"] = animation.speedParameter;
    writeJson(contentDir + "/animations/" + animation.controller + ".json", json);
}

void writeContactSheet(const ArtBook& book, const std::string& path) {
    const Font* font = book.fonts.empty() ? nullptr : &book.fonts.front();
    // Measures just as the drawing loop below steps: byte by byte, adding nothing for a character
    // without a glyph. The two must stay alike, or names would outgrow their cells.
    auto textWidth = [&](const std::string& text) {
        int w = 0;
        for (char c : text)
            for (const Glyph& g : font->glyphs)
                if (g.text == std::string(1, c))
                    w += g.advance;
        return w;
    };
    std::vector<const Sprite*> sprites;
    for (const Sheet& sheet : book.sheets)
        for (const Sprite& s : sheet.sprites)
            sprites.push_back(&s);
    std::vector<std::pair<int, int>> cells;
    // Room for the picture or its name, whichever is wider, with 3 pixels on either side. Of the
    // 14 extra rows, 2 lie above the picture and the name starts 4 below the picture's height,
    // which leaves it 10.
    for (const Sprite* s : sprites)
        cells.emplace_back(std::max(s->image.width, textWidth(s->name)) + 6, s->image.height + 14);
    Packing packing = packShelves(cells, 640, 2);
    Image picture(packing.width, packing.height);
    // An opaque checkerboard of 8-pixel squares, laid down first, so that the transparent parts of
    // a sprite can be told from its dark or light ones.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y,
                        (x / 8 + y / 8) % 2 ? Rgba8{72, 84, 96, 255} : Rgba8{84, 96, 108, 255});
    // The cells were listed in the order of the sprites, so one index serves both.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Placement& p = packing.places[i];
        picture.blit(sprites[i]->image, p.x + 3, p.y + 2);
        int x = p.x + 3;
        for (char c : sprites[i]->name)
            for (const Glyph& g : font->glyphs)
                if (g.text == std::string(1, c)) {
                    picture.blit(g.image, x, p.y + sprites[i]->image.height + 4);
                    x += g.advance;
                }
    }
    makeDir(std::filesystem::path(path).parent_path().string());
    writePng(path, picture);
}

} // namespace spritepaint
