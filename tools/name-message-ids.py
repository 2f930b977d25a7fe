#!/usr/bin/env python3
"""Makes the system's code spell every module message by its one name, MessageIds::k<NAME>
(tools/messageids.py says where a message id stands and which constants name one).

In modules/ and app/, outside comments and string literals:
- a number where a message id stands becomes the name of its row;
- a constant or enumerator that names a message a second time is dropped, with the comment that
  belonged to it alone, and its uses in modules/, app/, plugin/ and tests/ (by its class or
  namespace, or from where the constant is seen unqualified) take the name;
- a file that now names a message includes app/core/MessageIds.h;
- a header left with nothing but its comment and includes is removed, and so are its includes.
A constant with a use this tool cannot tell apart (a name seen from several constants of other
values, or not seen where it is used) is left and listed; the tests' own constants are theirs.

The changed lines are formatted with clang-format where it is installed. Idempotent: a second run
changes nothing; run it again after merging code that may bring new numbers or copies.

Usage: tools/name-message-ids.py [--dry-run] [repository root]
  --self-test  runs the rewrite twice on a small tree and compares it with what it should become.
"""

import difflib
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import messageids as mi  # noqa: E402

FOLDERS = ("modules", "app", "plugin", "tests")
INCLUDE = re.compile(r'^#include\s+"([^"]+)"[^\n]*$', re.M)


def is_comment(line):
    return line.lstrip().startswith("//")


def checked(path):
    return path.split("/", 1)[0] in mi.CHECKED


def find_uses(tree, path, names):
    """(start, end, name, qualifier) of every use of the names in the file, definitions aside."""
    masked = tree.masks[path]
    own = {(c.start, c.name) for c in tree.constants[path]}
    uses = []
    for name in names:
        if name not in masked:
            continue
        for m in re.finditer(r"(?<![\w])((?:[A-Za-z_]\w*\s*::\s*)*)%s\b(?!\s*\()" % re.escape(name), masked):
            start = m.start()
            before = masked[:start].rstrip()
            if before.endswith(".") or before.endswith("->"):
                continue
            if (m.start() + len(m.group(1)), name) in own:
                continue
            parts = re.sub(r"\s+", "", m.group(1)).split("::")[:-1]
            if parts and parts[0] == mi.NAMESPACE:
                continue
            uses.append((start, m.end(), name, parts[-1] if parts else None))
    return uses


def plan(tree):
    """The edits of every file and the constants left: ({path: [(start, end, text)]}, [(constant,
    why)])."""
    messages = tree.messages
    droppable = [c for found in tree.constants.values() for c in found if c.message and checked(c.path)]
    names = {c.name for c in droppable}
    edits = {path: [] for path in tree.texts}
    kept = {}
    resolved = []
    for path in tree.texts:
        for start, end, name, qualifier in find_uses(tree, path, names):
            seen = tree.visible(path, start, qualifier, name)
            values = {c.value for c in seen}
            if seen and all(c.message and checked(c.path) for c in seen) and len(values) == 1:
                resolved.append((path, start, end, values.pop()))
                continue
            # Not seen from here: a name of the file's own, unless a global constant of a header may
            # come in through another include.
            unseen = [c for c in droppable if c.name == name and not c.local and c.path.endswith(".h") and (
                c.owner is None or (c.owner.kind == "namespace" and not c.owner.name))] if qualifier is None else []
            for c in (seen or unseen):
                if c.message and checked(c.path):
                    kept.setdefault(id(c), (c, "%s:%d: a use this tool cannot tell apart" % (
                        path, mi.line_of(tree.texts[path], start))))
    for path, start, end, value in resolved:
        edits[path].append((start, end, messages.spelling(value)))
    for place in tree.places:
        token = re.sub(r"\s+", "", place.token)
        if checked(place.path) and token.isdigit() and int(token) in messages.names:
            edits[place.path].append((place.start, place.end, messages.spelling(int(token))))
    dropped = [c for c in droppable if id(c) not in kept]
    return edits, dropped, [why for _, why in kept.values()]


