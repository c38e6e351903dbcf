/*
 * Builds an ArtBook from a folder of text files that describe sprites, tiles, animations and
 * fonts. The files' lines go into one list, and a single cursor moves through it: a statement with
 * a body takes the cursor past its end word, so the next statement starts after it. Finished
 * images are kept by name, which lets later statements refer to earlier ones, so the order of
 * files and statements matters. Errors gain the file and line on their way out.
 */
#include "ArtBook.h"

#include "Expression.h"
#include "Painter.h"
#include "TerrainBook.h"
#include "Words.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace spritepaint {
namespace {

// The place is kept as "file.txt:12", since the lines of different files end up in one list.
struct Line {
    std::string text;
    std::string where;
};

// "name_0..3" stands for name_0 name_1 name_2 name_3.
std::vector<std::string> expandRange(const std::string& word) {
    // Walks back from the dots over the digits: "walk_8..10" splits into "walk_", 8 and 10.
    // Leading zeros are lost, so "walk_08..10" also starts at walk_8, and a falling range gives no
    // names.
    auto dots = word.find("..");
    if (dots == std::string::npos)
        return {word};
    std::size_t start = dots;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(word[start - 1])))
        --start;
    std::string prefix = word.substr(0, start);
    int from = std::stoi(word.substr(start, dots - start));
    int to = std::stoi(word.substr(dots + 2));
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

std::string glyphText(const std::string& word) {
    static const std::map<std::string, std::string> named = {{"space", " "}};
    auto it = named.find(word);
    return it == named.end() ? word : it->second;
}

