#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game: scripts/play.sh --help
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" release runblade
exec "$here/build/runblade" "$@"
