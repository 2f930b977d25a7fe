#!/usr/bin/env python3
"""Splits the classes whose member bodies lie in a library above their header's, and renames
their callers.

    tools/split-class-libraries.py [--root DIR] [--check]

For each row of SPLITS (class, folder of the upper bodies, new class, its header, base): the
members of the class whose bodies lie below that folder move to the new class, declared in the
new header (with the comments above them); their bodies are qualified with the new class's name;
the source files named after the old class that now define only members of the new one take the
new class's name; every use of a moved member as Class::Member in the tree (sources, facade
tables) names the new class and includes its header. A new class with a base derives from the
old class, so that its bodies still reach the old class's members unqualified.

Re-runnable: a member that moved is read back from the new header, so that code merged later
that still names it on the old class is renamed on the next run; a run over a tree that is done
changes nothing. --check changes nothing and exits 1 when a run would change a file. The changed
C++ files that were formatted before are formatted again (clang-format-14 when installed).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# (class, folder of the bodies that move, new class, new header, new class derives from the old)
# The table members' header sits in documents/, below the tables/ that holds their bodies: the
# stories and texts of documents/ call them.
SPLITS = [
    ("InLayObjUtils", "host/document", "InLayObjDocUtils", "host/document/documents/common/InLayObjDocUtils.h", True),
    ("InTextUtils", "host/document", "InTextDocUtils", "host/document/documents/common/InTextDocUtils.h", True),
    ("InPageUtils", "host/document", "InPageDocUtils", "host/document/documents/common/InPageDocUtils.h", True),
    ("InTableUtils", "host/document", "InTableDocUtils", "host/document/documents/common/InTableDocUtils.h", True),
    ("InStoryUtils", "host/document", "InStoryDocUtils", "host/document/documents/common/InStoryDocUtils.h", True),
    ("InLayoutUtils", "host/document", "InLayoutDocUtils", "host/document/documents/common/InLayoutDocUtils.h", True),
    ("InFontUtils", "host/document", "InFontDocUtils", "host/document/documents/common/InFontDocUtils.h", True),
    ("InPaletteUtils", "host/ui", "InPaletteUIUtils", "host/ui/dialogs/InPaletteUIUtils.h", True),
    ("InImageItem", "host/document", "InImageItemDocUtils", "host/document/documents/common/InImageItemDocUtils.h", False),
    ("IxCmdUtils", "host/core", "InIxCmdUtils", "host/core/InIxCmdUtils.h", False),
]
# Where callers are looked for: the whole tree but the build trees and the repository's own folders.
SKIP_DIRS = {".git", ".cache", "CMakeFiles", "Testing"}
TEXT_FILES = (".h", ".hpp", ".cpp", ".cc", ".facades", ".inc")

NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def tree_files(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith(".") and
                         not (rel == "." and d.startswith("build")))
        for name in sorted(files):
            if name.endswith(TEXT_FILES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


class Tree:
    """The files as read, and as changed; nothing is written until save()."""

    def __init__(self, root):
        self.root = root
        self.text = {}
        self.changed = set()
        self.moves = []  # (old path, new path)
        self.original = {}  # the text as first read
        self.files = list(tree_files(root))

    def read(self, rel):
        if rel not in self.text:
            path = os.path.join(self.root, rel)
            if not os.path.exists(path):
                return None
            with open(path, encoding="utf-8", errors="surrogateescape") as f:
                self.text[rel] = f.read()
            self.original.setdefault(rel, self.text[rel])
        return self.text[rel]

    def write(self, rel, text):
        if self.read(rel) != text:
            self.text[rel] = text
            self.changed.add(rel)
            if rel not in self.files:
                self.files.append(rel)

    def move(self, old, new):
        self.read(old)
        self.moves.append((old, new))
        self.text[new] = self.text.pop(old)
        self.changed.discard(old)
        self.changed.add(new)
        self.files[self.files.index(old)] = new

    def save(self):
        for old, new in self.moves:
            subprocess.run(["git", "mv", old, new], cwd=self.root, check=True)
        for rel in sorted(self.changed):
            with open(os.path.join(self.root, rel), "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(self.text[rel])

    def format(self, tool):
        """Formats the changed C++ files that were formatted before the change (the others would
        change in lines the run did not touch)."""
        moved_from = {new: old for old, new in self.moves}
        for rel in sorted(self.changed):
            if not rel.endswith((".h", ".cpp")):
                continue
            before = self.original.get(moved_from.get(rel, rel))
            if before is not None:
                run = subprocess.run([tool, "--dry-run", "--Werror", "--assume-filename=" + rel],
                                     input=before.encode("utf-8", "surrogateescape"), cwd=self.root,
                                     capture_output=True)
                if run.returncode != 0:
                    continue
            subprocess.run([tool, "-i", rel], cwd=self.root, check=True)


def member_bodies(text, cls):
    """Names of cls's members defined out of class in text, from the start of a line."""
    code = NOISE.sub(blank, text)
    pattern = re.compile(r"(?m)^(?![\s#])(?:[^;\n{}=()]*?[\s*&>])?\b%s::(~?[A-Za-z_]\w*)\s*\(" % cls)
    return {m.group(1) for m in pattern.finditer(code)}


