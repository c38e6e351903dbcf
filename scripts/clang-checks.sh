#!/usr/bin/env bash
# CI's clang checks: the whole suite built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer with float-cast-overflow (a float too large for its int stops the
# run), then every fuzzer for its fixed count of inputs (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev llvm
dir=build-clang-sanitize
CC=clang CXX=clang++ BUILD_TYPE=Debug scripts/build.sh "$dir" -DSKYROTOR_WERROR=ON \
    -DSKYROTOR_SANITIZE=ON
# As in scripts/test.sh: scratch files in a folder of this run's own.
TEST_TMPDIR=$(mktemp -d -t skyrotor-tests.XXXXXX)
export TEST_TMPDIR
trap 'rm -rf "$TEST_TMPDIR"' EXIT
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600
scripts/fuzz.sh
