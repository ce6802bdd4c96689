#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game: in a window when a
# display is available, else headless. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh normal
exec build/app/tuvari "$@"
