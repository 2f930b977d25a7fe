#!/usr/bin/env python3
"""Gives every local copy of a view's widget id the name its view data gives it.

    tools/name-view-ids.py [--root DIR]            rewrites the copies (again: changes nothing)
    tools/name-view-ids.py [--root DIR] --check    refuses a copy, lists each with file and line
    tools/name-view-ids.py --self-test             runs both on small trees

The views and their widgets' names are the rows of data/views/*.views (tools/views_gen.py writes
them as constants view_<view>::k<Name> in data/views/<View>.h). A class of modules/ or app/ shows
its view by its view id (a member kResourceId) or by using the view's names; a source file by its
own view id, by the one view its class shows or by using one view's names; in a file of several
classes, a constant or table of the file by the one view of the classes that use it. A copy is an
integer constant of such a class or file ('static constexpr int32_t kFormats = 710010;', one of a
list 'kA = 0xAD51B, kB = 0xAD51C', an enumerator of an unnamed enum) whose value is one of its view's
own widget ids; a number is one when it is such an id and stands in a class of that view, in a
member function of such a class or in a table of its file. The rewrite first gives each constant
of a list or enum holding a copy its own definition, then removes a copy and makes its uses name
the widget: the qualified ones (Class::kName) in every folder including the tests, the bare ones in the class, its
subclasses and the files that define their members. A copy whose bare name another class or
constant of those files also holds keeps its name and takes its value from the widget's name; so
does the view id kResourceId (view_<view>::kView). Run git clang-format on the rewritten lines.
"""

import argparse
import glob
import importlib.util
import os
import re
import sys
import tempfile

FOLDERS = ["modules", "app"]
REACH = ["modules", "app", "tests", "bench", "fuzz", "plugin"]
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
VIEWS_DIR = "data/views"
IDS_TABLE = "data/registry/PlugInIds.table"
INT_TYPES = r"(?:std::)?(?:u?int(?:8|16|32|64)_t|int|unsigned|long|WidgetID|int32|uint32)"
DEFINITION = re.compile(
    r"^[ \t]*(?:(?:static|inline)\s+)*(?:constexpr|const)\s+(?:static\s+)?" + INT_TYPES +
    r"\s+(?P<name>k\w+)\s*(?:=\s*|\{\s*)(?P<value>0[xX][0-9A-Fa-f]+|\d+|view_\w+::k\w+)[uUlL]*\s*\}?\s*;[^\n]*\n",
    re.M)
# A value in a list of constants: a number or a name ('inid::kWindowX', 'view_x::kName').
LIST_VALUE = r"(?:0[xX][0-9A-Fa-f]+|\d+|(?:\w+::)*k\w+)[uUlL]*"
LIST_ITEM = re.compile(r"(?<![\w:])(?P<name>k\w+)\s*=\s*(?P<value>0[xX][0-9A-Fa-f]+|\d+|(?:\w+::)*k\w+)[uUlL]*")
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::(?!:)(?P<bases>[^{};]*))?\{")
VIEW_USE = re.compile(r"\b(view_\w+)::k\w+")


def load_generator(root):
    path = os.path.join(root, "tools", "views_gen.py")
    if not os.path.exists(path):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "views_gen.py")
    spec = importlib.util.spec_from_file_location("views_gen", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def read_views(root):
    """{view id: (namespace, header, {widget id: name})} and {namespace: view id}."""
    gen = load_generator(root)
    table = gen.read_table_widgets(os.path.join(root, IDS_TABLE))
    views, spaces = {}, {}
    for path in sorted(glob.glob(os.path.join(root, VIEWS_DIR, "*.views"))):
        parsed = gen.parsed_views(path, table)
        for view_id, name, widgets in parsed:
            space = "view_" + gen.snake(name)
            views[view_id] = (space, "data/views/%s.h" % name, {int(ident, 0): w for w, ident in widgets})
            spaces[space] = view_id
    return views, spaces


def source_files(root, folders):
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d != "build")
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(base, name), root)


def class_bodies(text):
    """[(name, bases, body start, body end)] of every class in text."""
    out = []
    for m in CLASS_HEAD.finditer(text):
        depth, pos = 1, m.end()
        while depth and pos < len(text):
            c = text[pos]
            depth += (c == "{") - (c == "}")
            pos += 1
        bases = re.findall(r"(\w+)\s*(?:<[^>]*>)?\s*(?:,|$)", m.group("bases") or "")
        out.append((m.group(1), tuple(bases), m.end(), pos))
    return out


def innermost(bodies, pos):
    found = None
    for body in bodies:
        if body[2] <= pos < body[3] and (found is None or body[2] > found[2]):
            found = body
    return found


def number(value):
    return int(value, 0) if re.match(r"(?:0[xX][0-9A-Fa-f]+|\d+)$", value) else None


class Item:
    """A constant of a list: where it stands, like a match."""

    def __init__(self, start, end):
        self._start, self._end = start, end

    def start(self):
        return self._start

    def end(self):
        return self._end


