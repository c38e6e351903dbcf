#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for a fixed count of inputs, starting from its seeds
# in fuzz/NAME/corpus (which stay as they are). Any crash, leak or undefined behaviour fails.
# FUZZ_SCALE=10 scripts/fuzz.sh runs ten times as many inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev llvm
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSKYROTOR_WERROR=ON -DSKYROTOR_FUZZ=ON -DSKYROTOR_TOOLS=OFF >/dev/null

# Inputs per target: the file-backed ones run a few hundred to a thousand a second (each store
# input is saved and synced to the disk), the others far more.
declare -A runs=([store]=10000 [content]=20000 [tiledmap]=20000
                 [png]=200000 [wav]=200000 [ogg]=100000 [inputscript]=200000 [replay]=200000)
targets=()
for name in "${!runs[@]}"; do
    targets+=("fuzz_$name")
done
cmake --build "$dir" --parallel --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in store content tiledmap png wav ogg inputscript replay; do
    mkdir -p "$work/$name"
    count=$(( ${runs[$name]} * ${FUZZ_SCALE:-1} ))
    echo "fuzz_$name: $count inputs"
    # New inputs go to the first folder, a scratch one; a crash leaves its input in $dir.
    if ! "$dir/fuzz/fuzz_$name" -runs="$count" -max_len=65536 -artifact_prefix="$dir/$name-" \
        "$work/$name" "fuzz/$name/corpus" >"$work/$name.log" 2>&1; then
        tail -n 60 "$work/$name.log"
        echo "fuzz_$name failed; the input that did it is in $dir/$name-*"
        exit 1
    fi
done
echo "fuzzing found nothing"
