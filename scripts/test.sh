#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build's tests one process each (ctest), then
# each test binary whole and shuffled (no state may outlive a test), then every test binary again,
# whole and shuffled, under AddressSanitizer (leak checks on) and UndefinedBehaviorSanitizer
# (halting at the first report). RB_TEST_SEED fixes the shuffled order. Each stage prints its time.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc 2>/dev/null || echo 2)"

# The tests' temporary folders (gtest's TempDir) in a folder of this run, not shared with another
# run on the same machine.
TEST_TMPDIR="$(mktemp -d)"
export TEST_TMPDIR
trap 'rm -rf "$TEST_TMPDIR"' EXIT

began=$SECONDS
stage_done() {
  echo "test: $1 took $((SECONDS - began)) s"
  began=$SECONDS
}

bash "$here/scripts/build.sh" release
stage_done "the release build"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
bash "$here/scripts/test-whole.sh" "$here/build" ${RB_TEST_SEED:+"$RB_TEST_SEED"}
stage_done "the release tests"

# The sanitizers' tree is the fuzz targets' one (clang, both sanitizers), so that CI builds the game
# under them once; the whole binaries there cost a small part of one process per test.
bash "$here/scripts/build.sh" fuzz
stage_done "the sanitizer build"
# Leak checks everywhere; the suppressions name only outside libraries that keep what they
# allocate until the process ends. The game run by the kill loop inherits the same options.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp"
bash "$here/scripts/test-whole.sh" "$here/build-fuzz" ${RB_TEST_SEED:+"$RB_TEST_SEED"}
stage_done "the sanitizer tests"
