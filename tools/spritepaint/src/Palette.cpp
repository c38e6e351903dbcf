/*
 * Loads the palette from a text file with one colour per line and answers lookups both ways, from
 * character to colour and back. Entries sit in a table indexed by character code, so a later line
 * for the same character replaces the earlier one.
 */
#include "Palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace spritepaint {

Palette Palette::load(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open palette");
    Palette palette;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string key, hex, light, dark;
        if (!(words >> key) || key[0] == '#')
            continue;
        words >> hex >> light >> dark;
        const std::string where = path + ":" + std::to_string(lineNumber);
        if (key.size() != 1 || hex.size() < 7 || hex[0] != '#')
            throw std::runtime_error(where + ": expected 'c #rrggbb[aa] [light] [dark]'");
        unsigned long value = std::stoul(hex.substr(1), nullptr, 16);
        // Six digits mean fully opaque: #102030 becomes 0x102030FF.
        if (hex.size() == 7)
            value = (value << 8) | 0xFF;
        Entry& e = palette.entries_[index(key[0])];
        e.defined = true;
        e.colour = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                    static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
        // A missing neighbour points back to the colour itself, so lightening or darkening leaves
        // it unchanged.
        e.light = light.empty() ? key[0] : light[0];
        e.dark = dark.empty() ? key[0] : dark[0];
    }
    return palette;
}

Rgba8 Palette::colour(char c) const {
    // Handled before the table, so '.' is clear whatever the file says.
    if (c == '.')
        return {};
    if (!has(c))
        throw std::runtime_error(std::string("colour '") + c + "' is not in the palette");
    return entries_[index(c)].colour;
}

char Palette::find(Rgba8 colour) const {
    // If two characters share a colour, the lower character code wins.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].defined && entries_[i].colour == colour)
            return static_cast<char>(i);
    return 0;
}

} // namespace spritepaint
