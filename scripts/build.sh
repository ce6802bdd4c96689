#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [normal|test|asan|tsan|fuzz]
#   normal  the player's build (RelWithDebInfo), warnings stay warnings
#   test    the same build with warnings as errors, for the test run
#   asan    Debug with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors
#   tsan    ThreadSanitizer, only the cross-thread tests (ctest --test-dir build-tsan)
#   fuzz    the fuzz targets: clang (FUZZ_CXX, else clang++-14, else clang++) with
#           libFuzzer, ASan and UBSan, -O1 (scripts/fuzz.sh runs them)
#   BUILD_JOBS sets the parallel jobs (default: one per core)
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-normal}"
jobs="${BUILD_JOBS:-$(nproc)}"
targets=()
case "$kind" in
  normal) dir=build; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVARI_WERROR=OFF) ;;
  test) dir=build; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVARI_WERROR=ON) ;;
  asan) dir=build-asan; extra=(-DCMAKE_BUILD_TYPE=Debug -DTUVARI_SANITIZE=ON -DTUVARI_BENCH=OFF -DTUVARI_WERROR=ON) ;;
  tsan) dir=build-tsan; targets=(--target tests_threads)
        extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVARI_TSAN=ON -DTUVARI_BENCH=OFF -DTUVARI_WERROR=ON) ;;
  fuzz) dir=build-fuzz; targets=(--target fuzz_targets)
        CXX="${FUZZ_CXX:-clang++-14}"; command -v "$CXX" >/dev/null || CXX=clang++; export CXX
        extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" -DTUVARI_FUZZ=ON
               -DTUVARI_BENCH=OFF -DTUVARI_WERROR=ON) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" "${extra[@]}"
else
  cmake -S . -B "$dir" "${extra[@]}" >/dev/null
fi
cmake --build "$dir" -j "$jobs" "${targets[@]}"
