#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, draws for a moment and closes it
# from a session script; fails unless the run ends cleanly with its summary.
set -euo pipefail
cd "$(dirname "$0")/.."
script="$(mktemp)"
data="$(mktemp -d)"
trap 'rm -rf "$script" "$data"' EXIT
printf '1.5 quit\n' > "$script"
out="$(xvfb-run -a -s "-screen 0 720x1280x24" build/app/tuvari --size 450x800 --seconds 20 --data-dir "$data" --script "$script")"
echo "$out" | tail -n 5
echo "$out" | grep -q '^window: scene=' || { echo "window smoke run did not finish in a window" >&2; exit 1; }
