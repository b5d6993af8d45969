#!/usr/bin/env bash
# The include check: every "#include" of a game folder points at its own folder or at a floor
# below it, as the table in CONVENTIONS.md gives them; engine/ includes only itself. Tests and
# benchmarks may include anything. Prints each forbidden include and fails when there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Floors, highest first; folders on one floor do not include each other.
declare -A floor=(
    [app]=10 [bot]=9 [scenes]=8 [lobby]=7 [rewards]=6 [stage]=5 [run]=4 [economy]=3
    [collection]=2 [text]=1 [sound]=1 [core]=0 [art]=0 [engine]=-1
)

bad=0
while IFS= read -r file; do
    from=${file%%/*}
    [[ -n ${floor[$from]+set} ]] || continue
    while IFS=: read -r line target; do
        to=${target%%/*}
        [[ $to == "$target" || $to == "$from" ]] && continue  # a file of its own folder
        [[ -n ${floor[$to]+set} ]] || continue                # not a game folder (a library)
        if [[ $from == engine || ${floor[$to]} -ge ${floor[$from]} ]]; then
            echo "check-includes: $file:$line: $from/ may not include $target"
            bad=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
        sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
done < <(git ls-files '*.h' '*.cpp')

if ((bad)); then
    echo "check-includes: forbidden includes (the table is in CONVENTIONS.md)"
    exit 1
fi
echo "check-includes: every include goes down the table"
