"""The game's areas as its stage list names them: the GameManager's _stagePrefabs in
content/scenes/GameScene.json, every area and then the landing."""

import json
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"


def area_stages(content=CONTENT):
    """The stage map of each area, first area first (the landing after the last left out)."""
    path = Path(content) / "scenes" / "GameScene.json"
    for scene_object in json.loads(path.read_text())["objects"]:
        for component in scene_object.get("components", []):
            if component.get("type") == "GameManager" and "_stagePrefabs" in component:
                return component["_stagePrefabs"][:-1]
    raise SystemExit(f"{path}: no GameManager with a stage list (_stagePrefabs)")


if __name__ == "__main__":
    print("\n".join(area_stages(sys.argv[1] if len(sys.argv) > 1 else CONTENT)))
