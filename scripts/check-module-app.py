#!/usr/bin/env python3
"""Refuses an include of the application's concrete class in a module.

The modules see the application through the abstract application class app/core/VeskLayoutApp.h
and its contract for them, app/contracts/IModuleApp.h (the session's data-model factory, the
automation mode, the handlers, the settings they read), never through
app/core/VeskLayoutAppImpl.h, whose header pulls in the login's and the services' implementation.
Every source under modules/ is judged, by the include as written or as it resolves next to the
including file. The application itself and the tests may include the class.

Usage: scripts/check-module-app.py [repository root]; exit status 1 lists every offending line.
       scripts/check-module-app.py --self-test: runs the check on small trees that break the
       rule and on trees that keep it.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

JUDGED = "modules"
CONCRETE = "app/core/VeskLayoutAppImpl.h"
CONTRACT = "app/contracts/IModuleApp.h"
APP = "app/core/VeskLayoutApp.h"
SKIP_DIRS = {".git", ".cache", "CMakeFiles", "Testing", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".cc", ".cpp", ".cxx", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def check_tree(root):
    problems = []
    count = 0
    for folder, dirs, files in os.walk(os.path.join(root, JUDGED)):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            count += 1
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                if treecheck.resolve_include(root, path, match.group(1)) != CONCRETE:
                    continue
                line = text.count("\n", 0, match.start(1)) + 1
                problems.append(f"{path}:{line}: includes {CONCRETE}; a module sees the application "
                                f"through {APP} and its contract {CONTRACT}")
    return problems, count


SELF_TESTS = [
    ("the contract, the application's own sources, tests, a comment naming the class",
     {"modules/fields/ModField.cpp": '#include "app/contracts/IModuleApp.h"\n'
                                     '// not "app/core/VeskLayoutAppImpl.h" any more\n',
      "app/core/VeskLayoutAppImpl.cpp": '#include "app/core/VeskLayoutAppImpl.h"\n',
      "app/core/VeskLayoutAppImpl.h": "",
      "tests/modules/fields/ModFieldTest.cc": '#include "app/core/VeskLayoutAppImpl.h"\n'},
     []),
    ("a module including the concrete class, by its path, spaced, or next to it",
     {"modules/fields/ModField.cpp": '#include "base/core/string/ZTWString.h"\n'
                                     '#include "app/core/VeskLayoutAppImpl.h"\n',
      "modules/tables/ui/PalTable.h": '#pragma once\n  #  include <app/core/VeskLayoutAppImpl.h>\n',
      "app/core/VeskLayoutAppImpl.h": "",
      "modules/mobile/M.inc": '\n\n#include "../../app/core/VeskLayoutAppImpl.h"\n'},
     ["modules/fields/ModField.cpp:2: includes app/core/VeskLayoutAppImpl.h",
      "modules/tables/ui/PalTable.h:2: includes app/core/VeskLayoutAppImpl.h",
      "modules/mobile/M.inc:3: includes app/core/VeskLayoutAppImpl.h"]),
]


def self_test():
    return treecheck.self_test("module-app", SELF_TESTS, check_tree, noun="trees")


def main():
    return treecheck.run(
        __file__, check_tree,
        lambda n, count: f"module app: {n} include(s) of {CONCRETE} in {count} module files",
        lambda count: f"module app: {count} module files checked, none includes {CONCRETE}",
        self_test)


if __name__ == "__main__":
    sys.exit(main())
