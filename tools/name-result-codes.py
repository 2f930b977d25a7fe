#!/usr/bin/env python3
"""Makes the system's code use the named result codes (tools/resultcodes.py lists the tables).

In the folders of resultcodes.FOLDERS, outside comments and string literals:
- a hex literal of a named code, and "(block << 16) | id" of one, becomes its name;
- a constant of a source file that only renames a code ("constexpr int32_t kNoMemory =
  0x70019;") is dropped, with the comment that belonged to it alone, and its uses take the name;
- an include of a forwarding header becomes the table's own header, and a file that now uses
  a table's names includes that table;
- in the facade tables, which hold C++ for generated code, a literal outside the comment lines
  becomes its name, and the table includes the code's header in both of its parts.
Constants declared in headers are other files' names too; they are listed, not changed.

The changed lines are formatted with clang-format where it is installed. Idempotent: a second
run changes nothing. Run it again after merging code that may bring new
literals or copies.

Usage: tools/name-result-codes.py [--dry-run] [--count] [repository root]
  --count      prints the literals and renaming constants there are, and changes nothing.
  --self-test  runs the rewrite twice on a small tree and compares it with what it should become.
"""

import collections
import difflib
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import resultcodes as rc  # noqa: E402

INCLUDE = re.compile(r'^#include\s+"([^"]+)"[^\n]*$', re.M)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def replace_literals(text, table, mask_of=rc.code_mask):
    """Hex literals and shifted forms of named codes replaced by their names; the names used."""
    used = set()
    for pattern, value_of in (
        (rc.SHIFTED, lambda m: (int(m.group(1)) << 16) | int(m.group(2), 0)),
        (rc.HEX, lambda m: int(m.group(1), 16)),
    ):
        mask = mask_of(text)
        edits = []
        for m in pattern.finditer(mask):
            name = table.names.get(value_of(m))
            # A suffixed literal has a type of its own; the check refuses it for a person to name.
            if name and not (pattern is rc.HEX and m.group(2)):
                edits.append((m.start(), m.end(), name))
        for start, end, name in reversed(edits):
            text = text[:start] + name + text[end:]
            used.add(name)
    return text, used


def is_comment(line):
    return line.lstrip().startswith("//")


def drop_aliases(text, table, is_header):
    """Constants that only rename a named code dropped and their uses named; (text, names used,
    aliases left because they are declared in a header or defined twice differently)."""
    mask = rc.code_mask(text)
    found = collections.defaultdict(list)
    for m in rc.ALIAS.finditer(mask):
        found[m.group(3)].append(m)
    # Every definition of a constant of this name in the file, aliases or not.
    defined = collections.Counter(
        m.group(1) for m in re.finditer(r"\b(?:constexpr|const)\s+[\w:<>\s]*?\b(\w+)\s*(?:=|\{)", mask))
    left, drop, rename = [], [], {}
    for local, matches in found.items():
        targets = {(m.group(4) or m.group(5)).lstrip(":") for m in matches}
        target = targets.pop() if len(targets) == 1 else None
        if target not in table.header_of:
            continue
        if is_header or defined[local] != len(matches):
            left.extend((local, target, line_of(text, m.start())) for m in matches)
            continue
        rename[local] = target
        drop.extend(matches)
    if not rename:
        return text, set(), left, []

    lines = text.split("\n")
    gone = {line_of(text, m.start()) - 1 for m in drop}
    # The comment right above a dropped constant goes with it when nothing kept follows the
    # constants it stands over (a blank line, a closing brace, another comment or the end) or
    # when it only quotes the code's text; above a run that goes on with kept lines it may speak
    # of them too and stays, reported.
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
        quotes = len(above) == 1 and lines[above[0]].lstrip().startswith('// "')
        if after == "" or after.startswith("}") or after.startswith("//") or quotes:
            gone.update(above)
        else:
            doubtful.append(i + 1)
    kept = []
    for i, line in enumerate(lines):
        if i in gone:
            # Where lines went, a blank line left twice over or before a closing brace goes too.
            if kept and kept[-1].strip() == "" and i + 1 < len(lines) and i + 1 not in gone and (
                    lines[i + 1].strip() == "" or lines[i + 1].lstrip().startswith("}")):
                kept.pop()
            continue
        kept.append(line)
    text = "\n".join(kept)

    # A using-declaration of a dropped constant goes with it.
    for local in rename:
        text = re.sub(r"^[ \t]*using\s+(?:\w+::)+" + re.escape(local) + r"\s*;[ \t]*\n", "", text, flags=re.M)
    mask = rc.code_mask(text)
    edits = []
    # A use may be qualified by a namespace of the file or its alias ("ix_behind_helper::kNoMemory").
    spaces = sorted(set(re.findall(r"^\s*namespace\s+(\w+)\s*(?:\{|=)", mask, re.M)))
    qualifier = "(?:(?:" + "|".join(spaces) + ")::)?" if spaces else ""
    for local, target in rename.items():
        for m in re.finditer(r"(?<![\w.>:])" + qualifier + re.escape(local) + r"\b", mask):
            edits.append((m.start(), m.end(), target))
    for start, end, name in sorted(edits, reverse=True):
        text = text[:start] + name + text[end:]
    return drop_empty_namespaces(text), set(rename.values()), left, doubtful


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


