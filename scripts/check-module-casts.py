#!/usr/bin/env python3
"""Refuses a cast of a module handle to a concrete module class.

A module class is one a module.list names in a `module` row (modules/ and app/). Its library is the library of the folder that holds
that module.list: a folder whose CMakeLists.txt builds it with vesk_library, every source below it
down to the next such folder. In modules/ and app/ a caller reaches a module through its contract
(app/contracts/IMod<X>.h, the handle's own type), never by casting the handle (dynamic_cast,
static_cast or reinterpret_cast, pointer or reference) to the concrete class: what it needs becomes
an operation of the contract. The module's own receivers, palettes and commands are handed the
module when it makes them, so its own library has no reason to cast either. The application's
walk over the framework's module list (ix, below the application, holding IxModule) reads each
entry as the modules' common base ModVeskLayoutBase: that base is no module row and is not judged.

Tests may cast as they like; they are not judged.

Usage: scripts/check-module-casts.py [repository root]; exit status 1 lists every offending line.
       scripts/check-module-casts.py --self-test: runs the check on small trees that break the
       rule and on trees that keep it.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

# The folders whose sources are judged.
JUDGED = ("modules", "app")
SKIP_DIRS = {".git", ".cache", "CMakeFiles", "Testing", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".cc", ".cpp", ".cxx", ".inc", ".ipp")

LIBRARY = re.compile(r"^\s*vesk_library\(\s*([A-Za-z_]\w*)", re.M)
MODULE_ROW = re.compile(r"^\s*module\s+\d+\s+([A-Za-z_]\w*)", re.M)
CAST = re.compile(r"\b(dynamic_cast|static_cast|reinterpret_cast)\s*<\s*(?:const\s+)?(?:::\s*)?([A-Za-z_]\w*)"
                  r"\s*(?:const\s*)?[*&]")


def library_folders(root):
    """{folder: library} for every folder whose CMakeLists.txt makes a vesk_library."""
    folders = {}
    for top in JUDGED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            if "CMakeLists.txt" in files:
                with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8", errors="replace") as f:
                    match = LIBRARY.search(f.read())
                if match:
                    folders[os.path.relpath(folder, root).replace(os.sep, "/")] = match.group(1)
    return folders


def library_of(path, folders):
    """The library of a repository path: its nearest folder that makes one; None outside any."""
    folder = os.path.dirname(path)
    while folder:
        if folder in folders:
            return folders[folder]
        folder = os.path.dirname(folder)
    return None


def module_classes(root, folders):
    """{class: library} of every module.list `module` row."""
    classes = {}
    for top in JUDGED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            if "module.list" not in files:
                continue
            rel = os.path.relpath(os.path.join(folder, "module.list"), root).replace(os.sep, "/")
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in MODULE_ROW.finditer(text):
                classes[match.group(1)] = library_of(rel, folders)
    return classes


def check_tree(root):
    folders = library_folders(root)
    classes = module_classes(root, folders)
    problems = []
    count = 0
    for top in JUDGED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                count += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    code = treecheck.strip_code(f.read())
                library = library_of(path, folders)
                for match in CAST.finditer(code):
                    kind, target = match.groups()
                    if target not in classes:
                        continue
                    line = code.count("\n", 0, match.start()) + 1
                    if classes[target] == library and library is not None:
                        advice = "hand the module to what it makes, or use its contract"
                    else:
                        advice = f"call the module through its contract (app/contracts/I{target}.h)"
                    problems.append(f"{path}:{line}: {kind} to {target} of {classes[target]} from "
                                    f"{library or 'no library'}; {advice}")
    return problems, count


def check(root):
    return check_tree(root)


# Trees of (path, text) and the problems the check must report on them, by a piece of each
# message; an empty list: the tree passes.
LIBRARIES = {
    "modules/pictures/CMakeLists.txt": "vesk_library(modules_pictures EXCLUDE ui DEPS app)\n",
    "modules/pictures/ui/CMakeLists.txt": "vesk_library(modules_pictures_ui DEPS modules_pictures)\n",
    "modules/picturesui/CMakeLists.txt": "vesk_library(modules_picturesui DEPS modules_pictures)\n",
    "app/CMakeLists.txt": "vesk_library(app EXCLUDE ui)\n",
    "modules/pictures/module.list": "library modules_pictures\nmodule 1009 ModPict\n",
    "modules/pictures/ui/module.list": "library modules_pictures_ui\nmodule 1010 ModPictUI\n",
    "app/core/module.list": "library app\nmodule 1000 ModVeskLayoutApp\n",
}


def tree(files):
    merged = dict(LIBRARIES)
    merged.update(files)
    return merged


SELF_TESTS = [
    ("contracts, other classes, comments, strings and tests",
     tree({"modules/picturesui/A.cpp": "ModPictPtr handle;\nIModPict *p = handle.Get();\n"
                                      "auto *c = dynamic_cast<ZentPictCon2 *>(p->GetConnector());\n"
                                      "// dynamic_cast<ModPict *>(handle.Get()) was the old way\n"
                                      "const char *s = \"dynamic_cast<ModPict *>\";\n",
           "modules/pictures/ModPictReceiver.cpp": "ModPictReceiver::ModPictReceiver(ModPict &module)\n"
                                                   "    : m_module(module) {}\n",
           "tests/modules/T.cpp": "auto *m = dynamic_cast<ModPict *>(handle.Get());\n"}),
     []),
    ("a module's own library casting to its own class",
     tree({"modules/pictures/ModPictReceiver.cpp": "auto *m = dynamic_cast<ModPict *>(handle.Get());\n",
           "modules/pictures/ui/ModPictUIEdit.cpp": "auto &m = static_cast<ModPictUI &>(module);\n",
           "app/core/Hooks.cpp": "auto *m = dynamic_cast<ModVeskLayoutBase *>(manager->GetAt(i));\n"
                                 "auto *a = dynamic_cast<ModVeskLayoutApp *>(found);\n"}),
     ["modules/pictures/ModPictReceiver.cpp:1: dynamic_cast to ModPict of modules_pictures from "
      "modules_pictures; hand the module",
      "modules/pictures/ui/ModPictUIEdit.cpp:1: static_cast to ModPictUI of modules_pictures_ui",
      "app/core/Hooks.cpp:2: dynamic_cast to ModVeskLayoutApp of app from app"]),
    ("another library's module class, by any cast, pointer or reference",
     tree({"modules/picturesui/B.cpp": "auto *m = dynamic_cast<ModPict *>(handle.Get());\n"
                                      "const auto *n = dynamic_cast<const ModPict *>(handle.Get());\n"
                                      "auto &u = static_cast<ModPictUI &>(*ui.Get());\n",
           "modules/pictures/ui/C.cpp": "\n\nauto *m = reinterpret_cast< ::ModPict *>(raw);\n"}),
     ["modules/picturesui/B.cpp:1: dynamic_cast to ModPict of modules_pictures from modules_picturesui",
      "modules/picturesui/B.cpp:2: dynamic_cast to ModPict", "modules/picturesui/B.cpp:3: static_cast to ModPictUI",
      "modules/pictures/ui/C.cpp:3: reinterpret_cast to ModPict of modules_pictures from modules_pictures_ui"]),
    ("the application casting to a module, a module casting to the application's",
     tree({"app/core/Login.cpp": "auto *p = dynamic_cast<ModPict *>(handle.Get());\n",
           "modules/pictures/D.cpp": "auto *a = dynamic_cast<ModVeskLayoutApp *>(found);\n"}),
     ["app/core/Login.cpp:1: dynamic_cast to ModPict of modules_pictures from app",
      "modules/pictures/D.cpp:1: dynamic_cast to ModVeskLayoutApp of app from modules_pictures"]),
]


def self_test():
    return treecheck.self_test("module-cast", SELF_TESTS, check, noun="trees")


def main():
    return treecheck.run(
        __file__, check,
        lambda n, count: f"module casts: {n} cast(s) to a module class in {count} files",
        lambda count: f"module casts: {count} files checked, no cast to a module class",
        self_test)


if __name__ == "__main__":
    sys.exit(main())
