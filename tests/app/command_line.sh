#!/bin/sh
# Runs the game executable the way a player or a test script would and checks how it ends.
#   command_line.sh EXE refuses ARGS...     exit 64 with a message, and no progress file written
#   command_line.sh EXE keeps CASE          a 2:3 progress file is still 2:3 after the CASE run
#   command_line.sh EXE fails CODE [broken-mission DATA] ARGS...
#                                           a later start (not a first one) ends with exit code
#                                           CODE; broken-mission plays from a copy of the assets
#                                           folder DATA whose second mission file is cut short
# Every run happens in a fresh working folder with a fresh preferences folder.
exe=$1
mode=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
run() { "$exe" --headless --config-dir "$work/config" "$@" >out.txt 2>err.txt; }

# The levels a plain start loads from the progress file.
levels() {
    run --frames 1 --dump-state state.json || return 1
    c=$(sed -n 's/.*"CAMPAIGNLEVEL": *\([0-9-]*\).*/\1/p' state.json)
    m=$(sed -n 's/.*"MISSIONLEVEL": *\([0-9-]*\).*/\1/p' state.json)
    echo "$c:$m"
}

case $mode in
refuses)
    run --frames 5 "$@"
    code=$?
    cat err.txt
    [ "$code" -eq 64 ] || { echo "exit code $code, not 64"; exit 1; }
    grep -q 'vexmoor: ' err.txt || { echo "no message"; exit 1; }
    [ ! -e tvn_savegame.txt ] || { echo "a progress file was written"; exit 1; }
    ;;
keeps)
    # A player at campaign 2, mission 3 whose preferences say so.
    run --frames 1 --mission 2:3 || { echo "could not make the progress file"; exit 1; }
    [ "$(levels)" = "2:3" ] || { echo "the progress file does not hold 2:3"; exit 1; }
    case $1 in
    frames0) run --frames 0 ;;
    sigterm)
        "$exe" --headless --config-dir "$work/config" >out.txt 2>err.txt &
        pid=$!
        sleep 0.05
        kill -TERM $pid
        wait $pid
        ;;
    corrupt-prefs) printf '{"FIRST_START": 0' >config/prefs.json && run --frames 5 ;;
    missing-prefs) rm -f config/prefs.json && run --frames 5 ;;
    prefs-folder) rm -f config/prefs.json && mkdir config/prefs.json && run --frames 5 ;;
    *) echo "unknown case $1"; exit 1 ;;
    esac
    got=$(levels)
    cat err.txt
    [ "$got" = "2:3" ] || { echo "the progress is $got after the run, not 2:3"; exit 1; }
    ;;
fails)
    want=$1
    shift
    mkdir -p config && printf '{"FIRST_START": 0}' >config/prefs.json
    if [ "$1" = broken-mission ]; then
        cp -r "$2" data && printf '{"class":' >data/Design/Missions/C1Mission01_SurviveAllWaves.json
        shift 2
        set -- --data "$work/data" "$@"
    fi
    run "$@"
    code=$?
    tail -n 5 err.txt
    [ "$code" -eq "$want" ] || { echo "exit code $code, not $want"; exit 1; }
    ;;
*) echo "unknown mode $mode"; exit 1 ;;
esac
exit 0
