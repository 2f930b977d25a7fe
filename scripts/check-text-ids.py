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
- a row of a table whose struct ("struct Label { int32_t id, textId; }"; of the file, of a
  header, or by another name through "using") names a field as a text id, a tooltip, a caption
  or a count text ("singular", "plural"), or a single row of one ("constexpr PictureButton
  kSwitch = {...}");
- a cell of an array named for its texts, of any element type and bounds ("kCreateTexts[]",
  "kLabels[][2]", "std::pair<int32_t, int32_t> kGeneralLabels[]", a local "titles[][2]");
- a call of a helper named for the id it builds ("Tip(917)", "ppr::Text(6, 1948)": a constexpr
  function that returns its arguments made into an id), wherever it is called;
- each kind of a table of kinds whose every kind is a text id ("enum { ModeNew = 0x601F9, ... }"):
  the code shows the text of the kind it holds at run time;
- the id of a look-up that carries a built-in English text ("TextOr(int32_t id, const char16_t
  *fallback)"): the resources hold it, so that the English never shows;
- the TEXT, SHOW/HIDE or A/B of a menu, toggle or submenu row of a module.list, in the block the
  menu receiver names (app/core/AppMenuEventReceiver.h, kTextBlock);
where the argument or row is a literal (hex or decimal), "(block << 16) | id", a base and an
offset ("kLabels | 978", "kBase + 3"), a helper's call, a named constant of one (resolved in the
file, its header and the headers it includes, else by a name that only one value has), or a
choice "c ? a : b" of them. The check then wants the id in a loaded resource of data/text. The
view files (data/views) carry their texts in quotes, never as ids, and have nothing to check.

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
}

# A parameter or field that holds a text id.
TEXT_NAME = re.compile(r"^(?:\w*[tT]ext[iI]d|\w*[tT]itle[iI]d|\w*[tT]ip[iI]d|\w*[lL]abel[iI]d|\w*[mM]essage[iI]d"
                       r"|textCode|titleCode)$")
# The parameter of a look-up's built-in English text.
FALLBACK_NAMES = {"fallback", "english"}
# A constant named for the text it holds ("kTitleTextId", "kTextDuplicateTitle", "kAskContinue").
TEXT_CONSTANT = re.compile(r"^k(?:\w*(?:Text|Title|Tip|Label|Caption|Question|Message)(?:Id|Code)?|(?:Text|Title|Ask|Tip)[A-Z]\w*)$")
# An array that lists texts ("kStepTexts[]", "titles[][2]"): every cell that is a text id counts.
TEXT_ARRAY = re.compile(r"^(?:k\w*|[a-z]\w*)(?:Texts|Titles|Tips|Labels|TextIds)$|^(?:texts|titles|tips|labels)$")
# A field of a table row that holds a text id, beside the names TEXT_NAME takes.
TEXT_FIELD = {"text", "title", "tooltip", "tip", "caption", "singular", "plural"}
# A helper that builds a text id from its arguments: "constexpr int32_t Tip(int32_t n) { return (6 << 16) | n; }".
HELPER = re.compile(r"\b(?:constexpr|inline)\s+(?:(?:static|inline|constexpr)\s+)*(?:std::)?(?:u?int32_t|int)\s+(\w+)\s*\(([^()]*)\)"
                    r"\s*(?:noexcept\s*)?\{\s*return\s+([^;{}]+);\s*\}", re.M)
# A helper named for what it builds: a call of it anywhere shows the id it gives.
TEXT_HELPER_CALL = re.compile(r"\b(?:Text|Tip|Label|Title|Caption|TextId)\s*\(")

CONSTANT = re.compile(
    r"(?:^|[;{}])\s*(?:(?:static|inline|constexpr|const)\s+)+(?:std::)?(?:u?int32_t|int|unsigned|long)\s+"
    r"((?:\w+\s*(?:=\s*[^,;{}]+|\{[^{};]*\})\s*,\s*)*\w+\s*(?:=\s*[^,;{}]+|\{[^{};]*\}))\s*;", re.M)
