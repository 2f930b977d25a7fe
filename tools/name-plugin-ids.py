#!/usr/bin/env python3
"""Gives every file-local copy of one of the plug-in's own ids the id's one name.

    tools/name-plugin-ids.py [--root DIR]            rewrites the copies (again: changes nothing)
    tools/name-plugin-ids.py [--root DIR] --check    refuses a copy, lists each with file and line
    tools/name-plugin-ids.py --self-test             runs both on small trees

The ids and their names are the rows of data/registry/PlugInIds.table (constants inid::k<Space><Name>
of host/values/InPlugInIds.h, written by tools/registry_gen.py --ids, or a name declared elsewhere);
the implementations' ids are the rows of data/registry/Implementations.table. A copy is a constant
of ix/, host/, interchange/, tables/, modules/ or app/ ('constexpr ClassID kArea = 0xAD003;') whose
value is one of those ids. The rewrite takes the space from the constant's type and name: a name
with Window, or ending in Tab, Page or PaletteId, says window when the number is a window's (a
window id alone is no copy: the child widgets of other views reuse those numbers); else WidgetID,
PluginID and ActionID say widget, plug-in and action; else a name with Protocol says protocol, with
Changed, Ended or Msg a message; else ClassID says class and PMIID interface; else a name with IID,
Class, Plugin or Action says interface, class, plug-in or action; else the one space other than
window that has the number does.
A copy in a source file, defined once there, is removed and its uses name the id (the first of a
list leaves the list), unless a class's constant of that name is used there too (Class::kName); a
class member in a header of the lower folders is removed too, and its uses name the id: the
qualified ones (Class::kName) in every folder including the tests, the bare ones in the header and
in the files of the lower folders that define members of the class. A class member of modules/ and
app/ keeps its name (the window classes' kWindowId is read through a template's parameter,
Page::kWindowId) and takes its value from the id's name, as does any other copy. A copy whose space
is not clear or whose id has no row is left and listed.
Run git clang-format on the rewritten lines afterwards.
"""

import argparse
import os
import re
import sys
import tempfile

# The lower folders, whose class members leave their classes, then the module layer.
LOWER = ["ix", "host", "interchange", "tables"]
FOLDERS = LOWER + ["modules", "app"]
# Where else a class member of the lower folders is used by its qualified name.
REACH = ["tests", "bench", "fuzz"]
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
IDS_TABLE = "data/registry/PlugInIds.table"
IMPL_TABLE = "data/registry/Implementations.table"
IDS_HEADER = "host/values/InPlugInIds.h"
PREFIX = {"widget": "Widget", "window": "Window", "class": "Class", "message": "Message", "protocol": "Protocol",
          "interface": "Interface", "action": "Action", "plugin": "PlugIn"}
TYPE_SPACE = {"WidgetID": "widget", "PluginID": "plugin", "ActionID": "action"}
# A name that says it is a window's id (a dialog's, a palette's, a tab page's).
WINDOW_HINT = re.compile(r"Window|Tab$|Page$|PaletteId$")
# Hints in a constant's name, first match wins (the first two before the id type, the rest after).
NAME_HINTS = [(re.compile(r"Protocol"), "protocol"), (re.compile(r"Changed|Ended|Msg"), "message"),
              (re.compile(r"IID"), "interface"), (re.compile(r"Class"), "class"),
              (re.compile(r"Plug[iI]n"), "plugin"), (re.compile(r"Action"), "action")]
DEFINITION = re.compile(
    r"^(?P<lead>[ \t]*(?:(?:static|inline)\s+)*(?:constexpr|const)\s+(?:static\s+)?(?P<type>[A-Za-z_][\w:]*)\s+)"
    r"(?P<name>k\w+)(?P<eq>\s*=\s*|\s*\{\s*)(?P<value>0[xX][0-9A-Fa-f]+|\d+)(?P<suffix>[uUlL]*)(?P<rest>\s*\}?\s*[;,])",
    re.M)