def drop_constants(text, masked, dropped):
    """The text without the dropped constants: whole declarations and enums by their lines, single
    declarators and enumerators of a kept declaration by their text; the comment right above a
    dropped line goes with it when nothing kept follows the lines it stands over."""
    spans, lines_gone = [], set()
    statements, enums = {}, {}
    for c in dropped:
        if c.statement is not None:
            statements.setdefault(c.statement[:2], (c.statement, set()))[1].add(c.name)
        else:
            enum = next(s for s in reversed(c.chain) if s.kind in ("enum", "enumclass"))
            enums.setdefault((enum.start, enum.end), (enum, set()))[1].add(c.name)

    def whole_lines(start, end):
        first = text.rfind("\n", 0, start) + 1
        last = text.find("\n", end)
        last = len(text) if last < 0 else last
        if text[first:start].strip() or text[end:last].strip():
            return None
        return line_of(text, start), line_of(text, end)

    for (start, end), (statement, gone) in statements.items():
        declarators = statement[2]
        if len(gone) == len(declarators):
            lines = whole_lines(start, end)
            if lines:
                lines_gone.update(range(lines[0], lines[1] + 1))
            continue
        for i, (name, _, d_start, d_end) in enumerate(declarators):
            if name not in gone:
                continue
            if i + 1 < len(declarators):
                spans.append((d_start, declarators[i + 1][2]))
            else:
                spans.append((declarators[i - 1][3], d_end))
    for (start, end), (enum, gone) in enums.items():
        body = masked[enum.start + 1:enum.end]
        members = [m for m in re.finditer(r"(\w+)\s*(?:=\s*[^,}]*)?(?:,|$)", body) if m.group(1)]
        if len(gone) == len(members):
            head = masked.rfind("enum", 0, enum.start)
            stop = masked.find(";", enum.end)
            lines = whole_lines(head, stop + 1)
            if lines:
                lines_gone.update(range(lines[0], lines[1] + 1))
            continue
        for m in members:
            if m.group(1) in gone:
                a, b = enum.start + 1 + m.start(), enum.start + 1 + m.end()
                lines = whole_lines(a + len(masked[a:b]) - len(masked[a:b].lstrip()), b)
                if lines:
                    lines_gone.update(range(lines[0], lines[1] + 1))
                else:
                    spans.append((a, b))
    for a, b in sorted(spans, reverse=True):
        text = text[:a] + text[b:]
    if not lines_gone:
        return text, []
    lines = text.split("\n")
    # Line numbers were counted before the spans went; spans lie on lines that stay.
    gone = {n - 1 for n in lines_gone}
    doubtful = []
    for i in sorted(gone):
        if i - 1 in gone:
            continue
        end = i
        while end + 1 in gone:
            end += 1
        after = lines[end + 1].strip() if end + 1 < len(lines) else ""
        above = []
        k = i - 1
        while k >= 0 and is_comment(lines[k]):
            above.append(k)
            k -= 1
        if not above:
            continue
        if after == "" or after.startswith("}") or after.startswith("//") or after.startswith("public:") or \
                after.startswith("private:") or after.startswith("protected:"):
            gone.update(above)
        else:
            doubtful.append(i + 1)
    kept = []
    for i, line in enumerate(lines):
        if i in gone:
            if kept and kept[-1].strip() == "" and i + 1 < len(lines) and i + 1 not in gone and (
                    lines[i + 1].strip() == "" or lines[i + 1].lstrip().startswith("}")):
                kept.pop()
            continue
        kept.append(line)
    return "\n".join(kept), doubtful


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def drop_empty_namespaces(text):
    """A namespace of the file left with nothing in it goes, and so do its using-directives when
    nothing else names it."""
    for m in reversed(list(re.finditer(r"^namespace( \w+)? \{\n\n?\} // namespace\1?[ \t]*\n(\n)?", text, re.M))):
        name = (m.group(1) or "").strip()
        rest = text[:m.start()] + text[m.end():]
        if name:
            rest_without_using = re.sub(r"^[ \t]*using namespace " + name + r";[ \t]*\n", "", rest, flags=re.M)
            if re.search(r"\b" + name + r"\b", rest_without_using):
                continue
            rest = rest_without_using
        text = rest
        if m.start() > 1 and text[m.start() - 2:m.start()] == "\n\n" and text[m.start():m.start() + 1] == "\n":
            text = text[:m.start()] + text[m.start() + 1:]
    return text