ONE_CONSTANT = re.compile(r"(\w+)\s*(?:=\s*([^,;{}]+)|\{([^{};]*)\})")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
DECLARATION = re.compile(r"\b(~?\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(?:[;{:]|=\s*0|->)")
STRUCT = re.compile(r"\bstruct\s+(\w+)\s*(?::[^{};]*)?\{([^{}]*)\}\s*;")
USING = re.compile(r"\busing\s+(\w+)\s*=\s*(?:typename\s+)?([\w:]+)\s*;")
# A table: a named or unnamed struct type, or any other, then the name, its bounds (none for one row).
TABLE = re.compile(r"\b(?:static\s+)?(?:constexpr\s+|const\s+)+(?:(?:std::)?(\w+(?:::\w+)*)\s*(?:<[^<>;{}]*>)?|struct\s*\{([^{}]*)\})"
                   r"\s*(\w+)\s*((?:\[[^\]]*\]\s*)*)=\s*\{")
ENUM = re.compile(r"\benum\b(?:\s+class|\s+struct)?(?:\s+\w+)?\s*(?::\s*[\w:]+)?\s*\{([^{}]*)\}")
RESULT_BLOCKS = rc.result_blocks()
# The application menu: its rows in the module.list files, their texts in the block the menu
# receiver names.
MENU_RECEIVER = "app/core/AppMenuEventReceiver.h"
MENU_TEXT_COLUMN = {"menu": 5, "toggle": 5, "submenu": 4}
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


def text_fields(body):
    """The places of the fields named for a text id among the fields of a struct body."""
    order = []
    for statement in body.split(";"):
        statement = re.sub(r"\b(?:public|private|protected)\s*:", " ", statement).strip()
        if not statement or "(" in statement or statement.startswith(("using ", "static ", "enum ")):
            continue
        for _, piece in split_top(statement, 0, len(statement)):
            words = re.findall(r"\w+", re.split(r"=|\{|\[|(?<!:):(?!:)", piece)[0])
            order.append(words[-1] if words else "")
    return [i for i, n in enumerate(order) if TEXT_NAME.match(n) or n in TEXT_FIELD]


class Source:
    def __init__(self, root, path):
        self.path = path
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            self.text = f.read()
        self.mask = rc.mask_of(path, self.text)
        self.includes = INCLUDE.findall(self.text)
        self.constants = {}  # name -> expression of its first definition
        self.definitions = []  # (name, expression, offset) of every definition
        for m in CONSTANT.finditer(self.mask):
            for offset, piece in split_top(m.group(1), 0, len(m.group(1))):
                one = ONE_CONSTANT.match(piece.strip())
                if one:
                    expr = (one.group(2) or one.group(3) or "").strip()
                    self.constants.setdefault(one.group(1), expr)
                    self.definitions.append((one.group(1), expr, m.start(1) + offset + len(piece) - len(piece.lstrip())))
        self.helpers = {}  # name -> (parameter names, returned expression)
        for m in HELPER.finditer(self.mask) if "return" in self.mask else ():
            params = [re.findall(r"\w+", p.split("=")[0])[-1:] for _, p in split_top(m.group(2), 0, len(m.group(2)))]
            if params and all(params):
                self.helpers.setdefault(m.group(1), ([p[0] for p in params], m.group(3).strip()))
        self.structs = {}  # struct name -> the places of its text fields
        for m in STRUCT.finditer(self.mask) if "struct" in self.mask else ():
            self.structs.setdefault(m.group(1), text_fields(m.group(2)))
        self.aliases = {m.group(1): m.group(2).split("::")[-1]
                        for m in (USING.finditer(self.mask) if "using" in self.mask else ())}


