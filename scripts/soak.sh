#!/usr/bin/env bash
# Crash soak: scripts/soak.sh [CYCLES]   (default 50)
#
# Runs the headless game on one data folder in a session that saves often
# (classic rounds that end in deaths, a focus change twice a second), kills it
# with SIGKILL at a random moment, and starts it again on the same folder.
# A cycle fails when:
#   - the game ended any other way than by the soak's kill or a clean end
#     (exit 0 with its summary line): a crash, an abort, a non-zero exit;
#   - its log holds an error line ("Error: ", "Exception: ") or a sanitizer report;
#   - it logged a profile push, which follows a save, yet left the save as it was;
#   - build/app/tuvari-save-check finds the save unsound with the game's own
#     readers (the store parses, the entry decodes, the mirror and the entry
#     agree, nothing was kept aside as corrupt, no run total went backwards);
#   - temporaries of killed writes pile up (each start removes them).
# The soak also fails when no cycle got as far as a save.
# Uses the build in build/ (scripts/build.sh). On a failure the data folder
# and the cycle's log are kept and named.
#
# SOAK_PRELOAD=LIB preloads LIB into the game only (not into this script or the
# check); scripts/soak-selftest.sh uses it to show that the soak can fail.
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
log="$work/log"

# 600 s of simulated play; a fast machine may finish it before the kill.
{
  echo "3.5 click PlayButton"
  for ((t = 40; t < 6000; t += 9)); do echo "$((t / 10)).$((t % 10)) tap 270 480"; done
  for ((t = 45; t < 6000; t += 5)); do echo "$((t / 10)).$((t % 10)) focus lost"; done
  for ((t = 47; t < 6000; t += 5)); do echo "$((t / 10)).$((t % 10)) focus gained"; done
  echo "600 quit"
} > "$session"

fail() {
  echo "soak: cycle $cycle of $cycles failed (kill after ${delay} ms): $1" >&2
  echo "soak: data kept in $data, log in $log" >&2
  exit 1
}

# The save file's digest, or "none" while there is none.
save_digest() {
  if [ -f "$data/prefs.json" ]; then sha256sum < "$data/prefs.json" | cut -d' ' -f1; else echo none; fi
}

# Run in the background, the game must be the process the soak kills and waits
# for, not a shell around it.
run_game() {
  if [ -n "${SOAK_PRELOAD:-}" ]; then
    LD_PRELOAD="$SOAK_PRELOAD" exec "$game" "$@"
  else
    exec "$game" "$@"
  fi
}

killed=0
ended=0
saving=0
for ((cycle = 1; cycle <= cycles; cycle++)); do
  before="$(save_digest)"
  run_game --headless --data-dir "$data" --script "$session" --seed "$cycle" > "$log" 2>&1 &
  pid=$!
  delay=$((RANDOM % 1500))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?

  # The wait tells how the game really ended, even when the kill only found
  # its remains.
  if [ "$status" -eq 137 ]; then
    killed=$((killed + 1))
  elif [ "$status" -eq 0 ] && grep -q '^headless: scene=' "$log"; then
    ended=$((ended + 1))
  elif [ "$status" -gt 128 ]; then
    fail "the game died of signal $((status - 128))"
  else
    fail "the game exited with status $status"
  fi
  if line="$(grep -m1 -E '^(Error|Exception): |(Address|Leak|Thread|Memory|UndefinedBehavior)Sanitizer|runtime error: ' "$log")"; then
    fail "the log reports: $line"
  fi
  if grep -q '^Sent metadata$' "$log"; then
    saving=$((saving + 1))
    [ "$(save_digest)" != "$before" ] || fail "the game pushed its profile after a save, but the save did not change"
  fi
  if ! result="$("$check" "$data" "$state")"; then
    echo "$result" >&2
    fail "the save check failed"
  fi
  temporaries=0
  [ ! -d "$data" ] || temporaries=$(find "$data" -maxdepth 1 -name 'prefs.json.tmp-*' | wc -l)
  if [ "$temporaries" -gt 1 ]; then
    fail "$temporaries temporaries pile up in $data"
  fi
done
# A game that hangs or dies before its first save must not pass unseen.
if [ "$cycles" -ge 5 ] && [ "$saving" -eq 0 ]; then
  echo "soak: none of $cycles cycles reached a save; data kept in $data, last log in $log" >&2
  exit 1
fi
echo "soak: $cycles cycles, $saving saved, $killed killed while running, $ended ended cleanly; last $result"
rm -rf "$work"
