#!/usr/bin/env bash
# Runs every test binary of a build folder whole, in one process, its tests in a shuffled order:
# a test that leans on state an earlier test left behind (a cache, a pool, a singleton, the random
# generator) fails here, where ctest's one process per test cannot see it. The binaries run side
# by side, as many at once as there are cores (a sanitizer build's binaries take up to 1 GB
# each); the output of one that fails is shown.
#   scripts/test-whole.sh [BUILD_DIR] [SEED]    (default build/ and a seed of the moment)
# The seed is printed; giving it again repeats every binary's order.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$here/build}"
seed="${2:-$(( $(date +%s) % 99991 + 1 ))}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The binaries ctest knows (its tests are named "<folder>:<suite>.<test>", one binary per folder).
mapfile -t folders < <(cd "$dir" && ctest -N | sed -n 's/^ *Test *#[0-9]*: *\([a-z0-9_]*\):.*/\1/p' | sort -u)
if ((${#folders[@]} == 0)); then
  echo "test-whole: ctest lists no tests in $dir (build it first)" >&2
  exit 2
fi
binaries=()
for name in "${folders[@]}"; do
  if [ ! -x "$dir/test_$name" ]; then
    echo "test-whole: $dir/test_$name is missing (build it first)" >&2
    exit 2
  fi
  binaries+=("$dir/test_$name")
done
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
echo "test-whole: ${#binaries[@]} binaries, whole and shuffled with seed $seed" \
  "(scripts/test-whole.sh $dir $seed repeats it)"

run_one() {
  local bin="$1" log="$logs/$(basename "$1").log" tmp="$logs/$(basename "$1").tmp"
  # A temporary folder of its own: the binaries beside it, and any other run on the machine,
  # use the same folder names under it.
  mkdir -p "$tmp"
  if TEST_TMPDIR="$tmp" "$bin" --gtest_shuffle --gtest_random_seed="$2" --gtest_brief=1 >"$log" 2>&1; then
    echo "test-whole: $(basename "$bin") passed"
  else
    echo "test-whole: $(basename "$bin") FAILED with seed $2:" >&2
    grep -E -B2 -A6 'Failure|FAILED|Segmentation|Abort|terminate|Sanitizer|runtime error' "$log" | tail -80 >&2 || tail -40 "$log" >&2
    return 1
  fi
}

jobs="$(nproc 2>/dev/null || echo 2)"
failed=0
running=0
for bin in "${binaries[@]}"; do
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_one "$bin" "$seed" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
if ((failed)); then
  echo "test-whole: some binary failed whole and shuffled (seed $seed)" >&2
  exit 1
fi
echo "test-whole: every binary passed whole and shuffled"
