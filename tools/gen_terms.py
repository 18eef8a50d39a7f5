#!/usr/bin/env python3
"""Writes ui/Localization/TermTable.h from the keys of assets/Localization/terms.csv.

Per category one group, named by the category with "/" turned into "_" and upper-cased; per
term two members: the upper-cased name, a function giving the text in the current language, and
the same name followed by _TERM, the key as a constant. Only the keys go into the header, so
editing a translation needs no new header. The output is deterministic.

Usage: gen_terms.py [--check] [--csv PATH] [--out PATH]
  --check  write nothing, fail when the header would change or is missing
"""
import argparse
import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEFAULT_CSV = os.path.join(ROOT, "assets", "Localization", "terms.csv")
DEFAULT_OUT = os.path.join(ROOT, "ui", "Localization", "TermTable.h")

KEY_RE = re.compile(r"^/?[a-z0-9_]+(/[a-z0-9_]+)+$")
IDENT_RE = re.compile(r"^[A-Z_][A-Z0-9_]*$")
# Members of the table itself, and macros of the standard headers that an upper-cased name
# could run into.
RESERVED = {"KEYS", "HASKEY", "INFINITY", "NAN", "NULL", "EOF", "EXIT_SUCCESS", "EXIT_FAILURE",
            "DOMAIN", "OVERFLOW", "UNDERFLOW", "BUFSIZ", "CHAR_BIT", "INT_MAX", "INT_MIN"}


class TermError(Exception):
    pass


def read_keys(path):
    try:
        with open(path, newline="", encoding="utf-8-sig") as f:
            rows = list(csv.reader(f, strict=True))
    except (OSError, csv.Error, UnicodeDecodeError) as e:
        raise TermError(f"cannot read {path}: {e}")
    if not rows or not rows[0] or rows[0][0] != "Key":
        raise TermError(f"{path}: the first line should be Key,<language>...")
    keys, seen = [], set()
    for number, fields in enumerate(rows[1:], start=2):
        if not fields:
            continue
        key = fields[0]
        if not KEY_RE.match(key):
            raise TermError(f"{path}: record {number}: malformed key {key!r}")
        if key in seen:
            raise TermError(f"{path}: record {number}: duplicate key {key}")
        seen.add(key)
        keys.append(key)
    if not keys:
        raise TermError(f"{path}: no terms")
    return keys


def group_name(category):
    return category.replace("/", "_").upper()


def build_groups(keys):
    """[(group, [(member, key)])] in the order the categories first appear."""
    groups = {}
    categories = {}
    for key in keys:
        category, name = key.rsplit("/", 1)
        group = group_name(category)
        if group in categories and categories[group] != category:
            raise TermError(f"categories {categories[group]} and {category} both become {group}")
        if group in RESERVED:
            raise TermError(f"category {category} becomes the reserved name {group}")
        categories[group] = category
        member = name.upper()
        if not IDENT_RE.match(member):
            raise TermError(f"term {key}: {member} is not a name C++ accepts")
        groups.setdefault(group, []).append((member, key))
    for group, members in groups.items():
        names = {}
        for member, key in members:
            for accessor in (member, member + "_TERM"):
                if accessor in names:
                    raise TermError(f"{key} and {names[accessor]} both give {group}::{accessor}")
                if accessor in RESERVED:
                    raise TermError(f"{key} gives the reserved name {accessor}")
                names[accessor] = key
    return list(groups.items())


def render(keys, csv_name):
    groups = build_groups(keys)
    out = [
        "#pragma once",
        f"// Written by tools/gen_terms.py from {csv_name}; edit the table and run the script again.",
        "#include <array>",
        "#include <string>",
        "#include <string_view>",
        "",
        '#include "engine/LocalizationManager.h"',
        "",
        "// Every term of the game. Per category a group; per term its text in the current language,",
        "// looked up anew on each call with no parameters filled in, and its key as the _TERM constant",
        "// for localize components and popups.",
        "struct TermTable {",
        "private:",
        "    static std::string Text(const char* key) { return engine::LocalizationManager::GetTerm(key); }",
        "",
        "public:",
    ]
    for group, members in groups:
        out.append(f"    struct {group} {{")
        for member, key in members:
            out.append(f"        static std::string {member}() {{ return Text({member}_TERM); }}")
            out.append(f'        static constexpr const char* {member}_TERM = "{key}";')
        out.append("    };")
    out.append("")
    out.append(f"    // All {len(keys)} keys in table order.")
    out.append(f"    static constexpr std::array<std::string_view, {len(keys)}> KEYS{{{{")
    for key in keys:
        out.append(f'        "{key}",')
    out.append("    }};")
    out.append("")
    out.append("    static constexpr bool HasKey(std::string_view key) {")
    out.append("        for (std::string_view k : KEYS)")
    out.append("            if (k == key) return true;")
    out.append("        return false;")
    out.append("    }")
    out.append("};")
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--csv", default=DEFAULT_CSV)
    ap.add_argument("--out", default=DEFAULT_OUT)
    args = ap.parse_args()
    try:
        keys = read_keys(args.csv)
        csv_name = os.path.relpath(args.csv, ROOT) if args.csv == DEFAULT_CSV else os.path.basename(args.csv)
        text = render(keys, csv_name.replace(os.sep, "/"))
    except TermError as e:
        print(f"gen_terms: {e}", file=sys.stderr)
        return 1
    try:
        with open(args.out, encoding="utf-8", newline="") as f:
            current = f.read()
    except OSError:
        current = None
    if args.check:
        if current != text:
            state = "is missing" if current is None else "differs from what the term list gives"
            print(f"gen_terms: {os.path.relpath(args.out, ROOT)} {state}; run tools/gen_terms.py", file=sys.stderr)
            return 1
        print(f"{len(keys)} terms; header up to date")
        return 0
    if current != text:
        os.makedirs(os.path.dirname(args.out), exist_ok=True)
        with open(args.out, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"{len(keys)} terms; header {'written' if current != text else 'unchanged'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
