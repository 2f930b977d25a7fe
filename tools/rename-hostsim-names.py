#!/usr/bin/env python3
"""Rewrites host interfaces called by their id (IHost10E, IUtils1D03E) to the names the catalogue gives
them, and operations once numbered by position (SetAnchorOption1) to their names.

The names come from platform/hostsim/catalogue.tsv, so the rewrite follows the catalogue as it stands.
A second run changes nothing; a run on a tree that merged new uses of the old names rewrites just those.
Folders named "fixtures" (test inputs that keep old names on purpose), dot folders, build folders and this
script are left alone.

Usage: tools/rename-hostsim-names.py [--check] [--no-format] [repository root]
Prints each file it rewrites with its count. --check rewrites nothing and exits 1 when a file would change.
Exits 2 when an old-style name is left because the catalogue has no name for its id.
The rewritten lines of C++ files are formatted with the repository's .clang-format when clang-format is
installed (longer names push lines over the limit); --no-format leaves them as rewritten.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

CXX_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc")
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc", ".py", ".tsv", ".table", ".txt", ".md", ".cmake")
SPACE_PREFIX = {"interface": "IHost", "utility": "IUtils"}
OLD_TYPE = re.compile(r"\b(IHost|IUtils)([0-9A-F]+)\b")
NAME = re.compile(r"^I[A-Z][A-Za-z0-9_]*$")

# Operations that were numbered by their place in their group; each old stem is renamed with its
# Get, Set and Define forms and its State query (GetGridOption1State).
OPERATIONS = {
    "AnchorOption1": "AnchorPlacement",
    "AnchorOption2": "AnchorAlignment",
    "AnchorOption3": "AnchorItemPoint",
    "AnchorOption4": "AnchorTextPoint",
    "AnchorOption5": "AnchorHorizontalReference",
    "AnchorOption6": "AnchorVerticalReference",
    "AnchorOption7": "AnchorFacingPages",
    "AnchorOption8": "AnchorKeepInColumn",
    "AnchorOption9": "AnchorPositionLock",
    "AnchorOption10": "AnchorWrapOverride",
    "GridOption1": "GridUseCustom",
    "GridOption2": "GridOffsetReference",
    "GridReal1": "GridStartOffset",
    "GridReal2": "GridIncrement",
    "StoryOption1": "StoryMarginAlign",
    "StoryOption2": "StoryDirection",
    "StoryOption3": "StoryMarginSize",
    "StoryOption4": "StoryMarginIgnore",
    "WrapOption1": "WrapMode",
    "WrapOption2": "WrapForm",
    "WrapOption3": "WrapSide",
    "WrapOption4": "WrapInverted",
    "ContourFlag1": "ContourInsideEdges",
    "ContourFlag2": "ContourFrameLimit",
    "ContourOption5": "ContourAlphaIndex",
    "ContourOption6": "ContourPathIndex",
    "GradientG6G5": "GradientHilite",
    "GradientG3": "GradientLength",
    "GradientG4": "GradientAngle",
    "GradientG5": "GradientHiliteLength",
    "GradientG6": "GradientHiliteAngle",
}
OLD_OPERATION = re.compile(r"\b(Get|Set|Define)(" + "|".join(sorted(OPERATIONS, key=len, reverse=True)) +
                           r")(State)?\b")


def read_names(path):
    """(prefix, id) -> name for every interface and utility row the catalogue names."""
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if len(cells) < 4 or cells[0] not in SPACE_PREFIX or cells[2] != "-":
                continue
            if NAME.match(cells[3]) and not OLD_TYPE.fullmatch(cells[3]):
                names[(SPACE_PREFIX[cells[0]], int(cells[1], 16))] = cells[3]
    return names


def rewrite(text, names, unresolved):
    count = 0

    def type_name(m):
        nonlocal count
        name = names.get((m.group(1), int(m.group(2), 16)))
        if name is None:
            unresolved.add(m.group(0))
            return m.group(0)
        count += 1
        return name

    def operation(m):
        nonlocal count
        count += 1
        return m.group(1) + OPERATIONS[m.group(2)] + (m.group(3) or "")

    text = OLD_TYPE.sub(type_name, text)
    text = OLD_OPERATION.sub(operation, text)
    return text, count


def changed_lines(old, new):
    """1-based numbers of the lines that differ; a rewrite never adds or removes a line."""
    return [n for n, (a, b) in enumerate(zip(old.split("\n"), new.split("\n")), 1) if a != b]


def clang_format():
    for name in ("clang-format-14", "clang-format"):
        path = shutil.which(name)
        if path:
            return path
    return None


def files(root):
    me = os.path.abspath(__file__)
    for base, dirs, names in os.walk(root):
        rel = os.path.relpath(base, root)
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "fixtures" and
                         not (rel == "." and d.startswith("build")))
        for name in sorted(names):
            path = os.path.join(base, name)
            if name.endswith(SUFFIXES) and os.path.abspath(path) != me:
                yield path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="rewrite nothing; exit 1 when a file would change")
    ap.add_argument("--no-format", action="store_true", help="leave rewritten C++ lines unformatted")
    ap.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    names = read_names(os.path.join(root, "platform/hostsim/catalogue.tsv"))
    formatter = None if args.check or args.no_format else clang_format()
    changed, total = 0, 0
    unresolved = {}
    for path in files(root):
        # Bytes that are not UTF-8 go back as they came.
        with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
            text = f.read()
        left = set()
        new, count = rewrite(text, names, left)
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        for name in left:
            unresolved.setdefault(name, []).append(rel)
        if new == text:
            continue
        changed += 1
        total += count
        print(f"{rel}: {count}")
        if not args.check:
            with open(path, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
                f.write(new)
            if formatter and path.endswith(CXX_SUFFIXES):
                lines = [f"--lines={n}:{n}" for n in changed_lines(text, new)]
                subprocess.run([formatter, "-i", "--style=file"] + lines + [path], check=True)
    for name in sorted(unresolved):
        print(f"{name}: the catalogue has no name for it ({', '.join(unresolved[name])})", file=sys.stderr)
    verb = "would rewrite" if args.check else "rewrote"
    print(f"host names: {verb} {total} use(s) in {changed} file(s)")
    if unresolved:
        return 2
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