def read_ids(root):
    """{(space, number): (expression, header)} of the id table, and the implementation numbers."""
    ids = {}
    with open(os.path.join(root, IDS_TABLE), encoding="utf-8") as table:
        for text in table:
            fields = text.split("#", 1)[0].split()
            if len(fields) == 3:
                ids[(fields[0], int(fields[1], 16))] = ("inid::k%s%s" % (PREFIX[fields[0]], fields[2]), IDS_HEADER)
            elif len(fields) == 4:
                ids[(fields[0], int(fields[1], 16))] = (fields[2], fields[3])
    impls = set()
    with open(os.path.join(root, IMPL_TABLE), encoding="utf-8") as table:
        for text in table:
            fields = text.split("#", 1)[0].split()
            if len(fields) >= 3:
                impls.add(int(fields[1], 16))
    return ids, impls


def space_of(type_, name, number, ids):
    """The space of a copy, or None with the reason."""
    if WINDOW_HINT.search(name) and ("window", number) in ids:
        return "window", None
    hinted = TYPE_SPACE.get(type_.split("::")[-1])
    hints = NAME_HINTS
    if hinted is None:
        # A class or interface id type says less than a protocol or message name, more than the rest.
        for pattern, space in hints[:2]:
            if pattern.search(name):
                hinted = space
                break
    if hinted is None and type_.endswith("ClassID"):
        hinted = "class"
    if hinted is None and type_.endswith("PMIID"):
        hinted = "interface"
    if hinted is None:
        for pattern, space in hints[2:]:
            if pattern.search(name):
                hinted = space
                break
    if hinted:
        return (hinted, None) if (hinted, number) in ids else (None, "no %s row for 0x%X" % (hinted, number))
    spaces = sorted(space for space, value in ids if value == number and space != "window")
    if len(spaces) == 1:
        return spaces[0], None
    return None, "0x%X is a row of %s: the constant's type or name does not say which" % (
        number, ", ".join(spaces) or "the implementations")


def source_files(root, folders=FOLDERS):
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def copies(text, ids, impls):
    numbers = {value for space, value in ids if space != "window"} | impls
    windows = {value for space, value in ids if space == "window"}
    for m in DEFINITION.finditer(text):
        number = int(m.group("value"), 0)
        if number in numbers or (number in windows and WINDOW_HINT.search(m.group("name"))):
            yield m, number


def add_include(text, header):
    line = '#include "%s"\n' % header
    if line in text:
        return text
    includes = list(re.finditer(r'^#include "([^"]+)"[^\n]*\n', text, re.M))
    if not includes:
        at = re.search(r"^#pragma once[^\n]*\n", text, re.M)
        pos = at.end() if at else 0
        return text[:pos] + line + text[pos:]
    # In order among the quoted includes, after the file's own header.
    for index, m in enumerate(includes):
        if index > 0 and m.group(1) > header:
            return text[:m.start()] + line + text[m.start():]
    last = includes[-1]
    return text[:last.end()] + line + text[last.end():]


CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::(?!:)[^{};]*)?\{")


def enclosing_class(text, pos):
    """The class whose body holds pos directly, or None."""
    found = None
    for m in CLASS_HEAD.finditer(text, 0, pos):
        between = text[m.end():pos]
        if between.count("{") == between.count("}"):
            found = m.group(1)
    return found


def comment_start(text, start, end):
    """Where a removed definition's lines begin: with the comment just above it when that comment
    says nothing about the lines after (a blank line, a closing brace, a comment of their own or the
    end follow)."""
    following = text[end:text.find("\n", end) if "\n" in text[end:] else len(text)].strip()
    if following and not following.startswith(("}", "//")):
        return start
    lines = text[:start].split("\n")[:-1]
    first = len(lines)
    while first > 0 and lines[first - 1].strip().startswith("//"):
        first -= 1
    if first == len(lines):
        return start
    above = lines[first - 1].strip() if first > 0 else ""
    if above and not above.endswith(("{", ":")):
        return start
    return len("\n".join(lines[:first])) + (1 if first > 0 else 0)


def rewrite_text(rel, text, ids, impls, problems, members=None):
    source = rel.endswith((".cpp", ".cc"))
    lower = rel.split("/")[0] in LOWER
    found = list(copies(text, ids, impls))
    defined = {}
    for m in DEFINITION.finditer(text):
        defined[m.group("name")] = defined.get(m.group("name"), 0) + 1
    edits, uses, headers = [], [], set()
    for m, number in found:
        space, why = space_of(m.group("type"), m.group("name"), number, ids)
        if space is None:
            problems.append("%s:%d: %s %s: %s" % (rel, text.count("\n", 0, m.start()) + 1, m.group("name"),
                                                  m.group("value"), why))
            continue
        expr, header = ids[(space, number)]
        headers.add((header, expr))
        once = defined[m.group("name")] == 1
        alone = m.group("rest").strip().endswith(";") and once
        cls = None if source else enclosing_class(text, m.start())
        if cls and not lower:
            cls = None
            once = alone = False
        if source and re.search(r"\b[A-Z]\w*::%s\b" % re.escape(m.group("name")), text):
            # A class's constant of the same name is used here too: renaming the uses would hit it.
            once = alone = False
        end = text.find("\n", m.end())
        end = len(text) if end < 0 else end + 1
        tail = text[m.end():end].strip()
        if (source or cls) and alone and (not tail or tail.startswith("//")):
            edits.append((comment_start(text, m.start(), end), end, ""))
            if source:
                uses.append((m.group("name"), expr))
            elif members is not None:
                members.append((cls, m.group("name"), expr, header, rel))
        elif source and once and m.group("rest").strip() == ",":
            # The first of a list: the others keep the declaration.
            after = re.match(r"\s*", text[m.end():])
            edits.append((m.start("name"), m.end() + after.end(), ""))
            uses.append((m.group("name"), expr))
        else:
            edits.append((m.start("value"), m.end("suffix"), expr))
    for start, end, new in sorted(edits, reverse=True):
        text = text[:start] + new + text[end:]
    for name, _ in uses:
        # A using-declaration of a removed copy goes with it.
        text = re.sub(r"^[ \t]*using\s+(?:[A-Za-z_]\w*)?(?:::[A-Za-z_]\w*)*::%s\s*;[^\n]*\n" % re.escape(name), "",
                      text, flags=re.M)
    for name, expr in uses:
        text = re.sub(r"(?<![\w.>])(?:::)?(?:[A-Za-z_]\w*::)*%s\b" % re.escape(name), expr, text)
    if edits:
        # A namespace left empty goes too.
        emptied = re.findall(r"\nnamespace\s+(\w+)\s*\{\s*\}", text)
        text = re.sub(r"\n(?:namespace(?:\s+\w+)?\s*\{\s*\}\s*(?://[^\n]*)?\n)", "\n", text)
        for space in emptied:
            if not re.search(r"\bnamespace\s+%s\s*\{" % space, text):
                text = re.sub(r"^[ \t]*using\s+namespace\s+%s\s*;[^\n]*\n" % space, "", text, flags=re.M)
        text = re.sub(r"\n{3,}", "\n\n", text)
        for header in sorted({h for h, e in headers if h != rel and re.search(r"\b%s\b" % re.escape(e), text)}):
            text = add_include(text, header)
    return text


def rename_members(root, members):
    """Uses of removed class members: Class::kName wherever it is written; kName unqualified in the
    class's header and in the system's files that define members of the class."""
    changed = set()
    for rel in source_files(root, FOLDERS + REACH):
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        new = text
        for cls, name, expr, header, home in members:
            before = new
            new = re.sub(r"(?<![\w:])(?:::)?%s::%s\b" % (cls, re.escape(name)), expr, new)
            if rel == home or (rel.split("/")[0] in LOWER and re.search(r"\b%s::\w" % cls, text)):
                new = re.sub(r"(?<![\w.>:])%s\b" % re.escape(name), expr, new)
            if new != before and header != rel:
                new = add_include(new, header)
        if new != text:
            changed.add(rel)
            with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(new)
    return changed


def rewrite(root):
    ids, impls = read_ids(root)
    problems, changed, members = [], set(), []
    for rel in source_files(root):
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        new = rewrite_text(rel, text, ids, impls, problems, members)
        if new != text:
            changed.add(rel)
            with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(new)
    changed |= rename_members(root, members)
    changed = len(changed)
    for problem in problems:
        print(problem, file=sys.stderr)
    print("plug-in ids: %d file(s) rewritten, %d copy(ies) left" % (changed, len(problems)))
    return 1 if problems else 0


def check(root):
    ids, impls = read_ids(root)
    problems, count = [], 0
    for rel in source_files(root):
        count += 1
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m, number in copies(text, ids, impls):
            space, _ = space_of(m.group("type"), m.group("name"), number, ids)
            name = ids[(space, number)][0] if space else "its row"
            problems.append("%s:%d: %s repeats the plug-in id 0x%X: use %s" % (
                rel, text.count("\n", 0, m.start()) + 1, m.group("name"), number, name))
    for problem in problems:
        print(problem)
    if problems:
        print("plug-in ids: %d file-local copy(ies) of a named id in %d files (tools/name-plugin-ids.py rewrites "
              "them)" % (len(problems), count), file=sys.stderr)
        return 1
    print("plug-in ids: %d files checked, no file-local copy of a named id" % count)
    return 0


SELF_TABLE = """widget 0xAD003 DrawingArea
class 0xAD003 PalettePanel
protocol 0xAD002 ListBox
class 0xAD1A0 MarkStartBase
window 0xAD338 DlgCrop
window 0xAD4E2 PalDebug
widget 0xAD009 Button
window 0xAD009 DlgButtons
interface 0xAD000 IInWindowDataProvider::kDefaultIID host/ui/common/IInWindowDataProvider.h
"""
SELF_IMPLS = "impl 0xAD0B3 InX IX host/ui/X.h named\n"
# (file, text before, text after the rewrite, copies the check finds before)
SELF_CASES = [
    ("host/ui/A.cpp",
     '#include "host/ui/A.h"\n#include "platform/P.h"\n\nnamespace a {\n\nconstexpr WidgetID kArea = 0xAD003;\n\n}'
     ' // namespace a\n\nint A() {\n    using a::kArea;\n    return kArea + a::kArea;\n}\n'
     'int B() {\n    using namespace a;\n    return kArea;\n}\n',
     '#include "host/ui/A.h"\n#include "host/values/InPlugInIds.h"\n#include "platform/P.h"\n\nint A() {\n'
     '    return inid::kWidgetDrawingArea + inid::kWidgetDrawingArea;\n}\nint B() {\n'
     '    return inid::kWidgetDrawingArea;\n}\n', 1),
    ("host/ui/B.cpp",
     '#include "host/ui/B.h"\n\nnamespace b {\n// Ids.\nconstexpr ClassID kPanelClass = 0xAD003;\n'
     'constexpr int32_t kOther = 4;\nconstexpr PMIID kListProtocol = 0xAD002;\n'
     'constexpr PMIID kWindowIID = 0xAD000;\n}\n'
     'bool B(int c) { return c == b::kPanelClass || c == b::kListProtocol || c == b::kWindowIID || c == b::kOther; }\n',
     '#include "host/ui/B.h"\n#include "host/ui/common/IInWindowDataProvider.h"\n#include "host/values/InPlugInIds.h"'
     '\n\nnamespace b {\n// Ids.\nconstexpr int32_t kOther = 4;\n}\n'
     'bool B(int c) { return c == inid::kClassPalettePanel || c == inid::kProtocolListBox || '
     'c == IInWindowDataProvider::kDefaultIID || c == b::kOther; }\n', 3),
    # A member of a class in a header goes with the comment that spoke of it alone, and its uses name
    # the id; an enum member and a constant that already uses a name are no copies.
    ("host/ui/C.h",
     '#pragma once\n#include "host/ui/D.h"\n\nclass C : public D {\npublic:\n    // The first mark class.\n'
     '    static constexpr ClassID kFirstMark = 0xAD1A0; // plus the type\n\n'
     '    enum { kChanged = 0xAD003 };\n    static constexpr ClassID kArea = inid::kWidgetDrawingArea;\n'
     '    int Mark() const { return kFirstMark; }\n};\n',
     '#pragma once\n#include "host/ui/D.h"\n#include "host/values/InPlugInIds.h"\n\nclass C : public D {\npublic:\n'
     '\n    enum { kChanged = 0xAD003 };\n    static constexpr ClassID kArea = inid::kWidgetDrawingArea;\n'
     '    int Mark() const { return inid::kClassMarkStartBase; }\n};\n', 1),
    ("host/ui/C.cpp",
     '#include "host/ui/C.h"\n\nint C::Next() const { return kFirstMark + 1; }\n',
     '#include "host/ui/C.h"\n#include "host/values/InPlugInIds.h"\n\nint C::Next() const { return '
     'inid::kClassMarkStartBase + 1; }\n', 0),
    ("tests/host/ui/CTest.cpp",
     '#include "host/ui/C.h"\nint kFirstMark = 0;\nint T() { return C::kFirstMark + kFirstMark; }\n',
     '#include "host/ui/C.h"\n#include "host/values/InPlugInIds.h"\nint kFirstMark = 0;\n'
     'int T() { return inid::kClassMarkStartBase + kFirstMark; }\n', 0),
    # The first of a list leaves it; a later one is no definition of its own.
    ("interchange/E.cpp",
     '#include "interchange/E.h"\nconstexpr ClassID kFirst = 0xAD1A0, kLast = 0xAD1A9;\nbool E(int c) { return c >= '
     'kFirst && c <= kLast; }\n',
     '#include "interchange/E.h"\n#include "host/values/InPlugInIds.h"\nconstexpr ClassID kLast = 0xAD1A9;\n'
     'bool E(int c) { return c >= inid::kClassMarkStartBase && c <= kLast; }\n', 1),
    # A header copy outside a class keeps its name and takes the id's name as its value.
    ("interchange/F.h",
     '#pragma once\n#include "interchange/G.h"\n\nconstexpr ClassID kMarks = 0xAD1A0;\n',
     '#pragma once\n#include "interchange/G.h"\n#include "host/values/InPlugInIds.h"\n\n'
     'constexpr ClassID kMarks = inid::kClassMarkStartBase;\n', 1),
    # Outside the folders: left alone.
    ("db/F.cpp", 'constexpr WidgetID kArea = 0xAD003;\n', 'constexpr WidgetID kArea = 0xAD003;\n', 0),
    # A window class's own id keeps its name (a template reads Page::kWindowId); a child widget
    # that reuses a window's number is none of its copies.
    ("modules/debug/PalDebug.h",
     '#pragma once\n#include "ix/window/IxPallete.h"\n\nclass PalDebug : public IxPallete {\npublic:\n'
     '    static constexpr int32_t kWindowId = 0xAD4E2;\n    static constexpr int32_t kDelete = 0xAD338;\n'
     '    int Id() const { return kWindowId; }\n};\n',
     '#pragma once\n#include "ix/window/IxPallete.h"\n#include "host/values/InPlugInIds.h"\n\n'
     'class PalDebug : public IxPallete {\npublic:\n    static constexpr int32_t kWindowId = inid::kWindowPalDebug;\n'
     '    static constexpr int32_t kDelete = 0xAD338;\n    int Id() const { return kWindowId; }\n};\n', 1),
    # A file's own copy, written in decimal, leaves; a child widget's number stays.
    ("modules/settings/DlgConfig.cpp",
     '#include "modules/settings/DlgConfig.h"\n\nnamespace {\n// The debug palette.\n'
     'constexpr int32_t kDebugPaletteId = 709858;\n// A button.\nconstexpr int32_t kOther = 0xAD4E2;\n'
     '} // namespace\n\nint DlgConfig::Debug() const { return kDebugPaletteId + kOther; }\n',
     '#include "modules/settings/DlgConfig.h"\n#include "host/values/InPlugInIds.h"\n\nnamespace {\n'
     '// A button.\nconstexpr int32_t kOther = 0xAD4E2;\n} // namespace\n\nint DlgConfig::Debug() const { return '
     'inid::kWindowPalDebug + kOther; }\n', 1),
    # A file's copy whose name a class's constant shares there keeps its name.
    ("app/ui/DlgCrop.cpp",
     '#include "app/ui/DlgCrop.h"\n\nconstexpr int32_t kWindowId = 0xAD338;\n\n'
     'int DlgCrop::Pages() const { return kWindowId + PalDebug::kWindowId; }\n',
     '#include "app/ui/DlgCrop.h"\n#include "host/values/InPlugInIds.h"\n\nconstexpr int32_t kWindowId = '
     'inid::kWindowDlgCrop;\n\nint DlgCrop::Pages() const { return kWindowId + PalDebug::kWindowId; }\n', 1),
    # A child widget's copy of a number a window shares is the widget's.
    ("modules/x/L.cpp", '#include "modules/x/L.h"\nconstexpr int32_t kOk = 0xAD009;\nint L() { return kOk; }\n',
     '#include "modules/x/L.h"\n#include "host/values/InPlugInIds.h"\nint L() { return inid::kWidgetButton; }\n', 1),
    # A test naming a module class's member by its class is left as it is.
    ("tests/modules/debug/PalDebugTest.cpp",
     '#include "modules/debug/PalDebug.h"\nint T() { return PalDebug::kWindowId; }\n',
     '#include "modules/debug/PalDebug.h"\nint T() { return PalDebug::kWindowId; }\n', 0),
]
# Copies the rewrite cannot place: listed, left as they are, and refused by the check.
SELF_UNCLEAR = [
    ("host/ui/G.cpp", 'constexpr int32_t kSomething = 0xAD003;\n'),   # widget or class
    ("host/ui/H.cpp", 'constexpr WidgetID kPanel = 0xAD002;\n'),      # no widget row for it
    ("tables/I.cpp", 'constexpr uint32_t kImpl = 0xAD0B3;\n'),        # an implementation's id
    ("host/ui/J.cpp", 'constexpr ClassID kActionPanel = 0xAD002;\n'),  # a class id, though an action's name
    ("modules/x/K.cpp", 'constexpr int32_t kWindowId = 0xAD003;\n'),  # no window's: widget or class
]


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        def put(rel, text):
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)

        def read(rel):
            with open(os.path.join(root, rel), encoding="utf-8") as f:
                return f.read()

        put(IDS_TABLE, SELF_TABLE)
        put(IMPL_TABLE, SELF_IMPLS)
        for rel, before, _, _ in SELF_CASES:
            put(rel, before)
        for rel, text in SELF_UNCLEAR:
            put(rel, text)
        ids, impls = read_ids(root)
        for rel, before, _, expected in SELF_CASES:
            found = len(list(copies(before, ids, impls))) if rel.split("/")[0] in FOLDERS else 0
            if found != expected:
                failures.append("%s: the check finds %d copies, %d expected" % (rel, found, expected))
        quiet = open(os.devnull, "w")
        saved = sys.stdout, sys.stderr
        sys.stdout = sys.stderr = quiet
        try:
            first = check(root)
            rewritten = rewrite(root)
            texts = {rel: read(rel) for rel, _, _, _ in SELF_CASES}
            again = rewrite(root)
            second = check(root)
        finally:
            sys.stdout, sys.stderr = saved
            quiet.close()
        if first != 1:
            failures.append("the check passed a tree with copies")
        if rewritten != 1 or again != 1:
            failures.append("the rewrite did not list the copies it cannot place")
        for rel, _, after, _ in SELF_CASES:
            if texts[rel] != after:
                failures.append("%s: rewritten as %r" % (rel, texts[rel]))
            elif read(rel) != after:
                failures.append("%s: a second rewrite changed it" % rel)
        for rel, text in SELF_UNCLEAR:
            if read(rel) != text:
                failures.append("%s: an unclear copy was rewritten" % rel)
        if second != 1:
            failures.append("the check passed the unclear copies")
        for rel, _ in SELF_UNCLEAR:
            os.remove(os.path.join(root, rel))
        sys.stdout = sys.stderr = open(os.devnull, "w")
        try:
            clean = check(root)
        finally:
            sys.stdout.close()
            sys.stdout, sys.stderr = saved
        if clean != 0:
            failures.append("the check refused the rewritten tree")
    for failure in failures:
        print("self-test: " + failure, file=sys.stderr)
    if failures:
        return 1
    print("plug-in ids: self-test passed")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    root = os.path.abspath(args.root)
    return check(root) if args.check else rewrite(root)


if __name__ == "__main__":
    sys.exit(main())