def add_include(text, own_header):
    """The messages' header among the file's quoted includes, in order where they are in order."""
    if not re.search(r"\b%s::" % mi.NAMESPACE, mi.mask(text)) or re.search(
            r'^#include "%s"' % re.escape(mi.HEADER), text, re.M):
        return text
    line = '#include "%s"' % mi.HEADER
    lines = text.split("\n")
    quoted = [i for i, l in enumerate(lines) if INCLUDE.match(l)]

    def is_own(i):
        # A test's first include is the header of what it tests.
        own = re.sub(r"Test$", "", os.path.splitext(os.path.basename(own_header))[0])
        return os.path.splitext(os.path.basename(INCLUDE.match(lines[i]).group(1)))[0] == own

    if len(quoted) == 1 and is_own(quoted[0]):
        lines[quoted[0] + 1:quoted[0] + 1] = ["", line]
    elif quoted:
        # The first group of quoted includes after the file's own header.
        start = quoted[1] if is_own(quoted[0]) else quoted[0]
        end = start
        while end + 1 in quoted:
            end += 1
        at = end + 1
        for i in range(start, end + 1):
            if lines[i] > line:
                at = i
                break
        lines.insert(at, line)
    else:
        system = [i for i, l in enumerate(lines) if l.startswith("#include <")]
        pragma = [i for i, l in enumerate(lines) if l.startswith("#pragma once")]
        if system:
            lines[system[0]:system[0]] = [line, ""]
        elif pragma:
            lines[pragma[0] + 1:pragma[0] + 1] = ["", line]
        else:
            at = 0
            while at < len(lines) and is_comment(lines[at]):
                at += 1
            lines[at:at] = [line, ""]
    return "\n".join(lines)


def changed_lines(before, after):
    ranges = []
    matcher = difflib.SequenceMatcher(None, before.split("\n"), after.split("\n"), autojunk=False)
    for tag, _, _, j1, j2 in matcher.get_opcodes():
        if tag in ("replace", "insert") and j2 > j1:
            ranges.append((j1 + 1, j2))
    return ranges


def format_lines(path, ranges):
    tool = shutil.which("clang-format-14") or shutil.which("clang-format")
    if not tool or not ranges:
        return
    subprocess.run([tool, "-i", "--style=file"] + [f"--lines={a}:{b}" for a, b in ranges] + [path], check=True)


def rewrite_tree(root, dry=False, formatted=True):
    """(files changed, constants left with why, comments to look at, the rows' errors)."""
    messages = mi.Messages(root)
    if messages.errors:
        return [], [], [], messages.errors
    tree = mi.Tree(root, [f for f in FOLDERS if os.path.isdir(os.path.join(root, f))], messages)
    edits, dropped, left = plan(tree)
    by_file = {}
    for c in dropped:
        by_file.setdefault(c.path, []).append(c)
    comments, texts = [], {}
    for path in sorted(tree.texts):
        before = tree.texts[path]
        text = before
        for start, end, new in sorted(set(edits[path]), reverse=True):
            text = text[:start] + new + text[end:]
        if path in by_file:
            # The spans of the constants shift with the edits before them; drop from a fresh look.
            masked = mi.mask(text)
            fresh = mi.constants(path, masked)
            wanted = {(c.name, c.value, tuple((s.kind, s.name) for s in c.chain)) for c in by_file[path]}
            gone = [c for c in fresh if (c.name, c.value, tuple((s.kind, s.name) for s in c.chain)) in wanted]
            text, doubtful = drop_constants(text, masked, gone)
            comments.extend((path, n) for n in doubtful)
            text = drop_empty_namespaces(text)
        if text != before:
            text = add_include(text, os.path.splitext(path)[0] + ".h")
        texts[path] = text
    # A header left with nothing but its comment and includes goes, and so do its includes.
    emptied = [p for p, text in texts.items() if text != tree.texts[p] and p.endswith((".h", ".hpp")) and not
               re.sub(r"^\s*#.*$", "", mi.mask(text), flags=re.M).strip()]
    for path in emptied:
        include = re.compile(r'^#include "%s"[^\n]*\n' % re.escape(path), re.M)
        for other, text in texts.items():
            if other not in emptied and include.search(text):
                text = include.sub("", text)
                texts[other] = re.sub(r"\n\n\n+", "\n\n", text)
    changed = []
    for path in sorted(texts):
        before, text = tree.texts[path], texts[path]
        if text == before:
            continue
        changed.append(path)
        if dry:
            continue
        full = os.path.join(root, path)
        if path in emptied:
            os.remove(full)
            continue
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        if formatted:
            format_lines(full, changed_lines(before, text))
    return changed, left, comments, []


