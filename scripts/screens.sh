#!/usr/bin/env bash
# Writes a headless picture of every screen at every phone shape into OUT_DIR:
#   scripts/screens.sh OUT_DIR
# The screens are the layout check's own list (tests/scenes/layout_screens.cpp),
# each reached from launch and filled once with typical and once with the
# longest texts; a file is named <screen>-<texts>-<width>x<height>.png, for
# example earn-longest-720x1600.png. The check's findings, if any, are printed
# and make the exit status non-zero; the pictures are written all the same.
# BUILD_JOBS sets the parallel jobs of the build (default: one per core).
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: scripts/screens.sh OUT_DIR" >&2
  exit 2
fi
mkdir -p "$1"
out="$(cd "$1" && pwd)"
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "${BUILD_JOBS:-$(nproc)}" --target tests_scenes >/dev/null
log="$out/layout-check.log"
status=0
TUVARI_SCREENS_DIR="$out" build/tests/tests_scenes --gtest_filter='PhoneShapes/LayoutCheck.*' --gtest_brief=1 >"$log" 2>&1 ||
  status=$?
# What the check found, one line a finding ("<screen> at <size> (<texts> texts): ...").
grep -E '^[a-z-]+ at [0-9]+x[0-9]+ ' "$log" || true
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out (the check's log: $log)"
exit "$status"
