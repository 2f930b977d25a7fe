#!/usr/bin/env python3
"""Embeds data files as the module's raw data resources.

Usage: embed_resources.py OUTPUT.cpp FILE...

Each file becomes the resource whose id is the number its name starts with
("30006-zent-errors.xml" is resource 30006). XML files must be well-formed;
ids must be unique and fit in 16 bits. The output defines the resource table
that platform/sys/ModuleResources.h declares.
"""

import os
import re
import sys
import xml.dom.minidom


def resource_id(path):
    match = re.match(r"(\d+)", os.path.basename(path))
    if not match:
        raise SystemExit(f"{path}: the file name must start with the resource id")
    number = int(match.group(1))
    if not 0 < number < 65536:
        raise SystemExit(f"{path}: resource id {number} is not a 16-bit number")
    return number


def check_xml(path, data):
    try:
        xml.dom.minidom.parseString(data)
    except Exception as error:  # any parse failure stops the build
        raise SystemExit(f"{path}: not well-formed XML: {error}")


def byte_lines(data, per_line=20):
    for start in range(0, len(data), per_line):
        yield "    " + ", ".join(f"0x{b:02x}" for b in data[start:start + per_line]) + ","


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    output, inputs = argv[1], sorted(argv[2:], key=resource_id)
    seen = {}
    blocks = []
    for path in inputs:
        number = resource_id(path)
        if number in seen:
            raise SystemExit(f"{path}: resource id {number} is also used by {seen[number]}")
        seen[number] = path
        with open(path, "rb") as f:
            data = f.read()
        if path.lower().endswith(".xml"):
            check_xml(path, data)
        blocks.append((number, os.path.basename(path), data))

    out = ["// Generated at build time by tools/embed_resources.py; do not edit.",
           '#include "platform/sys/ModuleResources.h"', "", "namespace psys {", "namespace {", ""]
    for number, name, data in blocks:
        out.append(f"// {name}")
        out.append(f"const unsigned char kResource{number}[] = {{")
        out.extend(byte_lines(data))
        out.append("};")
        out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("const ModuleResource kModuleResources[] = {")
    for number, _, _ in blocks:
        out.append(f"    {{{number}, kResource{number}, sizeof kResource{number}}},")
    if not blocks:
        out.append("    {0, nullptr, 0},")
    out.append("};")
    out.append(f"const std::size_t kModuleResourceCount = {len(blocks)};")
    out.append("")
    out.append("} // namespace psys")

    text = "\n".join(out) + "\n"
    # Leave an unchanged file alone so that nothing is rebuilt needlessly.
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