LIST = "library app\nmodule 1000 ModApp\nsends 1026 ElementsChanged Text\nsends 10 LayoutSelectionChanged " \
       "UIDListMessage\nreceives 10 LayoutSelectionChanged UIDListMessage\nsends 1031 ComponentCreated KeyMessage\n"

# (file, text before, text after one run or None when it goes); a second run must leave every file as the first left it.
SELF_TESTS = [
    ("app/core/module.list", LIST, LIST),
    ("modules/m/R.h",
     "#pragma once\n\n#include <cstdint>\n\nclass R {\npublic:\n    static constexpr int32_t kPriority = 0;\n"
     "    // The messages it hears.\n    static constexpr int32_t kSelection = 10, kMade = 1031;\n\n"
     "    static constexpr int32_t kIds[] = {kSelection, 1026};\n};\n",
     '#pragma once\n\n#include "app/core/MessageIds.h"\n\n#include <cstdint>\n\nclass R {\npublic:\n'
     "    static constexpr int32_t kPriority = 0;\n\n"
     "    static constexpr int32_t kIds[] = {MessageIds::kLayoutSelectionChanged, MessageIds::kElementsChanged};\n"
     "};\n"),
    ("modules/m/R.cpp",
     '#include "modules/m/R.h"\n\nnamespace {\n\n// Posted when elements changed.\nconstexpr int32_t kChanged = 1026;\n\n'
     "} // namespace\n\nint32_t R::OnMessage(int32_t id, IxStorageReader &reader) {\n    switch (id) {\n"
     "    case kSelection:\n        return 0;\n    case 1031:\n        return id == kMade ? 1 : 0;\n    default:\n"
     "        return IxMsgUtils::PostMessage(kChanged, 1, t);\n    }\n}\n"
     "int32_t R::All() {\n    for (int32_t id : kIds)\n        Subscribe(id);\n    return Subscribe(kPriority);\n}\n",
     '#include "modules/m/R.h"\n\n#include "app/core/MessageIds.h"\n\n'
     "int32_t R::OnMessage(int32_t id, IxStorageReader &reader) {\n    switch (id) {\n"
     "    case MessageIds::kLayoutSelectionChanged:\n        return 0;\n    case MessageIds::kComponentCreated:\n"
     "        return id == MessageIds::kComponentCreated ? 1 : 0;\n    default:\n"
     "        return IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, t);\n    }\n}\n"
     "int32_t R::All() {\n    for (int32_t id : kIds)\n        Subscribe(id);\n    return Subscribe(kPriority);\n}\n"),
    ("app/core/Doc.h",
     "#pragma once\n\n// The document messages.\nenum : int32_t {\n    DocMsgSelection = 10,\n    DocMsgChanged = 1026,\n};\n"
     "\nenum : int32_t {\n    AppMsgMade = 1031,\n    AppTextOther = 0x606ED,\n};\n",
     "#pragma once\n\nenum : int32_t {\n    AppTextOther = 0x606ED,\n};\n"),
    ("app/core/Doc.cpp",
     '#include "app/core/Doc.h"\n\n#include "ix/core/IxMsgUtils.h"\n\nint F() {\n    Post(DocMsgSelection);\n'
     "    return IxMsgUtils::PostMessage(AppMsgMade, 1, t);\n}\n",
     '#include "app/core/Doc.h"\n\n#include "app/core/MessageIds.h"\n#include "ix/core/IxMsgUtils.h"\n\nint F() {\n'
     "    Post(MessageIds::kLayoutSelectionChanged);\n    return IxMsgUtils::PostMessage(MessageIds::kComponentCreated, 1, t);\n}\n"),
    ("modules/n/Other.cpp",
     "constexpr int32_t kSelection = 3;\nint G() { return Paint(kSelection) + R::kMade; }\n",
     '#include "app/core/MessageIds.h"\n\nconstexpr int32_t kSelection = 3;\n'
     "int G() { return Paint(kSelection) + MessageIds::kComponentCreated; }\n"),
    ("tests/m/RTest.cc",
     '#include "modules/m/R.h"\n\nusing Rx = R;\nconstexpr int32_t kMsgChanged = 1026;\nTEST(R, Hears) { EXPECT_TRUE(r.IsSubscribed(R::kSelection)); '
     "EXPECT_TRUE(r.IsSubscribed(kMsgChanged) && r.IsSubscribed(Rx::kMade)); }\n",
     '#include "modules/m/R.h"\n\n#include "app/core/MessageIds.h"\n\nusing Rx = R;\nconstexpr int32_t kMsgChanged = 1026;\n'
     "TEST(R, Hears) { EXPECT_TRUE(r.IsSubscribed(MessageIds::kLayoutSelectionChanged)); "
     "EXPECT_TRUE(r.IsSubscribed(kMsgChanged) && r.IsSubscribed(MessageIds::kComponentCreated)); }\n"),
    ("ix/core/Low.cpp", "int H() { return Subscribe(1026); }\n", "int H() { return Subscribe(1026); }\n"),
    ("modules/c/Messages.h", "// The messages it posts.\n#pragma once\n\n#include <cstdint>\n\nnamespace ChangeMsg {\n"
     "constexpr int32_t Elements = 1026;\n} // namespace ChangeMsg\n", None),
    ("modules/c/C.cpp", '#include "modules/c/C.h"\n\n#include "ix/core/IxMsgUtils.h"\n#include "modules/c/Messages.h"\n'
     "\nint F() { return Post(ChangeMsg::Elements); }\n",
     '#include "modules/c/C.h"\n\n#include "app/core/MessageIds.h"\n#include "ix/core/IxMsgUtils.h"\n'
     "\nint F() { return Post(MessageIds::kElementsChanged); }\n"),
]


