#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need, and any named on the
# command line, when one is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev nlohmann-json3-dev libvorbis-dev
    libgtest-dev libgmock-dev libbenchmark-dev python3 appstream desktop-file-utils
)
# A script that needs more (the clang checks) names it: scripts/install-deps.sh clang ...
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
