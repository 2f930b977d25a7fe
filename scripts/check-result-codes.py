#!/usr/bin/env python3
"""Refuses result codes that are not spelled by their one name.

A result code is (block << 16) | text id; each block of codes has one header that names every
code once, beside the block's texts (tools/resultcodes.py lists them). In the folders that
return the codes (ix/, host/, interchange/, tables/, app/, modules/), outside comments and
string literals (and in the facade tables that generate code, outside their comment lines),
this check refuses:
- a hex literal of a result code, or "(block << 16) | id" of one: the code's name says it;
- a constant that gives a named code a name of its own ("constexpr int32_t kNoMemory =
  ZTErr::ALLOCERR;"), in a source file or a header;
and in the tables: a value named twice, a code outside its header's block, and a code without
its text where the block's text resource holds every text of the block.

The plug-in's own ids (widgets, implementations, commands: 0xAD000 and up) and the host's ids
share high words with some blocks but lie far above any text id; they are not result codes.

tools/name-result-codes.py rewrites what this check refuses where the code has a name.

Usage: scripts/check-result-codes.py [repository root]; exit status 1 lists every offending line.
       scripts/check-result-codes.py --self-test: runs the check on small trees that break each rule.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import resultcodes as rc  # noqa: E402


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def check_file(path, text, table):
    problems = []
    mask = rc.mask_of(path, text)

    def advice(value):
        name = table.names.get(value)
        if name:
            return f"use {name}"
        block = value >> 16
        header = next(h for b, h, _, _ in rc.TABLES if b == block)
        return f"name it in {header}"

    for m in rc.SHIFTED.finditer(mask):
        value = (int(m.group(1)) << 16) | int(m.group(2), 0)
        if rc.is_result_code(value):
            problems.append(f"{path}:{line_of(text, m.start())}: result code {value:#x} as (block << 16) | id; "
                            f"{advice(value)}")
    for m in rc.HEX.finditer(mask):
        value = int(m.group(1), 16)
        if rc.is_result_code(value):
            problems.append(f"{path}:{line_of(text, m.start())}: hex literal of result code {value:#x}; {advice(value)}")
    for m in rc.ALIAS.finditer(mask):
        target = (m.group(4) or m.group(5)).lstrip(":")
        if target in table.header_of:
            problems.append(f"{path}:{line_of(text, m.start())}: {m.group(3)} repeats the named code {target}; "
                            f"use the name")
    return problems


def check_tree(root):
    table = rc.Table(root)
    problems = list(table.problems)
    skip = set(table.headers) | set(rc.FORWARDERS)
    count = 0
    for path in rc.source_files(root):
        if path in skip:
            continue
        count += 1
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            problems.extend(check_file(path, f.read(), table))
    return problems, count


def header_text(namespace, codes):
    body = "".join(f"constexpr int32_t {name} = {value:#07X};\n".replace("0X", "0x") for name, value in codes)
    if namespace:
        return f"#pragma once\n\nnamespace {namespace} {{\n\n{body}\n}} // namespace {namespace}\n"
    return f"#pragma once\n\n{body}"


def resource_text(block, ids):
    texts = "".join(f'<text id="{i}" name="T{i}"><en><![CDATA[t]]></en></text>\n' for i in ids)
    return f'<text-resource><block id="{block}" name="b" type="LAYOUT">\n{texts}</block></text-resource>\n'


# The tables of every self-test tree: two codes in each block, with their texts.
def base_tree():
    files = {}
    for block, header, namespace, resource in rc.TABLES:
        codes = [(f"B{block}_FIRST", (block << 16) | 1), (f"B{block}_SECOND", (block << 16) | 2)]
        existing = files.get(header, "")
        if existing:
            files[header] = existing + header_text(namespace, codes).replace("#pragma once\n\n", "")
        else:
            files[header] = header_text(namespace, codes)
        if resource:
            files[resource] = resource_text(block, [1, 2])
    return files


def with_files(extra):
    files = base_tree()
    files.update(extra)
    return files


ZT = "base/core/object/ZTErrors.h"

SELF_TESTS = [
    ("names used", with_files({"host/a.cpp": "int f() { return ZTErr::B7_FIRST; }\n"}), []),
    ("hex literal of a named code", with_files({"ix/a.cpp": "int f() { return 0x70001; }\n"}),
     ["ix/a.cpp:1: hex literal of result code 0x70001; use ZTErr::B7_FIRST"]),
    ("hex literal of a code without a name", with_files({"tables/a.cpp": "int f() { return 0x90013; }\n"}),
     ["tables/a.cpp:1: hex literal of result code 0x90013; name it in ix/objects/InErrors.h"]),
    ("shifted code", with_files({"app/a.cpp": "int f() { return (9 << 16) | 2; }\n"}),
     ["app/a.cpp:1: result code 0x90002 as (block << 16) | id; use InErr::B9_SECOND"]),
    ("local copy of a named code",
     with_files({"interchange/a.cpp": "namespace {\nconstexpr int32_t kNoMemory = ZTErr::B7_SECOND;\n}\n"}),
     ["interchange/a.cpp:2: kNoMemory repeats the named code ZTErr::B7_SECOND"]),
    ("local copy with its literal in a header",
     with_files({"modules/m/a.h": "struct A {\n    static constexpr int32_t kFailed = 0xA0002;\n};\n"}),
     ["modules/m/a.h:2: hex literal of result code 0xa0002; use IxErr::B10_SECOND"]),
    ("plug-in, host and text ids are not codes",
     with_files({"host/ids.cpp": "constexpr int32_t kWidget = 0xAD014;\nconstexpr int32_t kImpl = 0xAD1A0;\n"
                                 "constexpr int kHost = 0x1D010;\nconstexpr int kText = 0x20002;\n"
                                 "constexpr int kMask = 0x70000;\nconstexpr int kWindow = 0xAD4CC;\n"
                                 "constexpr int kTitle = 0xC00001;\nconstexpr int kBlock7 = 0x7F0721;\n"
                                 "constexpr int kService = 0xB1D1E;\n"}),
     []),
    ("suffixed hex literal", with_files({"host/s.cpp": "unsigned f() { return 0x90002u; }\n"}),
     ["host/s.cpp:1: hex literal of result code 0x90002; use InErr::B9_SECOND"]),
    ("facade table", with_files({"ix/u/A.facades": "# 0x70001 in a comment\n// 0x70001 in a comment\n"
                                                   "int32_t F() = G ; nohost 0x90002\n"}),
     ["ix/u/A.facades:3: hex literal of result code 0x90002; use InErr::B9_SECOND"]),
    ("comments and strings",
     with_files({"ix/b.cpp": '// 0x70001 when cancelled\nconst char *s = "0x90002";\n/* (9 << 16) | 2 */\n'}), []),
    ("outside the folders", with_files({"services/a.cpp": "int f() { return 0x70001; }\n",
                                        "tests/ix/a.cpp": "int f() { return 0x90002; }\n"}), []),
    ("a value named twice", with_files({ZT: header_text("ZTErr", [("A", 0x70001), ("B", 0x70001)])}),
     ["ZTErr::B repeats ZTErr::A (0x70001)"]),
    ("a code of another block",
     with_files({ZT: header_text("ZTErr", [("B7_FIRST", 0x70001), ("B7_SECOND", 0x70002), ("OTHER", 0x90003)])}),
     ["OTHER = 0x90003 is not of block(s) [7]"]),
    ("a code without its text",
     with_files({ZT: header_text("ZTErr", [("B7_FIRST", 0x70001), ("B7_SECOND", 0x70002), ("MUTE", 0x70003)])}),
     ["ZTErr::MUTE (0x70003) has no text in data/text/30006-zent-errors.xml"]),
]


def self_test():
    return treecheck.self_test("result-code", SELF_TESTS, check_tree, noun="trees")


def main():
    return treecheck.run(__file__, check_tree, lambda n, count: (f"result codes: {n} code(s) not spelled by their name in {count} files "
                          "(tools/name-result-codes.py names those the tables name)"), lambda count: f"result codes: {count} files checked, every code by its one name", self_test)


if __name__ == "__main__":
    sys.exit(main())
