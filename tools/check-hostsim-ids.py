#!/usr/bin/env python3
"""Refuses a host id or an (interface, slot) that the headless host's catalogue lacks, a catalogue
interface without a name of its own, and a host interface called by its id instead of its name.

Looks at the code of platform/hostsim, ix/ and host/: the generated id constants
(hostid::kInterface_10E), the generated interface names and their placeholder slots
(IPlugInDirectory::Slot7), ids handed to QueryInterface, CreateObject, CreateCommand, QueryUtils and
the like, and the ids and operations that comments and texts name ("interface 0x10E operation 5",
"utility 0x1D03E op 4", "0x1012 slot 14"). Every interface and utility row of the catalogue needs a
name, unique among them; a name made of "IHost" or "IUtils" and the id in hex, as the generator once
made them, is refused in the catalogue and in the code (tools/rename-hostsim-names.py rewrites them).
A file-local constant of ix/, host/ or interchange/ whose value is an id the catalogue names
(a class, command, protocol, widget, ... row named k<Name>, generated as hostid::k<Name>) is refused:
the code uses the catalogue's name.

Usage: tools/check-hostsim-ids.py [repository root]; exit status 1 lists each problem.
"""

import os
import re
import sys

FOLDERS = ["platform/hostsim", "ix", "host"]
# The folders whose file-local constants may not repeat a named host id: those that may include the
# generated ids (tables/ may not, and keeps its attribute classes in its own table).
LOCAL_FOLDERS = ["ix", "host", "interchange"]
# A name the catalogue gives an id of a space other than interface and utility.
KNAME = re.compile(r"^k[A-Z][A-Za-z0-9]*$")
LOCAL_CONSTANT = re.compile(r"\b(k[A-Z]\w*)\s*=\s*(0x[0-9A-Fa-f]+)[uUlL]*\b")
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc")
PREFIX_SPACE = {"Interface": "interface", "Class": "class", "Impl": "implementation", "Command": "command",
                "Utility": "utility", "Signal": "signal", "ChangeClass": "changeclass", "Protocol": "protocol",
                "Widget": "widget", "Action": "action", "Service": "service", "Tool": "tool",
                "Handler": "handler", "PlugIn": "plugin"}
CONSTANT = re.compile(r"\bhostid::k(" + "|".join(PREFIX_SPACE) + r")_([0-9A-F]+)\b")
# An interface name, with the placeholder slot that follows it on the same line, if any.
TYPE_NAME = re.compile(r"\b(I[A-Z][A-Za-z0-9_]*)\b(?:::|\s*\*?\s*>?\s*[\w\s]*->\s*)?(?:(Slot|Unused)(\d+))?")
# The names the generator made from an id before every interface had a name.
ID_NAME = re.compile(r"\b(?:IHost|IUtils)[0-9A-F]+\b")
NAMED_SPACES = ("interface", "utility")
IDENTIFIER = re.compile(r"^I[A-Z][A-Za-z0-9_]*$")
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


def read_catalogue(path, problems):
    """The ids, the slots, the interface names and the named ids of the other spaces by value; a missing,
    malformed or shared interface name is a problem."""
    ids, slots, names, kvalues = set(), set(), {}, {}
    rel = "platform/hostsim/catalogue.tsv"
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            key = (cells[0], int(cells[1], 16))
            if cells[2] != "-":
                slots.add(key + (int(cells[2]),))
                continue
            ids.add(key)
            if key[0] not in NAMED_SPACES:
                if len(cells) > 3 and KNAME.match(cells[3]):
                    kvalues.setdefault(key[1], []).append(f"{key[0]} {cells[3]}")
                continue
            what = f"{rel}:{number}: {key[0]} 0x{key[1]:X}"
            name = cells[3] if len(cells) > 3 else "-"
            if ID_NAME.fullmatch(name):
                problems.append(f"{what}: {name} is its id, not a name")
            elif name == "-":
                problems.append(f"{what} has no interface name")
            elif not IDENTIFIER.match(name):
                problems.append(f"{what}: {name} is not an interface name (I, a capital, letters and digits)")
            elif name in names:
                problems.append(f"{what}: {name} already names {names[name][0]} 0x{names[name][1]:X}")
            else:
                names[name] = key
    return ids, slots, names, kvalues


def check(root, rel, ids, slots, names, problems):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            where = f"{rel}:{number}"
            found = []
            for m in ID_NAME.finditer(line):
                problems.append(f"{where}: {m.group(0)} calls a host interface by its id; use its catalogue name")
            for m in CONSTANT.finditer(line):
                found.append((PREFIX_SPACE[m.group(1)], int(m.group(2), 16), None))
            for m in TYPE_NAME.finditer(line):
                if m.group(1) in names and m.group(3):
                    found.append(names[m.group(1)] + (int(m.group(3)),))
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


def check_local(root, rel, kvalues, problems):
    """A file-local constant whose value is a host id the catalogue names."""
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            if line.lstrip().startswith("//"):
                continue
            for m in LOCAL_CONSTANT.finditer(line):
                value = int(m.group(2), 16)
                if value in kvalues:
                    problems.append(f"{rel}:{number}: {m.group(1)} repeats the host id 0x{value:X}; use hostid::"
                                    + " or hostid::".join(n.split(" ", 1)[1] + f" ({n.split(' ', 1)[0]})"
                                                          for n in kvalues[value]))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    ids, slots, names, kvalues = read_catalogue(os.path.join(root, "platform/hostsim/catalogue.tsv"), problems)
    count = 0
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    count += 1
                    check(root, os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/"), ids, slots,
                          names, problems)
    for folder in LOCAL_FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    check_local(root, os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/"),
                                kvalues, problems)
    for p in problems:
        print(p)
    if problems:
        print(f"host ids: {len(problems)} problem(s) in the catalogue and {count} files", file=sys.stderr)
        return 1
    print(f"host ids: {count} files checked, every host id and slot is in the catalogue, every interface has a"
          f" name of its own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
