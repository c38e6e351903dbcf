/*
 * Turns the art book's terrain statements into finished tiles, each stored with its corner
 * materials, road sides and animation frames. statement() picks a handler by the first word:
 * stamps, materials, blends and road kinds are kept in tables by name, and the drawing statements
 * look them up there, so a definition has to come before its first use. A short-lived painter
 * works out the ground and paints it, while add() names the tiles, appends them to the tileset and
 * enters them in the shared table of drawn pictures. The frame count is read from the tileset as
 * each statement runs, so animate affects only what follows it.
 */
#include "TerrainBook.h"

#include "Words.h"

#include <algorithm>
#include <stdexcept>

namespace spritepaint {
namespace {

// Letter i names side i of Sides, so this order has to stay the same as the order n, e, s, w
// there.
const char* const SideNames = "nesw";

// Every way a road can join two or more of a tile's sides, named by the sides it joins.
std::vector<std::pair<std::string, Sides>> roadShapes(bool straightOnly) {
    std::vector<std::pair<std::string, Sides>> shapes;
    // Bit i stands for side i: 5 is bits 0 and 2, giving "ns", and 10 gives "ew". Of the 15
    // values, 11 join two or more sides; the four single sides are dropped below.
    for (int bits = 1; bits < 16; ++bits) {
        Sides links{};
        std::string name;
        for (int i = 0; i < 4; ++i)
            if (bits & (1 << i)) {
                links[static_cast<std::size_t>(i)] = true;
                name += SideNames[i];
            }
        // Letters are added in side order, so opposite sides can only spell "ns" or "ew", never
        // "sn" or "we".
        const bool straight = name == "ns" || name == "ew";
        if (name.size() >= 2 && (straight || !straightOnly))
            shapes.emplace_back(name, links);
    }
    return shapes;
}

// Adds a name to the list once, in order of first use; a later call with the same name leaves the
// first colour in place.
void remember(std::vector<std::pair<std::string, Rgba8>>& names, const std::string& name,
              Rgba8 colour) {
    if (std::none_of(names.begin(), names.end(), [&](const auto& n) { return n.first == name; }))
        names.emplace_back(name, colour);
}

// Crops one tile out of a larger picture.
Image cell(const Image& picture, int col, int row, int n) {
    // With n = 16, column 1 and row 2, the tile's pixel (3, 4) comes from (19, 36) in the picture.
    Image tile(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            tile.set(x, y, picture.get(col * n + x, row * n + y));
    return tile;
}

} // namespace

// Keep this list in step with statement(), which does nothing for a word it has no branch for.
bool TerrainBook::reads(const std::string& word) {
    return word == "stamp" || word == "material" || word == "animate" || word == "fills" ||
           word == "blend" || word == "road" || word == "roads" || word == "block";
}

// These are the statements whose handlers use the Body: stamp and blend read its lines, block
// calls its draw function.
bool TerrainBook::hasBody(const std::string& word) {
    return word == "stamp" || word == "blend" || word == "block";
}

// Made afresh for each statement because the painter copies the tile size and frame count, which
// animate may change. It refers to this book's palette and materials, so it must not outlive the
// book.
TerrainPainter TerrainBook::painter(const Tileset& tileset) const {
    return TerrainPainter(palette_, materials_, tileset.tileSize, tileset.frames);
}

void TerrainBook::statement(const std::vector<std::string>& w, const Body& body, Tileset& tileset) {
    if (w[0] == "stamp") {
        std::vector<std::string> rows;
        // Only the first word of a line is a row of the stamp. A line starting with '#' is skipped
        // as a comment, so no row can begin with that character.
        for (const std::string& line : body.lines)
            if (auto words = splitWords(line); !words.empty() && words[0][0] != '#')
                rows.push_back(words[0]);
        Stamp stamp = Stamp::fromRows(w.at(1), rows, palette_);
        // After "animate 4 200" a stamp may have 1 frame or 4, but not 3. The test uses the count
        // in force now, so animate has to come before an animated stamp.
        if (stamp.frames.size() != 1 && static_cast<int>(stamp.frames.size()) != tileset.frames)
            throw std::runtime_error(
                "stamp '" + w[1] + "' has " + std::to_string(stamp.frames.size()) +
                " frames; the terrain animates " + std::to_string(tileset.frames));
        stamps_[w[1]] = stamp;
    } else if (w[0] == "material") {
        // The parser is handed the stamps read so far, so a stamp has to stand above the material
        // that uses it.
        Material m = Material::parse(w, stamps_, palette_);
        materials_[m.name] = m;
    } else if (w[0] == "animate") {
        tileset.frames = std::stoi(w.at(1));
        tileset.frameMs = std::stoi(w.at(2));
        if (tileset.frames < 1 || tileset.frameMs < 1)
            throw std::runtime_error("animate needs: FRAMES MILLISECONDS");
    } else if (w[0] == "fills") {
        fills(tileset, w);
    } else if (w[0] == "blend") {
        blend(tileset, w, body);
    } else if (w[0] == "road") {
        road(w);
    } else if (w[0] == "roads") {
        roads(tileset, w);
    } else if (w[0] == "block") {
        block(tileset, w, body);
    }
}

// Paints and stores one tile, or one per animation step if it moves. The paint function is called
// only before this returns, which is why callers can hand in lambdas that capture their locals by
// reference.
void TerrainBook::add(Tileset& tileset, const std::string& name, bool moves, TileTerrain terrain,
                      const std::function<Image(int)>& paint) {
    // Names are shared with the other pictures in drawn_, so a tile can't take a name already in
    // there.
    if (drawn_.count(name))
        throw std::runtime_error("'" + name + "' is drawn twice");
    const int frames = moves ? tileset.frames : 1;
    // An empty corner means no ground is known there and is left out of the list of grounds. Any
    // other name must be a known material, or at() throws.
    for (const std::string& ground : terrain.corners)
        if (!ground.empty())
            remember(tileset.grounds, ground, palette_.colour(materials_.at(ground).base));
    const std::size_t first = tileset.tiles.size();
    for (int k = 0; k < frames; ++k) {
        // The first frame keeps the plain name, so "water_0" is followed by "water_0_f1",
        // "water_0_f2" and so on.
        const std::string frameName = k == 0 ? name : name + "_f" + std::to_string(k);
        Sprite tile{frameName, paint(k), 0.5, 0.5};
        drawn_[frameName] = tile.image;
        // The size before the push is the index this frame is about to get. With 10 tiles present
        // and 4 frames, the list becomes 10, 11, 12, 13.
        if (frames > 1)
            terrain.frames.push_back(static_cast<int>(tileset.tiles.size()));
        tileset.tiles.push_back(tile);
    }
    // Terrain runs parallel to tiles, one entry for each. Only the first frame gets the filled
    // record; the later frames keep blank entries and are found through its frame list.
    tileset.terrain.resize(tileset.tiles.size());
    tileset.terrain[first] = terrain;
}

// fills MATERIAL COUNT: the material alone over a whole tile, in COUNT variants.
void TerrainBook::fills(Tileset& tileset, const std::vector<std::string>& w) {
    const std::string& name = w.at(1);
    const int count = std::stoi(w.at(2));
    const TerrainPainter p = painter(tileset);
    // One ground serves all the variants, since here the variant number only matters to paint().
    const TerrainPainter::Ground ground = p.fill(name);
    for (int v = 0; v < count; ++v) {
        TileTerrain terrain;
        terrain.corners.fill(name);
        add(tileset, name + "_" + std::to_string(v), p.moving(ground), terrain,
            [&](int frame) { return p.paint(ground, nullptr, v, frame); });
    }
}

// blend A B [built] [rough R] [variants V], then lines "band MATERIAL FROM TO COLOUR [checker]
// [sway PIXELS]": every tile where A and B meet (corners nw ne se sw, 0 for A, 1 for B in the
// name), V of each but the two chequered ones.
void TerrainBook::blend(Tileset& tileset, const std::vector<std::string>& w, const Body& body) {
    Blend b;
    b.a = w.at(1);
    b.b = w.at(2);
    // An option with a value moves i on past that value; if the value is missing, at() throws.
    for (std::size_t i = 3; i < w.size(); ++i) {
        if (w[i] == "built")
            b.built = true;
        else if (w[i] == "rough")
            b.rough = std::stod(w.at(++i));
        else if (w[i] == "variants")
            b.variants = std::stoi(w.at(++i));
        else
            throw std::runtime_error("unknown blend word '" + w[i] + "'");
    }
    for (const std::string& line : body.lines) {
        auto words = splitWords(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        if (words[0] != "band" || words.size() < 5)
            throw std::runtime_error("expected: band MATERIAL FROM TO COLOUR [checker] [sway N]");
        Band band{words[1], std::stod(words[2]), std::stod(words[3]), words[4].at(0), false, 0};
        // A band lies on one material's side of the edge, so it has to name one of the two that
        // meet.
        if (band.material != b.a && band.material != b.b)
            throw std::runtime_error("band on '" + band.material + "', which is not in the blend");
        for (std::size_t i = 5; i < words.size(); ++i) {
            if (words[i] == "checker")
                band.checker = true;
            else if (words[i] == "sway")
                band.sway = std::stod(words.at(++i));
            else
                throw std::runtime_error("unknown band word '" + words[i] + "'");
        }
        palette_.colour(band.colour);
        b.bands.push_back(band);
    }
    // The blend is stored so that roads can find it later as "A/B", in that order. The tiles are
    // painted from the stored copy, and a map's references stay valid as other entries are added.
    blends_[b.a + "/" + b.b] = b;
    const Blend& kept = blends_[b.a + "/" + b.b];
    const TerrainPainter p = painter(tileset);
    // Keys 0 and 15 would have the same material at all four corners, which is what fills draws.
    for (int key = 1; key < 15; ++key) {
        Corners corners;
        std::string digits;
        for (int i = 0; i < 4; ++i) {
            // The highest bit is the nw corner, so the digits read in corner order: key 12 gives
            // "1100", with B at nw and ne, the north side.
            const bool other = key & (8 >> i);
            corners[static_cast<std::size_t>(i)] = other ? b.b : b.a;
            digits += other ? '1' : '0';
        }
        // Here each material holds two opposite corners. With 3 variants the blend makes 12 * 3 +
        // 2 = 38 tiles.
        const bool chequered = digits == "1010" || digits == "0101";
        for (int v = 0; v < (chequered ? 1 : b.variants); ++v) {
            // The ground is worked out again for each variant, because the variant takes part in
            // where the two materials meet.
            const TerrainPainter::Ground ground = p.blend(kept, corners, v);
            TileTerrain terrain;
            terrain.corners = corners;
            add(tileset, b.a + "_" + b.b + "_" + digits + "_" + std::to_string(v), p.moving(ground),
                terrain, [&](int frame) { return p.paint(ground, &kept, v, frame); });
        }
    }
}

// road KIND width W surface C [edge C] [marking C] [ruts C] [verge] [deck C rail C]
void TerrainBook::road(const std::vector<std::string>& w) {
    RoadKind kind;
    kind.name = w.at(1);
    for (std::size_t i = 2; i < w.size(); ++i) {
        const std::string& key = w[i];
        // The one word without a value, so it is dealt with before the next word is taken as one.
        if (key == "verge") {
            kind.verge = true;
            continue;
        }
        const std::string& value = w.at(++i);
        if (key == "width")
            kind.width = std::stod(value);
        else if (key == "surface" || key == "edge" || key == "marking" || key == "ruts" ||
                 key == "deck" || key == "rail") {
            palette_.colour(value.at(0));
            // Picks the field to set. The test above has let through just these six keys, so what
            // is left at the end can only be "rail".
            char& c = key == "surface"   ? kind.surface
                      : key == "edge"    ? kind.edge
                      : key == "marking" ? kind.marking
                      : key == "ruts"    ? kind.ruts
                      : key == "deck"    ? kind.deck
                                         : kind.rail;
            c = value.at(0);
        } else {
            throw std::runtime_error("unknown road word '" + key + "'");
        }
    }
    // Nothing is drawn yet: tiles come from a later roads statement, which looks the kind up by
    // name.
    roadKinds_[kind.name] = kind;
}

// Uses find() rather than [], which would quietly add an empty blend for an unknown pair.
const Blend& TerrainBook::blendOf(const std::string& pair) const {
    auto it = blends_.find(pair);
    if (it == blends_.end())
        throw std::runtime_error("no blend '" + pair + "' drawn before this");
    return it->second;
}

// roads KIND [straight] on GROUND...: the road in every shape (or straight only) over each
// ground; roads KIND across A/B...: straight over the edge of a blend, crossing it square.
void TerrainBook::roads(Tileset& tileset, const std::vector<std::string>& w) {
    auto kindAt = roadKinds_.find(w.at(1));
    if (kindAt == roadKinds_.end())
        throw std::runtime_error("no road '" + w[1] + "'");
    const RoadKind& kind = kindAt->second;
    remember(tileset.roadKinds, kind.name, palette_.colour(kind.surface));
    std::size_t i = 2;
    // The word is optional, so the index moves on only if it is there, and the next word is then
    // "on" or "across".
    const bool straightOnly = w.at(i) == "straight";
    if (straightOnly)
        ++i;
    const std::string how = w.at(i++);
    const TerrainPainter p = painter(tileset);
    // Both forms of the statement end here. It marks the road's kind on the joined sides only, and
    // names the tile by kind, shape and ground, as in "track_ns_grass".
    const auto make = [&](const std::string& name, const Corners& corners,
                          const TerrainPainter::Ground& ground, const Blend* blend,
                          const std::string& shape, const Sides& links) {
        TileTerrain terrain;
        terrain.corners = corners;
        for (std::size_t s = 0; s < 4; ++s)
            if (links[s])
                terrain.roads[s] = kind.name;
        add(tileset, kind.name + "_" + shape + "_" + name, p.moving(ground), terrain,
            [&](int frame) {
                // The ground has to be painted first, as the road is drawn over it. Variant 0
                // matches the one the blend's ground is worked out with below.
                Image tile = p.paint(ground, blend, 0, frame);
                p.paintRoad(tile, ground, kind, links);
                return tile;
            });
    };
    for (; i < w.size(); ++i) {
        if (how == "on") {
            Corners corners;
            corners.fill(w[i]);
            const TerrainPainter::Ground ground = p.fill(w[i]);
            for (const auto& [shape, links] : roadShapes(straightOnly))
                make(w[i], corners, ground, nullptr, shape, links);
        } else if (how == "across") {
            const Blend& b = blendOf(w[i]);
            // The edge runs across the road: east-west under a road going north-south.
            for (const std::string digits : {"1100", "0011", "0110", "1001"}) {
                Corners corners;
                for (std::size_t c = 0; c < 4; ++c)
                    corners[c] = digits[c] == '1' ? b.b : b.a;
                const bool northSouth = digits == "1100" || digits == "0011";
                const std::string shape = northSouth ? "ns" : "ew";
                const Sides links =
                    northSouth ? Sides{true, false, true, false} : Sides{false, true, false, true};
                make(b.a + "_" + b.b + "_" + digits, corners, p.blend(b, corners, 0), &b, shape,
                     links);
            }
        } else {
            throw std::runtime_error("expected: roads KIND [straight] on|across ...");
        }
    }
}

// block NAME COLUMNS ROWS [ground MATERIAL]: one picture drawn over several tiles (a landing
// pad, a stadium), cut into tiles NAME_COLUMN_ROW; on a ground, that ground shows round it.
void TerrainBook::block(Tileset& tileset, const std::vector<std::string>& w, const Body& body) {
    const std::string& name = w.at(1);
    const int cols = std::stoi(w.at(2)), rows = std::stoi(w.at(3));
    // An empty string stands for no ground: nothing is painted under the picture and the tiles'
    // corners stay empty.
    const std::string ground = w.size() > 5 && w[4] == "ground" ? w[5] : "";
    const int n = tileset.tileSize;
    const TerrainPainter p = painter(tileset);
    // Decides both how many pictures are made and how many frames add() asks for, so the frame
    // number always has a picture. The count() test keeps at() from throwing on an unknown name.
    const bool moves = !ground.empty() && materials_.count(ground) && materials_.at(ground).moving;
    std::vector<Image> pictures;
    for (int k = 0; k < (moves ? tileset.frames : 1); ++k) {
        Image picture(cols * n, rows * n);
        if (!ground.empty()) {
            const TerrainPainter::Ground under = p.fill(ground);
            // Each cell gets its own variant so the ground doesn't repeat: in a block 3 columns
            // wide, column 1 of row 1 uses variant 4.
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    picture.blit(p.paint(under, nullptr, r * cols + c, k), c * n, r * n);
        }
        // The whole picture is drawn before it is cut, so shapes can cross tile borders. The
        // commands can use "frame" to change from one step to the next.
        body.draw(picture, {{"frame", k}});
        pictures.push_back(picture);
    }
    // Tiles are added row by row, so a block of 2 by 2 gives NAME_0_0, NAME_1_0, NAME_0_1,
    // NAME_1_1.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TileTerrain terrain;
            terrain.feature = true;
            if (!ground.empty())
                terrain.corners.fill(ground);
            add(tileset, name + "_" + std::to_string(c) + "_" + std::to_string(r), moves, terrain,
                [&](int frame) {
                    return cell(pictures[static_cast<std::size_t>(frame)], c, r, n);
                });
        }
}

// Paints variant 0 of the ground and then calls drawOver on the same image, once for each frame if
// the ground moves and once in all if not.
void TerrainBook::feature(Tileset& tileset, const std::string& name, const std::string& ground,
                          const std::function<void(Image&, int)>& drawOver) {
    const TerrainPainter p = painter(tileset);
    const TerrainPainter::Ground under = p.fill(ground);
    TileTerrain terrain;
    terrain.feature = true;
    terrain.corners.fill(ground);
    add(tileset, name, p.moving(under), terrain, [&](int frame) {
        Image tile = p.paint(under, nullptr, 0, frame);
        drawOver(tile, frame);
        return tile;
    });
}

} // namespace spritepaint