class Tree:
    def __init__(self, root):
        self.root = root
        self.sources = {p: Source(root, p) for p in rc.source_files(root, FOLDERS, SOURCE_SUFFIXES)}
        self.by_name = {}  # constant name -> {(file, expression)}
        for s in self.sources.values():
            for name, expr in s.constants.items():
                self.by_name.setdefault(name, set()).add((s.path, expr))
        self.helpers = {}  # helper name -> {(file, parameters, expression)}
        self.structs = {}  # struct name -> {tuple of its text fields' places}
        for s in self.sources.values():
            for name, (params, expr) in s.helpers.items():
                self.helpers.setdefault(name, set()).add((s.path, tuple(params), expr))
            for name, places in s.structs.items():
                self.structs.setdefault(name, set()).add(tuple(places))
        self.aliases = {}  # alias name -> {the type names it stands for}
        for s in self.sources.values():
            for name, target in s.aliases.items():
                self.aliases.setdefault(name, set()).add(target)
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

    def helper(self, source, name):
        """(file, parameters, expression) of the helper the source calls by that name, or None."""
        for path in self.near(source):
            s = self.sources.get(path)
            if s and name in s.helpers:
                return (path, tuple(s.helpers[name][0]), s.helpers[name][1])
        found = self.helpers.get(name, ())
        return next(iter(found)) if len(found) == 1 else None

    def text_fields(self, source, kind):
        """The places of the text fields of a struct the source names, or None when unknown."""
        for _ in range(4):
            for path in self.near(source):
                s = self.sources.get(path)
                if s and kind in s.structs:
                    return s.structs[kind]
            found = self.structs.get(kind, ())
            if len(found) == 1:
                return list(next(iter(found)))
            # "using Button = PaletteButton;": the struct of the other name.
            targets = {t for t in self.aliases.get(kind, ()) if t != kind}
            if len(targets) != 1:
                return None
            kind = targets.pop()
        return None

    def expand(self, source, expr, depth):
        """The expression with each helper call replaced by the value it returns; KeyError when
        a call's arguments do not resolve."""
        out, at = [], 0
        for m in re.finditer(r"(?<![\w.])((?:\w+::)*)(\w+)\s*\(", expr):
            if m.start() < at:
                continue
            found = self.helper(source, m.group(2))
            if not found:
                continue
            end = closing(expr, m.end() - 1)
            if end < 0:
                raise KeyError(m.group(2))
            path, params, body = found
            args = [a for _, a in split_top(expr, m.end(), end)]
            if len(args) != len(params):
                raise KeyError(m.group(2))
            values = [self.value(source, a, depth + 1) for a in args]
            if None in values:
                raise KeyError(m.group(2))
            for name, v in zip(params, values):
                body = re.sub(r"(?<![\w.])%s(?!\w)" % re.escape(name), str(v), body)
            v = self.value(self.sources[path], body, depth + 1)
            if v is None:
                raise KeyError(m.group(2))
            out.append(expr[at:m.start()] + str(v))
            at = end + 1
        return "".join(out) + expr[at:]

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
            expr = self.expand(source, expr, depth) if "(" in expr else expr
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
        # A look-up with a built-in English text beside the id ("TextOr(int32_t id, const char16_t
        # *fallback)"): the resources must hold the id, so that the English never shows.
        fallback = any("char16_t" in p and n in FALLBACK_NAMES for p, n in zip(params, names))
        for index, name in enumerate(names):
            if TEXT_NAME.match(name) or (fallback and name in ("id", "code", "text") and
                                         re.search(r"\b(?:u?int32_t|int)\b", params[index])):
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
    for name, expr, offset in source.definitions:
        if TEXT_CONSTANT.match(name):
            v = tree.value(source, expr)
            if is_text_id(v):
                found.append((offset, v))

    def take(offset, expr):
        for v in tree.choices(source, expr):
            if is_text_id(v):
                found.append((offset + len(expr) - len(expr.lstrip()), v))

    # A helper named for the text id it builds, wherever it is called ("Tip(917)", "ppr::Text(6, 1948)").
    for m in TEXT_HELPER_CALL.finditer(mask):
        name = mask[m.start():m.end() - 1].strip()
        before = re.search(r"(?:\w+::)*$", mask[max(0, m.start() - 80):m.start()])
        start = m.start() - len(before.group(0))
        if (start and mask[start - 1] in "._>") or not tree.helper(source, name):
            continue
        end = closing(mask, m.end() - 1)
        if end > 0:
            take(start, mask[start:end + 1])
    for m in TABLE.finditer(mask):
        kind, body, name, bounds = (m.group(1) or "").split("::")[-1], m.group(2), m.group(3), m.group(4)
        start = m.end() - 1
        end = closing(mask, start)
        if end < 0:
            continue
        places = text_fields(body) if body is not None else tree.text_fields(source, kind)
        if places:
            rows = split_top(mask, start + 1, end) if bounds.strip() else [(start, mask[start:end + 1])]
            for row_offset, row in rows:
                if not row.strip().startswith("{"):
                    continue
                inner = row_offset + row.index("{")
                cells = split_top(mask, inner + 1, closing(mask, inner))
                for index in places:
                    if index < len(cells):
                        take(*cells[index])
        elif TEXT_ARRAY.match(name):
            for offset, expr in leaves(mask, start, end):
                take(offset, expr)
    # A table of kinds whose every kind is a text id ("enum { ModeNew = 0x601F9, ... }"): the code
    # shows the text of the kind it holds at run time.
    for m in ENUM.finditer(mask) if "enum" in mask else ():
        kinds = []
        for offset, piece in split_top(mask, m.start(1), m.end(1)):
            value = tree.value(source, piece.split("=", 1)[1]) if "=" in piece else None
            kinds.append((offset + len(piece) - len(piece.lstrip()), value))
        if len(kinds) >= 2 and all(is_text_id(v) and v >> 16 not in RESULT_BLOCKS for _, v in kinds):
            found.extend(kinds)
    return found


