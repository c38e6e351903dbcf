// spritepaint: draws every sprite sheet, tileset, font and animation of the game from the art
// sources. Usage: spritepaint ART_DIR CONTENT_DIR [CONTACT_SHEET.png]
#include "ArtBook.h"
#include "Outputs.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: spritepaint ART_DIR CONTENT_DIR [CONTACT_SHEET.png]\n";
        return 2;
    }
    try {
        const std::string content = argv[2];
        auto book = spritepaint::ArtBook::read(argv[1]);
        for (const auto& sheet : book.sheets)
            spritepaint::writeSheet(sheet, content);
        for (const auto& tileset : book.tilesets)
            spritepaint::writeTileset(tileset, content);
        for (const auto& font : book.fonts)
            spritepaint::writeFont(font, content);
        for (const auto& animation : book.animations)
            spritepaint::writeAnimation(animation, content);
        if (argc == 4)
            spritepaint::writeContactSheet(book, argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "spritepaint: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
