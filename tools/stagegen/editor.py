"""What a designer needs to place waves in Tiled: the project file that declares every class that
a stage map places, with typed fields (enums as enums, defaults from the templates), and the
tileset of spawner icons (editor/spawner-icons.tsj and .png), one tile per icon, each tile of
the class and enum member it names, so that a tile dropped on a map is that spawner.

Icons are named as the game names them: the air wave's EnemyType member (its _enemyPrefabs),
GroundEnemy, BoatEnemy and the BossType member (the boss wave's _bossPrefabs); turrets and
objects by their template. The other enums' members are the game's own, read from the built
game (`skyrotor --list-enums`), so writing the project needs the game built.
"""

import json
import os
import subprocess
from pathlib import Path

import font
import preview

ICON = 32  # pixels, two world units
COLUMNS = 6

CONTENT = Path(__file__).resolve().parents[2] / "content"


def wave_list(template, behaviour, field):
    """A wave template's list of templates: the names its enum's members stand for, in order."""
    path = CONTENT / "templates" / "waves" / f"{template}.json"
    for component in json.loads(path.read_text())["components"]:
        if component.get("type") == behaviour:
            return list(component[field])
    raise SystemExit(f"{path}: no {behaviour} with {field}")


def game_enum_fields():
    """The game's enum fields and their members, as `skyrotor --list-enums` prints them: the
    game named by $SKYROTOR, else the one scripts/build.sh builds in build/."""
    game = os.environ.get("SKYROTOR") or str(CONTENT.parent / "build" / "src" / "app" / "skyrotor")
    try:
        listed = subprocess.run([game, "--list-enums"], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise SystemExit(f"{game}: cannot list the game's enums ({e}); build the game first "
                         "(scripts/build.sh build) or name it in $SKYROTOR")
    return json.loads(listed.stdout)


# The air types and the bosses are the waves' own lists; the other enums are the game's names
# for the field each stands for (tests/waves/EditorEnumsTest.cpp checks the project against
# the game's fields).
ENEMY_TYPES = wave_list("AirWave", "EnemyManager", "_enemyPrefabs")
BOSS_TYPES = wave_list("BossWave", "BossManager", "_bossPrefabs")
GAME_ENUMS = {"ShowPosition": "EnemyManager._showPosition",
              "AppearancePosition": "GroundEnemyManager._appearancePosition",
              "AppearanceType": "GroundEnemyManager._appearanceType"}
ENUM_KINDS = ["EnemyType", *GAME_ENUMS, "BossType"]


def enums():
    """Each enum of the project with its members, in the project's order."""
    fields = game_enum_fields()
    named = {kind: fields[field] for kind, field in GAME_ENUMS.items()}
    return {"EnemyType": ENEMY_TYPES, **named, "BossType": BOSS_TYPES}

# Field kinds: an enum's name, "int" or "float".
GROUND_WAVE = [("_moveSpeed", "float"), ("_enemyCount", "int"), ("_interval", "float"),
               ("_appearancePosition", "AppearancePosition"),
               ("_appearanceType", "AppearanceType"), ("_randomPositionRange", "float")]
TARGET = [("_life", "int"), ("_score", "int")]
# Template (the map object's class) -> (behaviour, fields, colour in the editor).
CLASSES = {
    "AirWave": ("EnemyManager", [("_enemyType", "EnemyType"), ("_enemyCount", "int"),
                                 ("_interval", "float"), ("_showPosition", "ShowPosition")],
                "#ff5fb4ff"),
    "GroundWave": ("GroundEnemyManager", GROUND_WAVE, "#ffb08a3c"),
    "BoatWave": ("BoatEnemyManager", GROUND_WAVE, "#ff2f6fd0"),
    "BossWave": ("BossManager", [("_bossType", "BossType"), ("_scrollStopPositionY", "float")],
                 "#ffe03c3c"),
    "GroundCannon1": ("GroundCannon1Controller", TARGET, "#ff9a9a9a"),
    "GroundCannon2": ("GroundCannon2Controller", TARGET, "#ff6a6a6a"),
    "Building1": ("DestroyObjectController", TARGET, "#ffe0a040"),
    "Building2": ("DestroyObjectController", TARGET, "#ffe0a040"),
    "FuelTank": ("DestroyObjectController", TARGET, "#ffe0a040"),
    "Hut": ("DestroyObjectController", TARGET, "#ffe0a040"),
}
FALLBACK = {"int": 1, "float": 1.0}

# Icon name -> (class, the enum field it sets or None, label, badge colour).
ICONS = ([(name, "AirWave", "_enemyType", "E" + name[5:], (95, 180, 255)) for name in ENEMY_TYPES]
         + [("GroundEnemy", "GroundWave", None, "GND", (176, 138, 60)),
            ("BoatEnemy", "BoatWave", None, "BOAT", (47, 111, 208))]
         + [(name, "BossWave", "_bossType",
             ("GB" if name.startswith("Ground") else "B") + name[-1],
             (150, 40, 40) if name.startswith("Ground") else (224, 60, 60)) for name in BOSS_TYPES]
         + [("GroundCannon1", "GroundCannon1", None, "T1", (154, 154, 154)),
            ("GroundCannon2", "GroundCannon2", None, "T2", (106, 106, 106)),
            ("Building1", "Building1", None, "BLD1", (224, 160, 64)),
            ("Building2", "Building2", None, "BLD2", (224, 160, 64)),
            ("FuelTank", "FuelTank", None, "FUEL", (224, 160, 64)),
            ("Hut", "Hut", None, "HUT", (224, 160, 64))])


def template_defaults(content, template, behaviour):
    """The behaviour's field values in the template file, when the template exists."""
    for path in sorted((content / "templates").rglob(f"{template}.json")):
        for component in json.loads(path.read_text()).get("components", []):
            if component.get("type") == behaviour:
                return component
    return {}


def member(name, kind, value, type_key="propertyType"):
    """A typed value: a class member of the project file, or with type_key "propertytype" a
    property of a tileset or map, as Tiled spells each."""
    if kind in ENUM_KINDS:
        return {"name": name, "type": "string", type_key: kind, "value": value}
    return {"name": name, "type": kind, "value": value}


def project(content):
    types, next_id = [], 1
    members_of = enums()
    for name, values in members_of.items():
        types.append({"id": next_id, "name": name, "type": "enum", "storageType": "string",
                      "values": values, "valuesAsFlags": False})
        next_id += 1
    for template, (behaviour, fields, colour) in CLASSES.items():
        defaults = template_defaults(content, template, behaviour)
        members = [member(name, kind, defaults.get(name, members_of[kind][0] if kind in members_of
                                                   else FALLBACK[kind]))
                   for name, kind in fields]
        types.append({"id": next_id, "name": template, "type": "class", "useAs": ["object", "tile"],
                      "color": colour, "drawFill": True, "members": members})
        next_id += 1
    return {"automappingRulesFile": "", "commands": [], "compatibilityVersion": 1100,
            "extensionsPath": "extensions", "folders": ["."], "properties": [],
            "propertyTypes": types}


def icon_pixels(label, colour):
    """A round badge of the colour with a dark rim and the label in white, RGBA rows."""
    rows = [bytearray(ICON * 4) for _ in range(ICON)]
    centre = (ICON - 1) / 2
    for y in range(ICON):
        for x in range(ICON):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if d <= centre + 0.5:
                rgb = (20, 20, 28) if d > centre - 1.5 else colour
                rows[y][x * 4:x * 4 + 4] = bytes((*rgb, 255))
    scale = 2 if len(label) <= 3 else 1
    width = font.width(label) * scale
    font.draw(rows, label, (ICON - width) // 2, (ICON - font.HEIGHT * scale) // 2, scale,
              (255, 255, 255))
    return rows


def tileset():
    tiles = []
    for index, (name, template, field, _, _) in enumerate(ICONS):
        tile = {"id": index, "type": template}
        if field is not None:
            kind = dict(CLASSES[template][1])[field]
            tile["properties"] = [member(field, kind, name, "propertytype")]
        tiles.append(tile)
    rows_needed = -(-len(ICONS) // COLUMNS)
    return {"type": "tileset", "version": "1.10", "tiledversion": "1.10.2",
            "name": "spawner-icons", "image": "spawner-icons.png",
            "imagewidth": COLUMNS * ICON, "imageheight": rows_needed * ICON,
            "tilewidth": ICON, "tileheight": ICON, "columns": COLUMNS,
            "tilecount": len(ICONS), "margin": 0, "spacing": 0, "tiles": tiles}


def sheet():
    rows_needed = -(-len(ICONS) // COLUMNS)
    rows = [bytearray(COLUMNS * ICON * 4) for _ in range(rows_needed * ICON)]
    for index, (_, _, _, label, colour) in enumerate(ICONS):
        icon = icon_pixels(label, colour)
        ox, oy = index % COLUMNS * ICON, index // COLUMNS * ICON
        for y in range(ICON):
            rows[oy + y][ox * 4:(ox + ICON) * 4] = icon[y]
    return COLUMNS * ICON, rows


def icon_of(stage_object):
    """The icon a placed object shows: its class's, or its enum member's for a wave."""
    template = stage_object.get("type") or stage_object.get("class", "")
    properties = {p["name"]: p.get("value") for p in stage_object.get("properties", [])}
    for name, icon_template, field, _, _ in ICONS:
        if icon_template == template and (field is None or properties.get(field) == name):
            return name
    return None


def refresh_icons(stage_map):
    """Gives every placed object of the icon tileset the icon its class and enum member name, so
    that an icon never tells of a wave that a designer has since changed."""
    first = next((t["firstgid"] for t in stage_map.get("tilesets", [])
                  if t.get("source") == "editor/spawner-icons.tsj"), None)
    names = [name for name, *_ in ICONS]
    for layer in stage_map.get("layers", []):
        for obj in layer.get("objects", []):
            icon = icon_of(obj)
            if first is not None and "gid" in obj and icon is not None:
                obj["gid"] = first + names.index(icon)


def write(stages, content):
    """Writes the project file beside the maps and the icon tileset under editor/; the fields'
    defaults come from the templates in content."""
    (stages / "skyrotor.tiled-project").write_text(json.dumps(project(content), indent=2) + "\n")
    editor = stages / "editor"
    editor.mkdir(exist_ok=True)
    (editor / "spawner-icons.tsj").write_text(json.dumps(tileset(), indent=2) + "\n")
    width, rows = sheet()
    preview.write_png(editor / "spawner-icons.png", width, rows)
