#!/usr/bin/env bash
# Builds the browser version into build-web/site/ (the page, the game's .js/.wasm/.data named by
# their build, the web app manifest and its icons, the service worker). SDL2, SDL2_image and
# SDL2_mixer are compiled for Emscripten from Debian's own source packages, so nothing comes
# from anywhere but Debian's repositories.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-web"
deps="$out/deps"
prefix="$out/prefix"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

scripts/install-deps.sh
packages=(emscripten dpkg-dev)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# apt-get source needs a deb-src entry; add one for the repositories the machine already uses.
if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding deb-src entries for Debian's repositories"
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    $sudo apt-get update -qq
fi

# Emscripten's JavaScript optimizer needs Debian's node-acorn; a Node.js from elsewhere does
# not look in Debian's module folder by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$deps" "$prefix"
source_dir() { find "$deps" -maxdepth 1 -type d -name "$1-2.*" | sort | tail -n 1; }
for package in libsdl2 libsdl2-image libsdl2-mixer; do
    if [ -z "$(source_dir "$package")" ]; then
        (cd "$deps" && apt-get source -qq "$package")
    fi
done

# Each library: configure once, build, install into the prefix; a stamp holding the options it
# was built with skips it next time, and a change of options builds it again.
build_library() {
    local name=$1 src=$2
    shift 2
    local stamp="$prefix/.$name.done"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$src $*" ]; then
        return
    fi
    rm -rf "$deps/build-$name"
    echo "Building $name for the browser from $src"
    emcmake cmake -S "$src" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$deps/build-$name" -j "$jobs"
    cmake --install "$deps/build-$name"
    echo "$src $*" >"$stamp"
}

build_library SDL2 "$(source_dir libsdl2)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
# PNG through the bundled stb_image, WAV through the mixer's own reader and Ogg Vorbis through
# the stb_vorbis it carries: no further libraries.
build_library SDL2_image "$(source_dir libsdl2-image)" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build_library SDL2_mixer "$(source_dir libsdl2-mixer)" \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVPACK=OFF

# The site's icons are painted from the sprites by the desktop build's icon maker, as the
# desktop icon is; only that program is built for this machine.
host="$out/host"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYROTOR_TOOLS=OFF >/dev/null
cmake --build "$host" -j "$jobs" --target skyrotor-make-icon

emcmake cmake -S "$root" -B "$out" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DSKYROTOR_WEB=ON -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DSKYROTOR_ICON_MAKER="$host/packaging/skyrotor-make-icon"
cmake --build "$out" -j "$jobs"
echo "Built the site in $out/site (open skyrotor.html there)"
