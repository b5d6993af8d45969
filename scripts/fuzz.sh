#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each for a bounded time on a copy of its seed corpus: scripts/fuzz.sh [seconds per target] [name...]
# A crash stops the run with the failing input in build-fuzz/findings/<name>/; keep it as a
# regression case in tests/fuzz/corpus/<name>/ once it is fixed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"; shift || true
case "$seconds" in ''|*[!0-9]*) echo "fuzz: seconds must be a whole number, not '$seconds'" >&2; exit 2 ;; esac
if [ $# -gt 0 ]; then
  names=("$@")
else
  mapfile -t names < <(cd "$here/tests/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
fi
targets=(); for n in "${names[@]}"; do targets+=("fuzz_$n"); done
bash "$here/scripts/build.sh" fuzz "${targets[@]}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for n in "${names[@]}"; do
  work="$(mktemp -d)"; findings="$here/build-fuzz/findings/$n"
  rm -rf "$findings"; mkdir -p "$findings"
  cp -r "$here/tests/fuzz/corpus/$n/." "$work/"
  echo "fuzz: $n for ${seconds} s"
  (cd "$findings" && "$here/build-fuzz/fuzz_$n" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$work" 2>"$findings/log" ) ||
    { tail -40 "$findings/log"; echo "fuzz: $n failed; its input is in $findings" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$findings/log" | sed "s/^/fuzz: $n /"
  rm -rf "$work"
done
