#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace spritepaint {

// A line of an art book as the words white space parts it into.
inline std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

} // namespace spritepaint
