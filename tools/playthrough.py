#!/usr/bin/env python3
"""Plays every campaign mission twice with the scripted player and writes the table.

Each mission (the tutorial and the campaign missions, in campaign order) is played headless once
by the defending player (it should be won within the mission's time or wave rules) and once
undefended (it should be lost: every mission type is lost when the headquarters falls). The
table of outcomes, game time and real time goes to docs/PLAYTHROUGH.md.

  python3 tools/playthrough.py                 # the whole table (docs/PLAYTHROUGH.md)
  python3 tools/playthrough.py --quick         # the tutorial and the first mission of each campaign
  python3 tools/playthrough.py --skirmish 1800 --out docs/SKIRMISH.md  # 30 game minutes of skirmish

Options: --build DIR (the build folder holding the vexmoor program, default build/dev), --jobs N
(parallel runs, default 4), --limit S (game seconds before a run counts as a timeout), --out FILE
(write the table there; the full run writes docs/PLAYTHROUGH.md unless told otherwise), --strict
(fail unless every defended run is won and every undefended run lost), --only C:M[,C:M...] (campaign
and place in its list; the tutorial is 1:1), --seed N (the random seed of every run, default 1, so
that a table can be played again to the same outcomes).
"""

import argparse
import concurrent.futures
import datetime
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
DESIGN = ROOT / "assets" / "Design"


def load_design(folder, name):
    """The design asset of that id name (the file stem in upper case), or None."""
    for path in (DESIGN / folder).glob("*.json"):
        if path.stem.upper() == name:
            return json.loads(path.read_text())
    return None


def missions():
    """(campaign, mission level, asset name, mission data) for every entry of the five campaign lists."""
    out = []
    for campaign in range(1, 6):
        data = json.loads((DESIGN / "Campaigns" / f"Campaign{campaign:02d}.json").read_text())
        for level, name in enumerate(data["missions"], start=1):
            out.append((campaign, level, name, load_design("Missions", name) or {}))
    return out


def label(campaign, level, name):
    if "TUTORIAL" in name:
        return "Tutorial"
    # Campaign 1 opens with the tutorial, so its missions are one place further down the list.
    number = level - 1 if campaign == 1 else level
    return f"C{campaign}M{number:02d}"


def goal_text(data):
    kind = data.get("missionType", "?")
    if kind == "SURVIVE_TIME":
        return f"survive {data.get('timeToSurvive', 0)} s"
    if kind == "GAIN_RESOURCE_AMOUNT":
        return f"gain {data.get('resourceAmount', 0)} {str(data.get('resouceToGain', '')).lower()}"
    if kind == "GAIN_ENERGY_AMOUNT":
        return f"energy {data.get('energyAmount', 0)}"
    if kind == "BUILD_CERTAIN_BUILDING":
        focus = data.get("turretInFocus") if data.get("turretInFocus", "NONE") != "NONE" else data.get("buildingInFocus")
        return f"build {str(focus).lower()}"
    if kind in ("PROTECT_BUILDING", "CONQUER_BUILDING", "SAVE_THE_WRECK"):
        return str(data.get("buildingInFocus", "")).lower()
    if kind == "DESTROY_ALL_PORTALS":
        return f"{data.get('numPortals', 0)} portals"
    return ""


def run(binary, args, limit, timeout, seed):
    """Runs one headless game with the scripted player; its report, plus the real seconds it took."""
    with tempfile.TemporaryDirectory(prefix="vexmoor-play-") as tmp:
        report = os.path.join(tmp, "report.json")
        command = [str(binary), "--headless", "--config-dir", tmp, "--autoplay-report", report,
                   "--autoplay-limit", str(limit), "--seed", str(seed)] + args
        started = time.monotonic()
        try:
            done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=timeout,
                                  env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
            code = done.returncode
        except subprocess.TimeoutExpired:
            code = "timeout"
        wall = time.monotonic() - started
        try:
            result = json.loads(pathlib.Path(report).read_text())
        except (OSError, ValueError):
            result = {"outcome": "no report", "exit": code}
        result["wallSeconds"] = wall
        result["exit"] = code
        return result


