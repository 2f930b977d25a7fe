#!/usr/bin/env python3
"""Refuses an #include of another library's header that the including library does not depend on.

Every library is declared in its folder's CMakeLists.txt (`vesk_library(name ... DEPS ...)`, or
`add_library` for the few made otherwise) and owns the sources below that folder, less the
folders it excludes, which are libraries of their own. Its dependencies are those it declares
(DEPS and `target_link_libraries`) and, since they are linked publicly, theirs in turn. A header
of another library may be included only when that library is among them: else the file builds
only because a later link pulls the library in, and the order of the libraries is written
nowhere that holds.

Tests, benchmarks, fuzz targets and tools are left alone, and so is the plug-in's library, which
links every library; the stand-in client libraries, loaded by name at run time, are judged
neither as includers nor as included. An include that names no library's
folder (a system or third-party header) is not judged.

Usage: scripts/check-library-deps.py [repository root]; exit status 1 lists every offending line.
       scripts/check-library-deps.py --self-test: runs the check on small trees that break the rule.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

# Folders whose sources belong to no library of the system.
OUTSIDE = {"tests", "bench", "fuzz", "tools", "build", "data", "scripts", "cmake", "doc", "docs"}

# The stand-in client libraries (shared objects of several targets each), which the database back
# ends load by name at run time as they would a vendor's client: their API headers are all the
# back ends' build sees, as of an installed client. Neither their includes nor includes of them
# are judged.
LOADED_AT_RUN_TIME = {"platform/oci", "platform/ctlib"}

# The plug-in's library links every library of the system (vesk_link_plugin in its CMakeLists.txt).
LINKS_EVERY_LIBRARY = {"plugin"}

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".c", ".cc", ".cpp", ".cxx", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
VESK_LIBRARY = re.compile(r"\bvesk_library\(\s*(\w+)(.*?)\)", re.S)
ADD_LIBRARY = re.compile(r"\badd_library\(\s*(\w+)")
LINK = re.compile(r"\btarget_link_libraries\(\s*(\w+)(.*?)\)", re.S)
KEYWORDS = {"DEPS", "ALONE", "EXCLUDE"}
SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE"}


def read_libraries(root):
    """folder -> library name, and library -> the libraries it declares."""
    folders, deps = {}, {}
    for rel, files in treecheck.walk_tree(root, OUTSIDE):
        if "CMakeLists.txt" not in files or rel in LOADED_AT_RUN_TIME:
            continue
        with open(os.path.join(root, rel, "CMakeLists.txt"), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for m in VESK_LIBRARY.finditer(text):
            mode, declared = None, deps.setdefault(m.group(1), set())
            for word in m.group(2).split():
                if word in KEYWORDS:
                    mode = word
                elif mode == "DEPS":
                    declared.add(word)
            folders.setdefault(rel, m.group(1))
        for m in ADD_LIBRARY.finditer(text):
            deps.setdefault(m.group(1), set())
            folders.setdefault(rel, m.group(1))
        for m in LINK.finditer(text):
            deps.setdefault(m.group(1), set()).update(
                w for w in m.group(2).split() if w not in SCOPES and not w.startswith("$"))
    return folders, deps


def library_of(folders, path):
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return folders[best] if best is not None else None


def closure(deps, name, memo):
    if name not in memo:
        memo[name] = set()
        reached = set()
        for dep in deps.get(name, ()):
            reached.add(dep)
            reached |= closure(deps, dep, memo)
        memo[name] = reached
    return memo[name]


def check_tree(root):
    folders, deps = read_libraries(root)
    memo, problems, count = {}, [], 0
    for rel_folder, files in treecheck.walk_tree(root, OUTSIDE):
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = f"{rel_folder}/{name}"
            own = library_of(folders, path)
            if own is None or own in LINKS_EVERY_LIBRARY or any(path.startswith(f + "/") for f in LOADED_AT_RUN_TIME):
                continue
            count += 1
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = treecheck.resolve_include(root, path, m.group(1))
                    if any(target.startswith(f + "/") for f in LOADED_AT_RUN_TIME):
                        continue
                    theirs = library_of(folders, target)
                    if theirs is None or theirs == own or theirs in closure(deps, own, memo):
                        continue
                    problems.append(f"{path}:{number}: includes {m.group(1)} ({own} does not depend on {theirs})")
    return problems, count


def lists(**libraries):
    """A CMakeLists.txt text declaring the given libraries with their DEPS."""
    return "".join(f"vesk_library({name} DEPS {' '.join(d)})\n" for name, d in libraries.items())


SELF_TESTS = [
    ("declared, linked later and reached through a dependency",
     {"a/CMakeLists.txt": lists(a=["b"]) + "target_link_libraries(a PUBLIC d)\n",
      "b/CMakeLists.txt": lists(b=["c"]), "c/CMakeLists.txt": lists(c=[]), "d/CMakeLists.txt": lists(d=[]),
      "a/A.cpp": '#include "b/B.h"\n#include "c/C.h"\n#include "d/D.h"\n#include "a/A.h"\n#include <vector>\n',
      "a/A.h": "", "b/B.h": "", "c/C.h": "", "d/D.h": "",
      "tests/T.cpp": '#include "d/D.h"\n'}, []),
    ("the plug-in's library and a client loaded at run time",
     {"plugin/CMakeLists.txt": "add_library(plugin STATIC P.cpp)\n", "b/CMakeLists.txt": lists(b=[]),
      "platform/oci/CMakeLists.txt": "add_library(platform_oci_objects OBJECT O.cpp)\n",
      "db/CMakeLists.txt": lists(db=[]), "plugin/P.cpp": '#include "b/B.h"\n',
      "db/D.cpp": '#include "platform/oci/Api.h"\n', "platform/oci/O.cpp": '#include "b/B.h"\n',
      "platform/oci/Api.h": "", "b/B.h": ""}, []),
    ("a library not declared, and a nested library apart from its parent",
     {"a/CMakeLists.txt": "vesk_library(a EXCLUDE ui DEPS b)\n", "a/ui/CMakeLists.txt": lists(a_ui=["a"]),
      "b/CMakeLists.txt": lists(b=[]), "c/CMakeLists.txt": lists(c=[]),
      "a/A.cpp": '#include "c/C.h"\n#include "a/ui/U.h"\n', "a/ui/U.cpp": '#include "b/B.h"\n#include "a/A.h"\n',
      "b/B.cpp": '#include "a/A.h"\n', "a/A.h": "", "a/ui/U.h": "", "b/B.h": "", "c/C.h": ""},
     ["a/A.cpp:1: includes c/C.h (a does not depend on c)", "a/A.cpp:2: includes a/ui/U.h (a does not depend on a_ui)",
      "b/B.cpp:1: includes a/A.h (b does not depend on a)"]),
]


def self_test():
    return treecheck.self_test("library dependencies", SELF_TESTS, check_tree)


def main():
    return treecheck.run(__file__, check_tree,
                         lambda n, count: f"library dependencies: {n} include(s) of an undeclared library in {count} files",
                         lambda count: f"library dependencies: {count} files checked, every included library is a dependency",
                         self_test)


if __name__ == "__main__":
    sys.exit(main())
