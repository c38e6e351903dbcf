#!/usr/bin/env bash
# Builds the game and starts it in a window; arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
exec build/src/app/skyrotor "$@"
