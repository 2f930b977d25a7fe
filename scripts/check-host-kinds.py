#!/usr/bin/env python3
"""Refuses implementation kinds by number and downcasts to a concrete implementation in callers.

A handle's implementation kind (GetLibType()) is compared with the names of ix/objects/IxHostKind.h,
never with a number. A framework interface becomes a concrete implementation class of the host
model (*InImpl) or of the XPress-style model (*XpImpl) only through that model's one downcast:
AsInImpl (host/values/AsInImpl.h) or AsXpImpl (interchange/xp/objects/AsXpImpl.h), which looks at the
kind first. The one cast a model's class makes itself is the reference cast in its own source file
(Name.cpp casting to Name), where the family routines (copy, compare) are handed values that the
framework has already found to be of that class.

Tests may look at concrete implementations directly; they are held to the kind names only.

Usage: scripts/check-host-kinds.py [repository root]; exit status 1 lists every offending line.
       scripts/check-host-kinds.py --self-test: runs the check on small trees that break each rule.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

# Folders that hold no sources of the system (build trees, data files, these scripts).
IGNORED = {"build", "data", "scripts", "cmake", ".git", ".ci", "doc", "docs"}
# Folders whose sources may downcast directly (they inspect implementations on purpose).
CAST_FREE = ("tests/", "fuzz/", "bench/")
# The one downcast per model kind: the class-name suffix and the helper that holds it.
HELPERS = {"InImpl": "host/values/AsInImpl.h", "XpImpl": "interchange/xp/objects/AsXpImpl.h"}

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".c", ".cc", ".cpp", ".cxx", ".inc", ".ipp")

LITERAL_KIND = re.compile(
    r"GetLibType\(\)\s*(?:==|!=|<=|>=|<|>)\s*-?\d|(?<![\w.])-?\d+\s*(?:==|!=|<=|>=|<|>)\s*[\w.>()-]*GetLibType\(\)")
CAST = re.compile(r"static_cast\s*<\s*(?:const\s+)?(\w+?(InImpl|XpImpl))\s*(?:const\s*)?([*&])")
STRING = re.compile(r'"(?:\\.|[^"\\])*"')


def code_of(line):
    """The line without string literals and a trailing // comment."""
    line = STRING.sub('""', line)
    cut = line.find("//")
    return line if cut < 0 else line[:cut]


def check_file(root, path, problems):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    may_cast = path.startswith(CAST_FREE) or path in HELPERS.values()
    own_class = os.path.splitext(os.path.basename(path))[0] if path.endswith((".cpp", ".cc", ".cxx")) else None
    in_block = False
    for number, raw in enumerate(lines, 1):
        line = raw
        if in_block:
            end = line.find("*/")
            if end < 0:
                continue
            line, in_block = line[end + 2:], False
        while "/*" in line:
            start = line.find("/*")
            end = line.find("*/", start + 2)
            if end < 0:
                line, in_block = line[:start], True
                break
            line = line[:start] + line[end + 2:]
        code = code_of(line)
        if LITERAL_KIND.search(code):
            problems.append(f"{path}:{number}: compares GetLibType() with a number; use IxHostKind::Host or "
                            f"IxHostKind::XPress")
        if may_cast:
            continue
        for match in CAST.finditer(code):
            name, suffix, form = match.groups()
            if form == "&" and name == own_class:
                continue
            helper = HELPERS[suffix]
            function = os.path.splitext(os.path.basename(helper))[0]
            problems.append(f"{path}:{number}: static_cast to {name}; go through {function} ({helper})")


def check_tree(root):
    problems = []
    count = 0
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        if rel_folder == ".":
            dirs[:] = sorted(d for d in dirs if d not in IGNORED and not d.startswith("."))
            rel_folder = ""
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                count += 1
                check_file(root, f"{rel_folder}/{name}" if rel_folder else name, problems)
    return problems, count


# Trees of (path, text) and the problems the check must report on them, by a piece of each
# message; an empty list: the tree passes.
SELF_TESTS = [
    ("kind names and the helpers",
     {"host/values/text/A.cpp": "if (impl->GetLibType() == IxHostKind::Host)\n"
                                "auto *s = AsInImpl<IxStoryInImpl>(impl);\n",
      "host/values/AsInImpl.h": "return static_cast<Impl *>(impl);\n",
      "interchange/xp/objects/AsXpImpl.h": "return static_cast<Impl *>(impl);\n",
      "tables/T.cpp": "int32_t k = box.GetLibType(); // == 1 once\nconst char *s = \"GetLibType() == 2\";\n"
                      "/* GetLibType() != 1\n static_cast<IxBoxInImpl *>(impl) */\n"},
     []),
    ("a literal kind on either side",
     {"host/A.cpp": "if (impl->GetLibType() != 1)\n",
      "interchange/B.cpp": "return impl && 2 == impl->GetLibType();\n",
      "tests/C.cpp": "if (table.GetLibType() == 1)\n"},
     ["host/A.cpp:1: compares GetLibType()", "interchange/B.cpp:1: compares GetLibType()",
      "tests/C.cpp:1: compares GetLibType()"]),
    ("a caller's downcast, pointer or reference, either model",
     {"tables/T.cpp": "auto *a = static_cast<IxLayObjInImpl *>(value.GetImpl());\n",
      "interchange/xpimport/R.cpp": "f(*static_cast<const IxLayObjXpImpl *>(object));\n"
                                   "g(static_cast<IxTabObjXpImpl &>(table));\n"},
     ["tables/T.cpp:1: static_cast to IxLayObjInImpl; go through AsInImpl",
      "interchange/xpimport/R.cpp:1: static_cast to IxLayObjXpImpl; go through AsXpImpl",
      "interchange/xpimport/R.cpp:2: static_cast to IxTabObjXpImpl; go through AsXpImpl"]),
    ("a class's reference casts to itself, tests' casts",
     {"host/values/text/IxStyleInImpl.cpp": "static_cast<IxStyleInImpl &>(target) = "
                                            "static_cast<const IxStyleInImpl &>(source);\n",
      "tests/host/S.cpp": "auto *impl = static_cast<IxStoryInImpl *>(story.GetImpl());\n"},
     []),
    ("a class's pointer cast to itself and its reference cast to another",
     {"host/values/text/IxStyleInImpl.cpp": "return static_cast<IxStyleInImpl *>(impl);\n"
                                            "static_cast<IxStoryInImpl &>(other);\n"},
     ["IxStyleInImpl.cpp:1: static_cast to IxStyleInImpl", "IxStyleInImpl.cpp:2: static_cast to IxStoryInImpl"]),
]


def self_test():
    return treecheck.self_test("host-kind", SELF_TESTS, check_tree, noun="trees")


def main():
    return treecheck.run(__file__, check_tree, lambda n, count: f"host kinds: {n} literal kind(s) or caller downcast(s) in {count} files", lambda count: f"host kinds: {count} files checked, kinds by name, downcasts through their model's helper", self_test)


if __name__ == "__main__":
    sys.exit(main())
