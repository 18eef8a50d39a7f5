#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, builds the game and starts it.
# Arguments go on to vexmoor (for example ./run.sh --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXMOOR_TESTS=OFF -DVEXMOOR_BENCH=OFF >/dev/null
cmake --build build/release --target vexmoor
exec build/release/vexmoor "$@"
