#!/bin/sh
# Rebuilds every generated asset from its source: sprite sheets, animations, fonts and tiles
# (tools/spritepaint/art), sounds and music (tools/synth/sounds), and docs/sprites.png.
# Usage: tools/make-assets.sh [BUILD_DIR]   (default: build-assets in the repository)
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$repo/build-assets"}
cmake -S "$repo/tools/asset-tools" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
# The placeholder sheets in content/sprites belong to the game's templates, not to these tools.
mkdir -p "$repo/content/sprites"
find "$repo/content/sprites" -type f ! -name 'placeholder_*' -delete
rm -rf "$repo/content/animations" "$repo/content/fonts" "$repo/content/tiles" \
    "$repo/content/sounds"
"$build/spritepaint/spritepaint" "$repo/tools/spritepaint/art" "$repo/content" "$repo/docs/sprites.png"
"$build/synth/synth" "$repo/tools/synth/sounds" "$repo/content/sounds"
"$build/soundcheck/soundcheck" "$repo/content/sounds"
