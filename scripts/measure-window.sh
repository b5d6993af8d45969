#!/usr/bin/env bash
# The window's start-up and memory figures, on a virtual display with the software renderer (what
# a plain `runblade` takes on a machine without a graphics device).
#
#   scripts/measure-window.sh title [RUNS]      seconds from the process start to the title's
#                                               first frame on screen ("WINDOW: the first frame
#                                               is on screen"), once per run (default 10)
#   scripts/measure-window.sh memory [SECONDS]  peak resident memory (VmHWM) of `--autoplay`
#                                               over that many seconds (default 120), with a
#                                               sample of the resident set every 2 s
#
# BIN=path picks another build (default build/runblade). Needs Xvfb; each run gets a fresh data
# folder and is ended by the script. Start and first frame are both read from the wall clock
# (the log's stamps are milliseconds), so a figure is good to about a millisecond.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${BIN:-$here/build/runblade}"
mode="${1:-title}"
work="$(mktemp -d)"

# Xvfb picks a free display number itself and writes it once it listens, so runs started side
# by side never take the same one.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -t 10 number <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
display=":$number"

export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
unset SDL_VIDEODRIVER

case "$mode" in
title)
    runs="${2:-10}"
    for i in $(seq 1 "$runs"); do
        data="$work/title$i"
        mkdir -p "$data"
        start=$(date +%s.%N)
        timeout 3 "$bin" --data-dir "$data" >"$data/log" 2>&1 || true
        stamp=$(sed -nE 's/^\[([0-9-]+ [0-9:.]+)\].*the first frame is on screen.*/\1/p' \
            "$data/log" | head -1)
        [ -n "$stamp" ] || { echo "run $i: no first frame (see $data/log)" >&2; continue; }
        shown=$(date -d "$stamp" +%s.%N)
        awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.3f s\n", b - a }'
    done
    ;;
memory)
    seconds="${2:-120}"
    data="$work/memory"
    mkdir -p "$data"
    "$bin" --data-dir "$data" --seed 7 --autoplay >"$data/log" 2>&1 &
    pid=$!
    elapsed=0
    while kill -0 "$pid" 2>/dev/null && [ "$elapsed" -lt "$seconds" ]; do
        sleep 2
        elapsed=$((elapsed + 2))
        awk -v t="$elapsed" '/^VmRSS/ { r = $2 } /^VmHWM/ { h = $2 }
            END { printf "%4d s  resident %5.1f MB  peak %5.1f MB\n", t, r / 1024, h / 1024 }' \
            "/proc/$pid/status"
    done
    peak=$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "peak resident memory (VmHWM) after $elapsed s: $peak MB"
    ;;
*)
    echo "usage: $0 title [RUNS] | memory [SECONDS]" >&2
    exit 2
    ;;
esac
