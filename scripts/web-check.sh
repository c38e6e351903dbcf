#!/usr/bin/env bash
# Checks the browser build (scripts/web-build.sh) in headless Chromium as a phone: the download's
# size, the title, touch, the back gesture, a hidden page, rotation, the store across reloads
# and a browser restart, start-up failures shown on the page (web/check.cjs). Its pictures go
# to build-web/screenshots/; with --update-docs, a passing check then copies the title screen's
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
# A free port unless one is given, so that two checks on one machine do not meet.
port=${PORT:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}

if [ ! -f "$out/skyrotor.html" ]; then
    echo "web check: no $out/skyrotor.html; run scripts/web-build.sh first" >&2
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

python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out" >"$out/http.log" 2>&1 &
server=$!
trap 'kill "$server"' EXIT
serving=""
for _ in $(seq 100); do
    if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; then
        serving=yes
        break
    fi
    sleep 0.1
done
if [ -z "$serving" ]; then
    echo "web check: the HTTP server on port $port did not start (see $out/http.log)" >&2
    exit 1
fi

mkdir -p "$out/screenshots"
CHROMIUM=$(command -v chromium) node web/check.cjs "http://127.0.0.1:$port/skyrotor.html" \
    "$out" "$out/screenshots" "$out/node_modules"
if [ -n "$update_docs" ]; then
    cp "$out/screenshots/web.png" docs/screenshots/web.png
    echo "Updated docs/screenshots/web.png"
fi