def commit():
    try:
        return subprocess.run(["git", "-C", str(ROOT), "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                              timeout=10).stdout.strip() or "?"
    except (OSError, subprocess.SubprocessError):
        return "?"


def clock(seconds):
    seconds = int(round(seconds or 0))
    return f"{seconds // 60}:{seconds % 60:02d}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build" / "dev"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--limit", type=float, default=2400.0)
    parser.add_argument("--out")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--strict", action="store_true")
    parser.add_argument("--only")
    parser.add_argument("--skirmish", type=float, metavar="SECONDS")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    binary = pathlib.Path(args.build) / "vexmoor"
    if not binary.exists():
        print(f"playthrough: no program at {binary}; build it first", file=sys.stderr)
        return 2

    if args.skirmish:
        result = run(binary, ["--skirmish", "--autoplay"], args.skirmish, args.skirmish * 2 + 600, args.seed)
        print(json.dumps(result, indent=1))
        memory = result.get("memoryKb") or [0]
        summary = (f"skirmish: {result.get('outcome')} after {clock(result.get('gameSeconds'))} game time "
              f"({result.get('wallSeconds', 0):.0f} s real), wave level {result.get('highestWaveLevel')}, "
              f"{result.get('wavesSurvived')} waves survived, {result.get('placed')} buildings placed; "
              f"frame mean {result.get('meanFrameMs', 0):.2f} ms, 99 % under {result.get('p99FrameMs', 0):.1f} ms, "
              f"max {result.get('maxFrameMs', 0):.1f} ms, {100 * result.get('framesOverBudget', 0):.2f} % over 16.7 ms; "
              f"memory {memory[0] // 1024} MB at start, {max(memory) // 1024} MB at most, {memory[-1] // 1024} MB at the end")
        print(summary)
        # Wave by wave: what each level of the skirmish sent (the strength should grow).
        waves = result.get("waves") or []
        wave_lines = ["| Wave level | Groups | Enemies | Hit points together |", "|---|---|---|---|"]
        wave_lines += [f"| {w['level']} | {w['launches']} | {w['enemies']} | {w['hitpoints']} |" for w in waves]
        if args.out:
            pathlib.Path(args.out).write_text(
                "# Endless skirmish\n\n"
                f"The scripted player in a skirmish for {int(args.skirmish)} s of game time, headless, at commit {commit()} "
                f"on {datetime.date.today().isoformat()} (`python3 tools/playthrough.py --skirmish {int(args.skirmish)} "
                "--out docs/SKIRMISH.md`). Frame times are real milliseconds per game frame of 1/60 s; memory is the "
                "resident size, sampled once a game minute.\n\n" + summary + "\n\n"
                "Memory by game minute (MB): " + ", ".join(str(m // 1024) for m in memory) + "\n\n"
                "What each wave level sent (a level's groups come one after another; the last level was still "
                "under way when the time ran out):\n\n" + "\n".join(wave_lines) + "\n")
            print(f"playthrough: figures written to {args.out}")
        return 0

    table = missions()
    if args.quick:
        wanted = {(1, 1)} | {(c, 1 if c > 1 else 2) for c in range(1, 6)}
        table = [m for m in table if (m[0], m[1]) in wanted]
    if args.only:
        wanted = {tuple(int(x) for x in item.split(":")) for item in args.only.split(",")}
        table = [m for m in table if (m[0], m[1]) in wanted]

    jobs = []
    for campaign, level, name, data in table:
        # A timed mission gets its own time and a margin; the others the common limit.
        limit = max(args.limit, float(data.get("timeToSurvive", 0)) + 300.0)
        for mode in ("defend", "undefended"):
            flag = "--autoplay" if mode == "defend" else "--autoplay-undefended"
            jobs.append(((campaign, level, name, mode), ["--mission", f"{campaign}:{level}", flag], limit))

    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(run, binary, a, limit, limit / 10 + 600, args.seed): key for key, a, limit in jobs}
        for future in concurrent.futures.as_completed(futures):
            key = futures[future]
            results[key] = future.result()
            r = results[key]
            print(f"{label(key[0], key[1], key[2])} {key[3]}: {r.get('outcome')} in {clock(r.get('gameSeconds'))} game time, "
                  f"{r.get('wallSeconds', 0):.1f} s real", flush=True)

    rows = []
    failures = 0
    datas = {(c, l): d for c, l, _, d in table}
    for key, _, _ in jobs:
        campaign, level, name, mode = key
        data = datas[(campaign, level)]
        r = results[key]
        expected = "won" if mode == "defend" else "lost"
        ok = r.get("outcome") == expected
        failures += 0 if ok else 1
        rows.append((label(campaign, level, name), data.get("missionType", "?").lower(), goal_text(data), mode,
                     r.get("outcome"), "yes" if ok else "no", clock(r.get("gameSeconds")), f"{r.get('wallSeconds', 0):.1f} s",
                     str(r.get("wavesSurvived", "")), str(r.get("placed", ""))))

    lines = [
        "# Play-through",
        "",
        "Every mission played headless by the scripted player (`--autoplay`), once defended (it should be won",
        "within its time or wave rules) and once undefended (`--autoplay-undefended`: nothing is built and every",
        "wave is asked for at once; it should be lost, since every mission type is lost when the headquarters",
        "falls). Written by `python3 tools/playthrough.py`; a run that reaches the game-time limit",
        f"({int(args.limit)} s, or the mission's own time plus 300 s) is a timeout.",
        "",
        f"Run on {datetime.date.today().isoformat()} at commit {commit()} with seed {args.seed}: {len(rows) - failures} of {len(rows)} runs as expected.",
        "",
        "| Mission | Type | Goal | Player | Outcome | As expected | Game time | Real time | Waves survived | Placed |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    # What the runs add up to, in plain numbers, so the table reads at a glance.
    def names(mode, outcomes):
        return [row[0] for row in rows if row[3] == mode and row[4] in outcomes]
    lines += ["", "## Summary", ""]
    for mode, expected in (("defend", "won"), ("undefended", "lost")):
        counts = {}
        for row in rows:
            if row[3] == mode:
                counts[row[4]] = counts.get(row[4], 0) + 1
        lines.append(f"- {mode}: " + ", ".join(f"{n} {o}" for o, n in sorted(counts.items())) + f" (expected: {expected}).")
    not_won = names("defend", ("lost", "timeout", "no report", "running"))
    if not_won:
        lines.append("- Defended runs not won: " + ", ".join(not_won) + ".")
    survived = names("undefended", ("won", "timeout"))
    if survived:
        lines.append("- Undefended runs in which the headquarters never fell: " + ", ".join(survived) + ".")
    text = "\n".join(lines) + "\n"
    out = args.out or (None if (args.quick or args.only) else str(ROOT / "docs" / "PLAYTHROUGH.md"))
    if out:
        pathlib.Path(out).write_text(text)
        print(f"playthrough: table written to {out}")
    else:
        print(text)

    # Every run must come to an end the game reports, and the defending player must have built.
    broken = [k for k, r in results.items() if r.get("outcome") not in ("won", "lost", "timeout")]
    # (A game decided within two minutes leaves no time to build, and says nothing about the player.)
    idle = [k for k, r in results.items()
            if k[3] == "defend" and (r.get("gameSeconds") or 0) > 120 and (r.get("placed") or 0) < 3]
    for k in broken:
        print(f"playthrough: {label(k[0], k[1], k[2])} {k[3]} ended without an outcome: {results[k]}", file=sys.stderr)
    for k in idle:
        print(f"playthrough: the scripted player placed too little in {label(k[0], k[1], k[2])}", file=sys.stderr)
    if broken or idle:
        return 1
    if args.strict and failures:
        print(f"playthrough: {failures} runs did not end as expected", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