def leaves(mask, start, end):
    """(offset, expression) of every cell of a braced list, nested lists opened."""
    for offset, expr in split_top(mask, start + 1, end):
        inner = expr.strip()
        if inner.startswith("{"):
            at = offset + expr.index("{")
            yield from leaves(mask, at, closing(mask, at))
        else:
            yield offset, expr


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
    for path, line, value in menu_texts(root, tree):
        if value not in resources.ids and value not in without_text:
            where = resources.unloaded.get(value)
            why = f"only in {where}, which the text handler does not load" if where else "not in data/text"
            problems.append(f"{path}:{line}: menu text id {value:#x} (block {value >> 16}, text {value & 0xFFFF}) {why}")
    return problems, len(tree.sources)


def menu_texts(root, tree):
    """(file, line, text id) of every text a menu, toggle or submenu row of a module.list names:
    TEXT, or SHOW/HIDE and A/B as two; "-" has its text from code."""
    receiver = tree.sources.get(MENU_RECEIVER)
    block = tree.value(receiver, receiver.constants.get("kTextBlock", "")) if receiver else None
    if block is None:
        return
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            if "module.list" not in files:
                continue
            path = os.path.relpath(os.path.join(base, "module.list"), root).replace(os.sep, "/")
            with open(os.path.join(root, path), encoding="utf-8") as f:
                for number, row in enumerate(f, 1):
                    fields = row.split("#", 1)[0].split()
                    column = MENU_TEXT_COLUMN.get(fields[0]) if fields else None
                    if column is None or len(fields) < column:
                        continue
                    for text in fields[column - 1].split("/"):
                        if text.isdigit():
                            yield path, number, (block << 16) | int(text)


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
    ("a helper that builds the id from the block, in a table's tooltip field after a field of another type",
     tree_with({"modules/h.cpp": "enum Kind : int32_t { kButton };\nstruct ControlEntry {\n    int32_t id;\n    Kind kind;\n"
                                 "    int32_t tooltip; // block 236\n    int32_t action;\n};\n"
                                 "constexpr int32_t Tip(int32_t text) {\n    return (236 << 16) | text;\n}\n"
                                 "constexpr ControlEntry kControls[2] = {\n    {0xAD516, kButton, Tip(3), 10034},\n"
                                 "    {0xAD517, kButton, Tip(9), 0xEC0007},\n};\n"}),
     ["modules/h.cpp:13: text id 0xec0009"]),
    ("a helper of block and number called outside a look-up",
     tree_with({"modules/p/Ppr.h": "namespace ppr {\nconstexpr int32_t Text(int32_t block, int32_t n) {\n"
                                   "    return (block << 16) | n;\n}\n}\n",
                "modules/p/Ppr.cpp": '#include "modules/p/Ppr.h"\nvoid f(bool b) {\n    int32_t text = ppr::Text(236, 1);\n'
                                     "    if (b)\n        text = ppr::Text(236, 11);\n    Show(text);\n}\n"}),
     ["modules/p/Ppr.cpp:5: text id 0xec000b"]),
    ("a base and an offset, ids written in decimal",
     tree_with({"modules/b.cpp": "constexpr int32_t kLabels = 236 << 16;\nconstexpr int32_t kTextBase = 15466496;\n"
                                 "struct Row {\n    int32_t id;\n    int32_t tooltip;\n};\n"
                                 "const Row kRows[] = {{1, kLabels | 3}, {2, kLabels | 12}, {3, kTextBase + 13}};\n"
                                 "void f() { GetTextById(15466510); }\n"}),
     ["modules/b.cpp:7: text id 0xec000c", "modules/b.cpp:7: text id 0xec000d", "modules/b.cpp:8: text id 0xec000e"]),
    ("tables of ids: pairs of widget and text, a local array, one row, two classes with one constant name",
     tree_with({"modules/t2.cpp": "constexpr int32_t kLabels[][2] = {{0xAD518, 0xEC0003}, {0xAD519, 0xEC000F}};\n"
                                  "constexpr std::pair<int32_t, int32_t> kGeneralLabels[] = {\n    {0xAD51A, 0xEC0010}};\n"
                                  "void f(int32_t flags) {\n    const int32_t titles[][2] = {{4, (236 << 16) | 17}, {8, 0xEC0001}};\n}\n"
                                  "struct PictureButton {\n    int32_t id, textId, icon;\n};\n"
                                  "constexpr PictureButton kSwitch = {0xAD553, 0xEC0012, 10143};\n",
                "modules/t2.h": "class A {\n    static constexpr int32_t kWindowId = 1, kTitleTextId = 0xEC0001;\n};\n"
                                "class B {\n    static constexpr int32_t kWindowId = 2,\n"
                                "                             kTitleTextId = (237 << 16) | 1;\n};\n"}),
     ["modules/t2.cpp:1: text id 0xec000f", "modules/t2.cpp:3: text id 0xec0010", "modules/t2.cpp:5: text id 0xec0011",
      "modules/t2.cpp:10: text id 0xec0012", "modules/t2.h:6: text id 0xed0001"]),
    ("a table's struct through another name of another header",
     tree_with({"app/ui/PaletteButtons.h": "struct PaletteButton {\n    int32_t widget;\n    int32_t tip;\n    int32_t action;\n};\n",
                "modules/r/Pal.h": '#include "app/ui/PaletteButtons.h"\nclass Pal {\npublic:\n    using Button = PaletteButton;\n};\n',
                "modules/r/Pal.cpp": '#include "modules/r/Pal.h"\nusing Button = Pal::Button;\n'
                                     "constexpr Button kButtons[] = {\n    {0xAD516, 0xEC0003, 10104},\n    {0xAD517, 0xEC0013, -1},\n};\n"}),
     ["modules/r/Pal.cpp:5: text id 0xec0013"]),
    ("a table of kinds whose kinds are text ids",
     tree_with({"modules/k.h": "class K {\npublic:\n    // The dialog modes: their titles.\n    enum : int32_t {\n"
                               "        ModeNew = 0xEC0001,\n        ModeCopied = 0xEC0014,\n    };\n"
                               "    enum { kOne = 0xEC0015, kPlain = 3 };\n"
                               "    enum class Err : int32_t { kNoMemory = 0x70019, kOther = 0x7001A };\n};\n"}),
     ["modules/k.h:6: text id 0xec0014"]),
    ("a look-up with a built-in English text",
     tree_with({"modules/f.cpp": "ZTWString TextOr(int32_t id, const char16_t *fallback) {\n    return GetTextById(id);\n}\n"
                                 "void f() {\n    Show(TextOr(0xEC0003, u\"Black\"));\n    Show(TextOr(0xEC0016, u\"Paper\"));\n}\n"}),
     ["modules/f.cpp:6: text id 0xec0016"]),
    ("the menu rows of a module.list",
     tree_with({"app/core/AppMenuEventReceiver.h": "class AppMenuEventReceiver {\n    static constexpr int32_t kTextBlock = 236;\n};\n",
                "modules/m/module.list": "module ModM m -\n# Its items.\nmenu a root 10 3 L Run front\nmenu b root 20 23 L Run front\n"
                                         "toggle c root 30 1/24 L Grid\nsubmenu d root 25 placed D\n"
                                         "menu e root 50 - L Run receiver text-by EText\n"}),
     ["modules/m/module.list:4: menu text id 0xec0017", "modules/m/module.list:5: menu text id 0xec0018",
      "modules/m/module.list:6: menu text id 0xec0019"]),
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
                "tests/a.cpp": "void f() { GetTextById(0xEC0009); }\n",
                # A helper of widget ids, a struct's widget ids and actions, kinds that are no texts.
                "modules/w.cpp": "constexpr int32_t Widget(int32_t n) {\n    return (10 << 16) | n;\n}\n"
                                 "struct Entry {\n    int32_t id;\n    int32_t text;\n    int32_t action;\n};\n"
                                 "constexpr Entry kEntries[] = {{Widget(9), 0xEC0001, 0xEC0009}};\n"
                                 "enum { kFirst = 0xEC0009, kSecond = 0xAD516 };\nvoid g() { Place(Widget(9)); }\n"}),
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
