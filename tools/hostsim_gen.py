#!/usr/bin/env python3
"""Writes the headless host's id constants, interface headers and tables from its catalogue.

Usage: hostsim_gen.py --catalogue platform/hostsim/catalogue.tsv --classes platform/hostsim/classes.tsv
                      --out DIR
Writes DIR/platform/hostsim/sdk/HostIds.h, HostInterfaces.h and DIR/platform/hostsim/runtime/HostTables.inc.
Every interface gets slots 0 to 2 (query, add-ref, release, from IPMUnknown), then its operations in slot
order: a declared operation as the catalogue declares it, a catalogued one without declaration and an
unused slot as a named placeholder, so that every later slot keeps its place.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402
import resultrule  # noqa: E402

SPACES = ["interface", "class", "implementation", "command", "utility", "signal", "changeclass", "protocol",
          "widget", "action", "service", "tool", "handler", "plugin"]
PREFIX = {"interface": "Interface", "class": "Class", "implementation": "Impl", "command": "Command",
          "utility": "Utility", "signal": "Signal", "changeclass": "ChangeClass", "protocol": "Protocol",
          "widget": "Widget", "action": "Action", "service": "Service", "tool": "Tool", "handler": "Handler",
          "plugin": "PlugIn"}
# Interfaces that carry operations the host declares: plain interfaces and the utility interfaces.
INTERFACE_SPACES = {"interface": "IHost", "utility": "IUtils"}
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
# A name that reads as what an id of another space is for: k, a capital, letters and digits.
ID_NAME = re.compile(r"^k[A-Z][A-Za-z0-9]*$")


class CatalogueError(Exception):
    pass


# The catalogue line of each id, for the class index.
LINES = {}


def read_catalogue(path):
    ids = {}   # (space, id) -> name or None
    ops = {}   # (space, id) -> {slot: declaration or None}
    LINES.clear()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 8:
                raise CatalogueError(f"{path}:{number}: {len(cells)} columns, 8 expected")
            space, ident, slot, name, decl = cells[:5]
            if space not in SPACES:
                raise CatalogueError(f"{path}:{number}: unknown space {space!r}")
            try:
                value = int(ident, 16)
            except ValueError:
                raise CatalogueError(f"{path}:{number}: id {ident!r} is not hexadecimal") from None
            key = (space, value)
            if slot == "-":
                if key in ids:
                    raise CatalogueError(f"{path}:{number}: {space} {ident} listed twice")
                if space not in INTERFACE_SPACES and ID_NAME.match(name) and \
                        any(n == name for (sp, _), n in ids.items() if sp not in INTERFACE_SPACES):
                    raise CatalogueError(f"{path}:{number}: {name} already names another id")
                ids[key] = name if name != "-" else None
                LINES[key] = number
                continue
            if key not in ids:
                raise CatalogueError(f"{path}:{number}: operation of {space} {ident} before its id row")
            n = int(slot)
            if n < 3:
                raise CatalogueError(f"{path}:{number}: slots 0 to 2 are query, add-ref and release")
            slots = ops.setdefault(key, {})
            if n in slots:
                raise CatalogueError(f"{path}:{number}: {space} {ident} slot {n} listed twice")
            slots[n] = decl if decl != "-" else None
    return ids, ops


def read_classes(path, ids):
    """classes.tsv: 'class ID NAME' lines, each followed by 'interface ID implementation ID' lines."""
    classes = []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "class" and len(words) == 3:
                cid = int(words[1], 16)
                if ("class", cid) not in ids:
                    raise CatalogueError(f"{path}:{number}: class {words[1]} is not in the catalogue")
                current = (cid, words[2], [])
                classes.append(current)
            elif words[0] == "interface" and len(words) == 4 and words[2] == "implementation" and current:
                iid, impl = int(words[1], 16), int(words[3], 16)
                for space, v in (("interface", iid), ("implementation", impl)):
                    if (space, v) not in ids:
                        raise CatalogueError(f"{path}:{number}: {space} 0x{v:X} is not in the catalogue")
                current[2].append((iid, impl))
            else:
                raise CatalogueError(f"{path}:{number}: cannot read {line.strip()!r}")
    return classes


def interface_name(space, value, name):
    if name and IDENT.match(name) and re.match(r"^I[A-Z]", name):
        return name
    return f"{INTERFACE_SPACES[space]}{value:X}"


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def gen_ids(ids):
    out = ["// Generated by tools/hostsim_gen.py from platform/hostsim/catalogue.tsv; do not edit.",
           "#pragma once", "", "#include <cstdint>", "", "namespace hostid {", ""]
    for space in SPACES:
        for (s, v), _ in sorted(ids.items()):
            if s == space:
                out.append(f"inline constexpr uint32_t k{PREFIX[space]}_{v:X} = 0x{v:X};")
    # The ids of the other spaces that the code names by what they are for.
    named = sorted((name, v) for (s, v), name in ids.items()
                   if s not in INTERFACE_SPACES and name and ID_NAME.match(name))
    if named:
        out.append("")
    for name, v in named:
        out.append(f"inline constexpr uint32_t {name} = 0x{v:X};")
    out += ["", "} // namespace hostid", ""]
    return "\n".join(out)


def gen_interfaces(ids, ops):
    out = ["// Generated by tools/hostsim_gen.py from platform/hostsim/catalogue.tsv; do not edit.",
           "// Each interface: slots 0 to 2 from IPMUnknown, then its operations in slot order.",
           "#pragma once", "", "#include \"platform/hostsim/sdk/HostTypes.h\"", ""]
    # Every interface is declared first, so that an operation may name any of them.
    ordered = sorted(ids.items(), key=lambda kv: (kv[0][0] != "interface", kv[0][1]))
    for (space, value), name in ordered:
        if space in INTERFACE_SPACES:
            out.append(f"class {interface_name(space, value, name)};")
    out.append("")
    for (space, value), name in ordered:
        if space not in INTERFACE_SPACES:
            continue
        cname = interface_name(space, value, name)
        slots = ops.get((space, value), {})
        out.append(f"class {cname} : public IPMUnknown {{")
        out.append("public:")
        # A typed constant, not an anonymous enum: a choice between two interfaces' ids is one type.
        out.append(f"    static constexpr PMIID kDefaultIID = 0x{value:X};")
        top = max(slots) if slots else 2
        for n in range(3, top + 1):
            decl = slots.get(n, False)
            if decl is False:
                out.append(f"    virtual void Unused{n}() {{}}")
            elif decl is None:
                out.append(f"    virtual void Slot{n}() {{}}")
            else:
                mark = "[[nodiscard]] " if resultrule.declaration_returns_result(decl) else ""
                out.append(f"    {mark}virtual {decl} = 0; // slot {n}")
        out.append("")
        out.append("protected:")
        out.append(f"    ~{cname}() = default;")
        out.append("};")
        out.append("")
    return "\n".join(out)


def gen_tables(ids, classes):
    out = ["// Generated by tools/hostsim_gen.py from platform/hostsim/catalogue.tsv and classes.tsv; do not edit.",
           "// Included once, by the runtime's tables."]
    impls = sorted(v for (s, v) in ids if s == "implementation")
    out.append("static const uint32_t kCatalogueImplementations[] = {")
    for i in range(0, len(impls), 8):
        out.append("    " + ", ".join(f"0x{v:X}" for v in impls[i:i + 8]) + ",")
    out.append("};")
    out.append("static const HostClassRow kHostClassRows[] = {")
    for cid, cname, entries in classes:
        for iid, impl in entries:
            out.append(f"    {{0x{cid:X}, \"{cname}\", 0x{iid:X}, 0x{impl:X}}},")
        if not entries:
            out.append(f"    {{0x{cid:X}, \"{cname}\", 0, 0}},")
    out.append("};")
    out.append("")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--catalogue", required=True)
    ap.add_argument("--classes", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    try:
        ids, ops = read_catalogue(args.catalogue)
        classes = read_classes(args.classes, ids)
    except CatalogueError as e:
        print(e, file=sys.stderr)
        return 1
    base = os.path.join(args.out, "platform", "hostsim")
    write_if_changed(os.path.join(base, "sdk", "HostIds.h"), gen_ids(ids))
    write_if_changed(os.path.join(base, "sdk", "HostInterfaces.h"), gen_interfaces(ids, ops))
    write_if_changed(os.path.join(base, "runtime", "HostTables.inc"), gen_tables(ids, classes))
    rows = [(interface_name(space, value, name), classindex.data_path(args.catalogue), LINES[(space, value)],
             "platform/hostsim/sdk/HostInterfaces.h", "", "interface")
            for (space, value), name in ids.items() if space in INTERFACE_SPACES]
    write_if_changed(classindex.index_path(args.out, "hostsim"), classindex.index_text(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
