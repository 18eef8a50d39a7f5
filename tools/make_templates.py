#!/usr/bin/env python3
"""Writes the object templates under assets/Resources/ from the tables in tools/templates/.

Each table module (tools/templates/<name>.py, listed in MODULES) has templates() giving
{path below assets/: template object}. The output is deterministic, so a rerun reproduces the
committed files byte for byte. Templates written by hand (HAND_MADE) are left alone.

Usage: make_templates.py [--check]
  --check  write nothing, fail when a file would change or is missing
"""
import importlib
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

MODULES = ["structures", "units_fx", "ui"]
HAND_MADE = {"Resources/Terrain/TerrainWall.json", "Resources/MiscFX/FX_Openingcover.json"}


# A list of plain numbers, strings or booleans, as json.dumps(indent=2) spreads it over lines.
SCALAR_LIST = re.compile(r'\[\s*((?:(?:-?[0-9.eE+-]+|"[^"\n]*"|true|false|null)\s*,\s*)*'
                         r'(?:-?[0-9.eE+-]+|"[^"\n]*"|true|false|null))\s*\]')


def render(doc):
    text = json.dumps(doc, indent=2, sort_keys=False, ensure_ascii=False)
    # Vectors and colours read better on one line.
    text = SCALAR_LIST.sub(lambda m: json.dumps(json.loads(m.group(0)), ensure_ascii=False), text)
    return text + "\n"


def collect():
    files = {}
    for name in MODULES:
        try:
            module = importlib.import_module("templates." + name)
        except ModuleNotFoundError as e:
            if e.name == "templates." + name:
                continue  # a table not written yet
            raise
        for path, doc in module.templates().items():
            if not path.startswith("Resources/") or not path.endswith(".json"):
                raise SystemExit(f"{name}: {path} is not a template path")
            if path in files:
                raise SystemExit(f"{name}: {path} is written twice")
            if path in HAND_MADE:
                raise SystemExit(f"{name}: {path} is made by hand")
            files[path] = render(doc)
    return files


def main():
    check = "--check" in sys.argv
    stale = []
    for path, text in sorted(collect().items()):
        full = os.path.join(ASSETS, path)
        try:
            with open(full, encoding="utf-8") as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        if same:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        print("make_templates: out of date: " + ", ".join(stale))
        return 1
    print(f"make_templates: {len(stale)} file(s) {'stale' if check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
