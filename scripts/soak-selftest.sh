#!/usr/bin/env bash
# Shows that the crash soak can fail: runs scripts/soak.sh with a shim
# preloaded into the game that crashes it, one that hangs it at start, one
# that prints a sanitizer report, one that makes every save fail with an
# error, and one that loses every save while reporting success; each run must fail for its own reason. Then a short
# plain soak must pass. scripts/soak-selftest.sh [CYCLES] (default 12 a shim).
# Uses the build in build/ (scripts/build.sh) and the C compiler (cc).
set -euo pipefail
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cycles="${1:-12}"

expect_failure() {
  local shim="$1" reason="$2"
  cc -shared -fPIC -O1 -o "$work/$shim.so" "scripts/soak-shims/$shim.c" -lpthread
  if SOAK_PRELOAD="$work/$shim.so" scripts/soak.sh "$cycles" > "$work/$shim.out" 2>&1; then
    cat "$work/$shim.out" >&2
    echo "soak-selftest: the soak passed a game with $shim preloaded" >&2
    exit 1
  fi
  if ! grep -q -- "$reason" "$work/$shim.out"; then
    cat "$work/$shim.out" >&2
    echo "soak-selftest: with $shim the soak failed, but not because $reason" >&2
    exit 1
  fi
  echo "soak-selftest: $shim${SOAK_RENAME:+ ($SOAK_RENAME)}: $(grep -m1 -E 'failed|none of' "$work/$shim.out")"
  # Each failure keeps its folder for a look; this one was expected.
  rm -rf "$(sed -n 's/.*data kept in \(.*\)\/data, .*/\1/p' "$work/$shim.out")"
}

expect_failure crash_early "died of signal 11"
expect_failure hang_at_start "none of $cycles cycles reached a save"
expect_failure sanitizer_report "the log reports: ==[0-9]*==ERROR: AddressSanitizer"
SOAK_RENAME=fail expect_failure broken_rename "the save did not change"
SOAK_RENAME=lose expect_failure broken_rename "the save did not change"
scripts/soak.sh 5
