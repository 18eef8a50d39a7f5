#!/usr/bin/env python3
"""Whole-program figures: start to main menu, a whole mission headless, resident memory at peak.

  python3 bench/whole_game.py                      # build/dev/vexmoor, five starts, three missions
  python3 bench/whole_game.py --build build/test-plain --runs 7 --missions 1:2,3:5,5:11
  python3 bench/whole_game.py --build build/new --against build/old --runs 5   # side by side

Start: the program loads everything, shows the main menu's first frame headless and quits
(`--headless --frames 1`); the figure is the median wall time of the runs. Mission: the scripted
player plays the mission headless at full speed until it is decided (`--autoplay`, seed 1); the
figure is game time over wall time, in whole 1/60 s frames, so "300x" means a 1/60 s frame took
under 56 microseconds on average, start and loading included. Memory: the peak resident size of
each run (the operating system's maximum resident set).

Side by side (`--against OLD`): both builds run every figure in turn, old then new, interleaved run by
run so that a machine that slows down or speeds up does so for both; each line gives the two medians
and the ratio new/old (below 1 is faster for times, above 1 is faster for speeds).
"""

import argparse
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def run(command):
    """Wall seconds, peak resident kilobytes (None where /usr/bin/time is missing) and exit code of one run."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    timer = pathlib.Path("/usr/bin/time")
    with tempfile.NamedTemporaryFile(prefix="vexmoor-time-", suffix=".txt") as out:
        prefix = [str(timer), "-f", "%M", "-o", out.name] if timer.exists() else []
        started = time.monotonic()
        done = subprocess.run(prefix + command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=False)
        wall = time.monotonic() - started
        try:
            peak = int(pathlib.Path(out.name).read_text().split()[-1]) if prefix else None
        except (OSError, ValueError, IndexError):
            peak = None
    return wall, peak, done.returncode


def start_figure(binary, tmp):
    """Wall seconds and peak resident kilobytes of one start to the main menu."""
    wall, peak, _ = run([str(binary), "--headless", "--frames", "1", "--config-dir", os.path.join(tmp, "start")])
    return wall, peak


def mission_figure(binary, tmp, item):
    """One scripted game of a mission: (speed as game over wall time, mean frame ms, peak kB, report) or None."""
    report = os.path.join(tmp, "report.json")
    if os.path.exists(report):
        os.remove(report)
    command = [str(binary), "--headless", "--config-dir", os.path.join(tmp, item.replace(":", "-")), "--seed", "1",
               "--mission", item, "--autoplay", "--autoplay-limit", "2400", "--autoplay-report", report]
    wall, peak, code = run(command)
    try:
        r = json.loads(pathlib.Path(report).read_text())
    except (OSError, ValueError):
        print(f"mission {item}: no report from {binary} (exit {code})")
        return None
    frames = int(r.get("frames") or 0)
    game = frames / 60.0 if frames else float(r.get("gameSeconds") or 0.0)
    memory = r.get("memoryKb") or [0]
    return game / wall, float(r.get("meanFrameMs") or 0.0), peak or max(memory), r, game, wall


def single(binary, args, tmp):
    ok = True
    runs = [start_figure(binary, tmp) for _ in range(max(1, args.runs))]
    walls = [r[0] for r in runs]
    peaks = [r[1] for r in runs if r[1]]
    print(f"start to main menu: median {statistics.median(walls) * 1000:.0f} ms "
          f"(min {min(walls) * 1000:.0f}, max {max(walls) * 1000:.0f}, {len(walls)} runs), "
          f"peak resident {max(peaks or [0]) // 1024} MB")
    for item in args.missions.split(","):
        got = mission_figure(binary, tmp, item)
        if got is None:
            ok = False
            continue
        speed, frame, peak, r, game, wall = got
        print(f"mission {item} ({r.get('missionType', '?').lower()}, {r.get('outcome')}): {game:.0f} s of game in "
              f"{wall:.1f} s, {speed:.0f}x real time; mean frame {frame:.3f} ms; peak resident {peak // 1024} MB")
    return ok


def side_by_side(new, old, args, tmp):
    """Every figure for both builds, runs interleaved; medians and the ratio new/old."""
    ok = True
    count = max(1, args.runs)

    def line(name, unit, olds, news, scale=1.0):
        o, n = statistics.median(olds) * scale, statistics.median(news) * scale
        ratio = n / o if o else float("nan")
        print(f"{name}: old {o:.3f} {unit}, new {n:.3f} {unit}, new/old {ratio:.2f} ({len(news)} runs each)")

    starts = {"old": [], "new": []}
    for _ in range(count):
        for key, binary in (("old", old), ("new", new)):
            starts[key].append(start_figure(binary, tmp)[0])
    line("start to main menu", "ms", starts["old"], starts["new"], 1000.0)

    for item in args.missions.split(","):
        figures = {"old": [], "new": []}
        for _ in range(count):
            for key, binary in (("old", old), ("new", new)):
                got = mission_figure(binary, tmp, item)
                if got is None:
                    ok = False
                else:
                    figures[key].append(got)
        if not figures["old"] or not figures["new"]:
            continue
        outcomes = {k: sorted({f[3].get("outcome") for f in v}) for k, v in figures.items()}
        print(f"mission {item}: outcome old {outcomes['old']}, new {outcomes['new']}")
        line(f"mission {item} speed", "x", [f[0] for f in figures["old"]], [f[0] for f in figures["new"]])
        line(f"mission {item} mean frame", "ms", [f[1] for f in figures["old"]], [f[1] for f in figures["new"]])
        line(f"mission {item} peak resident", "MB", [f[2] for f in figures["old"]], [f[2] for f in figures["new"]],
             1 / 1024)
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build" / "dev"))
    parser.add_argument("--against", help="a second build folder (the old one) to run side by side")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--missions", default="1:2,3:5,5:10")
    args = parser.parse_args()
    binaries = [pathlib.Path(args.build) / "vexmoor"] + ([pathlib.Path(args.against) / "vexmoor"] if args.against else [])
    for binary in binaries:
        if not binary.exists():
            print(f"whole_game: no program at {binary}; build it first", file=sys.stderr)
            return 2
    with tempfile.TemporaryDirectory(prefix="vexmoor-bench-") as tmp:
        ok = side_by_side(binaries[0], binaries[1], args, tmp) if args.against else single(binaries[0], args, tmp)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