def declared(text, cls):
    """Names of the members declared in the body of class cls in a header."""
    body = class_body(text, cls)
    if body is None:
        return set()
    start, end = body
    code = NOISE.sub(blank, text[start:end])
    return {m.group(1) for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", code)} - {"decltype", "sizeof", "alignof"}


def class_body(text, cls):
    """(start, end) of the text between the braces of class cls, or None."""
    code = NOISE.sub(blank, text)
    m = re.search(r"(?m)^(?:class|struct)\s+%s\b[^;{]*\{" % cls, code)
    if not m:
        return None
    depth, i = 1, m.end()
    while depth and i < len(code):
        depth += {"{": 1, "}": -1}.get(code[i], 0)
        i += 1
    return m.end(), i - 1


def statements(text, start, end):
    """The member declarations of a class body, each as (start, end, names) with the comment lines
    and blank line right above it; access specifiers end a statement."""
    code = NOISE.sub(blank, text)
    out = []
    i, depth, stmt = start, 0, start
    while i < end:
        c = code[i]
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
            # an inline body ends its statement
            if c == "}" and depth == 0 and not code[i + 1:end].lstrip().startswith(";"):
                out.append((stmt, i + 1))
                stmt = i + 1
        elif depth == 0 and c == ";":
            out.append((stmt, i + 1))
            stmt = i + 1
        elif depth == 0 and c == ":" and re.search(r"\b(public|private|protected)\s*$", code[stmt:i]):
            stmt = i + 1
        i += 1
    result = []
    for s, e in out:
        # whole lines: the rest of the line the statement starts on is the previous one's
        nl = text.find("\n", s)
        seg_start = nl + 1 if 0 <= nl < e and not text[s:nl].strip() else s
        seg_end = text.find("\n", e - 1)
        seg_end = seg_end + 1 if seg_end >= 0 else e
        names = {m.group(1) for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", code[s:e])}
        result.append((seg_start, seg_end, names))
    return result


def new_header_text(old_cls, old_header, new_cls, base, blocks):
    lines = ["// The members of %s whose bodies need this library: they cannot sit below it." % old_cls,
             "#pragma once", "", '#include "%s"' % old_header, ""]
    lines.append("class %s%s {" % (new_cls, " : public %s" % old_cls if base else ""))
    lines.append("public:")
    text = "\n".join(lines) + "\n" + "".join(blocks).strip("\n") + "\n};\n"
    return text


def header_of(tree, cls, prefer):
    for rel in tree.files:
        if rel.endswith(".h") and os.path.basename(rel) == cls + ".h":
            return rel
    return prefer


def add_include(text, header, after):
    line = '#include "%s"\n' % header
    if line in text:
        return text
    m = re.search(r'(?m)^#include "%s"\n' % re.escape(after), text) if after else None
    if not m:
        includes = list(re.finditer(r'(?m)^#include [<"][^\n]*\n', text))
        if not includes:
            m2 = re.search(r"(?m)^#pragma once\n", text)
            pos = m2.end() if m2 else 0
            return text[:pos] + "\n" + line + text[pos:]
        m = includes[-1]
    return text[:m.end()] + line + text[m.end():]


def add_facade_host(text, header, after):
    line = "host %s\n" % header
    if line in text:
        return text
    m = re.search(r"(?m)^host %s\n" % re.escape(after), text) or re.search(r"(?m)^host [^\n]*\n", text)
    if not m:
        return text
    return text[:m.end()] + line + text[m.end():]


def split(tree, old_cls, upper, new_cls, new_header, base):
    old_header = header_of(tree, old_cls, None)
    if old_header is None:
        raise SystemExit("%s: no header named after it" % old_cls)
    # The members that move: bodies of the old class in the upper folder, and what the new header
    # already declares.
    moving = set()
    body_files = []
    for rel in tree.files:
        if rel.startswith(upper + "/") and rel.endswith((".cpp", ".cc")):
            names = member_bodies(tree.read(rel), old_cls)
            if names:
                moving |= names
                body_files.append(rel)
    existing = tree.read(new_header)
    if existing is not None:
        moving |= declared(existing, new_cls)
    if not moving:
        return
    # The declarations move into the new header.
    text = tree.read(old_header)
    body = class_body(text, old_cls)
    if body is None:
        raise SystemExit("%s: no class body in %s" % (old_cls, old_header))
    blocks, cuts = [], []
    for s, e, names in statements(text, *body):
        if names & moving:
            if not names <= moving:
                raise SystemExit("%s: a declaration names moving and staying members: %s" % (old_cls, names))
            blocks.append(text[s:e])
            cuts.append((s, e))
    if blocks:
        for s, e in reversed(cuts):
            text = text[:s] + text[e:]
        text = re.sub(r"\n\n\n+", "\n\n", text)
        text = re.sub(r"(public:\n)\n+", r"\1", text)
        tree.write(old_header, text)
        if existing is None:
            tree.write(new_header, new_header_text(old_cls, old_header, new_cls, base, blocks))
        else:
            b = class_body(existing, new_cls)
            tree.write(new_header, existing[:b[1]] + "".join(blocks) + existing[b[1]:])
    # Uses of the moved members name the new class.
    use = re.compile(r"(?<![\w:])%s::(%s)\b" % (old_cls, "|".join(sorted(moving, key=len, reverse=True))))
    for rel in list(tree.files):
        text = tree.read(rel)
        if text is None or old_cls not in text:
            continue
        changed = use.sub(lambda m: "%s::%s" % (new_cls, m.group(1)), text)
        if changed == text:
            continue
        # a file that names it only in comments needs no include
        in_code = use.search(NOISE.sub(blank, text)) if not rel.endswith(".facades") else True
        if rel != new_header and in_code:
            if rel.endswith(".facades"):
                changed = add_facade_host(changed, new_header, old_header)
            else:
                changed = add_include(changed, new_header, old_header)
        tree.write(rel, changed)
    # A body file named after the old class that defines only members of the new one takes its name.
    stem = os.path.splitext(os.path.basename(old_header))[0]
    for rel in body_files:
        base_name = os.path.basename(rel)
        if not base_name.startswith(stem) or member_bodies(tree.read(rel), old_cls):
            continue
        suffix = base_name[len(stem):]
        if suffix[:1].islower():
            continue  # another class whose name starts with the old one's
        target = os.path.join(os.path.dirname(rel), new_cls + suffix).replace(os.sep, "/")
        if target == rel or tree.read(target) is not None:
            continue
        tree.move(rel, target)
        renamed = re.compile(r"(?<![\w])%s\b" % re.escape(base_name))
        for other in list(tree.files):
            t = tree.read(other)
            if t is not None and base_name in t:
                tree.write(other, renamed.sub(new_cls + suffix, t))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=ROOT)
    parser.add_argument("--check", action="store_true", help="change nothing; exit 1 when a run would")
    args = parser.parse_args()
    tree = Tree(args.root)
    for row in SPLITS:
        split(tree, *row)
    if args.check:
        for rel in sorted(tree.changed):
            print("would change %s" % rel)
        for old, new in tree.moves:
            print("would move %s -> %s" % (old, new))
        return 1 if tree.changed or tree.moves else 0
    tree.save()
    tool = shutil.which("clang-format-14") or shutil.which("clang-format")
    if tool:
        tree.format(tool)
    print("split-class-libraries: %d files changed, %d moved" % (len(tree.changed), len(tree.moves)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
