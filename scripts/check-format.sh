#!/usr/bin/env bash
# Checks that every C++ file of the project follows the checked-in .clang-format, changing
# nothing: lists the files that differ and fails when there is one. `cmake --build build --target
# format` applies the style.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
clang_format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format not found (install clang-format)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
failed=()
for f in "${files[@]}"; do
  if ! "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1; then failed+=("$f"); fi
done
if ((${#failed[@]})); then
  printf 'check-format: not formatted: %s\n' "${failed[@]}" >&2
  echo "check-format: ${#failed[@]} of ${#files[@]} files differ; run: cmake --build build --target format" >&2
  exit 1
fi
echo "check-format: all ${#files[@]} files formatted"