def changed_lines(before, after):
    """The line ranges (1-based, inclusive) of after that differ from before."""
    ranges = []
    matcher = difflib.SequenceMatcher(None, before.split("\n"), after.split("\n"), autojunk=False)
    for tag, _, _, j1, j2 in matcher.get_opcodes():
        if tag in ("replace", "insert") and j2 > j1:
            ranges.append((j1 + 1, j2))
    return ranges


def format_lines(path, ranges):
    """The changed lines formatted by the repository's clang-format, where one is installed."""
    tool = shutil.which("clang-format-14") or shutil.which("clang-format")
    if not tool or not ranges:
        return
    subprocess.run([tool, "-i", "--style=file"] + [f"--lines={a}:{b}" for a, b in ranges] + [path], check=True)


def fix_includes(text, wanted, own_header):
    for old, new in rc.FORWARDERS.items():
        text = re.sub(r'^#include "' + re.escape(old) + r'"', f'#include "{new}"', text, flags=re.M)
    present = set(INCLUDE.findall(text))
    missing = sorted(h for h in wanted if h not in present and h != own_header)
    if not missing:
        return text
    lines = text.split("\n")
    quoted = [i for i, line in enumerate(lines) if INCLUDE.match(line)]
    for header in missing:
        line = f'#include "{header}"'
        quoted = [i for i, l in enumerate(lines) if INCLUDE.match(l)]
        if quoted and len(quoted) == 1 and os.path.splitext(os.path.basename(INCLUDE.match(lines[quoted[0]]).group(1)))[
                0] == os.path.splitext(os.path.basename(own_header))[0]:
            # Only the file's own header: a group of its own after it.
            lines[quoted[0] + 1:quoted[0] + 1] = ["", line]
        elif quoted:
            # Into the last group of quoted includes, in order where the group is in order; never
            # before the file's own header.
            end = quoted[-1]
            start = end
            while start - 1 in quoted:
                start -= 1
            if start == quoted[0] and os.path.splitext(os.path.basename(
                    INCLUDE.match(lines[start]).group(1)))[0] == os.path.splitext(os.path.basename(own_header))[0]:
                start += 1
            at = end + 1
            for i in range(start, end + 1):
                if lines[i] > line:
                    at = i
                    break
            lines.insert(at, line)
        else:
            system = [i for i, l in enumerate(lines) if l.startswith("#include <")]
            if system:
                lines[system[0]:system[0]] = [line, ""]
            else:
                pragma = [i for i, l in enumerate(lines) if l.startswith("#pragma once")]
                at = pragma[0] + 1 if pragma else 0
                while at < len(lines) and is_comment(lines[at]):
                    at += 1
                lines[at:at] = ["", line] if pragma else [line, ""]
    return "\n".join(lines)


def fix_table_includes(text, wanted):
    """A facade table that now names codes includes their tables in both parts: the no-host
    results go into the framework's bodies ("source"), routine bodies into the host's ("host")."""
    lines = text.split("\n")
    for word in ("host", "source"):
        present = {line.split(None, 1)[1].strip() for line in lines if line.startswith(word + " ")}
        for header in sorted(h for h in wanted if h not in present):
            at = [i for i, line in enumerate(lines) if line.startswith(word + " ")]
            if not at:
                at = [i for i, line in enumerate(lines) if line.startswith(("host ", "family "))]
            where = at[-1] + 1
            for i in at:
                if lines[i] > f"{word} {header}" and lines[i].startswith(word + " "):
                    where = i
                    break
            lines.insert(where, f"{word} {header}")
    return "\n".join(lines)