def list_spans(text):
    """[(start, end, [(name, value, start, end)])] of the lists of constants and the unnamed enums."""
    out = []
    for pattern in (MULTI, ENUM):
        for m in pattern.finditer(text):
            base = m.start("list")
            items = [(i.group("name"), i.group("value"), base + i.start(), base + i.end())
                     for i in LIST_ITEM.finditer(m.group("list"))]
            out.append((m.start(), m.end(), items))
    return out


def view_of(definitions, text, views, spaces):
    """The view of a set of definitions (name, value): its kResourceId, else the one view used."""
    for name, value in definitions:
        if name == "kResourceId":
            n = number(value)
            if n in views:
                return n
            if n is None and value.split("::")[0] in spaces:
                return spaces[value.split("::")[0]]
    used = {m.group(1) for m in VIEW_USE.finditer(text)} & set(spaces)
    if len(used) == 1:
        return spaces[used.pop()]
    return None


class Tree:
    """The definitions of modules/ and app/: per file its classes' and its own constants."""

    def __init__(self, root, views, spaces):
        self.root, self.views, self.spaces = root, views, spaces
        self.texts = {rel: self.read(rel) for rel in source_files(root, FOLDERS)}
        self.classes = {}  # class name -> (file, bases, {name: value}, view)
        self.members_of = {}  # class name -> files that define its members
        self.file_consts = {}  # file -> ({name: (value, match)}, view)
        self.bodies = {}  # file -> its classes' bodies
        self.body_views = {}  # (file, body start) -> the view of that class
        for rel, text in self.texts.items():
            bodies = class_bodies(text)
            per_class, own = {}, {}
            found = [(m.group("name"), m.group("value"), m) for m in DEFINITION.finditer(text)]
            found += [(n, v, Item(a, b)) for _, _, items in list_spans(text) for n, v, a, b in items]
            for name, value, m in found:
                body = innermost(bodies, m.start())
                if body is None:
                    own[name] = (value, m)
                else:
                    per_class.setdefault(body, {})[name] = value
            self.bodies[rel] = bodies
            for body in bodies:
                consts = per_class.get(body, {})
                body_text = text[body[2]:body[3]]
                view = view_of(consts.items(), body_text, views, spaces)
                self.body_views[(rel, body[2])] = view
                self.classes.setdefault(body[0], (rel, body[1], consts, view, body))
            self.file_consts[rel] = own
            for name in set(re.findall(r"\b(\w+)::~?\w+\s*\([^;{}]*\)\s*(?:const\s*)?(?:override\s*)?[{:]", text)):
                self.members_of.setdefault(name, set()).add(rel)

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8", errors="replace") as f:
            return f.read()

    def subclasses(self, name):
        found, todo = set(), [name]
        while todo:
            current = todo.pop()
            for other, info in self.classes.items():
                if current in info[1] and other not in found:
                    found.add(other)
                    todo.append(other)
        return found

    def file_view(self, rel):
        own = self.file_consts[rel]
        view = view_of([(n, v[0]) for n, v in own.items()], self.texts[rel], self.views, self.spaces)
        if view is not None:
            return view
        stem = os.path.splitext(rel)[0] + ".h"
        shown = {info[3] for info in self.classes.values() if info[0] == stem and info[3] is not None}
        return shown.pop() if len(shown) == 1 else None

    def copies(self):
        """[(file, line, class or None, name, widget id, view)]."""
        found = []
        for cls, (rel, _, consts, view, _) in sorted(self.classes.items()):
            if view is None:
                continue
            for name, value in consts.items():
                if name != "kResourceId" and number(value) in self.views[view][2]:
                    found.append((rel, self.line_of(rel, name, value), cls, name, number(value), view))
        for rel, own in sorted(self.file_consts.items()):
            view = self.file_view(rel)
            masked = functions = None
            for name, (value, m) in own.items():
                if name == "kResourceId" or number(value) is None:
                    continue
                here = view
                if here is None:
                    # A file of several classes: the view of the class that uses the constant.
                    if masked is None:
                        masked = code_mask(self.texts[rel])
                        functions = function_spans(masked)
                    here = use_view(self, rel, name, masked, functions, (m.start(), m.end()))
                if here is not None and number(value) in self.views[here][2]:
                    found.append((rel, self.texts[rel].count("\n", 0, m.start()) + 1, None, name, number(value), here))
        return found

    def line_of(self, rel, name, value):
        m = re.search(r"\b%s\s*(?:=\s*|\{\s*)%s\b" % (re.escape(name), re.escape(value)), self.texts[rel])
        return self.texts[rel].count("\n", 0, m.start()) + 1 if m else 0

    def class_view(self, name):
        info = self.classes.get(name)
        return info[3] if info else None

    def context_view(self, rel, pos, functions):
        """The view of the innermost class around pos with one, or of the class whose member function
        holds pos; None outside both."""
        inside = [body for body in self.bodies[rel] if body[2] <= pos < body[3]]
        for body in sorted(inside, key=lambda b: -b[2]):
            view = self.body_views[(rel, body[2])]
            if view is not None:
                return view
        if inside:
            return None
        for owner, start, end in functions:
            if start <= pos < end:
                return self.class_view(owner)
        return None


LITERAL = re.compile(r"(?<![\w.'])(0[xX][0-9A-Fa-f]+|[1-9]\d*)[uUlL]*(?![\w.'])")