class Reader {
  public:
    explicit Reader(const std::string& folder) : palette_(Palette::load(folder + "/palette.txt")) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".txt" && entry.path().filename() != "palette.txt")
                files.push_back(entry.path());
        // Directory iteration has no fixed order; sorting makes tile ids and references to earlier
        // drawings come out the same on each run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file);
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                lines_.push_back({text, file.filename().string() + ":" + std::to_string(number)});
            }
        }
    }

    ArtBook read() {
        while (pos_ < lines_.size()) {
            const Line& line = lines_[pos_++];
            try {
                statement(splitWords(line.text));
            } catch (const std::exception& e) {
                // The place is that of the statement's first line. An error from inside a painted
                // body already names its own line, so the message then shows both.
                throw std::runtime_error(line.where + ": " + e.what());
            }
        }
        // Moves the book out, so a Reader can be read just once.
        return std::move(book_);
    }

  private:
    // Arguments are fetched with at(), so a missing one throws and read() reports it with the
    // line.
    void statement(const std::vector<std::string>& w) {
        if (w.empty() || w[0][0] == '#')
            return;
        if (w[0] == "sheet") {
            book_.sheets.push_back({w.at(1), {}});
        } else if (w[0] == "tileset") {
            Tileset tiles;
            tiles.name = w.at(1);
            tiles.columns = w.size() > 2 ? std::stoi(w[2]) : 16;
            book_.tilesets.push_back(tiles);
        } else if (w[0] == "sprite" || w[0] == "tile") {
            block(w);
        } else if (w[0] == "at") {
            std::size_t id = std::stoul(w.at(1));
            // Ids are positions in the list. With 5 tiles present, "at 8" adds three default ones
            // so that the next tile gets id 8; going back to a lower id is refused.
            if (tileset().tiles.size() > id)
                throw std::runtime_error("tile id " + w[1] + " is already taken");
            tileset().tiles.resize(id);
        } else if (TerrainBook::reads(w[0])) {
            TerrainBook::Body body;
            if (TerrainBook::hasBody(w[0])) {
                // The body has to be taken here even though TerrainBook handles the statement, or
                // its lines would be read as statements.
                std::vector<Line> lines = this->body("end");
                for (const Line& line : lines)
                    body.lines.push_back(line.text);
                // The lines are copied into the callback, but the Reader is held by pointer, so
                // the callback must not outlive it.
                body.draw = [this, lines](Image& canvas,
                                          const std::map<std::string, double>& vars) {
                    paint(canvas, lines, vars);
                };
            }
            terrain_.statement(w, body, tileset());
        } else if (w[0] == "anim") {
            Animation a{w.at(1), w.at(2), {}, {}};
            if (w.size() > 4 && w[3] == "speed")
                a.speedParameter = w[4];
            book_.animations.push_back(a);
        } else if (w[0] == "state") {
            state(w);
        } else if (w[0] == "font") {
            book_.fonts.push_back({w.at(1), std::stoi(w.at(2)), {}});
        } else if (w[0] == "glyph") {
            glyph(w);
        } else if (w[0] == "bigfont") {
            bigFont(w);
        } else {
            throw std::runtime_error("unknown statement '" + w[0] + "'");
        }
    }

    Tileset& tileset() {
        if (book_.tilesets.empty())
            throw std::runtime_error("tile outside a tileset");
        return book_.tilesets.back();
    }

    // Collects lines up to the one whose first word is endWord, and leaves the cursor after it.
    // The search does not stop at a file's end, so a forgotten end word can swallow lines of the
    // next file.
    std::vector<Line> body(const std::string& endWord) {
        std::vector<Line> out;
        while (pos_ < lines_.size()) {
            const Line& line = lines_[pos_++];
            auto w = splitWords(line.text);
            if (!w.empty() && w[0] == endWord)
                return out;
            out.push_back(line);
        }
        throw std::runtime_error("missing '" + endWord + "'");
    }

    void block(const std::vector<std::string>& header) {
        const bool isTile = header[0] == "tile";
        std::string var;
        // Without a "for" these bounds make the loop below run once; "for i 0 3" runs it four
        // times, with i from 0 to 3.
        int from = 0, to = 0;
        auto forAt = std::find(header.begin(), header.end(), "for");
        if (forAt != header.end()) {
            var = *(forAt + 1);
            from = std::stoi(*(forAt + 2));
            to = std::stoi(*(forAt + 3));
        }
        std::vector<std::string> head(header.begin(), forAt);
        // Read once, before the loop, because it moves the cursor; each round paints the same
        // lines with its own variables.
        std::vector<Line> lines = body("end");
        for (int i = from; i <= to; ++i) {
            std::map<std::string, double> vars;
            if (!var.empty())
                vars[var] = i;
            std::vector<std::string> h;
            for (const auto& word : head)
                h.push_back(substitute(word, vars));
            Sprite s;
            s.name = h.at(1);
            int size = isTile ? tileset().tileSize : 0;
            s.image = isTile ? Image(size, size) : Image(std::stoi(h.at(2)), std::stoi(h.at(3)));
            if (!isTile && h.size() > 6 && h[4] == "pivot") {
                s.pivotX = std::stod(h[5]);
                s.pivotY = std::stod(h[6]);
            }
            // tile NAME ground MATERIAL: a feature standing on that ground, which shows round it.
            auto ground = std::find(h.begin(), h.end(), "ground");
            // The terrain gets a callback instead of an image, and it paints the body with "frame"
            // added to the variables. The callback refers to locals of this round, so it is valid
            // only during the call.
            if (isTile && ground != h.end()) {
                terrain_.feature(tileset(), s.name, *(ground + 1), [&](Image& canvas, int frame) {
                    std::map<std::string, double> frameVars = vars;
                    frameVars["frame"] = frame;
                    paint(canvas, lines, frameVars);
                });
                continue;
            }
            // Sprites and tiles share one set of names across all sheets and tilesets.
            if (drawn_.count(s.name))
                throw std::runtime_error("'" + s.name + "' is drawn twice");
            paint(s.image, lines, vars);
            // Entered only after painting, so a drawing can't find itself among the finished
            // images, just those before it.
            drawn_[s.name] = s.image;
            if (isTile)
                tileset().tiles.push_back(s);
            else if (book_.sheets.empty())
                throw std::runtime_error("sprite outside a sheet");
            else
                book_.sheets.back().sprites.push_back(s);
        }
    }

    void paint(Image& canvas, const std::vector<Line>& lines,
               const std::map<std::string, double>& vars) {
        Painter painter(palette_, drawn_);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            try {
                auto w = splitWords(substitute(lines[i].text, vars));
                if (w.empty() || w[0][0] == '#')
                    continue;
                std::vector<std::string> rows;
                // Grid rows are taken as written, without substitution, and only up to the first
                // blank; an empty line is an empty row. The index stops on endgrid, and the outer
                // loop then steps past it.
                if (w[0] == "grid") {
                    std::size_t start = i;
                    while (++i < lines.size() &&
                           splitWords(lines[i].text) != std::vector<std::string>{"endgrid"})
                        rows.push_back(
                            splitWords(lines[i].text).empty() ? "" : splitWords(lines[i].text)[0]);
                    if (i == lines.size())
                        throw std::runtime_error("grid from " + lines[start].where +
                                                 " has no endgrid");
                }
                painter.run(canvas, w, rows);
            } catch (const std::exception& e) {
                // A message that already holds a place, such as the missing endgrid above, passes
                // unchanged.
                if (std::string(e.what()).find(".txt:") != std::string::npos)
                    throw;
                // An error in a grid command names its endgrid line, as the index has moved there
                // by then.
                throw std::runtime_error(lines[std::min(i, lines.size() - 1)].where + ": " +
                                         e.what());
            }
        }
    }

    // Adds to the first animation with this controller, which must come earlier in the files. Any
    // fifth word but "loop" means no looping, yet it can't be left out, since the frames start
    // right after it.
    void state(const std::vector<std::string>& w) {
        auto it = std::find_if(book_.animations.begin(), book_.animations.end(),
                               [&](const Animation& a) { return a.controller == w.at(1); });
        if (it == book_.animations.end())
            throw std::runtime_error("state for unknown animation '" + w[1] + "'");
        AnimationState s{w.at(2), {}, std::stod(w.at(3)), w.at(4) == "loop"};
        for (std::size_t i = 5; i < w.size(); ++i)
            for (const auto& f : expandRange(w[i])) {
                // Frames must already be drawn when the state is read, so a misspelt name fails
                // here.
                if (!drawn_.count(f))
                    throw std::runtime_error("animation frame '" + f + "' is not a sprite");
                s.frames.push_back(f);
            }
        it->states.push_back(s);
    }

    void glyph(const std::vector<std::string>& w) {
        if (book_.fonts.empty())
            throw std::runtime_error("glyph outside a font");
        Font& font = book_.fonts.back();
        std::vector<Line> rows = body("endglyph");
        int width = 0;
        for (const auto& r : rows)
            width = std::max(
                width,
                static_cast<int>(splitWords(r.text).empty() ? 0 : splitWords(r.text)[0].size()));
        // The widest row sets the width, with at least one pixel so that a blank glyph still has
        // an image. The advance comes from the header, independent of that width.
        Glyph g{glyphText(w.at(1)), Image(std::max(width, 1), font.lineHeight), std::stoi(w.at(2))};
        for (std::size_t y = 0; y < rows.size(); ++y) {
            auto words = splitWords(rows[y].text);
            if (words.empty())
                continue;
            for (std::size_t x = 0; x < words[0].size(); ++x)
                if (words[0][x] == '#')
                    g.image.set(static_cast<int>(x), static_cast<int>(y), {255, 255, 255, 255});
        }
        // Only the first font's glyphs can be looked up as drawings; the prefix keeps a glyph "A"
        // apart from a sprite named A.
        if (book_.fonts.size() == 1)
            drawn_["glyph:" + g.text] = g.image;
        font.glyphs.push_back(g);
    }

    // bigfont NAME SOURCE SCALE OUTLINE-COLOUR: the source font scaled up, with a baked outline.
    void bigFont(const std::vector<std::string>& w) {
        auto src = std::find_if(book_.fonts.begin(), book_.fonts.end(),
                                [&](const Font& f) { return f.name == w.at(2); });
        if (src == book_.fonts.end())
            throw std::runtime_error("unknown font '" + w[2] + "'");
        const int scale = std::stoi(w.at(3));
        const Rgba8 edge = palette_.colour(w.at(4)[0]);
        // The two extra pixels leave a one-pixel border for the outline: a line height of 8 at
        // scale 2 becomes 18.
        Font big{w.at(1), src->lineHeight * scale + 2, {}};
        for (const Glyph& g : src->glyphs) {
            Image img(g.image.width * scale + 2, g.image.height * scale + 2);
            for (int y = 0; y < g.image.height * scale; ++y)
                for (int x = 0; x < g.image.width * scale; ++x)
                    if (g.image.opaque(x / scale, y / scale))
                        img.set(x + 1, y + 1, {255, 255, 255, 255});
            // The outline goes into a copy while the tests read the original; otherwise edge
            // pixels would count as opaque and the outline would spread. Only the four direct
            // neighbours count, and the lookups reach one pixel outside the image.
            Image lined = img;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    if (!img.opaque(x, y) && (img.opaque(x - 1, y) || img.opaque(x + 1, y) ||
                                              img.opaque(x, y - 1) || img.opaque(x, y + 1)))
                        lined.set(x, y, edge);
            big.glyphs.push_back({g.text, lined, g.advance * scale});
        }
        // Added last, because growing the list can invalidate src, which the loop above still
        // reads.
        book_.fonts.push_back(big);
    }

    Palette palette_;
    std::vector<Line> lines_;
    std::size_t pos_ = 0;
    ArtBook book_;
    // Holds finished sprites and tiles by name, plus the first font's glyphs; it serves the
    // painter, the duplicate check and the animation frames.
    std::map<std::string, Image> drawn_;
    // Built from palette_ and drawn_, so it must stay declared after them.
    TerrainBook terrain_{palette_, drawn_};
};

} // namespace

ArtBook ArtBook::read(const std::string& folder) {
    return Reader(folder).read();
}

} // namespace spritepaint
