#!/usr/bin/env python3
"""Makes the browser version's site from what Emscripten built: the page, the game's files
under names that carry the build, the web app manifest with icons painted from the sprites,
and the service worker that keeps this build's files for playing offline.

    make_site.py --build-dir DIR --out SITE --icon-maker PROGRAM --source ROOT --version V
                 [--label TEXT]

The build is named by a digest of everything the site serves, so a page of one build only
ever asks for files of its own, and a new build's worker replaces the old files whole.
--label goes into the digest: a site made again with another label is another build.
"""
import argparse
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

GAME_FILES = ["skyrotor.js", "skyrotor.wasm", "skyrotor.data"]
# (file, size, purpose): an icon for launchers that round or mask it gets the sky to its edges.
ICONS = [("icon-192.png", 192, "any"), ("icon-512.png", 512, "any"),
         ("icon-maskable-512.png", 512, "maskable")]


def fail(message):
    print("make_site.py: " + message, file=sys.stderr)
    sys.exit(1)


def colour_of(content: Path):
    """The title's background, the screens' camera colour, as #rrggbb."""
    camera_file = content / "templates/screens/ScreenCamera.json"
    try:
        camera = json.loads(camera_file.read_text())
        rgba = next(c["background"] for c in camera["components"] if c["type"] == "Camera")
        return "#" + "".join("%02x" % round(float(v) * 255) for v in rgba[:3])
    except (OSError, ValueError, KeyError, StopIteration, TypeError, IndexError) as error:
        fail("%s: no camera background colour (%s)" % (camera_file, error))


def fill(template: Path, values):
    text = template.read_text()
    for key, value in values.items():
        marker = "@" + key + "@"
        if marker not in text:
            fail("%s: no %s to fill in" % (template, marker))
        text = text.replace(marker, value)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--icon-maker", type=Path, required=True)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--label", default="")
    args = parser.parse_args()
    web = args.source / "web"
    content = args.source / "content"

    work = args.out.with_name(args.out.name + ".tmp")
    shutil.rmtree(work, ignore_errors=True)
    (work / "icons").mkdir(parents=True)
    for name, size, purpose in ICONS:
        made = subprocess.run([str(args.icon_maker), str(content / "sprites"),
                               str(work / "icons" / name), str(size)] +
                              (["maskable"] if purpose == "maskable" else []))
        if made.returncode != 0:
            fail("the icon maker failed on " + name)

    colour = colour_of(content)
    manifest = {
        "name": "Skyrotor",
        "short_name": "Skyrotor",
        "description": "Fly a small helicopter up through eight areas of sky, sea and land.",
        "id": "./skyrotor.html",
        "start_url": "./skyrotor.html",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "theme_color": colour,
        "background_color": colour,
        "icons": [{"src": "icons/" + n, "sizes": "%dx%d" % (s, s), "type": "image/png",
                   "purpose": p} for n, s, p in ICONS],
    }
    (work / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n")

    digest = hashlib.sha256(args.version.encode() + b"\0" + args.label.encode())
    for path in [args.build_dir / f for f in GAME_FILES] + [
            web / "shell.html", web / "page.js", web / "sw.js", work / "manifest.webmanifest"] + [
            work / "icons" / n for n, _, _ in ICONS]:
        try:
            data = path.read_bytes()
        except OSError as error:
            fail("%s: %s" % (path, error.strerror))
        digest.update(path.name.encode() + b"\0" + data)
    build = args.version + "-" + digest.hexdigest()[:12]

    served = {}
    for name in GAME_FILES:
        stem, suffix = name.split(".", 1)
        served[name] = "%s-%s.%s" % (stem, build, suffix)
        shutil.copyfile(args.build_dir / name, work / served[name])

    (work / "skyrotor.html").write_text(fill(web / "shell.html", {
        "BUILD": build, "THEME_COLOUR": colour, "PAGE": (web / "page.js").read_text().rstrip(),
        "SCRIPT": served["skyrotor.js"],
        "WASM": served["skyrotor.wasm"], "DATA": served["skyrotor.data"]}))
    cached = ["skyrotor.html", "manifest.webmanifest"] + [served[n] for n in GAME_FILES] + [
        "icons/" + n for n, _, _ in ICONS]
    (work / "sw.js").write_text(fill(web / "sw.js", {
        "BUILD": json.dumps(build), "FILES": json.dumps(cached)}))
    (work / "build.json").write_text(json.dumps({"build": build, "version": args.version, "files": cached}) + "\n")

    # The old site goes only once the new one is whole.
    shutil.rmtree(args.out, ignore_errors=True)
    work.rename(args.out)
    print("Made the site of build %s in %s" % (build, args.out))


if __name__ == "__main__":
    main()