def code_mask(text):
    """text with comments, string and character literals and preprocessor lines blanked."""
    out = list(text)
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|^[ \t]*#[^\n]*', re.S | re.M)
    for m in pattern.finditer(text):
        for i in range(m.start(), m.end()):
            if out[i] != "\n":
                out[i] = " "
    return "".join(out)


MULTI = re.compile(
    r"^(?P<indent>[ \t]*)(?P<head>(?:(?:static|inline)\s+)*(?:constexpr|const)\s+(?:static\s+)?" + INT_TYPES +
    r")\s+(?P<list>k\w+\s*=\s*" + LIST_VALUE + r"(?:\s*,\s*k\w+\s*=\s*" + LIST_VALUE + r")+)\s*;[ \t]*\n", re.M)
# An unnamed enum of constants ('enum : int32_t { kA = 0xAD520, kB = 0xAD521 };').
ENUM = re.compile(
    r"^(?P<indent>[ \t]*)enum\s*(?::\s*(?P<type>" + INT_TYPES + r")\s*)?\{\s*(?P<list>k\w+\s*=\s*" + LIST_VALUE +
    r"(?:\s*,\s*k\w+\s*=\s*" + LIST_VALUE + r")*)\s*,?\s*\}\s*;[ \t]*\n", re.M)


def split_definitions(text, keep=lambda start, end: False):
    """One constant per definition ('constexpr int32_t kA = 1, kB = 2;' -> two definitions); an unnamed
    enum of constants becomes constants of its type. A list for which keep(start, end) holds stays."""
    bodies = class_bodies(text)

    def one_each(m, head):
        if keep(m.start(), m.end()):
            return m.group(0)
        parts = [p.strip() for p in re.split(r"\s*,\s*", m.group("list").strip())]
        return "".join("%s%s %s;\n" % (m.group("indent"), head, p) for p in parts)

    def enum_head(m):
        kind = m.group("type") or "int32_t"
        return ("static constexpr " if innermost(bodies, m.start()) else "constexpr ") + kind

    spans = [(m, one_each(m, enum_head(m))) for m in ENUM.finditer(text)]
    spans += [(m, one_each(m, re.sub(r"\s+", " ", m.group("head")))) for m in MULTI.finditer(text)]
    for m, replacement in sorted(spans, key=lambda span: -span[0].start()):
        text = text[:m.start()] + replacement + text[m.end():]
    return text


FUNCTION = re.compile(r"\b(\w+)::~?\w+\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?"
                      r"(?::(?!:)[^;{]*)?\{")


def function_spans(masked):
    """[(class, start, end)] of the member functions a file defines, from their names to their ends."""
    out = []
    for m in FUNCTION.finditer(masked):
        depth, pos = 1, m.end()
        while depth and pos < len(masked):
            depth += (masked[pos] == "{") - (masked[pos] == "}")
            pos += 1
        out.append((m.group(1), m.start(), pos))
    return out


ARRAY_HEAD = re.compile(r"(?:constexpr|const)\s+[\w:<>]+\s+(?P<name>k\w+)\s*(?:\[[^\]]*\]\s*)+=\s*\{")


def array_spans(masked):
    """[(name, start, end)] of the tables of constants a file defines ('constexpr int32_t kGroups[][2] = {...};')."""
    out = []
    for m in ARRAY_HEAD.finditer(masked):
        depth, pos = 1, m.end()
        while depth and pos < len(masked):
            depth += (masked[pos] == "{") - (masked[pos] == "}")
            pos += 1
        out.append((m.group("name"), m.start(), pos))
    return out


def use_view(tree, rel, name, masked, functions, skip):
    """The one view of the places a file's own constant or table is used in (outside skip); else None."""
    shown = set()
    for m in re.finditer(r"(?<![\w.>])(?:\w+::)?%s\b" % re.escape(name), masked):
        if skip[0] <= m.start() < skip[1]:
            continue
        shown.add(tree.context_view(rel, m.start(), functions))
    return shown.pop() if len(shown) == 1 and None not in shown else None


def literal_copies(tree, rel):
    """[(start, end, widget id, view)] of the bare widget ids in a file: each of the view of the class
    around it or of the class whose member function holds it, else of the table holding it by its
    uses, else of the file."""
    view = tree.file_view(rel)
    if view is None:
        shown = {info[3] for cls, info in tree.classes.items()
                 if info[3] is not None and (info[0] == rel or rel in tree.members_of.get(cls, ()))}
        view = shown.pop() if len(shown) == 1 else None
    text = tree.texts[rel]
    masked = code_mask(text)
    definitions = [(m.start(), m.end()) for m in DEFINITION.finditer(text)]
    definitions += [(start, end) for start, end, _ in list_spans(text)]
    functions = function_spans(masked)
    tables = array_spans(masked)
    found = []
    for m in LITERAL.finditer(masked):
        value = int(m.group(1), 0)
        if any(s <= m.start() < e for s, e in definitions):
            continue
        here = tree.context_view(rel, m.start(), functions)
        if here is None:
            table = next((t for t in tables if t[1] <= m.start() < t[2]), None)
            if table is not None:
                here = use_view(tree, rel, table[0], masked, functions, (table[1], table[2]))
        if here is None:
            here = view
        if here is None or value not in tree.views[here][2]:
            continue
        found.append((m.start(), m.end(), value, here))
    return found


