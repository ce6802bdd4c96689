#!/usr/bin/env bash
# Builds every build type with g++ and clang, warnings as errors:
# build-matrix.sh [TYPE ...]   (default: Debug Release RelWithDebInfo MinSizeRel)
# COMPILERS="clang++" limits the compilers. Each build lives in
# build-matrix/<compiler>-<type>; the benchmarks are left out. BUILD_JOBS sets
# the parallel jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
types=("$@")
[ ${#types[@]} -eq 0 ] && types=(Debug Release RelWithDebInfo MinSizeRel)
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
read -r -a compilers <<< "${COMPILERS:-g++ clang++}"
for compiler in "${compilers[@]}"; do
  for type in "${types[@]}"; do
    dir="build-matrix/${compiler}-${type}"
    echo "== ${compiler} ${type}"
    cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE="$type" \
      -DTUVARI_WERROR=ON -DTUVARI_BENCH=OFF >/dev/null
    cmake --build "$dir" -j "${BUILD_JOBS:-$(nproc)}"
  done
done
