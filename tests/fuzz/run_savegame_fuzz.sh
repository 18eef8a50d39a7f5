#!/bin/sh
# Builds the progress-file reader's fuzz target with clang and libFuzzer and runs it for a
# bounded time over the crafted files. Without clang++ it only says that it skipped.
# Usage: run_savegame_fuzz.sh [seconds] (default 20)
set -eu
seconds="${1:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "savegame fuzz: clang++ not found, skipped"
    exit 0
fi

out="${VEXMOOR_FUZZ_DIR:-$root/build-fuzz}"
mkdir -p "$out/corpus"
# The reader needs only its own sources and the record it fills; no game libraries.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" \
    "$here/savegame_fuzz.cpp" \
    "$root/core/Model/Savegame/SaveGameCodec.cpp" \
    "$root/core/Model/Savegame/NrbfReader.cpp" \
    "$root/core/Model/Savegame/NrbfWriter.cpp" \
    "$root/core/Model/Data/SaveGameData.cpp" \
    -o "$out/savegame_fuzz"

# New inputs go to the scratch corpus; the crafted files are only read.
"$out/savegame_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=5 -print_final_stats=1 \
    "$out/corpus" "$root/tests/data/savegame"
