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

# One target: its own copy of the corpus, its findings and log in its own folder.
run_one() {
  local n="$1" work findings corpus="$here/tests/fuzz/corpus/$1"
  findings="$here/build-fuzz/findings/$n"
  rm -rf "$findings"; mkdir -p "$findings"
  work="$(mktemp -d)"
  [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
  if ! "$here/build-fuzz/fuzz_$n" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$work" >"$findings/log" 2>&1; then
    rm -rf "$work"
    return 1
  fi
  if [ "${RUNBLADE_FUZZ_MERGE:-0}" = 1 ]; then
    mkdir -p "$corpus"
    "$here/build-fuzz/fuzz_$n" -merge=1 "$corpus" "$work" >>"$findings/log" 2>&1
  fi
  rm -rf "$work"
}

echo "fuzz: ${#names[@]} targets for ${seconds} s each, ${jobs} at once"
declare -A running=()  # pid -> name
failed=()
wait_one() {  # waits for any running target and notes a failure
  local pid=""
  if wait -n -p pid "${!running[@]}"; then :; else failed+=("${running[$pid]}"); fi
  unset "running[$pid]"
}
for n in "${names[@]}"; do
  while [ "${#running[@]}" -ge "$jobs" ]; do wait_one; done
  run_one "$n" & running[$!]="$n"
done
while [ "${#running[@]}" -gt 0 ]; do wait_one; done

for n in "${names[@]}"; do
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$here/build-fuzz/findings/$n/log" |
    sed "s/^/fuzz: $n /" || true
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
