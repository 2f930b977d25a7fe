#!/usr/bin/env python3
"""Refuses a host id or an (interface, slot) that the headless host's catalogue lacks.

Looks at the code of platform/hostsim, ix/ and host/: the generated id constants
(hostid::kInterface_10E), the generated interface names (IPlugInDirectory, ILayoutViewRoutines), ids handed to
QueryInterface, CreateObject, CreateCommand, QueryUtils and the like, and the ids and operations
that comments and texts name ("interface 0x10E operation 5", "utility 0x1D03E op 4", "0x1012 slot 14").

Usage: tools/check-hostsim-ids.py [repository root]; exit status 1 lists each id or slot it lacks.
"""

import os
import re
import sys

FOLDERS = ["platform/hostsim", "ix", "host"]
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc")
PREFIX_SPACE = {"Interface": "interface", "Class": "class", "Impl": "implementation", "Command": "command",
                "Utility": "utility", "Signal": "signal", "ChangeClass": "changeclass", "Protocol": "protocol",
                "Widget": "widget", "Action": "action", "Service": "service", "Tool": "tool",
                "Handler": "handler"}
CONSTANT = re.compile(r"\bhostid::k(" + "|".join(PREFIX_SPACE) + r")_([0-9A-F]+)\b")
TYPE_NAME = re.compile(r"\b(IHost|IUtils)([0-9A-F]+)\b(?:::|\s*\*?\s*>?\s*[\w\s]*->\s*)?(?:(Slot|Unused)(\d+))?")
CALLS = [
    (re.compile(r"\b(?:QueryInterface|Instantiate|QueryHostInterface|InstantiateHostInterface)\s*\([^;]*?(0x[0-9A-Fa-f]+)"),
     "interface"),
    (re.compile(r"\bCreateObject\s*\(\s*(?:[^,;()]+,\s*)?(0x[0-9A-Fa-f]+)"), "class"),
    (re.compile(r"\bCreateCommand\s*\(\s*(0x[0-9A-Fa-f]+)"), "command"),
    (re.compile(r"\bQueryUtils\s*\(\s*(0x[0-9A-Fa-f]+)"), "utility"),
]
WORDS = {"interface": "interface", "interfaces": "interface", "class": "class", "command": "command",
         "implementation": "implementation", "utility": "utility", "signal": "signal", "protocol": "protocol",
         "widget": "widget", "change class": "changeclass"}
PROSE = re.compile(r"\b(interfaces?|change class|class|command|implementation|utility|signal|protocol|widget)\s+"
                   r"(0x[0-9A-Fa-f]+)(?:\s*(?:,\s*)?(?:its\s+)?(?:operation|op|slot)\s+(\d+))?", re.I)
BARE_SLOT = re.compile(r"\b(0x[0-9A-Fa-f]+)\s+(?:operation|op|slot)\s+(\d+)", re.I)


def read_catalogue(path):
    ids, slots = set(), set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            key = (cells[0], int(cells[1], 16))
            if cells[2] == "-":
                ids.add(key)
            else:
                slots.add(key + (int(cells[2]),))
    return ids, slots


def check(root, rel, ids, slots, problems):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            where = f"{rel}:{number}"
            found = []
            for m in CONSTANT.finditer(line):
                found.append((PREFIX_SPACE[m.group(1)], int(m.group(2), 16), None))
            for m in TYPE_NAME.finditer(line):
                space = "interface" if m.group(1) == "IHost" else "utility"
                found.append((space, int(m.group(2), 16), int(m.group(4)) if m.group(4) else None))
            for pattern, space in CALLS:
                for m in pattern.finditer(line):
                    found.append((space, int(m.group(1), 16), None))
            named = set()
            for m in PROSE.finditer(line):
                space = WORDS[m.group(1).lower()]
                named.add(m.group(2).lower())
                found.append((space, int(m.group(2), 16), int(m.group(3)) if m.group(3) else None))
            for m in BARE_SLOT.finditer(line):
                if m.group(1).lower() not in named:
                    found.append(("interface", int(m.group(1), 16), int(m.group(2))))
            for space, ident, slot in found:
                if (space, ident) not in ids and not (space == "interface" and ("utility", ident) in ids):
                    problems.append(f"{where}: {space} 0x{ident:X} is not in the catalogue")
                elif slot is not None and slot > 2 and (space, ident, slot) not in slots and \
                        ("utility", ident, slot) not in slots:
                    problems.append(f"{where}: {space} 0x{ident:X} slot {slot} is not in the catalogue")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    ids, slots = read_catalogue(os.path.join(root, "platform/hostsim/catalogue.tsv"))
    problems = []
    count = 0
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    count += 1
                    check(root, os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/"), ids, slots,
                          problems)
    for p in problems:
        print(p)
    if problems:
        print(f"host ids: {len(problems)} id(s) or slot(s) the catalogue lacks in {count} files", file=sys.stderr)
        return 1
    print(f"host ids: {count} files checked, every host id and slot is in the catalogue")
    return 0


if __name__ == "__main__":
    sys.exit(main())
