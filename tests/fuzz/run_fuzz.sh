#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs them, each for a bounded time or a
# given number of inputs. Without clang++ or its libFuzzer it only says that it skipped.
#
# Usage: run_fuzz.sh TARGET [SECONDS]    TARGET: savegame, changeset, design or all
#   SECONDS bounds each target's run (default 20). VEXMOOR_FUZZ_RUNS=N runs N inputs instead:
#   VEXMOOR_FUZZ_RUNS=1000000 tests/fuzz/run_fuzz.sh all
#   VEXMOOR_FUZZ_DIR sets where binaries and the growing corpora go (default build-fuzz).
set -eu
target="${1:-all}"
seconds="${2:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${VEXMOOR_FUZZ_DIR:-$root/build-fuzz}"

case "$target" in
    savegame|changeset|design) targets="$target" ;;
    all) targets="savegame changeset design" ;;
    *) echo "usage: $0 savegame|changeset|design|all [seconds]" >&2; exit 2 ;;
esac

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, skipped ($targets)"
    exit 0
fi
mkdir -p "$out"
probe="$out/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe"
if ! clang++ -fsanitize=fuzzer "$probe" -o "$out/probe" 2>/dev/null; then
    echo "fuzz: clang++ has no libFuzzer (Debian: libclang-rt-14-dev), skipped ($targets)"
    exit 0
fi

cxx="clang++"
command -v ccache >/dev/null 2>&1 && cxx="ccache clang++"
flags="-std=c++20 -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined -I$root"

# Compiles the given sources (relative to the root) four at a time, instrumented for coverage,
# and links them into $out/$name.
build() {
    name="$1"
    shift
    objects="$out/obj/$name"
    rm -rf "$objects"
    mkdir -p "$objects"
    for src in "$@"; do echo "$src"; done |
        (cd "$root" && xargs -P 4 -I{} sh -c \
            "$cxx $flags -fsanitize=fuzzer-no-link -c {} -o \"$objects/\$(echo {} | tr / _).o\"")
    clang++ -fsanitize=fuzzer,address,undefined "$objects"/*.o -o "$out/$name"
}

# Each target needs only the reader it feeds and what that reads into; no game libraries.
sources() {
    cd "$root"
    case "$1" in
        savegame)
            echo tests/fuzz/savegame_fuzz.cpp core/Model/Savegame/SaveGameCodec.cpp \
                core/Model/Savegame/NrbfReader.cpp core/Model/Savegame/NrbfWriter.cpp \
                core/Model/Data/SaveGameData.cpp ;;
        changeset)
            echo tests/fuzz/changeset_fuzz.cpp services/Model/Network/*.cpp engine/Debug.cpp ;;
        design)
            echo tests/fuzz/design_data_fuzz.cpp core/Design/*.cpp core/Model/Data/*.cpp \
                core/Model/Basic/WaveSO.cpp core/Tool/*List.cpp engine/Debug.cpp engine/Assets.cpp ;;
    esac
}

# The crafted or shipped files each target starts from; they are only read.
seeds() {
    case "$1" in
        savegame) echo "$root/tests/data/savegame" ;;
        design) echo "$root/assets/Design" ;;
        changeset) ;;
    esac
}

for t in $targets; do
    echo "== fuzz: $t"
    # shellcheck disable=SC2046
    build "${t}_fuzz" $(sources "$t")
    mkdir -p "$out/corpus/$t"
    if [ -n "${VEXMOOR_FUZZ_RUNS:-}" ]; then
        limit="-runs=$VEXMOOR_FUZZ_RUNS"
    else
        limit="-max_total_time=$seconds"
    fi
    # New inputs go to the scratch corpus; the seed folders are only read. Design folders hold
    # subfolders, which libFuzzer reads too.
    # shellcheck disable=SC2046
    "$out/${t}_fuzz" "$limit" -max_len=8192 -timeout=5 -print_final_stats=1 \
        "$out/corpus/$t" $(seeds "$t")
done