def count(root, table):
    literals = collections.Counter()
    aliases = collections.defaultdict(list)
    shifted = 0
    files = 0
    for path in rc.source_files(root):
        if path in table.headers or path in rc.FORWARDERS:
            continue
        files += 1
        with open(os.path.join(root, path), encoding="utf-8") as f:
            mask = rc.mask_of(path, f.read())
        for m in rc.HEX.finditer(mask):
            value = int(m.group(1), 16)
            if rc.is_result_code(value):
                literals[value] += 1
        shifted += sum(1 for m in rc.SHIFTED.finditer(mask)
                       if rc.is_result_code((int(m.group(1)) << 16) | int(m.group(2), 0)))
        for m in re.finditer(r"\b(?:constexpr|const)\s+(?:static\s+)?(?:std::)?(?:int32_t|int|long|ErrorCode)\s+(\w+)"
                             r"\s*(?:=|\{)\s*([^;{}]*?)\s*\}?\s*;", mask):
            init = m.group(2)
            s = rc.SHIFTED.fullmatch(init)
            if s:
                value = (int(s.group(1)) << 16) | int(s.group(2), 0)
            elif re.fullmatch(r"0[xX][0-9A-Fa-f]+", init):
                value = int(init, 16)
            else:
                value = next((v for v, n in table.names.items() if n == init), None)
            if value is not None and rc.is_result_code(value):
                aliases[value].append(m.group(1))
    print(f"{files} files in {', '.join(rc.FOLDERS)}")
    print(f"result-code hex literals: {sum(literals.values())} ({len(literals)} values, "
          f"{sum(n for v, n in literals.items() if v in table.names)} of named codes)")
    print(f"(block << 16) | id forms: {shifted}")
    print(f"constants renaming a result code: {sum(len(n) for n in aliases.values())} for {len(aliases)} values, "
          f"{sum(1 for n in aliases.values() if len(set(n)) > 1)} values with more than one name")
    for value in (0x70019, 0x90002):
        print(f"  {value:#x}: {literals[value]} literals, {len(aliases[value])} constants under "
              f"{len(set(aliases[value]))} names {sorted(set(aliases[value]))}")
    unnamed = sorted(v for v in literals if v not in table.names)
    if unnamed:
        print("unnamed codes: " + " ".join(f"{v:#x}" for v in unnamed))


def rewrite_tree(root, table, dry=False, formatted=True):
    """Rewrites the tree; (files changed, renaming constants left, comments to look at)."""
    changed, left, comments = [], [], []
    for path in rc.source_files(root):
        if path in table.headers or path in rc.FORWARDERS:
            continue
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as f:
            before = f.read()
        if path.endswith(rc.TABLE_SUFFIXES):
            text, used = replace_literals(before, table, rc.table_mask)
            text = fix_table_includes(text, {table.header_of[n] for n in used})
            if text != before:
                changed.append(path)
                if not dry:
                    with open(full, "w", encoding="utf-8") as f:
                        f.write(text)
            continue
        text, used = replace_literals(before, table)
        is_header = path.endswith((".h", ".hpp", ".inc"))
        text, renamed, kept, doubtful = drop_aliases(text, table, is_header)
        left.extend((path,) + k for k in kept)
        comments.extend((path, n) for n in doubtful)
        used |= renamed
        own = os.path.splitext(path)[0] + ".h"
        text = fix_includes(text, {table.header_of[n] for n in used} if text != before else set(), own)
        if text != before:
            changed.append(path)
            if not dry:
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
                if formatted:
                    format_lines(full, changed_lines(before, text))
    return changed, left, comments


TABLE_OF_TEST = {
    "base/core/object/ZTErrors.h": "namespace ZTErr {\nconstexpr int32_t ALLOCERR = 0x70019;\n} // namespace ZTErr\n",
    "ix/objects/InErrors.h": "namespace InErr {\nconstexpr int32_t UNKNOWN_ERROR = 0x90002;\n"
                             "constexpr int32_t COMMAND_FAILED = 0x90005;\n} // namespace InErr\n",
}

