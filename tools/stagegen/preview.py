"""Renders a stage map into one PNG, bottom of the map at the bottom: its tile layers, and every
placed spawner, turret and object as its editor icon with its name beside it (a boss wave also
as a line at the height where the scroll stops)."""

import struct
import zlib
from pathlib import Path

import editor
import font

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


def blend(dst, d, src, s):
    alpha = src[s + 3]
    for k in range(3):
        dst[d + k] = (src[s + k] * alpha + dst[d + k] * (255 - alpha)) // 255
    dst[d + 3] = 255


def tiles(stage_map, sheet_path):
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
                    blend(dst, (tx * TILE + px) * 4, src, (sx + px) * 4)
    return rows


def shrink(rows, factor):
    """Every factor x factor block as its mean."""
    if factor == 1:
        return rows
    out = []
    for y in range(0, len(rows) - factor + 1, factor):
        line = bytearray(len(rows[0]) // factor)
        for x in range(len(line) // 4):
            for k in range(4):
                block = [rows[y + dy][(x * factor + dx) * 4 + k]
                         for dy in range(factor) for dx in range(factor)]
                line[x * 4 + k] = sum(block) // len(block)
        out.append(line)
    return out


def placed(stage_map):
    """(icon, label, x px, y px from the map's top, scroll stop y px or None) of every object."""
    height_px = stage_map["height"] * TILE
    for layer in stage_map["layers"]:
        for obj in layer.get("objects", []):
            icon = editor.icon_of(obj)
            x, y = obj.get("x", 0), obj.get("y", 0)
            if "gid" in obj:
                x, y = x + obj.get("width", 0) / 2, y - obj.get("height", 0) / 2
            properties = {p["name"]: p.get("value") for p in obj.get("properties", [])}
            stop = properties.get("_scrollStopPositionY")
            yield (icon, obj.get("name") or icon or obj.get("type", "?"), x, y,
                   None if stop is None else height_px - stop * TILE)


def render(stage_map, content, out_path, factor=1):
    """Writes the picture, every length divided by factor; icons keep a readable size."""
    rows = tiles(stage_map, content / "tiles" / "terrain.png")
    offset = stage_map["layers"][0].get("offsety", 0)
    rows = shrink(rows, factor)
    width = len(rows[0]) // 4
    icon_sheet_width, icon_sheet = read_png(content / "stages" / "editor" / "spawner-icons.png")
    icons = [name for name, *_ in editor.ICONS]
    size = editor.ICON // 2 if factor > 1 else editor.ICON
    for icon, label, x, y, stop in placed(stage_map):
        cx, cy = int(x / factor), int((y - offset) / factor)
        if stop is not None:
            line_y = int((stop - offset) / factor)
            if 0 <= line_y < len(rows):
                for px in range(0, width, 2):
                    rows[line_y][px * 4:px * 4 + 4] = bytes((255, 60, 60, 255))
        if icon in icons:
            index = icons.index(icon)
            columns = icon_sheet_width // editor.ICON
            sx, sy = index % columns * editor.ICON, index // columns * editor.ICON
            step = editor.ICON // size
            for py in range(size):
                ty = cy - size // 2 + py
                if not 0 <= ty < len(rows):
                    continue
                for px in range(size):
                    tx = cx - size // 2 + px
                    if 0 <= tx < width:
                        blend(rows[ty], tx * 4, icon_sheet[sy + py * step], (sx + px * step) * 4)
        text_x = min(cx + size // 2 + 1, width - font.width(label) - 1)
        font.draw(rows, label, max(0, text_x), cy - 2, 1, (255, 255, 255), (0, 0, 0))
    write_png(out_path, width, rows)