def add_include(text, header):
    line = '#include "%s"\n' % header
    if line in text:
        return text
    includes = list(re.finditer(r'^#include "([^"]+)"[^\n]*\n', text, re.M))
    if not includes:
        at = re.search(r"^#pragma once[^\n]*\n", text, re.M)
        pos = at.end() if at else 0
        return text[:pos] + ("\n" if at else "") + line + text[pos:]
    # In order among the quoted includes, after a source file's own header.
    own = 0 if "#pragma once" in text else 1
    for index, m in enumerate(includes):
        if index >= own and m.group(1) > header:
            return text[:m.start()] + line + text[m.start():]
    last = includes[-1]
    return text[:last.end()] + line + text[last.end():]


def drop_orphan_comments(text, removed_at):
    """Removes a comment left above nothing by a removed definition (a blank line or a close follow)."""
    for pos in sorted(set(removed_at), reverse=True):
        lines_before = text[:pos].split("\n")
        after = text[pos:].split("\n", 1)[0].strip()
        if after and not after.startswith("}") and not re.match(r"(public|private|protected):", after):
            continue
        first = len(lines_before) - 1
        while first > 0 and lines_before[first - 1].strip().startswith("//"):
            first -= 1
        if first == len(lines_before) - 1:
            continue
        start = len("\n".join(lines_before[:first])) + (1 if first > 0 else 0)
        text = text[:start] + text[pos:]
    return text


BARE = r"(?<![\w:.>])%s\b"


