#!/usr/bin/env python3
"""Makes every sound effect and music loop of the game with sox and espeak-ng.

Effects are synthesised from small recipes; voice lines are spoken by espeak-ng and passed through a
radio-like filter. Output is OGG under assets/Audio, one file per effect named as the game's sound
id in lower case. sox runs in repeatable mode, so a rerun reproduces the committed files.

Usage: tools/make_audio.py [--out DIR]   (needs the Debian packages sox, libsox-fmt-all, espeak-ng)
"""
import argparse
import os
import subprocess
import sys
import tempfile

RATE = "44100"

# (folder, name, recipe) in the order of the game's sound ids.
# Recipe kinds: boom(length, pitch) explosion; shot(length, tone, noise) weapon; tone(list of
# (freq, length)) synth chime; noise(length, lowpass) texture; voice(text).
EFFECTS = [
    ("Explo", "fx_explo1", ("boom", 0.9, 1.0)),
    ("Explo", "fx_explo2", ("boom", 1.0, 0.85)),
    ("Explo", "fx_explo3", ("boom", 0.8, 1.15)),
    ("Explo", "fx_explo_big1", ("boom", 1.8, 0.7)),
    ("Explo", "fx_explo_big2", ("boom", 2.0, 0.6)),
    ("Explo", "fx_explo_big3", ("boom", 2.4, 0.5)),
    ("FX", "fx_bodysplat", ("noise", 0.25, 900)),
    ("FX", "fx_burning", ("noise", 1.5, 2500)),
    ("FX", "fx_deploy", ("tone", [(300, 0.08), (450, 0.08), (600, 0.12)])),
    ("FX", "fx_impact_cannon", ("boom", 0.35, 1.6)),
    ("FX", "fx_repair", ("tone", [(880, 0.07), (1175, 0.07), (880, 0.07), (1175, 0.1)])),
    ("FX", "fx_rift", ("noise", 1.2, 600)),
    ("Projectile", "wpn_bigcannon01", ("shot", 0.5, 70, 0.9)),
    ("Projectile", "wpn_bigcannon02", ("shot", 0.55, 60, 0.9)),
    ("Projectile", "wpn_burst01", ("shot", 0.22, 220, 0.6)),
    ("Projectile", "wpn_burst02", ("shot", 0.25, 180, 0.6)),
    ("Projectile", "wpn_cannon01", ("shot", 0.35, 110, 0.8)),
    ("Projectile", "wpn_cannon02", ("shot", 0.35, 95, 0.8)),
    ("Projectile", "wpn_cannon03", ("shot", 0.4, 85, 0.8)),
    ("Projectile", "wpn_cannon04", ("shot", 0.4, 120, 0.8)),
    ("Projectile", "wpn_flame01", ("noise", 0.6, 3500)),
    ("Projectile", "wpn_flame02", ("noise", 0.7, 3000)),
    ("Projectile", "wpn_laser01", ("laser", 0.3, 1800, 400)),
    ("Projectile", "wpn_laser02", ("laser", 0.35, 2400, 600)),
    ("Projectile", "wpn_machinegun01", ("shot", 0.08, 400, 0.5)),
    ("Projectile", "wpn_machinegun02", ("shot", 0.09, 350, 0.5)),
    ("Projectile", "wpn_machinegun03", ("shot", 0.1, 300, 0.5)),
    ("Projectile", "wpn_missile01", ("whoosh", 0.8)),
    ("Projectile", "wpn_plasma01", ("laser", 0.4, 900, 200)),
    ("Projectile", "wpn_rocket01", ("whoosh", 0.6)),
    ("Projectile", "wpn_rocket02", ("whoosh", 0.7)),
    ("Projectile", "wpn_rocket03", ("whoosh", 0.9)),
    ("Resource", "material_collect", ("tone", [(660, 0.06), (990, 0.12)])),
    ("Resource", "material_remove", ("tone", [(520, 0.08), (390, 0.14)])),
    ("Structures", "structure_bonus", ("tone", [(523, 0.08), (659, 0.08), (784, 0.08), (1047, 0.2)])),
    ("Structures", "structure_collector", ("hum", 0.8, 140)),
    ("Structures", "structure_distractionbeacon", ("tone", [(1400, 0.1), (0, 0.1), (1400, 0.1)])),
    ("Structures", "structure_headquarters", ("hum", 1.0, 90)),
    ("Structures", "structure_new01", ("tone", [(392, 0.1), (523, 0.18)])),
    ("Structures", "structure_nuclear", ("hum", 1.2, 60)),
    ("Structures", "structure_nukertower_launch", ("whoosh", 1.6)),
    ("Structures", "structure_oilstation", ("hum", 0.9, 110)),
    ("Structures", "structure_place", ("boom", 0.3, 2.0)),
    ("Structures", "structure_powerplant", ("hum", 1.0, 120)),
    ("Structures", "structure_radar", ("hum", 0.8, 200)),
    ("Structures", "structure_radar_beep", ("tone", [(1760, 0.06)])),
    ("Structures", "structure_recyclestation", ("hum", 0.9, 160)),
    ("Structures", "structure_repairdepot", ("hum", 0.8, 180)),
    ("Structures", "structure_research", ("tone", [(700, 0.07), (900, 0.07), (1100, 0.07), (900, 0.07)])),
    ("Structures", "structure_turret01", ("tone", [(250, 0.06), (330, 0.1)])),
    ("Structures", "structure_windturbine", ("noise", 1.0, 400)),
    ("Vox", "vox_base_is_under_attack", ("voice", "Base is under attack")),
    ("Vox", "vox_cluster", ("voice", "Cluster strike ready")),
    ("Vox", "vox_constructing", ("voice", "Constructing")),
    ("Vox", "vox_defense", ("voice", "Defense online")),
    ("Vox", "vox_enemies_incoming", ("voice", "Enemies incoming")),
    ("Vox", "vox_game_over", ("voice", "Game over")),
    ("Vox", "vox_insufficient_exogas", ("voice", "Insufficient exogas")),
    ("Vox", "vox_insufficient_funds", ("voice", "Insufficient funds")),
    ("Vox", "vox_insufficient_materials", ("voice", "Insufficient materials")),
    ("Vox", "vox_not_enough_resources", ("voice", "Not enough resources")),
    ("Vox", "vox_no_energy", ("voice", "No energy")),
    ("Vox", "vox_researching", ("voice", "Researching")),
    ("Vox", "vox_research_complete", ("voice", "Research complete")),
    ("Vox", "vox_structure_complete", ("voice", "Structure complete")),
    ("Vox", "vox_structure_sold", ("voice", "Structure sold")),
    ("Vox", "vox_upgrade_complete", ("voice", "Upgrade complete")),
    ("Vox", "vox_upgrading", ("voice", "Upgrading")),
    ("Vox", "vox_warning", ("voice", "Warning")),
    ("Vox", "vox_wave_survived", ("voice", "Wave survived")),
    ("Vox", "vox_wpn_mass_rdy", ("voice", "Weapon of mass destruction ready")),
]