# (file, text before, text after one run); a second run must leave every file as the first left it.
# A namespace that an alias still names stays, empty.
SELF_TESTS = [
    ("host/a.cpp",
     '#include "host/a.h"\n\n#include "host/b.h"\n\nnamespace a_impl {\n\n// "Insufficient RAM."\n'
     "constexpr int32_t kNoMemory = 0x70019;\n\n} // namespace a_impl\n\nnamespace al = a_impl;\n\n"
     "int f(bool x) {\n    using a_impl::kNoMemory;\n    return x ? al::kNoMemory : (9 << 16) | 5; // 0x70019 stays\n}\n",
     '#include "host/a.h"\n\n#include "base/core/object/ZTErrors.h"\n#include "host/b.h"\n#include '
     '"ix/objects/InErrors.h"\n\nnamespace a_impl {\n\n} // namespace a_impl\n\nnamespace al = a_impl;\n\n'
     "int f(bool x) {\n    return x ? ZTErr::ALLOCERR : InErr::COMMAND_FAILED; // 0x70019 stays\n}\n"),
    ("ix/c.cpp",
     '#include "ix/c.h"\n\nint g() {\n    constexpr int32_t kUnknown = 0x90002;\n    const char *s = "0x90002";\n'
     "    return kUnknown + s[0] + 0xAD014 + 0x90003;\n}\n",
     '#include "ix/c.h"\n\n#include "ix/objects/InErrors.h"\n\nint g() {\n    const char *s = "0x90002";\n'
     "    return InErr::UNKNOWN_ERROR + s[0] + 0xAD014 + 0x90003;\n}\n"),
    ("tables/d.h",
     "#pragma once\n\nstruct D {\n    static constexpr int32_t kFailed = 0x90002;\n};\n",
     '#pragma once\n\n#include "ix/objects/InErrors.h"\n\nstruct D {\n    static constexpr int32_t kFailed = '
     "InErr::UNKNOWN_ERROR;\n};\n"),
    ("host/e.cpp",
     '#include "host/e.h"\n\n#include "host/core/InErrors.h"\n\nnamespace {\n'
     "constexpr int32_t kFailed = InErr::COMMAND_FAILED;\n} // namespace\n\nint h() { return kFailed; }\n",
     '#include "host/e.h"\n\n#include "ix/objects/InErrors.h"\n\nint h() { return InErr::COMMAND_FAILED; }\n'),
    ("services/f.cpp", "int k() { return 0x70019; }\n", "int k() { return 0x70019; }\n"),
    ("ix/u/F.facades",
     "family F\nhost host/core/A.h\nsource ix/objects/IxUIDRef.h\n\nclass IxF base ix/u/IxF.h\nnohost 0x90002\n"
     "// 0x70019 when there is no host\nint32_t G() = { return 0x70019; } ; nohost 0x70019\n",
     "family F\nhost base/core/object/ZTErrors.h\nhost host/core/A.h\nhost ix/objects/InErrors.h\n"
     "source base/core/object/ZTErrors.h\nsource ix/objects/InErrors.h\nsource ix/objects/IxUIDRef.h\n\n"
     "class IxF base ix/u/IxF.h\nnohost InErr::UNKNOWN_ERROR\n// 0x70019 when there is no host\n"
     "int32_t G() = { return ZTErr::ALLOCERR; } ; nohost ZTErr::ALLOCERR\n"),
]


def self_test():
    import tempfile

    failed = 0
    with tempfile.TemporaryDirectory() as root:
        files = dict(TABLE_OF_TEST)
        files.update({path: before for path, before, _ in SELF_TESTS})
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        table = rc.Table(root)
        rewrite_tree(root, table, formatted=False)
        for path, _, after in SELF_TESTS:
            with open(os.path.join(root, path), encoding="utf-8") as f:
                got = f.read()
            if got != after:
                failed += 1
                print(f"self-test {path}: want\n{after}got\n{got}")
        again, _, _ = rewrite_tree(root, table, formatted=False)
        if again:
            failed += 1
            print(f"self-test: a second run changed {again}")
    print(f"result-code rewrite self-test: {len(SELF_TESTS) + 1 - failed} of {len(SELF_TESTS) + 1} cases right")
    return 1 if failed else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    dry = "--dry-run" in argv
    only_count = "--count" in argv
    rest = [a for a in argv if not a.startswith("--")]
    root = os.path.abspath(rest[0] if rest else os.path.join(os.path.dirname(__file__), ".."))
    table = rc.Table(root)
    for p in table.problems:
        print(p, file=sys.stderr)
    if table.problems:
        return 1
    if only_count:
        count(root, table)
        return 0
    changed, left, comments = rewrite_tree(root, table, dry)
    for path in changed:
        print(("would change " if dry else "changed ") + path)
    for path, local, target, number in left:
        print(f"{path}:{number}: {local} renames {target}; declared in a header or defined twice, left as it is")
    for path, number in comments:
        print(f"{path}:{number}: the comment above this dropped constant stays; see that it still fits")
    print(f"{len(changed)} file(s) {'to change' if dry else 'changed'}, {len(left)} renaming constant(s) left")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
