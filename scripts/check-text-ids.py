#!/usr/bin/env python3
"""Refuses a text id that the code shows and the text resources do not hold.

A text id is (block << 16) | text id; the application's text handler answers it from the XML
resources under data/text that it loads (app/core/AppTxtHand.cpp, kLoadList, after 30006), and
an id it does not find comes out as an empty caption, tooltip or message. In the folders whose
code shows texts (ix/, host/, interchange/, tables/, app/, modules/, managers/, services/),
outside comments and string literals, an id counts as shown where it reaches a text look-up:
- an argument in a text id's place: of GetTextById and GetTextByIdA, and of every function or
  constructor whose declaration names that parameter as a text id ("textId", "titleTextId",
  "titleId", "singularTextId", ... ; from a header for every file, from a source file for that
  file), with as many arguments as the declaration takes;
- a constant named for its text ("kTitleTextId", "kTextDuplicateTitle", "kAskContinue");
- a row of a table whose struct names a field as a text id ("struct Label { int32_t id, textId; }"),
  or an int32_t array named for its texts ("kCreateTexts[]", "kTitles[]");
where the argument or row is a literal, "(block << 16) | id", a named constant of one (resolved
in the file, its header and the headers it includes, else by a name that only one value has),
or a choice "c ? a : b" of them. The check then wants the id in a loaded resource of data/text.

Result codes are shown by the error handler through the same look-up; their texts are checked
with their names by scripts/check-result-codes.py.

Usage: scripts/check-text-ids.py [repository root]; exit status 1 lists every id missing.
       scripts/check-text-ids.py --self-test: runs the check on small trees that break the rule.
"""

import ast
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import resultcodes as rc  # noqa: E402

FOLDERS = ["ix", "host", "interchange", "tables", "app", "modules", "managers", "services"]
SOURCE_SUFFIXES = (".h", ".cpp", ".hpp", ".cc", ".inc")
LOADER = "app/core/AppTxtHand.cpp"
ERRORS_RESOURCE = 30006

# The look-ups every file may call: (name, argument count) -> the places of the id among the arguments.
LOOKUPS = {("GetTextById", 1): {0}, ("GetTextById", 2): {1}, ("GetTextByIdA", 2): {1}}

# Ids the code shows whose text the resources lack by design, with why; an id listed here that
# gains a text in data/text is refused, so that the list stays true.
WITHOUT_TEXT = {
    # The third notice line of the free-text rules palette: the resources hold no text of it, and
    # the line stays empty.
    0x82003D: "the free-text rules palette's third notice line is empty",
    # The component history's OK and Cancel: no text of these ids is given for the system.
    0xA80002: "no text given for the component history's OK button",
    0xA80003: "no text given for the component history's Cancel button",
}

# A parameter or field that holds a text id.
TEXT_NAME = re.compile(r"^(?:\w*[tT]ext[iI]d|\w*[tT]itle[iI]d|\w*[tT]ip[iI]d|\w*[lL]abel[iI]d|\w*[mM]essage[iI]d"
                       r"|textCode|titleCode)$")
# A constant named for the text it holds ("kTitleTextId", "kTextDuplicateTitle", "kAskContinue").
TEXT_CONSTANT = re.compile(r"^k(?:\w*(?:Text|Title|Tip|Label|Caption|Question|Message)(?:Id|Code)?|(?:Text|Title|Ask|Tip)[A-Z]\w*)$")
# An int32_t array that lists texts.
TEXT_ARRAY = re.compile(r"^k\w*(?:Texts|Titles|Tips|Labels|TextIds)$")

CONSTANT = re.compile(
    r"(?:^|[;{}])\s*(?:(?:static|inline|constexpr|const)\s+)+(?:std::)?(?:u?int32_t|int|unsigned|long)\s+"
    r"((?:\w+\s*(?:=\s*[^,;{}]+|\{[^{};]*\})\s*,\s*)*\w+\s*(?:=\s*[^,;{}]+|\{[^{};]*\}))\s*;", re.M)
ONE_CONSTANT = re.compile(r"(\w+)\s*(?:=\s*([^,;{}]+)|\{([^{};]*)\})")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
DECLARATION = re.compile(r"\b(~?\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(?:[;{:]|=\s*0|->)")
STRUCT = re.compile(r"\bstruct\s+(\w+)\s*\{([^{}]*)\}\s*;")
FIELD = re.compile(r"(?:const\s+)?(?:std::)?(?:u?int32_t|int)\s+([\w\s,]+);")
TABLE = re.compile(r"\b(?:static\s+)?(?:constexpr\s+|const\s+)+(?:std::)?(\w+(?:::\w+)*)\s+(\w+)\s*\[[^\]]*\]\s*=\s*\{")
IDENT = re.compile(r"(?<![\w.])[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*")


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def is_text_id(value):
    return value is not None and value >= 0x10000 and 0 < (value & 0xFFFF) <= rc.MAX_TEXT_ID and value >> 16 < 0x8000