def rewrite(root, views=None, spaces=None, quiet=False):
    """Rewrites every copy; the number of files changed."""
    if views is None:
        views, spaces = read_views(root)
    tree = Tree(root, views, spaces)
    # A list of constants becomes one definition each, so that a copy among them is one too.
    split = 0
    copied = {(c[0], c[3], c[4]) for c in tree.copies()}
    for rel, text in tree.texts.items():
        lists = {(start, end): any((rel, n, number(v)) in copied for n, v, _, _ in items)
                 for start, end, items in list_spans(text)}
        if not any(lists.values()):
            continue
        one = split_definitions(text, keep=lambda start, end: not lists.get((start, end), False))
        if one != text:
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(one)
            split += 1
    if split:
        tree = Tree(root, views, spaces)
    new = dict(tree.texts)
    reach = {rel: None for rel in source_files(root, REACH)}

    def text_of(rel):
        if rel not in new:
            new[rel] = tree.read(rel)
        return new[rel]

    includes = {}  # file -> headers
    # The bare numbers first, while the offsets are those of the files as read.
    for rel in sorted(tree.texts):
        spans = literal_copies(tree, rel)
        if not spans:
            continue
        text = tree.texts[rel]
        for start, end, widget, view in reversed(spans):
            space, header, widgets = views[view]
            text = text[:start] + "%s::k%s" % (space, widgets[widget]) + text[end:]
            includes.setdefault(rel, set()).add(header)
        new[rel] = text

    removals = {}  # file -> [(name, value text)] definitions to drop
    kept = {}  # file -> {(name, old value): new value}
    bare = {}  # file -> {name: replacement}
    qualified = {}  # "Class::kName" -> replacement
    left = []
    for rel, line, cls, name, widget, view in tree.copies():
        space, header, widgets = views[view]
        target = "%s::k%s" % (space, widgets[widget])
        if cls is not None:
            info = tree.classes[cls]
            family = {cls} | tree.subclasses(cls)
            files = {tree.classes[c][0] for c in family}
            for c in family:
                files |= tree.members_of.get(c, set())
            clash = False
            for f in files:
                # Another definition of the bare name (a member, an enumerator, a local) in reach.
                defined = len(re.findall(r"(?<![\w:.>])%s\s*(?:\[[^\]]*\]\s*)?(?:=(?!=)|\{)" % re.escape(name), text_of(f)))
                if defined > (1 if f == rel else 0):
                    clash = True
            # A use through a template's type parameter ('Palette::kTree') names no one class.
            if not clash:
                for f in reach:
                    text_f = text_of(f)
                    params = set(re.findall(r"template\s*<[^>]*?\b(?:class|typename)\s+(\w+)", text_f))
                    if params and re.search(r"(?<![\w:])(?:%s)::%s\b" % ("|".join(sorted(params)), re.escape(name)), text_f):
                        clash = True
                        break
            value = info[2][name]
            if clash:
                kept.setdefault(rel, {})[(name, value)] = target
                left.append("%s:%d: %s::%s keeps its name (another %s in reach)" % (rel, line, cls, name, name))
            else:
                removals.setdefault(rel, []).append((name, value, info[4]))
                qualified["%s::%s" % (cls, name)] = target
                for c in family:
                    qualified["%s::%s" % (c, name)] = target
                for f in files:
                    bare.setdefault(f, {})[name] = target
            includes.setdefault(rel, set()).add(header)
        else:
            value = tree.file_consts[rel][name][0]
            if len(re.findall(r"(?<![\w:.>])%s\s*(?:\[[^\]]*\]\s*)?(?:=(?!=)|\{)" % re.escape(name), text_of(rel))) > 1:
                kept.setdefault(rel, {})[(name, value)] = target
                left.append("%s:%d: %s keeps its name (another %s in the file)" % (rel, line, name, name))
            else:
                removals.setdefault(rel, []).append((name, value, None))
                bare.setdefault(rel, {})[name] = target
            includes.setdefault(rel, set()).add(header)
    # The view ids take their value from the view's name.
    for cls, (rel, _, consts, view, _) in tree.classes.items():
        if view is not None and number(consts.get("kResourceId", "view_")) == view:
            kept.setdefault(rel, {})[("kResourceId", consts["kResourceId"])] = "%s::kView" % views[view][0]
            includes.setdefault(rel, set()).add(views[view][1])
    for rel, own in tree.file_consts.items():
        if "kResourceId" in own and number(own["kResourceId"][0]) in views:
            view = number(own["kResourceId"][0])
            kept.setdefault(rel, {})[("kResourceId", own["kResourceId"][0])] = "%s::kView" % views[view][0]
            includes.setdefault(rel, set()).add(views[view][1])

    for rel, drops in removals.items():
        text = text_of(rel)
        cuts = []
        bodies = class_bodies(text)
        for m in DEFINITION.finditer(text):
            for name, value, body in drops:
                if m.group("name") != name or m.group("value") != value:
                    continue
                inner = innermost(bodies, m.start())
                if (body is None) != (inner is None) or (body is not None and inner[0] != body[0]):
                    continue
                cuts.append((m.start(), m.end()))
        for start, end in sorted(cuts, reverse=True):
            text = text[:start] + text[end:]
        shifted = [start - sum(e - s for s, e in cuts if s < start) for start, _ in cuts]
        new[rel] = drop_orphan_comments(text, shifted)
    for rel, changes in kept.items():
        text = text_of(rel)
        for (name, value), target in changes.items():
            text = re.sub(r"(\b%s\s*(?:=\s*|\{\s*))%s\b" % (re.escape(name), re.escape(value)),
                          lambda m: m.group(1) + target, text)
        new[rel] = text
    if qualified:
        pattern = re.compile(r"(?<![\w:])(%s)\b" % "|".join(re.escape(q) for q in sorted(qualified, key=len, reverse=True)))
        for rel in list(reach):
            text = text_of(rel)
            if "::k" not in text:
                continue
            text = pattern.sub(lambda m: qualified[m.group(1)], text)
            # A file's own short name of a class ('using Dlg = DlgEditCropRect;').
            # Each short name holds from its own 'using' to the next one of the same name.
            local = {}
            uses = list(re.finditer(r"\busing\s+(\w+)\s*=\s*(\w+)\s*;", text))
            for index in reversed(range(len(uses))):
                alias, cls = uses[index].group(1), uses[index].group(2)
                names = {"%s::%s" % (alias, key.split("::", 1)[1]): target
                         for key, target in qualified.items() if key.startswith(cls + "::")}
                if not names:
                    continue
                local.update(names)
                start = uses[index].end()
                end = next((u.start() for u in uses[index + 1:] if u.group(1) == alias), len(text))
                aliased = re.compile(r"(?<![\w:])(%s)\b" % "|".join(
                    re.escape(q) for q in sorted(names, key=len, reverse=True)))
                text = text[:start] + aliased.sub(lambda m: names[m.group(1)], text[start:end]) + text[end:]
            if local:
                # A short name left unused goes.
                for alias in {key.split("::")[0] for key in local}:
                    line = re.compile(r"^[ \t]*using\s+%s\s*=\s*\w+\s*;[ \t]*\n" % re.escape(alias), re.M)
                    spans = list(line.finditer(text))
                    for index in reversed(range(len(spans))):
                        end = spans[index + 1].start() if index + 1 < len(spans) else len(text)
                        if not re.search(r"(?<![\w:.\"])%s\s*(?:::|[{(<>*&,)]|\s+\w)" % re.escape(alias),
                                         text[spans[index].end():end]):
                            text = text[:spans[index].start()] + text[spans[index].end():]
            new[rel] = text
    for rel, names in bare.items():
        text = text_of(rel)
        # A file's namespaces and their short names qualify its own constants too ('pzi::kName'); a
        # short name of another namespace ('namespace O = Options;') holds that namespace's names.
        spaces_here = set(re.findall(r"\bnamespace\s+(\w+)\s*\{", text))
        spaces_here |= {alias for alias, space in re.findall(r"\bnamespace\s+(\w+)\s*=\s*(\w+)\s*;", text)
                        if space in spaces_here}
        for name, target in names.items():
            if spaces_here:
                text = re.sub(r"(?<![\w:])(?:(?:%s)::)+%s\b" % ("|".join(sorted(spaces_here)), re.escape(name)),
                              target, text)
            text = re.sub(BARE % re.escape(name), target, text)
        new[rel] = text
    for rel, headers in includes.items():
        text = text_of(rel)
        for header in sorted(headers):
            # The header only where the file names the view.
            if any(v[1] == header and v[0] + "::" in text for v in views.values()):
                text = add_include(text, header)
        new[rel] = text
    changed = split
    for rel, text in new.items():
        original = tree.texts.get(rel)
        if original is None:
            original = tree.read(rel)
        if text != original:
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)
            changed += 1
    if not quiet:
        for line in left:
            print(line)
        print("view ids: %d file(s) rewritten" % changed)
    return changed


