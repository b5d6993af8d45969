#!/usr/bin/env bash
# Configures and builds one build directory: scripts/build.sh [release|debug|asan|fuzz] [targets...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:-release}"; shift || true
case "$kind" in
  release) dir="$here/build"; args=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug)   dir="$here/build-debug"; args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  asan)    dir="$here/build-asan"; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNBLADE_SANITIZE=ON -DRUNBLADE_BENCH=OFF) ;;
  fuzz)    dir="$here/build-fuzz"; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNBLADE_SANITIZE=ON -DRUNBLADE_BENCH=OFF
             -DRUNBLADE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang) ;;
  *) echo "build: unknown kind '$kind' (release, debug, asan or fuzz)" >&2; exit 2 ;;
esac
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$here" -B "$dir" "${args[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$dir" -j "$jobs" --target "$@"
else
  cmake --build "$dir" -j "$jobs"
fi
