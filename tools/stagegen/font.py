"""A 3 x 5 pixel font for the labels of editor icons and stage pictures."""

HEIGHT = 5
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111",
    "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "K": "101110100110101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "R": "110101110101101", "S": "011100010001110",
    "T": "111010010010010", "U": "101101101101111", "V": "101101101101010",
    "W": "101101111111101", "Y": "101101010010010", "_": "000000000000111",
    "-": "000000111000000", ".": "000000000000010", " ": "000000000000000",
}


def width(text):
    return max(0, len(text) * 4 - 1)


def draw(rows, text, x, y, scale, rgb, shadow=None):
    """Draws text into RGBA rows with its top left at (x, y), a shadow one pixel down and right
    when given; unknown characters as blanks."""
    passes = ([(shadow, 1)] if shadow is not None else []) + [(rgb, 0)]
    for colour, offset in passes:
        for index, char in enumerate(text.upper()):
            glyph = GLYPHS.get(char, GLYPHS[" "])
            for gy in range(HEIGHT):
                for gx in range(3):
                    if glyph[gy * 3 + gx] != "1":
                        continue
                    for dy in range(scale):
                        for dx in range(scale):
                            px = x + (index * 4 + gx) * scale + dx + offset
                            py = y + gy * scale + dy + offset
                            if 0 <= py < len(rows) and 0 <= px * 4 < len(rows[0]):
                                rows[py][px * 4:px * 4 + 4] = bytes((*colour, 255))
