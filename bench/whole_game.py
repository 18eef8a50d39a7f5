#!/usr/bin/env python3
"""Whole-program figures: start to main menu, a whole mission headless, resident memory at peak.

  python3 bench/whole_game.py                      # build/dev/vexmoor, five starts, three missions
  python3 bench/whole_game.py --build build/test-plain --runs 7 --missions 1:2,3:5,5:11

Start: the program loads everything, shows the main menu's first frame headless and quits
(`--headless --frames 1`); the figure is the median wall time of the runs. Mission: the scripted
player plays the mission headless at full speed until it is decided (`--autoplay`, seed 1); the
figure is game time over wall time, in whole 1/60 s frames, so "300x" means a 1/60 s frame took
under 56 microseconds on average, start and loading included. Memory: the peak resident size of
each run (the operating system's maximum resident set).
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


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build" / "dev"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--missions", default="1:2,3:5,5:10")
    args = parser.parse_args()
    binary = pathlib.Path(args.build) / "vexmoor"
    if not binary.exists():
        print(f"whole_game: no program at {binary}; build it first", file=sys.stderr)
        return 2

    ok = True
    with tempfile.TemporaryDirectory(prefix="vexmoor-bench-") as tmp:
        start = [str(binary), "--headless", "--frames", "1", "--config-dir", os.path.join(tmp, "start")]
        runs = [run(start) for _ in range(max(1, args.runs))]
        walls = [r[0] for r in runs]
        peaks = [r[1] for r in runs if r[1]]
        print(f"start to main menu: median {statistics.median(walls) * 1000:.0f} ms "
              f"(min {min(walls) * 1000:.0f}, max {max(walls) * 1000:.0f}, {len(walls)} runs), "
              f"peak resident {max(peaks or [0]) // 1024} MB")

        for item in args.missions.split(","):
            report = os.path.join(tmp, "report.json")
            command = [str(binary), "--headless", "--config-dir", os.path.join(tmp, item.replace(":", "-")), "--seed", "1",
                       "--mission", item, "--autoplay", "--autoplay-limit", "2400", "--autoplay-report", report]
            wall, peak, code = run(command)
            try:
                r = json.loads(pathlib.Path(report).read_text())
            except (OSError, ValueError):
                print(f"mission {item}: no report (exit {code})")
                ok = False
                continue
            frames = int(r.get("frames") or 0)
            game = frames / 60.0 if frames else float(r.get("gameSeconds") or 0.0)
            memory = r.get("memoryKb") or [0]
            print(f"mission {item} ({r.get('missionType', '?').lower()}, {r.get('outcome')}): {game:.0f} s of game in "
                  f"{wall:.1f} s, {game / wall:.0f}x real time; mean frame {r.get('meanFrameMs', 0):.3f} ms; "
                  f"peak resident {(peak or max(memory)) // 1024} MB")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