# Music loops: (file, tempo in beats per minute, root note frequency, minor?, bars, mood).
MUSIC = [
    ("music_menu", 80, 110.0, True, 8, "calm"),
    ("music_buildup", 100, 98.0, True, 8, "tense"),
    ("music_battle1", 132, 82.4, True, 8, "battle"),
    ("music_battle2", 140, 73.4, True, 8, "battle"),
    ("music_victory", 110, 130.8, False, 4, "bright"),
    ("music_lastboss", 150, 65.4, True, 8, "battle"),
]


def sox(*args):
    subprocess.run(["sox", "-R", "-V1", *[str(a) for a in args]], check=True)


def render(kind, params, out, tmp):
    if kind == "boom":
        length, pitch = params
        sox("-n", "-r", RATE, "-c", "1", out, "synth", length, "brownnoise", "synth", length, "sine", "amod",
            40 * pitch, "lowpass", 900 * pitch, "fade", "q", 0.005, length, length * 0.9, "gain", "-n", -1)
    elif kind == "shot":
        length, tone, noise = params
        sox("-n", "-r", RATE, "-c", "1", out, "synth", length, "noise", "synth", length, "square", "mix",
            f"{tone}-{tone * 0.4}", "lowpass", tone * 12, "fade", "q", 0.002, length, length * 0.8,
            "gain", "-n", -1)
    elif kind == "laser":
        length, hi, lo = params
        sox("-n", "-r", RATE, "-c", "1", out, "synth", length, "sawtooth", f"{hi}-{lo}", "lowpass", 5000,
            "fade", "q", 0.005, length, length * 0.6, "gain", "-n", -3)
    elif kind == "whoosh":
        (length,) = params
        sox("-n", "-r", RATE, "-c", "1", out, "synth", length, "pinknoise", "bandpass", 1200, "2q",
            "fade", "t", length * 0.3, length, length * 0.5, "gain", "-n", -2)
    elif kind == "noise":
        length, lowpass = params
        sox("-n", "-r", RATE, "-c", "1", out, "synth", length, "brownnoise", "lowpass", lowpass, "tremolo", 7, 40,
            "fade", "q", 0.02, length, length * 0.4, "gain", "-n", -3)
    elif kind == "hum":
        length, freq = params
        sox("-n", "-r", RATE, "-c", "1", out, "synth", length, "sine", freq, "synth", length, "sine", "mix",
            freq * 2.01, "tremolo", 5, 30, "fade", "q", 0.05, length, length * 0.4, "gain", "-n", -4)
    elif kind == "tone":
        (notes,) = params
        parts = []
        for i, (freq, length) in enumerate(notes):
            p = os.path.join(tmp, f"note{i}.wav")
            if freq == 0:
                sox("-n", "-r", RATE, "-c", "1", p, "trim", 0, length)
            else:
                sox("-n", "-r", RATE, "-c", "1", p, "synth", length, "triangle", freq, "fade", "q", 0.005, length,
                    length * 0.5)
            parts.append(p)
        sox(*parts, out, "gain", "-n", -4)
    elif kind == "voice":
        (text,) = params
        raw = os.path.join(tmp, "voice.wav")
        subprocess.run(["espeak-ng", "-v", "en-us", "-s", "150", "-p", "35", "-w", raw, text], check=True)
        # Radio: narrow band, a little grit, a squelch click at both ends.
        sox(raw, "-r", RATE, "-c", "1", out, "highpass", 400, "lowpass", 3200, "overdrive", 8, "gain", "-n", -2,
            "pad", 0.05, 0.08)
    else:
        raise ValueError(kind)


