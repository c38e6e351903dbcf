#!/usr/bin/env bash
# Builds with warnings as errors and runs every test; SANITIZE=1 runs them under
# AddressSanitizer and UndefinedBehaviorSanitizer instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${SANITIZE:-0}" = "1" ]; then
    dir=build-sanitize
    BUILD_TYPE=Debug scripts/build.sh "$dir" -DSKYROTOR_WERROR=ON -DSKYROTOR_SANITIZE=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    dir=build
    scripts/build.sh "$dir" -DSKYROTOR_WERROR=ON -DSKYROTOR_BENCH=ON
fi
# The tests' scratch files go to a folder of this run's own, so that two checkouts testing on one
# machine never meet in /tmp.
TEST_TMPDIR=$(mktemp -d -t skyrotor-tests.XXXXXX)
export TEST_TMPDIR
trap 'rm -rf "$TEST_TMPDIR"' EXIT
# CTEST_PARALLEL_LEVEL, when set, caps the tests run at once (all cores otherwise).
ctest --test-dir "$dir" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600