def self_test():
    import tempfile

    failed = 0
    with tempfile.TemporaryDirectory() as root:
        for path, before, _ in SELF_TESTS:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(before)
        rewrite_tree(root, formatted=False)
        for path, _, after in SELF_TESTS:
            if not os.path.exists(os.path.join(root, path)):
                got = None
            else:
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    got = f.read()
            if got != after:
                failed += 1
                print(f"self-test {path}: want\n{after}got\n{got}")
        again = rewrite_tree(root, formatted=False)[0]
        if again:
            failed += 1
            print(f"self-test: a second run changed {again}")
    print(f"message-id rewrite self-test: {len(SELF_TESTS) + 1 - failed} of {len(SELF_TESTS) + 1} cases right")
    return 1 if failed else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    dry = "--dry-run" in argv
    rest = [a for a in argv if not a.startswith("--")]
    root = os.path.abspath(rest[0] if rest else os.path.join(os.path.dirname(__file__), ".."))
    changed, left, comments, errors = rewrite_tree(root, dry)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        return 1
    for path in changed:
        print(("would change " if dry else "changed ") + path)
    for why in sorted(left):
        print(f"{why}; its constant is left as it is")
    for path, number in comments:
        print(f"{path}:{number}: the comment above this dropped constant stays; see that it still fits")
    print(f"{len(changed)} file(s) {'to change' if dry else 'changed'}, {len(left)} constant(s) left")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