def check(root, quiet=False):
    views, spaces = read_views(root)
    tree = Tree(root, views, spaces)
    found = tree.copies()
    literals = [(rel, tree.texts[rel].count("\n", 0, start) + 1, widget, view)
                for rel in sorted(tree.texts) for start, _, widget, view in literal_copies(tree, rel)]
    if not quiet:
        for rel, line, cls, name, widget, view in found:
            space, _, widgets = views[view]
            owner = "%s::%s" % (cls, name) if cls else name
            print("%s:%d: %s copies widget %d of %s; name it %s::k%s" % (rel, line, owner, widget, space,
                                                                       space, widgets[widget]))
        for rel, line, widget, view in literals:
            space, _, widgets = views[view]
            print("%s:%d: widget %d of %s written as a number; name it %s::k%s" % (rel, line, widget, space,
                                                                                 space, widgets[widget]))
        if not found and not literals:
            print("view ids: no local copy of a view's widget id")
    return len(found) + len(literals)


SELF_VIEWS = ("view 20056 EditCropRect\n"
              "dialog 0xAD338 class 0xAD0F0 frame 0 0 340 200\n"
              "  popup 710010 Formats frame 15 15 325 35\n"
              "  edit 710012 Width frame 15 50 95 70\n"
              "  button 0x602 - frame 245 165 325 185\n"
              "view 30001 ListPalette\n"
              "panel 0xAD4C9 class 0xAD003 frame 0 0 600 600\n"
              "  button 0xAD4CA Refresh frame 0 0 10 10\n"
              "view 30002 SyncGeneral\n"
              "panel 0xAD4D0 class 0xAD003 frame 0 0 300 300\n"
              "  checkbox 0xAD51B CreateElements frame 0 0 10 10\n"
              "  checkbox 0xAD51C UpdateElements frame 0 20 10 30\n"
              "view 30003 SyncConfig\n"
              "panel 0xAD4D1 class 0xAD003 frame 0 0 300 300\n"
              "  popup 0xAD51B Targets frame 0 0 10 10\n"
              "  button 0xAD55D Save frame 0 20 10 30\n")
