#!/bin/sh
# The progress-file reader's fuzz run alone; see run_fuzz.sh.
# Usage: run_savegame_fuzz.sh [seconds] (default 20)
exec "$(dirname "$0")/run_fuzz.sh" savegame "${1:-20}"
