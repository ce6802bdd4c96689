#!/usr/bin/env bash
# Crash soak: scripts/soak.sh [CYCLES]   (default 50)
#
# Runs the headless game on one data folder in a session that saves often
# (classic rounds that end in deaths, a focus change twice a second), kills it
# with SIGKILL at a random moment, and starts it again on the same folder.
# After every cycle build/app/tuvari-save-check reads the save with the game's
# own readers: the store parses, the entry decodes, the mirror and the entry
# agree, nothing was kept aside as corrupt, and no run total went backwards.
# Temporaries of a killed write must not pile up: each start removes them.
# Uses the build in build/ (scripts/build.sh). On a failure the data folder
# and the last run's log are kept and named.
set -euo pipefail
cd "$(dirname "$0")/.."
cycles="${1:-50}"
game=build/app/tuvari
check=build/app/tuvari-save-check
for tool in "$game" "$check"; do
  [ -x "$tool" ] || { echo "soak: $tool is missing; build first (scripts/build.sh)" >&2; exit 2; }
done

work="$(mktemp -d)"
data="$work/data"
state="$work/totals"
session="$work/session"

# 600 s of simulated play: the kill always comes first.
{
  echo "3.5 click PlayButton"
  for ((t = 40; t < 6000; t += 9)); do echo "$((t / 10)).$((t % 10)) tap 270 480"; done
  for ((t = 45; t < 6000; t += 5)); do echo "$((t / 10)).$((t % 10)) focus lost"; done
  for ((t = 47; t < 6000; t += 5)); do echo "$((t / 10)).$((t % 10)) focus gained"; done
  echo "600 quit"
} > "$session"

alive=0
for ((cycle = 1; cycle <= cycles; cycle++)); do
  "$game" --headless --data-dir "$data" --script "$session" --seed "$cycle" > "$work/log" 2>&1 &
  pid=$!
  delay=$((RANDOM % 1500))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then alive=$((alive + 1)); fi
  wait "$pid" 2>/dev/null || true

  if ! result="$("$check" "$data" "$state")"; then
    echo "$result"
    echo "soak: cycle $cycle of $cycles failed (killed after ${delay} ms); data kept in $data, log in $work/log" >&2
    exit 1
  fi
  temporaries=$(find "$data" -maxdepth 1 -name 'prefs.json.tmp-*' 2>/dev/null | wc -l)
  if [ "$temporaries" -gt 1 ]; then
    echo "soak: cycle $cycle: $temporaries temporaries pile up in $data" >&2
    exit 1
  fi
done
echo "soak: $cycles cycles, $alive killed while running; last $result"
rm -rf "$work"
