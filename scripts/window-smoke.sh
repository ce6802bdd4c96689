#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, waits for the home screen, feeds
# it a tap, a key, a focus change and the play button, and closes it from a
# session script; fails unless the run ends cleanly in the classic scene with
# its summary, the profile saved, and a screenshot of the window's size.
set -euo pipefail
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/script" <<'SCRIPT'
0.3 tap 225 400
0.4 key space
0.5 focus lost
0.6 focus gained
4.5 click PlayButton
6 quit
SCRIPT
out="$(xvfb-run -a -s "-screen 0 720x1280x24" build/app/tuvari --size 450x800 --seconds 20 \
  --data-dir "$work/data" --script "$work/script" --screenshot "$work/shot.png" 2>"$work/err")" || {
  cat "$work/err" >&2
  echo "window smoke run failed" >&2
  exit 1
}
echo "$out" | tail -n 3
echo "$out" | grep -q '^window: scene=Trophy ' || { cat "$work/err" >&2; echo "window smoke run did not reach the classic scene" >&2; exit 1; }
grep -q 'PlayerProfile' "$work/data/prefs.json" || { echo "window smoke run saved no profile" >&2; exit 1; }
# PNG signature, then the IHDR width and height (big-endian) at bytes 16..23.
header="$(od -An -tx1 -N24 "$work/shot.png" | tr -d ' \n')"
[ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "window screenshot is not a PNG" >&2; exit 1; }
[ "${header:32:16}" = "000001c200000320" ] || { echo "window screenshot is not 450x800" >&2; exit 1; }
