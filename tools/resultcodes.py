"""The system's table of named result codes and a C++ scanner that tells code from comments and
literals; shared by tools/name-result-codes.py (the rewrite) and scripts/check-result-codes.py
(the check).

A result code is (block << 16) | text id. Each block of result codes has one header that defines
its codes, one per line as "constexpr int32_t NAME = 0x...;", inside its namespace (or at global
scope); a header of a block with a text resource has the text of every code there.
"""

import os
import re

# One header per block of result codes: (block, header, namespace or "" for global names, the
# text resource that holds the text of every code of the block, or None: the module has no
# resource of the block, or the data layer's resources hold only the texts of the codes that
# its Parts quote).
TABLES = [
    (7, "base/core/object/ZTErrors.h", "ZTErr", "data/text/30006-zent-errors.xml"),
    (9, "ix/objects/InErrors.h", "InErr", "data/text/30008-inlib-errors.xml"),
    (10, "ix/objects/IxErrors.h", "IxErr", "data/text/30009-ix-errors.xml"),
    (11, "interchange/xp/texts/XpTexts.h", "XpErr", "data/text/30010-zavar-errors.xml"),
    (12, "ix/objects/TableErrors.h", "TableErr", "data/text/30012-table-generator-errors.xml"),
    (14, "managers/sql/VeskNGErrors.h", "", None),
    (15, "managers/sql/VeskNGErrors.h", "", None),
]

# Headers that only pass a table on under an older path: an include of one becomes the table's.
FORWARDERS = {
    "host/core/InErrors.h": "ix/objects/InErrors.h",
}

# The folders whose code returns the named codes and must use the names.
FOLDERS = ["ix", "host", "interchange", "tables", "app", "modules"]
SOURCE_SUFFIXES = (".h", ".cpp", ".hpp", ".cc", ".inc")
# The facade tables (tools/facades_gen.py) hold C++ expressions that go into generated code.
TABLE_SUFFIXES = (".facades",)

# The low 16 bits of a result code are a text id; the plug-in's own ids share high words with
# some blocks (0xAD000 and up: widgets, implementations, commands) and start far above any text.
MAX_TEXT_ID = 0x0FFF

DEFINITION = re.compile(r"^\s*constexpr\s+int32_t\s+(\w+)\s*=\s*(0[xX][0-9A-Fa-f]+)\s*;")
NAMESPACE = re.compile(r"^\s*namespace\s+(\w+)\s*\{")


def result_blocks():
    return {block for block, _, _, _ in TABLES}


def is_result_code(value):
    return (value >> 16) in result_blocks() and 0 < (value & 0xFFFF) <= MAX_TEXT_ID


class Table:
    """Every named code: value -> qualified name, name -> header, and what is wrong with the table."""

    def __init__(self, root):
        self.names = {}  # value -> qualified name
        self.header_of = {}  # qualified name -> header
        self.problems = []
        headers = {}
        for block, header, namespace, resource in TABLES:
            headers.setdefault(header, []).append((block, namespace, resource))
        self.headers = sorted(headers)
        for header, blocks in headers.items():
            path = os.path.join(root, header)
            if not os.path.exists(path):
                self.problems.append(f"{header}: the header of block(s) {[b for b, _, _ in blocks]} is missing")
                continue
            wanted = {b: ns for b, ns, _ in blocks}
            current = ""
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = NAMESPACE.match(line)
                    if m:
                        current = m.group(1)
                        continue
                    if line.startswith("}"):
                        current = ""
                        continue
                    m = DEFINITION.match(line)
                    if not m:
                        continue
                    name, value = m.group(1), int(m.group(2), 16)
                    block = value >> 16
                    if block not in wanted:
                        self.problems.append(f"{header}:{number}: {name} = {value:#x} is not of block(s) {sorted(wanted)}")
                        continue
                    if current != wanted[block]:
                        continue
                    qualified = f"{current}::{name}" if current else name
                    if value in self.names:
                        self.problems.append(
                            f"{header}:{number}: {qualified} repeats {self.names[value]} ({value:#x})")
                        continue
                    self.names[value] = qualified
                    self.header_of[qualified] = header
        for block, header, namespace, resource in TABLES:
            if resource is None:
                continue
            path = os.path.join(root, resource)
            if not os.path.exists(path):
                self.problems.append(f"{resource}: the text resource of block {block} is missing")
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            m = re.search(r'<block\s+id="(\d+)"', text)
            if not m or int(m.group(1)) != block:
                self.problems.append(f"{resource}: holds no block {block}")
                continue
            ids = {int(i) for i in re.findall(r'<text\s+id="(\d+)"', text)}
            for value, qualified in sorted(self.names.items()):
                if value >> 16 == block and value & 0xFFFF not in ids:
                    self.problems.append(f"{header}: {qualified} ({value:#x}) has no text in {resource}")


def code_mask(text):
    """The text with comments and string and character literals blanked (newlines kept), so that
    positions in it are positions in the text."""
    out = list(text)
    i, n = 0, len(text)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A raw string: R"delim( ... )delim", with an optional encoding prefix before R.
            if c == '"' and i > 0 and text[i - 1] == "R":
                m = re.match(r'"([^()\\\s]{0,16})\(', text[i:])
                if m:
                    end = text.find(")" + m.group(1) + '"', i)
                    end = n if end < 0 else end + len(m.group(1)) + 2
                    blank(i, end)
                    i = end
                    continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            blank(i, min(j + 1, n))
            i = j + 1
        else:
            i += 1
    return "".join(out)


def table_mask(text):
    """A facade table with its comment lines ('#' and '// ' lines) blanked and the rest masked as
    code."""
    lines = text.split("\n")
    kept = ["" if line.lstrip().startswith(("#", "//")) else line for line in lines]
    masked = code_mask("\n".join(kept)).split("\n")
    return "\n".join(m if k else " " * len(l) for m, k, l in zip(masked, kept, lines))


def mask_of(path, text):
    return table_mask(text) if path.endswith(TABLE_SUFFIXES) else code_mask(text)


def source_files(root, folders=FOLDERS, suffixes=SOURCE_SUFFIXES + TABLE_SUFFIXES):
    for folder in folders:
        top = os.path.join(root, folder)
        for base, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(suffixes):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


# A hex literal, with its suffix (group 2) if any.
HEX = re.compile(r"(?<![\w.'])0[xX]([0-9A-Fa-f]+)([uUlL]*)(?![\w.'])")
SHIFTED = re.compile(r"\(\s*(\d+)\s*<<\s*16\s*\)\s*\|\s*(0[xX][0-9A-Fa-f]+|\d+)(?![\w.'])")
# A constant that only gives a code another name: "constexpr int32_t kNoMemory = ZTErr::ALLOCERR;".
ALIAS = re.compile(
    r"^([ \t]*)((?:static\s+|inline\s+)*(?:constexpr|const)\s+(?:static\s+)?(?:std::)?"
    r"(?:int32_t|int|long|auto|ErrorCode)\s+(?:const\s+)?)(\w+)\s*(?:=\s*([\w:]+)|\{\s*([\w:]+)\s*\})\s*;[ \t]*$",
    re.M,
)
