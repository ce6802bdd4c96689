#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [normal|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-normal}"
jobs="$(nproc)"
case "$kind" in
  normal) dir=build; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir=build-asan; extra=(-DCMAKE_BUILD_TYPE=Debug -DTUVARI_SANITIZE=ON -DTUVARI_BENCH=OFF) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" "${extra[@]}"
else
  cmake -S . -B "$dir" "${extra[@]}" >/dev/null
fi
cmake --build "$dir" -j "$jobs"
