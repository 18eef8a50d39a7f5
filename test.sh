#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, builds with warnings as errors, and runs every
# test twice: in a plain build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# In the plain build each test program then runs once more whole, as one process.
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
  [ "$kind" = plain ] || continue
  # ctest starts every test in a process of its own; here each test program runs once more whole,
  # all its tests in one process, from a working folder that holds nothing but a stored progress
  # file of a later mission. A test that leans on what an earlier one left behind, or reads or
  # writes the working folder, fails here.
  echo "== each test program whole, in one process ($kind build)"
  root=$PWD whole=$(mktemp -d) logs=$(mktemp -d)
  decoy="$root/tests/data/savegame/valid_campaign2_mission4.bin"
  cp "$decoy" "$whole/tvn_savegame.txt"
  pids=() names=()
  for t in "$root/$dir"/tests/test_*; do
    case "$t" in *.cmake) continue ;; esac
    [ -f "$t" ] && [ -x "$t" ] || continue
    name=$(basename "$t")
    log="$logs/$name.log"
    if [ "$name" = test_window ]; then
      command -v xvfb-run >/dev/null 2>&1 || continue
      (cd "$whole" && SDL_VIDEODRIVER=x11 VEXMOOR_DATA="$root/assets" \
        xvfb-run -a -s "-screen 0 1280x720x24" "$t" >"$log" 2>&1) &
    else
      (cd "$whole" && VEXMOOR_DATA="$root/assets" "$t" >"$log" 2>&1) &
    fi
    pids+=($!) names+=("$name")
  done
  failed=0
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      echo "${names[$i]}: passed whole"
    else
      echo "${names[$i]}: FAILED when run whole"; tail -n 40 "$logs/${names[$i]}.log"; failed=1
    fi
  done
  leftover=$(find "$whole" -mindepth 1 ! -path "$whole/tvn_savegame.txt" | head -n 5)
  [ -z "$leftover" ] || { echo "test programs left files in the working folder:"; echo "$leftover"; failed=1; }
  cmp -s "$decoy" "$whole/tvn_savegame.txt" || { echo "test programs changed the working folder's progress file"; failed=1; }
  rm -rf "$whole" "$logs"
  [ "$failed" = 0 ]
done
