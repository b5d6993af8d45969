#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build's tests one process each (ctest), then
# each test binary whole and shuffled (no state may outlive a test), then the engine tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer. RB_TEST_SEED fixes the shuffled order.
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

bash "$here/scripts/build.sh" release
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
bash "$here/scripts/test-whole.sh" "$here/build" ${RB_TEST_SEED:+"$RB_TEST_SEED"}

bash "$here/scripts/build.sh" asan test_engine
# The window tests load and unload the display driver's libraries, whose own allocations show up
# as leaks from unknown modules; they run with leak checks off, everything else with them on.
(cd "$here/build-asan" && export UBSAN_OPTIONS=print_stacktrace=1 &&
  ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs" -R '^engine:WindowFixture' &&
  ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -R '^engine:' -E 'WindowFixture')