def closing(text, start):
    """The index of the bracket closing the one at start, or -1."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    stack = [pairs[text[start]]]
    i = start + 1
    while i < len(text):
        c = text[i]
        if c in pairs:
            stack.append(pairs[c])
        elif c in ")}]":
            if c != stack.pop():
                return -1
            if not stack:
                return i
        i += 1
    return -1


def split_top(text, start, end):
    """The top-level comma-separated pieces of text[start:end], with their offsets."""
    pieces, depth, begin = [], 0, start
    for i in range(start, end):
        c = text[i]
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        elif c == "," and depth == 0:
            pieces.append((begin, text[begin:i]))
            begin = i + 1
    if text[begin:end].strip():
        pieces.append((begin, text[begin:end]))
    return pieces


class Resources:
    """The text ids the loaded resources hold, and which resources are loaded."""

    def __init__(self, root):
        self.ids = {}  # (block << 16) | id -> resource file
        self.unloaded = {}  # the same, of a resource the text handler never reads
        self.problems = []
        loaded = self.load_list(root)
        folder = os.path.join(root, "data", "text")
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            m = re.match(r"(\d+)", name)
            if not m or not name.endswith(".xml"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            target = self.ids if loaded is None or int(m.group(1)) in loaded else self.unloaded
            for block in re.finditer(r'<block\s+id="(\d+)"(.*?)</block>', text, re.S):
                for i in re.findall(r'<text\s+id="(\d+)"', block.group(2)):
                    target.setdefault((int(block.group(1)) << 16) | int(i), f"data/text/{name}")

    def load_list(self, root):
        path = os.path.join(root, LOADER)
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"kLoadList\[\]\s*=\s*\{(.*?)\};", text, re.S)
        if not m:
            self.problems.append(f"{LOADER}: no kLoadList of the text resources")
            return None
        ids = {ERRORS_RESOURCE}
        for first, last in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*\}", m.group(1)):
            ids.update(range(int(first), int(last) + 1))
        return ids


class Source:
    def __init__(self, root, path):
        self.path = path
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            self.text = f.read()
        self.mask = rc.mask_of(path, self.text)
        self.includes = INCLUDE.findall(self.text)
        self.constants = {}  # name -> expression
        self.defined_at = {}  # name -> offset of its definition
        for m in CONSTANT.finditer(self.mask):
            for offset, piece in split_top(m.group(1), 0, len(m.group(1))):
                one = ONE_CONSTANT.match(piece.strip())
                if one and one.group(1) not in self.constants:
                    self.constants[one.group(1)] = (one.group(2) or one.group(3) or "").strip()
                    self.defined_at[one.group(1)] = m.start(1) + offset + len(piece) - len(piece.lstrip())


class Tree:
    def __init__(self, root):
        self.root = root
        self.sources = {p: Source(root, p) for p in rc.source_files(root, FOLDERS, SOURCE_SUFFIXES)}
        self.by_name = {}  # constant name -> {(file, expression)}
        for s in self.sources.values():
            for name, expr in s.constants.items():
                self.by_name.setdefault(name, set()).add((s.path, expr))
        self.memo = {}
        self.unique_memo = {}
        self.global_sinks = {k: set(v) for k, v in LOOKUPS.items()}
        self.local_sinks = {}
        for s in self.sources.values():
            sinks = self.global_sinks if s.path.endswith((".h", ".hpp", ".inc")) else self.local_sinks.setdefault(s.path, {})
            for name, count, index in declared_sinks(s.mask):
                sinks.setdefault((name, count), set()).add(index)

    def near(self, source):
        """The files whose constants the source sees first: itself, its header, its includes."""
        stem = os.path.splitext(source.path)[0]
        return [source.path, stem + ".h"] + source.includes

    def value(self, source, expr, depth=0):
        expr = expr.strip()
        if not expr or depth > 6:
            return None
        key = (source.path, expr)
        if key not in self.memo:
            self.memo[key] = None  # a constant defined by itself resolves to nothing
            self.memo[key] = self.compute(source, expr, depth)
        return self.memo[key]

    def compute(self, source, expr, depth):
        values = {}

        def resolve(m):
            word = m.group(0)
            if re.fullmatch(r"0[xX][0-9A-Fa-f]+[uUlL]*|\d+[uUlL]*", word):
                return word
            name = word.split("::")[-1]
            for path in self.near(source):
                s = self.sources.get(path)
                if s and name in s.constants:
                    v = self.value(s, s.constants[name], depth + 1)
                    if v is not None:
                        values[word] = v
                        return str(v)
            v = self.unique(name, depth)
            if v is None:
                raise KeyError(word)
            return str(v)

        try:
            python = re.sub(r"(0[xX][0-9A-Fa-f]+|\d+)[uUlL]+", r"\1", IDENT.sub(resolve, expr.replace("'", "")))
            python = re.sub(r"(?<![\w.])(0[0-7]+)(?![\w.xX])", lambda m: str(int(m.group(1), 8)), python)
            return evaluate(ast.parse(python, mode="eval").body)
        except (KeyError, SyntaxError, ValueError, TypeError, ZeroDivisionError):
            return None

    def unique(self, name, depth):
        """The one value every constant of the name has, or None."""
        if name not in self.unique_memo:
            self.unique_memo[name] = None
            results = {self.value(self.sources[p], e, depth + 1) for p, e in self.by_name.get(name, ())}
            self.unique_memo[name] = results.pop() if len(results) == 1 and None not in results else None
        return self.unique_memo[name]

    def choices(self, source, expr):
        """The values an argument can take: each side of a top-level choice."""
        expr = expr.strip()
        depth = 0
        for i, c in enumerate(expr):
            if c in "({[":
                depth += 1
            elif c in ")}]":
                depth -= 1
            elif c == "?" and depth == 0:
                rest = expr[i + 1:]
                d = 0
                for j, c2 in enumerate(rest):
                    if c2 in "({[":
                        d += 1
                    elif c2 in ")}]":
                        d -= 1
                    elif c2 == ":" and d == 0 and rest[j - 1:j + 1] != "::" and rest[j:j + 2] != "::":
                        return self.choices(source, rest[:j]) + self.choices(source, rest[j + 1:])
                return []
        return [self.value(source, expr)]


def evaluate(node):
    if isinstance(node, ast.Constant) and isinstance(node.value, int):
        return node.value
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.Invert)):
        v = evaluate(node.operand)
        return -v if isinstance(node.op, ast.USub) else ~v
    if isinstance(node, ast.BinOp):
        a, b = evaluate(node.left), evaluate(node.right)
        ops = {ast.LShift: lambda: a << b, ast.RShift: lambda: a >> b, ast.BitOr: lambda: a | b,
               ast.BitAnd: lambda: a & b, ast.Add: lambda: a + b, ast.Sub: lambda: a - b, ast.Mult: lambda: a * b}
        if type(node.op) in ops:
            return ops[type(node.op)]()
    raise ValueError(node)


def declared_sinks(mask):
    """(function name, argument count, index) for each declared parameter named as a text id; a
    declaration with defaults gives every count it takes."""
    for m in DECLARATION.finditer(mask):
        params = [p for _, p in split_top(m.group(2), 0, len(m.group(2)))]
        if not params or m.group(1) in ("if", "while", "for", "switch", "return", "sizeof"):
            continue
        names = []
        for p in params:
            head = p.split("=")[0].strip()
            words = re.findall(r"\w+", head)
            names.append(words[-1] if len(words) >= 2 else "")
        required = sum(1 for p in params if "=" not in p)
        for index, name in enumerate(names):
            if TEXT_NAME.match(name):
                for count in range(max(required, index + 1), len(params) + 1):
                    yield m.group(1), count, index


def uses(tree, source):
    """(offset, value) of every text id the file passes to a look-up or lists in a text table."""
    found = []
    mask = source.mask
    sinks = {k: set(v) for k, v in tree.global_sinks.items()}
    for k, v in tree.local_sinks.get(source.path, {}).items():
        sinks.setdefault(k, set()).update(v)
    names = {name for name, _ in sinks}
    for m in re.finditer(r"\b(\w+)\s*\(", mask):
        if m.group(1) not in names:
            continue
        start = m.end() - 1
        end = closing(mask, start)
        if end < 0:
            continue
        args = split_top(mask, start + 1, end)
        for index in sorted(sinks.get((m.group(1), len(args)), ())):
            offset, expr = args[index]
            for v in tree.choices(source, expr):
                if is_text_id(v):
                    found.append((offset + len(expr) - len(expr.lstrip()), v))
    for name, offset in source.defined_at.items():
        if TEXT_CONSTANT.match(name):
            v = tree.value(source, source.constants[name])
            if is_text_id(v):
                found.append((offset, v))
    fields = {}
    for m in STRUCT.finditer(mask):
        order = []
        for f in FIELD.finditer(m.group(2)):
            order.extend(n.strip() for n in f.group(1).split(","))
        fields[m.group(1)] = [i for i, n in enumerate(order) if TEXT_NAME.match(n) or n in ("text", "title")]
    for m in TABLE.finditer(mask):
        kind, name = m.group(1).split("::")[-1], m.group(2)
        start = m.end() - 1
        end = closing(mask, start)
        if end < 0:
            continue
        if kind in fields and fields[kind]:
            for row_offset, row in split_top(mask, start + 1, end):
                r = row.strip()
                if not r.startswith("{"):
                    continue
                inner = row_offset + row.index("{")
                cells = split_top(mask, inner + 1, closing(mask, inner))
                for index in fields[kind]:
                    if index < len(cells):
                        offset, expr = cells[index]
                        for v in tree.choices(source, expr):
                            if is_text_id(v):
                                found.append((offset + len(expr) - len(expr.lstrip()), v))
        elif kind in ("int32_t", "int") and TEXT_ARRAY.match(name):
            for offset, expr in split_top(mask, start + 1, end):
                for v in tree.choices(source, expr):
                    if is_text_id(v):
                        found.append((offset + len(expr) - len(expr.lstrip()), v))
    return found


def check_tree(root, without_text=None):
    without_text = WITHOUT_TEXT if without_text is None else without_text
    resources = Resources(root)
    problems = list(resources.problems)
    for value in sorted(without_text):
        if value in resources.ids:
            problems.append(f"{resources.ids[value]}: holds text id {value:#x}, which {os.path.basename(__file__)} "
                            f"lists as without text ({without_text[value]}); take it off the list")
    tree = Tree(root)
    for path in sorted(tree.sources):
        source = tree.sources[path]
        seen = set()
        for offset, value in sorted(uses(tree, source)):
            line = line_of(source.text, offset)
            if (line, value) in seen or value in resources.ids or value in without_text:
                continue
            seen.add((line, value))
            where = resources.unloaded.get(value)
            why = f"only in {where}, which the text handler does not load" if where else "not in data/text"
            problems.append(f"{path}:{line}: text id {value:#x} (block {value >> 16}, text {value & 0xFFFF}) {why}")
    return problems, len(tree.sources)


def resource_text(block, ids):
    texts = "".join(f'<text id="{i}" name="T{i}"><en><![CDATA[t]]></en></text>\n' for i in ids)
    return f'<text-resource><block id="{block}" name="b" type="LAYOUT">\n{texts}</block></text-resource>\n'


LOAD_LIST = "namespace {\nconstexpr struct {\n    int32_t first;\n    int32_t last;\n} kLoadList[] = {\n    {30011, 30012},\n};\n}\n"
LOOKUP = "ZTWString &GetTextById(ZTWString &out, int32_t id);\nZTWString GetTextById(int32_t id);\n"


def tree_with(extra):
    files = {
        LOADER: LOAD_LIST,
        "base/core/misc/ZTTextHandler.h": LOOKUP,
        "data/text/30011-dialogs.xml": resource_text(236, [1, 3]),
        "ix/window/IxStaticText.h": "class IxStaticText {\npublic:\n    IxStaticText(IxWindow *window, int32_t widgetId, int32_t textId);\n};\n",
        "ix/window/IxDialog.h": "class IxDialog {\npublic:\n    IxDialog(int32_t windowId, int32_t resourceId, int32_t titleTextId, int32_t fourth);\n};\n",
    }
    files.update(extra)
    return files


SELF_TESTS = [
    ("texts present", tree_with({"modules/a.cpp": "void f() {\n    GetTextById(0xEC0001);\n    GetTextById(out, (236 << 16) | 3);\n}\n"}), []),
    ("a literal id missing", tree_with({"modules/a.cpp": "void f() {\n    auto t = GetTextById(0xEC0009);\n}\n"}),
     ["modules/a.cpp:2: text id 0xec0009 (block 236, text 9) not in data/text"]),
    ("a whole block missing", tree_with({"app/b.cpp": "void f(ZTWString &s) {\n\n    GetTextById(s, 0xED0001);\n}\n"}),
     ["app/b.cpp:3: text id 0xed0001 (block 237, text 1)"]),
    ("a named constant of the class header",
     tree_with({"modules/p/PalGrid.h": "class PalGrid {\n    static constexpr int32_t kTitleTextId = 0xED0001;\n};\n",
                "modules/p/PalGrid.cpp": '#include "modules/p/PalGrid.h"\nPalGrid::PalGrid()\n    : IxDialog(1, 2, kTitleTextId, 0) {}\n'}),
     ["modules/p/PalGrid.h:2: text id 0xed0001", "modules/p/PalGrid.cpp:3: text id 0xed0001"]),
    ("a constant named for its text",
     tree_with({"modules/r/ModRaster.h": "class ModRaster {\n    static constexpr int32_t kWindowId = 0xED0005;\n"
                                         "    static constexpr int32_t kTextDuplicateTitle = 0xED0006, kAskDelete = 0xEC0001;\n};\n"}),
     ["modules/r/ModRaster.h:3: text id 0xed0006"]),
    ("a text block named once",
     tree_with({"app/m.cpp": "constexpr int32_t kTextBlock = 236;\nvoid f() {\n    GetTextById((kTextBlock << 16) | 3);\n"
                             "    GetTextById((kTextBlock << 16) | 4);\n}\n"}),
     ["app/m.cpp:4: text id 0xec0004"]),
    ("a control's text and either side of a choice",
     tree_with({"modules/d.cpp": "void D::Make(bool b) {\n    new IxStaticText(this, kLabel, 0xEC0003);\n"
                                 "    new IxStaticText(this, kOther, b ? 0xEC0001 : 0xEC0009);\n}\n"}),
     ["modules/d.cpp:3: text id 0xec0009"]),
    ("a table of labels and an array of texts",
     tree_with({"modules/t.cpp": "struct Label {\n    int32_t id, textId;\n};\nconstexpr Label kLabels[] = {\n"
                                 "    {0xAD518, 0xEC0003},\n    {0xAD51A, 0xEC0005},\n};\n"
                                 "constexpr int32_t kStepTexts[] = {0xEC0001, 0xEC0006};\n"}),
     ["modules/t.cpp:6: text id 0xec0005", "modules/t.cpp:8: text id 0xec0006"]),
    ("a function of the file that takes a text id",
     tree_with({"modules/c.cpp": "ZTWString Text(int32_t textId, const char16_t *english);\nvoid g() {\n"
                                 "    File(Text(0xEC0007, u\"All\"));\n}\n"}),
     ["modules/c.cpp:3: text id 0xec0007"]),
    ("every text id of a declaration",
     tree_with({"ix/window/IxListBox.h": "class IxListBox {\npublic:\n"
                                         "    void SetDisplayParams(int32_t singularTextId, int32_t pluralTextId);\n};\n",
                "modules/l.cpp": "void L::Make() {\n    m_list->SetDisplayParams(0xEC0003,\n        0xEC0004);\n}\n"}),
     ["modules/l.cpp:3: text id 0xec0004"]),
    ("an id listed as without text", tree_with({"modules/e.cpp": "void f() { GetTextById(0xEC0002); }\n"}), []),
    ("a listed id that has its text",
     tree_with({"data/text/30012-more.xml": resource_text(236, [2]),
                "modules/e.cpp": "void f() { GetTextById(0xEC0002); }\n"}),
     ["data/text/30012-more.xml: holds text id 0xec0002"]),
    ("ids that are not shown texts",
     tree_with({"host/ids.cpp": "constexpr int32_t kWidget = 0xAD014;\nconstexpr int kClass = 0x7F0023;\n"
                                "void f() {\n    Lookup(0xEC0009);\n    new IxStaticText(this, 0xEC0009, -1);\n"
                                "    GetTextById(0x603);\n    // GetTextById(0xEC0009)\n"
                                "    Show(\"GetTextById(0xEC0009)\");\n}\n",
                "tests/a.cpp": "void f() { GetTextById(0xEC0009); }\n"}),
     []),
    ("a resource the text handler does not load",
     tree_with({"data/text/30013-other.xml": resource_text(237, [1]),
                "ix/a.cpp": "void f() { GetTextById(0xED0001); }\n"}),
     ["ix/a.cpp:1: text id 0xed0001 (block 237, text 1) only in data/text/30013-other.xml"]),
]


def self_test():
    listed = {0xEC0002: "no text given"}
    return treecheck.self_test("text-id", SELF_TESTS, lambda root: check_tree(root, listed), noun="trees")


def main():
    return treecheck.run(__file__, check_tree,
                         lambda n, count: f"text ids: {n} text id(s) shown in {count} files without a text in data/text",
                         lambda count: f"text ids: {count} files checked, every text id shown has its text", self_test)


if __name__ == "__main__":
    sys.exit(main())
