#!/usr/bin/env bash
# Builds the game alone, with what its install takes (scripts/test.sh builds the tests and
# tools), and starts it in a window; arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
build() {
    scripts/install-deps.sh
    BUILD_TARGETS="skyrotor skyrotor_package_files" scripts/build.sh build
}
quiet=""
for arg in "$@"; do
    case "$arg" in
    --help | -h | --version) quiet=yes ;;
    esac
done
if [ -n "$quiet" ]; then
    # Nothing but the game's own text: the build speaks only when it fails.
    log=$(mktemp)
    if ! build >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
else
    build
fi
exec build/src/app/skyrotor "$@"
