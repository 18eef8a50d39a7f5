#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, builds with warnings as errors, and runs every
# test twice: in a plain build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# A compiler cache, where the machine has one, makes rebuilds after small changes quick.
cache=()
command -v ccache >/dev/null 2>&1 && cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
for kind in plain asan; do
  dir=build/test-$kind
  extra=()
  [ "$kind" = asan ] && extra=(-DVEXMOOR_SANITIZE=ON -DVEXMOOR_BENCH=OFF)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXMOOR_WERROR=ON "${extra[@]}" "${cache[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests ($kind build)"
  ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
