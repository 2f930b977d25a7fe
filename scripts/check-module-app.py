#!/usr/bin/env python3
"""Refuses an include of the application's classes in a module.

The modules see the application through its contract for them, app/contracts/IModuleApp.h (the
session's data-model factory, the automation mode, the handlers, the settings they read), never
through the plug-in object app/core/VeskLayoutApp.h nor the concrete application
app/core/VeskLayoutAppImpl.h, whose header pulls in the login's and the services' implementation.
Every source under modules/ is judged, by the include as written or as it resolves next to the
including file, and by the classes' names in its code (a forward declaration or a cast reaches the
class without its header) and the module base's GetAppImpl(), which hands out the concrete class. The application itself and the tests may name both classes.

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
REFUSED = (CONCRETE, APP)
SKIP_DIRS = {".git", ".cache", "CMakeFiles", "Testing", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".cc", ".cpp", ".cxx", ".inc", ".ipp")
NAMED = re.compile(r"\b(VeskLayoutApp|VeskLayoutAppImpl|GetAppImpl)\b")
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
                header = treecheck.resolve_include(root, path, match.group(1))
                if header not in REFUSED:
                    continue
                line = text.count("\n", 0, match.start(1)) + 1
                problems.append(f"{path}:{line}: includes {header}; a module sees the application "
                                f"through its contract {CONTRACT}")
            code = treecheck.strip_code(text)
            for match in NAMED.finditer(code):
                line = code.count("\n", 0, match.start()) + 1
                problems.append(f"{path}:{line}: names {match.group(1)}; a module sees the application "
                                f"through its contract IModuleApp")
    return problems, count


SELF_TESTS = [
    ("the contract, the application's own sources, tests, a comment naming the class",
     {"modules/fields/ModField.cpp": '#include "app/contracts/IModuleApp.h"\n'
                                     '// not "app/core/VeskLayoutAppImpl.h" any more\n',
      "app/core/VeskLayoutAppImpl.cpp": '#include "app/core/VeskLayoutAppImpl.h"\n',
      "app/core/VeskLayoutAppImpl.h": "",
      "app/ui/PalBasePalette.h": '#include "app/core/VeskLayoutApp.h"\n',
      "app/core/VeskLayoutApp.h": "",
      "tests/modules/fields/ModFieldTest.cc": '#include "app/core/VeskLayoutAppImpl.h"\n'
                                              '#include "app/core/VeskLayoutApp.h"\n'},
     []),
    ("a module including the concrete class, by its path, spaced, or next to it",
     {"modules/fields/ModField.cpp": '#include "base/core/string/ZTWString.h"\n'
                                     '#include "app/core/VeskLayoutAppImpl.h"\n',
      "modules/tables/ui/PalTable.h": '#pragma once\n  #  include <app/core/VeskLayoutAppImpl.h>\n',
      "app/core/VeskLayoutAppImpl.h": "",
      "modules/mobile/M.inc": '\n\n#include "../../app/core/VeskLayoutAppImpl.h"\n'
                              '// VeskLayoutAppImpl in a comment\nconst char *k = "VeskLayoutApp";\n'},
     ["modules/fields/ModField.cpp:2: includes app/core/VeskLayoutAppImpl.h",
      "modules/tables/ui/PalTable.h:2: includes app/core/VeskLayoutAppImpl.h",
      "modules/mobile/M.inc:3: includes app/core/VeskLayoutAppImpl.h"]),
    ("a module including the plug-in object, by its path or next to it, beside the contract",
     {"modules/fields/PalField.cpp": '#include "app/contracts/IModuleApp.h"\n'
                                     '#include "app/core/VeskLayoutApp.h"\n',
      "app/core/VeskLayoutApp.h": "",
      "app/core/ModFieldSeam.h": "",
      "modules/docpalette/ui/Dlg.h": '#pragma once\n#include "../../../app/core/VeskLayoutApp.h"\n'
                                     '#include "../../../app/core/ModFieldSeam.h"\n'},
     ["modules/fields/PalField.cpp:2: includes app/core/VeskLayoutApp.h",
      "modules/docpalette/ui/Dlg.h:2: includes app/core/VeskLayoutApp.h"]),
    ("a module naming the classes without their headers; the modules' own names that start alike",
     {"modules/fields/PalField.h": "#pragma once\nclass VeskLayoutApp;\n"
                                   "void Run(ModVeskLayoutAppUIPtr &ui, IModuleApp &app);\n",
      "modules/fields/PalField.cpp": "auto *app = dynamic_cast<VeskLayoutAppImpl *>(IxPlugin::Get());\n"
                                     "int32_t kModVeskLayoutApp = 1000;\n"
                                     "auto *whole = GetAppImpl();\n"},
     ["modules/fields/PalField.h:2: names VeskLayoutApp",
      "modules/fields/PalField.cpp:1: names VeskLayoutAppImpl",
      "modules/fields/PalField.cpp:3: names GetAppImpl"]),
]


def self_test():
    return treecheck.self_test("module-app", SELF_TESTS, check_tree, noun="trees")


def main():
    return treecheck.run(
        __file__, check_tree,
        lambda n, count: f"module app: {n} include(s) or name(s) of the application's classes "
                         f"in {count} module files",
        lambda count: f"module app: {count} module files checked, none includes or names {APP} or {CONCRETE}",
        self_test)


if __name__ == "__main__":
    sys.exit(main())