SELF_CASES = [
    ("modules/crop/DlgEditCropRect.h",
     "#pragma once\n\n#include \"ix/window/IxDialog.h\"\n\nclass DlgEditCropRect : public IxDialog {\npublic:\n"
     "    static constexpr int32_t kResourceId = 20056;\n    // The formats and their width.\n"
     "    static constexpr int32_t kFormats = 710010;\n    static constexpr int32_t kWidthEdit = 710012;\n\n"
     "    int32_t Id() const { return kFormats; }\n};\n",
     "#pragma once\n\n#include \"data/views/EditCropRect.h\"\n#include \"ix/window/IxDialog.h\"\n\n"
     "class DlgEditCropRect : public IxDialog {\npublic:\n"
     "    static constexpr int32_t kResourceId = view_edit_crop_rect::kView;\n\n"
     "    int32_t Id() const { return view_edit_crop_rect::kFormats; }\n};\n", 2),
    ("modules/crop/DlgEditCropRect.cpp",
     "#include \"modules/crop/DlgEditCropRect.h\"\n\nvoid DlgEditCropRect::Show() {\n    Use(kWidthEdit, kFormats);\n}\n",
     "#include \"modules/crop/DlgEditCropRect.h\"\n\nvoid DlgEditCropRect::Show() {\n"
     "    Use(view_edit_crop_rect::kWidth, view_edit_crop_rect::kFormats);\n}\n", 0),
    ("tests/crop/CropTest.cc",
     "#include \"modules/crop/DlgEditCropRect.h\"\n\nusing Dlg = DlgEditCropRect;\nint a = DlgEditCropRect::kWidthEdit + Dlg::kFormats;\n"
     "void F() {\n    using D = DlgEditCropRect;\n    Use(D::kFormats);\n}\nvoid G() {\n    using D = DlgEditCropRect;\n    Use(D::kWidthEdit);\n}\n"
     "void H() {\n    using D = DlgTwo;\n    Use(D::kFormats);\n}\n",
     "#include \"modules/crop/DlgEditCropRect.h\"\n\n"
     "int a = view_edit_crop_rect::kWidth + view_edit_crop_rect::kFormats;\nvoid F() {\n"
     "    Use(view_edit_crop_rect::kFormats);\n}\nvoid G() {\n    Use(view_edit_crop_rect::kWidth);\n}\n"
     "void H() {\n    using D = DlgTwo;\n    Use(D::kFormats);\n}\n", 0),
    # A palette's file-local copy, its view shown by its own view id; the same name in another
    # namespace, reached by a short name of it, is not the copy.
    ("modules/lists/PalList.cpp",
     "#include \"modules/lists/PalList.h\"\n\nnamespace pal_list {\nconstexpr int32_t kResourceId = 30001;\n"
     "constexpr int32_t kRefresh = 0xAD4CA;\n} // namespace pal_list\nnamespace pl = pal_list;\n\n"
     "int Button() { return pl::kRefresh + pal_list::kRefresh; }\n"
     "namespace opt = list_options;\nint Flag() { return opt::kRefresh; }\n",
     "#include \"modules/lists/PalList.h\"\n#include \"data/views/ListPalette.h\"\n\nnamespace pal_list {\n"
     "constexpr int32_t kResourceId = view_list_palette::kView;\n} // namespace pal_list\nnamespace pl = pal_list;\n\n"
     "int Button() { return view_list_palette::kRefresh + view_list_palette::kRefresh; }\n"
     "namespace opt = list_options;\nint Flag() { return opt::kRefresh; }\n", 1),
    # A copy whose bare name another class of its files holds keeps its name.
    ("modules/two/DlgTwo.h",
     "#pragma once\n\nclass DlgTwo {\n    static constexpr int32_t kResourceId = 30001;\n"
     "    static constexpr int32_t kRefresh = 0xAD4CA;\n};\n\nclass Helper {\n    enum : int32_t { kRefresh = 7 };\n};\n",
     "#pragma once\n\n#include \"data/views/ListPalette.h\"\n\nclass DlgTwo {\n"
     "    static constexpr int32_t kResourceId = view_list_palette::kView;\n"
     "    static constexpr int32_t kRefresh = view_list_palette::kRefresh;\n};\n\nclass Helper {\n"
     "    enum : int32_t { kRefresh = 7 };\n};\n", 1),
    ("modules/two/DlgTwo.cpp",
     "#include \"modules/two/DlgTwo.h\"\n\nvoid DlgTwo::A() {\n    Use(kRefresh);\n}\n\nvoid Helper::B() {\n    Use(kRefresh);\n}\n",
     "#include \"modules/two/DlgTwo.h\"\n\nvoid DlgTwo::A() {\n    Use(kRefresh);\n}\n\nvoid Helper::B() {\n    Use(kRefresh);\n}\n", 0),
    # A list of constants holding copies: each goes as a copy of its own.
    ("modules/crop/PalCrop.h",
     "#pragma once\n\nclass PalCrop {\n    static constexpr int32_t kResourceId = 30001;\n"
     "    static constexpr int32_t kRefreshButton = 0xAD4CA, kOther = 3;\n\n    int Id() const { return kRefreshButton + kOther; }\n};\n",
     "#pragma once\n\n#include \"data/views/ListPalette.h\"\n\nclass PalCrop {\n"
     "    static constexpr int32_t kResourceId = view_list_palette::kView;\n"
     "    static constexpr int32_t kRefreshButton = view_list_palette::kRefresh;\n    static constexpr int32_t kOther = 3;\n\n"
     "    int Id() const { return kRefreshButton + kOther; }\n};\n", 1),
    # A bare widget id in a file defining the class's members; one of another view, a comment and a
    # text keep theirs.
    ("modules/crop/DlgEditCropRectLayout.cpp",
     "#include \"modules/crop/DlgEditCropRect.h\"\n\nvoid DlgEditCropRect::Layout() {\n"
     "    Place(710012, 0xAD4CA); // 710010\n    Name(\"710010\", 7100120);\n}\n",
     "#include \"modules/crop/DlgEditCropRect.h\"\n#include \"data/views/EditCropRect.h\"\n\n"
     "void DlgEditCropRect::Layout() {\n"
     "    Place(view_edit_crop_rect::kWidth, 0xAD4CA); // 710010\n    Name(\"710010\", 7100120);\n}\n", 1),
    # A copy used through a template's type parameter keeps its name.
    ("tests/crop/PaletteHost.h",
     "#pragma once\n\ntemplate <class Palette> int Refresh(Palette &p) {\n    return p.Get(Palette::kRefreshButton);\n}\n",
     "#pragma once\n\ntemplate <class Palette> int Refresh(Palette &p) {\n    return p.Get(Palette::kRefreshButton);\n}\n", 0),
    # Two classes of one file, each with its own view: a list of constants, its view id among them, and
    # an unnamed enum are copies of the class's view; one of another view is not.
    ("modules/sync/DlgSync.h",
     "#pragma once\n\n#include \"host/values/InPlugInIds.h\"\n\nclass PalSyncGeneral {\npublic:\n"
     "    static constexpr int32_t kWindowId = inid::kWindowPalSyncGeneral, kResourceId = 30002;\n"
     "    static constexpr int32_t kCreate = 0xAD51B,\n                             kUpdate = 0xAD51C;\n"
     "    void Init();\n};\n\nclass PalSyncConfig {\npublic:\n    static constexpr int32_t kResourceId = 30003;\n"
     "    enum : int32_t { kTargets = 0xAD51B, kSave = 0xAD55D };\n"
     "    static constexpr int32_t kLimit = 20, kOther = 0xAD51C;\n    void Init();\n    void Show();\n};\n",
     "#pragma once\n\n#include \"data/views/SyncConfig.h\"\n#include \"data/views/SyncGeneral.h\"\n"
     "#include \"host/values/InPlugInIds.h\"\n\nclass PalSyncGeneral {\npublic:\n"
     "    static constexpr int32_t kWindowId = inid::kWindowPalSyncGeneral, kResourceId = view_sync_general::kView;\n"
     "    void Init();\n};\n\nclass PalSyncConfig {\npublic:\n"
     "    static constexpr int32_t kResourceId = view_sync_config::kView;\n"
     "    static constexpr int32_t kLimit = 20, kOther = 0xAD51C;\n    void Init();\n    void Show();\n};\n", 4),
    # The numbers in a member function are of its class's view; a file's constant and table are of
    # the view of the one class that uses them.
    ("modules/sync/DlgSync.cpp",
     "#include \"modules/sync/DlgSync.h\"\n\nnamespace {\nconstexpr int32_t kFirst = 0xAD55D;\n"
     "constexpr int32_t kPairs[][2] = {{0xAD51B, 7}};\n} // namespace\n\nvoid PalSyncGeneral::Init() {\n"
     "    Use(kCreate, 0xAD51C);\n}\n\nvoid PalSyncConfig::Init() {\n    Use(kTargets, 0xAD51B, 0xAD51C, kOther);\n}\n\n"
     "void PalSyncConfig::Show() {\n    Use(kFirst, kPairs[0][0], kSave);\n}\n",
     "#include \"modules/sync/DlgSync.h\"\n#include \"data/views/SyncConfig.h\"\n#include \"data/views/SyncGeneral.h\"\n\n"
     "namespace {\nconstexpr int32_t kPairs[][2] = {{view_sync_config::kTargets, 7}};\n} // namespace\n\n"
     "void PalSyncGeneral::Init() {\n    Use(view_sync_general::kCreateElements, view_sync_general::kUpdateElements);\n}\n\n"
     "void PalSyncConfig::Init() {\n    Use(view_sync_config::kTargets, view_sync_config::kTargets, 0xAD51C, kOther);\n}\n\n"
     "void PalSyncConfig::Show() {\n    Use(view_sync_config::kSave, kPairs[0][0], view_sync_config::kSave);\n}\n", 4),
    # A constant of a class with no view is not a copy, nor a number in its file.
    ("modules/other/Other.cpp",
     "#include \"modules/other/Other.h\"\n\nint Other::Id() {\n    return 710010;\n}\n",
     "#include \"modules/other/Other.h\"\n\nint Other::Id() {\n    return 710010;\n}\n", 0),
    ("modules/other/Other.h",
     "#pragma once\n\nclass Other {\n    static constexpr int32_t kFormats = 710010;\n};\n",
     "#pragma once\n\nclass Other {\n    static constexpr int32_t kFormats = 710010;\n};\n", 0),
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

        put(VIEWS_DIR + "/Crop.views", SELF_VIEWS)
        put(IDS_TABLE, "widget 0xAD005 EditorPanel\n")
        for rel, before, _, _ in SELF_CASES:
            put(rel, before)
        expected_copies = sum(c[3] for c in SELF_CASES)
        first = check(root, quiet=True)
        if first != expected_copies:
            failures.append("the check finds %d copies, %d expected" % (first, expected_copies))
        rewrite(root, quiet=True)
        for rel, _, after, _ in SELF_CASES:
            if read(rel) != after:
                failures.append("%s rewritten as:\n%s" % (rel, read(rel)))
        if check(root, quiet=True):
            failures.append("the check still finds copies after the rewrite")
        if rewrite(root, quiet=True):
            failures.append("a second rewrite changed files")
        # A copy put back after the rewrite is refused again.
        put("modules/crop/DlgEditCropRect.h", read("modules/crop/DlgEditCropRect.h").replace(
            "public:\n", "public:\n    static constexpr int32_t kWidth = 710012;\n"))
        if check(root, quiet=True) != 1:
            failures.append("a copy in a class that names its view is not refused")
        put("modules/crop/DlgEditCropRectLayout.cpp", read("modules/crop/DlgEditCropRectLayout.cpp").replace(
            "view_edit_crop_rect::kWidth", "0xAD57C"))
        if check(root, quiet=True) != 2:
            failures.append("a widget id written as a number is not refused")
        put("modules/sync/DlgSync.h", read("modules/sync/DlgSync.h").replace(
            "kLimit = 20,", "kLimit = 20, kSaveButton = 0xAD55D,"))
        if check(root, quiet=True) != 3:
            failures.append("a copy in a list of constants of one class of several is not refused")
        put("modules/sync/DlgSync.cpp", read("modules/sync/DlgSync.cpp").replace(
            "Use(view_sync_general::kCreateElements,", "Use(0xAD51B,"))
        if check(root, quiet=True) != 4:
            failures.append("a widget id written as a number in a member function is not refused")
    for failure in failures:
        print("view-id self-test: " + failure)
    if failures:
        return 1
    print("view-id self-test: %d cases right" % len(SELF_CASES))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if args.check:
        return 1 if check(args.root) else 0
    # A file whose view shows only once its copies name it takes a second round.
    for _ in range(5):
        if not rewrite(args.root):
            break
    return 0


if __name__ == "__main__":
    sys.exit(main())
