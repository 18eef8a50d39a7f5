#!/usr/bin/env python3
"""Checks the term table: counts per category, broken rows, duplicate keys and parameter marks.

Usage: check_terms.py [--csv PATH] [--params PATH] [--expect N] [--quiet]

Exits with 1 when a row is broken, a key repeats or is malformed, a text's marks skip a number,
the marks disagree with the parameter sidecar (the numbers the code fills per key), or a help
page names a term the table lacks, or a text names a control the game does not have.
"""
import argparse
import collections
import csv
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEFAULT_CSV = os.path.join(ROOT, "assets", "Localization", "terms.csv")
DEFAULT_PARAMS = os.path.join(HERE, "term_params.json")
DEFAULT_PAGES = os.path.join(HERE, "help_pages.json")

# Segments of lower-case letters, digits and "_"; a few categories start with "/".
KEY_RE = re.compile(r"^/?[a-z0-9_]+(/[a-z0-9_]+)+$")
MARK_RE = re.compile(r"\{\[([^\]]*)\]\}")
HINT_RE = re.compile(r"^hints/basic(\d+)$")
# Controls the game does not have: the map zooms only by a two-finger pinch on phones, so no
# text (help book, tutorial, hints) may promise a wheel zoom to desktop players.
MISSING_CONTROLS = re.compile(r"(mouse|scroll)[ -]?wheel", re.IGNORECASE)


def category(key):
    return key.rsplit("/", 1)[0]


def read_rows(path):
    """Yields (line, fields) per record; line is where the record starts."""
    with open(path, newline="", encoding="utf-8-sig") as f:
        reader = csv.reader(f, strict=True)
        start = 1
        for fields in reader:
            yield start, fields
            start = reader.line_num + 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--csv", default=DEFAULT_CSV)
    ap.add_argument("--params", default=DEFAULT_PARAMS)
    ap.add_argument("--pages", default=DEFAULT_PAGES, help="help page to term map")
    ap.add_argument("--expect", type=int, default=None, help="expected number of terms")
    ap.add_argument("--quiet", action="store_true", help="print only problems and the totals")
    args = ap.parse_args()

    problems = []
    try:
        rows = list(read_rows(args.csv))
    except (OSError, csv.Error, UnicodeDecodeError) as e:
        print(f"cannot read {args.csv}: {e}")
        return 1
    if not rows:
        print(f"{args.csv}: empty file")
        return 1

    header_line, header = rows[0]
    if len(header) < 2 or header[0] != "Key":
        problems.append(f"line {header_line}: header should be Key,<language>...; got {header}")
    columns = len(header)

    texts = collections.OrderedDict()
    per_category = collections.OrderedDict()
    for line, fields in rows[1:]:
        if len(fields) != columns:
            problems.append(f"line {line}: {len(fields)} columns, header has {columns}: {fields[:1]}")
            continue
        key = fields[0]
        if not KEY_RE.match(key):
            problems.append(f"line {line}: malformed key {key!r}")
        if key in texts:
            problems.append(f"line {line}: duplicate key {key}")
            continue
        texts[key] = fields[1:]
        per_category[category(key)] = per_category.get(category(key), 0) + 1

    # Rows of one category belong together, so a stray row shows up as a second block.
    seen, last = set(), None
    for key in texts:
        c = category(key)
        if c != last and c in seen:
            problems.append(f"category {c} is split; {key} stands apart from the rest")
        seen.add(c)
        last = c

    marks = {}
    for key, cells in texts.items():
        for lang, text in zip(header[1:], cells):
            names = MARK_RE.findall(text)
            if not names:
                continue
            bad = [n for n in names if not n.isdigit()]
            if bad:
                problems.append(f"{key} ({lang}): non-numeric parameter marks {bad}")
                continue
            used = sorted({int(n) for n in names})
            if used != list(range(len(used))):
                problems.append(f"{key} ({lang}): marks {used} skip a number")
            count = used[-1] + 1
            if lang == header[1]:
                marks[key] = count
            elif marks.get(key, 0) != count:
                problems.append(f"{key} ({lang}): {count} parameters, {header[1]} has {marks.get(key, 0)}")

    if os.path.exists(args.params):
        with open(args.params, encoding="utf-8") as f:
            expected = json.load(f)
        for key, count in expected.items():
            if key not in texts:
                problems.append(f"sidecar names {key}, which the table lacks")
            elif marks.get(key, 0) != count:
                problems.append(f"{key}: text has {marks.get(key, 0)} parameters, the code fills {count}")
        for key in marks:
            if key not in expected:
                problems.append(f"{key}: text has parameter marks, but the code fills none")
    else:
        print(f"note: no parameter sidecar at {args.params}")

    # Help pages are authored against keys; a renamed term would leave a page blank.
    if os.path.exists(args.pages):
        with open(args.pages, encoding="utf-8") as f:
            pages = json.load(f)
        for page, fields in pages.items():
            for role, key in fields.items():
                if key not in texts:
                    problems.append(f"help page {page}: {role} term {key} is not in the table")

    for key, cells in texts.items():
        for lang, text in zip(header[1:], cells):
            if MISSING_CONTROLS.search(text):
                problems.append(f"{key} ({lang}): names a control the game lacks: {text!r}")

    # Hint terms are picked by number, so the numbers must run 1..n without a gap.
    hints = sorted(int(m.group(1)) for k in texts for m in [HINT_RE.match(k)] if m)
    if hints and hints != list(range(1, len(hints) + 1)):
        problems.append(f"hint numbers are not 1..{len(hints)}: {hints}")

    empty = [k for k, cells in texts.items() if not cells[0]]

    if not args.quiet:
        print(f"{'category':44} terms")
        for c, n in per_category.items():
            print(f"{c:44} {n}")
        print()
        print("parameter marks:")
        for key, n in marks.items():
            print(f"  {key}: {n} ({', '.join('{[%d]}' % i for i in range(n))})")
        if empty:
            print(f"empty texts: {', '.join(empty)}")
        print()
    print(f"{len(texts)} terms in {len(per_category)} categories, {len(marks)} with parameters, "
          f"{len(hints)} loading hints")
    if args.expect is not None and len(texts) != args.expect:
        problems.append(f"expected {args.expect} terms, found {len(texts)}")

    for p in problems:
        print("PROBLEM:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
