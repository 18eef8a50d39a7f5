#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, builds with warnings as errors, and runs every
# test twice: in a plain build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for kind in plain asan; do
  dir=build/test-$kind
  extra=()
  [ "$kind" = asan ] && extra=(-DVEXMOOR_SANITIZE=ON -DVEXMOOR_BENCH=OFF)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXMOOR_WERROR=ON "${extra[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests ($kind build)"
  ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
