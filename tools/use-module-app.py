#!/usr/bin/env python3
"""Moves the modules onto the application's contract for them.

In modules/, in the application's headers the modules fill (SEAM_FILES) and in the application's
operations the modules call with their application (CONTRACT_FILES), the class names
VeskLayoutAppImpl (the concrete application) and VeskLayoutApp (the plug-in object) become the
contract IModuleApp. An include of app/core/VeskLayoutAppImpl.h or app/core/VeskLayoutApp.h becomes
the contract's header, followed by the headers the file used through the old include: every header
of that include's closure whose class (its file's stem) the file names and that its remaining
includes do not bring. A forward declaration repeated by the renaming is written once.
--uses lists, without changing anything, the operations the modules call on the concrete class
(through GetApp(), App() or a variable of its type or the contract's), with the number of calls;
IModuleApp offers exactly those, so that VeskLayoutApp gives the modules all they used.

Idempotent: a second run changes nothing.

Usage: tools/use-module-app.py [--dry-run] [--uses] [repository root]
       tools/use-module-app.py --self-test: runs the rewrite twice on a small tree and compares it
       with what it should become.
"""

import collections
import os
import re
import sys
import tempfile

OLD_CLASS = "VeskLayoutAppImpl"
OLD_HEADER = "app/core/VeskLayoutAppImpl.h"
APP_CLASS, APP_HEADER = "VeskLayoutApp", "app/core/VeskLayoutApp.h"
OLD_HEADERS = (OLD_HEADER, APP_HEADER)
CONTRACT_CLASS, CONTRACT_HEADER = "IModuleApp", "app/contracts/IModuleApp.h"
FOLDERS = ("modules",)
# The application's headers and sources whose signatures the modules fill (of the user-interface
# hooks, app/core/ModVeskLayoutAppUIHost.h, the application's own dialogs keep the whole class).
SEAM_FILES = (
    "app/core/CmdSetColor2White.h",
    "app/core/CmdSetColor2White.cpp",
    "app/core/CompCommandSeam.h",
    "app/core/CopyElementDialog.h",
    "app/core/PalElementListSeam.h",
    "app/core/PictureConnectorSeam.h",
    "app/core/PictureConnectorSeam.cpp",
    "app/core/PictureInterfaceSeam.h",
    "app/core/PictureInterfaceSeam.cpp",
)
# The application's operations the modules call with their application.
CONTRACT_FILES = (
    "app/contracts/ChangeNotificationSettings.h",
    "app/core/ChangeNotificationSettings.cpp",
    "app/core/ModVeskLayoutAppVersion.h",
    "app/core/ModVeskLayoutAppVersion.cpp",
)
# Headers of the old include's closure a file uses without spelling their class: kept when the
# file's code matches. A layout's data (IxLayObj::GetData()) is a ZTStruct read into as a blob.
USED_UNNAMED = {"base/core/value/ZTStruct.h": re.compile(r"\bGetData\(\)")}
SKIP_DIRS = {".git", "build", "CMakeFiles", "Testing"}
SUFFIXES = (".h", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^#include\s+"([^"]+)"[^\n]*$', re.M)
WORD = re.compile(r"\b(?:%s|%s)\b(?!\.h\b)" % (OLD_CLASS, APP_CLASS))
FORWARD = re.compile(r"^class %s;\n" % CONTRACT_CLASS, re.M)


def read(root, path):
    try:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def resolve(root, including, target):
    local = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if not local.startswith("..") and os.path.isfile(os.path.join(root, local)):
        return local.replace(os.sep, "/")
    return os.path.normpath(target).replace(os.sep, "/")


class Closure:
    def __init__(self, root):
        self.root = root
        self.cache = {}

    def of(self, path):
        """Every repository header path reaches, itself included."""
        if path in self.cache:
            return self.cache[path]
        self.cache[path] = {path}
        seen, todo = {path}, [path]
        while todo:
            current = todo.pop()
            text = read(self.root, current)
            if text is None:
                continue
            for target in INCLUDE.findall(text):
                header = resolve(self.root, current, target)
                if header not in seen:
                    seen.add(header)
                    todo.append(header)
        self.cache[path] = seen
        return seen


def code_only(text):
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    return re.sub(r"^#[^\n]*", "", text, flags=re.M)


def files_of(root):
    for top in FOLDERS:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for name in sorted(names):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
    for path in SEAM_FILES + CONTRACT_FILES:
        if os.path.isfile(os.path.join(root, path)):
            yield path


def rewrite(root, path, text, closure, old_headers):
    NEW_CLASS, NEW_HEADER = CONTRACT_CLASS, CONTRACT_HEADER
    includes = [resolve(root, path, t) for t in INCLUDE.findall(text)]
    old = [h for h in OLD_HEADERS if h in includes]
    if not old and not WORD.search(text):
        return text
    new = text
    if old:
        others = set()
        for header in includes:
            if header not in OLD_HEADERS:
                others |= closure.of(header)
        others |= closure.of(NEW_HEADER)
        code = code_only(WORD.sub(NEW_CLASS, new))
        wanted = []
        for header in sorted(old_headers - others):
            stem = os.path.splitext(os.path.basename(header))[0]
            unnamed = USED_UNNAMED.get(header)
            if header not in OLD_HEADERS and (re.search(r"\b%s\b" % re.escape(stem), code)
                                              or (unnamed and unnamed.search(code))):
                wanted.append(header)
        lines = ['#include "%s"' % NEW_HEADER] + ['#include "%s"' % h for h in wanted]
        if NEW_HEADER in includes:
            lines = lines[1:]
        pattern = r'^#include\s+"(?:%s)"[^\n]*$' % "|".join(map(re.escape, OLD_HEADERS))
        if lines:
            new = re.sub(pattern, lambda m: "\n".join(lines), new, count=1, flags=re.M)
        new = re.sub(pattern + r"\n", "", new, flags=re.M)
    new = WORD.sub(NEW_CLASS, new)
    first = FORWARD.search(new)
    if first:
        new = new[:first.end()] + FORWARD.sub("", new[first.end():])
    return new


def run(root, dry_run=False):
    closure = Closure(root)
    old_headers = set()
    for header in OLD_HEADERS:
        old_headers |= {h for h in closure.of(header) if os.path.isfile(os.path.join(root, h))}
    changed = []
    for path in files_of(root):
        text = read(root, path)
        new = rewrite(root, path, text, closure, old_headers)
        if new != text:
            changed.append(path)
            if not dry_run:
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(new)
    return changed


def uses(root):
    """{operation: calls} the modules make on the application."""
    declared = re.compile(r"\b(?:%s|%s|%s)\s*(?:const\s*)?[*&]+\s*(?:const\s+)?(\w+)"
                          % (OLD_CLASS, APP_CLASS, CONTRACT_CLASS))
    counts = collections.Counter()
    texts = {p: code_only(read(root, p)) for p in files_of(root) if p.startswith(FOLDERS)}
    members = collections.defaultdict(set)
    for path, text in texts.items():
        if path.endswith(".h"):
            members[os.path.dirname(path)] |= {n for n in declared.findall(text) if n.startswith("m_")}
    for path, text in texts.items():
        names = set(declared.findall(text)) | members[os.path.dirname(path)]
        names -= {"GetApp", "App"}
        through = [r"\b(?:GetApp|App)\(\)\s*(?:->|\.)\s*(\w+)"]
        if names:
            through.append(r"\b(?:%s)\s*(?:->|\.)\s*(\w+)" % "|".join(sorted(map(re.escape, names))))
        for pattern in through:
            for match in re.finditer(pattern, text):
                counts[match.group(1)] += 1
    return counts


SELF_TEST_BEFORE = {
    "app/core/VeskLayoutAppImpl.h": '#include "app/core/VeskLayoutApp.h"\n#include "base/core/misc/ZTDiscard.h"\n'
                                    '#include "base/x/ZTWString.h"\n'
                                    "class VeskLayoutAppImpl : public VeskLayoutApp {};\n",
    "app/contracts/IModuleApp.h": "class IModuleApp {};\n",
    "app/core/VeskLayoutApp.h": '#include "app/contracts/IModuleApp.h"\n#include "ix/core/IxPlugin.h"\n'
                                "class VeskLayoutApp : public IxPlugin, public IModuleApp {};\n",
    "ix/core/IxPlugin.h": '#include "base/core/value/ZTStruct.h"\nclass IxPlugin {};\n',
    "base/core/value/ZTStruct.h": "class ZTStruct {};\n",
    "app/core/CompCommandSeam.h": "class VeskLayoutAppImpl;\nusing Make = int (*)(VeskLayoutAppImpl *app);\n",
    "app/core/ChangeNotificationSettings.cpp": '#include "app/core/VeskLayoutAppImpl.h"\n'
                                               "int Read(VeskLayoutAppImpl *app);\n",
    "base/core/misc/ZTDiscard.h": "void ZTDiscard(int, const char *);\n",
    "base/x/ZTWString.h": "class ZTWString {};\n",
    "base/x/Other.h": '#include "base/x/ZTWString.h"\n',
    "modules/a/A.cpp": '#include "modules/a/A.h"\n#include "app/core/VeskLayoutAppImpl.h"\n'
                       '#include "base/x/Other.h"\n\n'
                       "void A::Run() {\n    VeskLayoutAppImpl *app = GetApp();\n"
                       '    ZTDiscard(app->SetBusy(1), "VeskLayoutAppImpl");\n    ZTWString text;\n}\n',
    "modules/a/A.h": "class VeskLayoutAppImpl;\nclass A { VeskLayoutAppImpl *m_app; };\n",
    "modules/a/B.cpp": "// no application here\nint b;\n",
    "modules/a/C.cpp": '#include "modules/a/C.h"\n#include "app/core/VeskLayoutApp.h"\n\n'
                       "auto *app = dynamic_cast<VeskLayoutApp *>(IxPlugin::Get());\n",
    "modules/a/C.h": "#pragma once\nclass IModuleApp;\nclass VeskLayoutApp;\nclass VeskLayoutAppImpl;\n"
                     "void Run(VeskLayoutApp &app, IModuleApp *other);\n",
    "modules/a/D.cpp": '#include "app/contracts/IModuleApp.h"\n#include "app/core/VeskLayoutApp.h"\n'
                       "void Run(VeskLayoutApp &app);\n",
    "modules/a/E.cpp": '#include "app/core/VeskLayoutApp.h"\n'
                       "int Read(VeskLayoutApp *app, IxLayObj &layout) { return Load(*layout.GetData()); }\n",
}
SELF_TEST_AFTER = {
    "app/core/CompCommandSeam.h": "class IModuleApp;\nusing Make = int (*)(IModuleApp *app);\n",
    "app/core/ChangeNotificationSettings.cpp": '#include "app/contracts/IModuleApp.h"\n'
                                               "int Read(IModuleApp *app);\n",
    "modules/a/A.cpp": '#include "modules/a/A.h"\n#include "app/contracts/IModuleApp.h"\n'
                       '#include "base/core/misc/ZTDiscard.h"\n#include "base/x/Other.h"\n\n'
                       "void A::Run() {\n    IModuleApp *app = GetApp();\n"
                       '    ZTDiscard(app->SetBusy(1), "IModuleApp");\n    ZTWString text;\n}\n',
    "modules/a/A.h": "class IModuleApp;\nclass A { IModuleApp *m_app; };\n",
    "modules/a/C.cpp": '#include "modules/a/C.h"\n#include "app/contracts/IModuleApp.h"\n'
                       '#include "ix/core/IxPlugin.h"\n\n'
                       "auto *app = dynamic_cast<IModuleApp *>(IxPlugin::Get());\n",
    "modules/a/C.h": "#pragma once\nclass IModuleApp;\nvoid Run(IModuleApp &app, IModuleApp *other);\n",
    "modules/a/D.cpp": '#include "app/contracts/IModuleApp.h"\nvoid Run(IModuleApp &app);\n',
    "modules/a/E.cpp": '#include "app/contracts/IModuleApp.h"\n#include "base/core/value/ZTStruct.h"\n'
                       "int Read(IModuleApp *app, IxLayObj &layout) { return Load(*layout.GetData()); }\n",
}


def self_test():
    failed = 0
    with tempfile.TemporaryDirectory() as root:
        for path, text in SELF_TEST_BEFORE.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        counted = uses(root)
        if counted != collections.Counter({"SetBusy": 1}):
            failed += 1
            print("self-test uses: want SetBusy once, got %s" % dict(counted))
        first = run(root)
        second = run(root)
        if sorted(first) != sorted(SELF_TEST_AFTER) or second:
            failed += 1
            print("self-test changed files: want %s then none, got %s then %s"
                  % (sorted(SELF_TEST_AFTER), sorted(first), second))
        for path, want in SELF_TEST_AFTER.items():
            got = read(root, path)
            if got != want:
                failed += 1
                print("self-test %s: want\n%s\ngot\n%s" % (path, want, got))
        if read(root, "modules/a/B.cpp") != SELF_TEST_BEFORE["modules/a/B.cpp"]:
            failed += 1
            print("self-test: a file without the application changed")
    print("use-module-app self-test: %s" % ("failed" if failed else "the rewrite and the uses are right"))
    return 1 if failed else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    dry_run = "--dry-run" in argv
    list_uses = "--uses" in argv
    rest = [a for a in argv if not a.startswith("--")]
    root = os.path.abspath(rest[0] if rest else os.path.join(os.path.dirname(__file__), ".."))
    if list_uses:
        for name, count in sorted(uses(root).items(), key=lambda item: (-item[1], item[0])):
            print("%5d %s" % (count, name))
        return 0
    changed = run(root, dry_run)
    for path in changed:
        print(path)
    print("%d file(s) %s" % (len(changed), "would change" if dry_run else "changed"), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