def render_music(name, bpm, root, minor, bars, mood, out, tmp):
    beat = 60.0 / bpm
    steps = [0, 3, 7, 10] if minor else [0, 4, 7, 11]
    progression = [0, 5, 3, 7] if minor else [0, 5, 7, 4]
    pieces = []
    for bar in range(bars):
        chord_root = root * 2 ** (progression[bar % 4] / 12)
        # Pad: the chord held for the bar.
        pad = os.path.join(tmp, f"pad{bar}.wav")
        freqs = [chord_root * 2 ** (s / 12) for s in steps[:3]]
        sox("-n", "-r", RATE, "-c", "1", pad, "synth", 4 * beat, "sine", freqs[0], "sine", freqs[1], "sine",
            freqs[2], "remix", "1-3", "fade", "q", 0.1, 4 * beat, 0.3, "gain", "-n", -12 if mood != "battle" else -14)
        # Pulse: a note per beat (eighths in battle) walking the chord.
        notes = []
        per_beat = 2 if mood in ("battle", "tense") else 1
        n = 4 * per_beat
        for i in range(n):
            f = chord_root * 2 ** (steps[i % len(steps)] / 12) * (2 if mood == "bright" else 1)
            p = os.path.join(tmp, f"n{bar}_{i}.wav")
            d = beat / per_beat
            wave = "square" if mood == "battle" else "triangle"
            sox("-n", "-r", RATE, "-c", "1", p, "synth", d, wave, f * 2, "fade", "q", 0.005, d, d * 0.7, "gain", -18)
            notes.append(p)
        line = os.path.join(tmp, f"line{bar}.wav")
        sox(*notes, line)
        parts = [pad, line]
        if mood in ("battle", "tense"):
            kicks = []
            for i in range(4):
                k = os.path.join(tmp, f"k{bar}_{i}.wav")
                sox("-n", "-r", RATE, "-c", "1", k, "synth", beat, "sine", "120-40", "fade", "q", 0.002, beat, beat * 0.8,
                    "gain", -6 if mood == "battle" else -12)
                kicks.append(k)
            drum = os.path.join(tmp, f"drum{bar}.wav")
            sox(*kicks, drum)
            parts.append(drum)
        mixed = os.path.join(tmp, f"bar{bar}.wav")
        sox("-m", *parts, mixed)
        pieces.append(mixed)
    sox(*pieces, out, "reverb", 30, "gain", "-n", -3)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "assets", "Audio"))
    args = ap.parse_args()
    for tool in ("sox", "espeak-ng"):
        if subprocess.run(["which", tool], capture_output=True).returncode != 0:
            sys.exit(f"make_audio: {tool} is missing (apt-get install sox libsox-fmt-all espeak-ng)")
    with tempfile.TemporaryDirectory() as tmp:
        for folder, name, recipe in EFFECTS:
            os.makedirs(os.path.join(args.out, folder), exist_ok=True)
            wav = os.path.join(tmp, name + ".wav")
            render(recipe[0], recipe[1:], wav, tmp)
            sox(wav, "-C", 3, os.path.join(args.out, folder, name + ".ogg"))
        os.makedirs(os.path.join(args.out, "Music"), exist_ok=True)
        for name, bpm, root, minor, bars, mood in MUSIC:
            wav = os.path.join(tmp, name + ".wav")
            render_music(name, bpm, root, minor, bars, mood, wav, tmp)
            sox(wav, "-C", 3, os.path.join(args.out, "Music", name + ".ogg"))
    print(f"make_audio: {len(EFFECTS)} effects and {len(MUSIC)} music loops written to {args.out}")


if __name__ == "__main__":
    main()
