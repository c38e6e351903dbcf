#!/usr/bin/env bash
# Checks the browser build (scripts/web-build.sh) in headless Chromium as a phone: the download's
# size, the title, the manifest, the service worker offline and across a new build, the wake
# lock, the demo, sound, touch, the back gesture, a hidden page, rotation, the store across
# reloads and a browser restart, replays the desktop build plays the same, start-up failures
# shown on the page (web/check.cjs). Everything it makes goes into build-web/ (its pictures into
# build-web/screenshots/); with --update-docs, a passing check then copies the title screen's
# over the README's docs/screenshots/web.png. Installs Debian's chromium and npm's
# playwright-core (into build-web/node_modules) when missing. Every check that breaks fails the
# run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-web"
update_docs=""
for arg in "$@"; do
    case "$arg" in
    --update-docs) update_docs=yes ;;
    *)
        echo "web check: unknown option \"$arg\" (the only one is --update-docs)" >&2
        exit 2
        ;;
    esac
done
if [ ! -f "$out/site/skyrotor.html" ]; then
    echo "web check: no $out/site/skyrotor.html; run scripts/web-build.sh first" >&2
    exit 1
fi
# Debian's chromium, and Debian's npm where no npm came with Node.js.
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if [ ! -d "$out/node_modules/playwright-core" ]; then
    cp web/package.json "$out/package.json"
    npm install --prefix "$out" --no-audit --no-fund --silent
fi

# A second build of the same game at the same address: the site made again under another label,
# so that its build, its file names and its cache are another build's.
python3 web/make_site.py --build-dir "$out" --out "$out/site-second" \
    --icon-maker "$out/host/packaging/skyrotor-make-icon" --source "$root" \
    --version "$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["version"])' \
        "$out/site/build.json")" \
    --label second-build >/dev/null
# Replays downloaded from the browser are played by the desktop build.
desktop="$root/build/src/app/skyrotor"
if [ ! -x "$desktop" ]; then
    scripts/build.sh build
fi

CHROMIUM=$(command -v chromium) node web/check.cjs "$out/site" "$out/site-second" "$out" \
    "$out/node_modules" "$desktop"
if [ -n "$update_docs" ]; then
    cp "$out/screenshots/web.png" docs/screenshots/web.png
    echo "Updated docs/screenshots/web.png"
fi
