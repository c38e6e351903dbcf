"""Renders a stage map's tile layers into one PNG, bottom of the map at the bottom."""

import struct
import zlib
from pathlib import Path

TILE = 16


def read_png(path):
    """Pixels of an 8-bit RGBA, non-interlaced PNG as rows of bytes."""
    data = Path(path).read_bytes()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError(f"{path}: expected an 8-bit RGBA PNG without interlacing")
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, rows


def write_png(path, width, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n"
                           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def render(stage_map, sheet_path, out_path):
    sheet_width, sheet = read_png(sheet_path)
    columns = sheet_width // TILE
    width, height = stage_map["width"], stage_map["height"]
    rows = [bytearray(width * TILE * 4) for _ in range(height * TILE)]
    for layer in stage_map["layers"]:
        for index, gid in enumerate(layer.get("data", [])):
            if gid == 0:
                continue
            tile, tx, ty = gid - 1, index % width, index // width
            sx, sy = tile % columns * TILE, tile // columns * TILE
            for py in range(TILE):
                src, dst = sheet[sy + py], rows[ty * TILE + py]
                for px in range(TILE):
                    s, d = (sx + px) * 4, (tx * TILE + px) * 4
                    alpha = src[s + 3]
                    for k in range(3):
                        dst[d + k] = (src[s + k] * alpha + dst[d + k] * (255 - alpha)) // 255
                    dst[d + 3] = 255
    write_png(out_path, width * TILE, rows)
