#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each for a bounded time on a copy of its seed corpus: scripts/fuzz.sh [seconds per target] [name...]
# Targets run side by side, as many at once as there are cores (RUNBLADE_FUZZ_JOBS to choose).
# A failure's input (crash-*, timeout-*, oom-*, leak-*) and the target's log are kept in
# build-fuzz/findings/<name>/; keep the input as a regression case in tests/fuzz/corpus/<name>/
# once it is fixed. With RUNBLADE_FUZZ_MERGE=1, what a run found that covers new paths is merged
# back into the committed corpus (minimised, -merge=1).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"; shift || true
case "$seconds" in ''|*[!0-9]*) echo "fuzz: seconds must be a whole number, not '$seconds'" >&2; exit 2 ;; esac
if [ $# -gt 0 ]; then
  names=("$@")
else
  mapfile -t names < <(cd "$here/tests/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
fi
for n in "${names[@]}"; do
  [ -f "$here/tests/fuzz/fuzz_$n.cpp" ] || { echo "fuzz: no target '$n' in tests/fuzz" >&2; exit 2; }
done
jobs="${RUNBLADE_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"
case "$jobs" in ''|*[!0-9]*|0) echo "fuzz: RUNBLADE_FUZZ_JOBS must be a whole number above 0" >&2; exit 2 ;; esac
targets=(); for n in "${names[@]}"; do targets+=("fuzz_$n"); done
bash "$here/scripts/build.sh" fuzz "${targets[@]}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target: its own copy of the corpus, its findings, log and outcome in its own folder.
run_one() {
  local n="$1" work findings corpus="$here/tests/fuzz/corpus/$1" status=0
  findings="$here/build-fuzz/findings/$n"
  rm -rf "$findings"; mkdir -p "$findings"
  work="$(mktemp -d)"
  [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
  "$here/build-fuzz/fuzz_$n" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work" >"$findings/log" 2>&1 || status=1
  if [ "$status" = 0 ] && [ "${RUNBLADE_FUZZ_MERGE:-0}" = 1 ]; then
    mkdir -p "$corpus"
    "$here/build-fuzz/fuzz_$n" -merge=1 "$corpus" "$work" >>"$findings/merge.log" 2>&1 || status=1
  fi
  rm -rf "$work"
  echo "$status" >"$findings/status"
}

echo "fuzz: ${#names[@]} targets for ${seconds} s each, ${jobs} at once"
running=0
for n in "${names[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  run_one "$n" &
  running=$((running + 1))
done
wait

failed=()
for n in "${names[@]}"; do
  findings="$here/build-fuzz/findings/$n"
  # The last figures of the run (a failing run may print them twice).
  for stat in number_of_executed_units average_exec_per_sec peak_rss_mb; do
    { grep "^stat::$stat:" "$findings/log" 2>/dev/null || true; } | tail -1 | sed "s/^stat::/fuzz: $n /"
  done
  [ "$(cat "$findings/status" 2>/dev/null)" = 0 ] || failed+=("$n")
done
if [ "${#failed[@]}" -gt 0 ]; then
  for n in "${failed[@]}"; do
    echo "---- fuzz: $n failed; the end of its log:" >&2
    tail -40 "$here/build-fuzz/findings/$n/log" >&2
    echo "fuzz: $n failed; its input and log are in build-fuzz/findings/$n" >&2
  done
  exit 1
fi
echo "fuzz: every target ran ${seconds} s without a finding"
