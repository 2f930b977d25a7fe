"""The frame the tree checks of scripts/ share: the self-test that writes each small tree of
cases into a temporary folder and wants exactly the problems named, and the run over the
repository (or the folder given) that prints each problem and says what it found."""

import os
import re
import sys
import tempfile


def self_test(label, cases, check_tree, content=lambda text: text, noun="trees"):
    """cases: (name, {path: text}, [a piece of each problem wanted]); content turns a case's
    text into the file's."""
    failed = 0
    for name, files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(content(text))
            problems = check_tree(root)[0]
        missing = [piece for piece in expected if not any(piece in p for p in problems)]
        if missing or len(problems) != len(expected):
            failed += 1
            print(f"self-test {name}: want {expected}, got {problems}")
    print(f"{label} self-test: {len(cases) - failed} of {len(cases)} {noun} judged right")
    return 1 if failed else 0


def walk_tree(root, ignored):
    """(folder relative to root, sorted file names) of every folder below root in order, the
    top-level folders named in ignored and the hidden ones left out."""
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        if rel_folder == ".":
            dirs[:] = sorted(d for d in dirs if d not in ignored and not d.startswith("."))
            continue
        dirs.sort()
        yield rel_folder, sorted(files)


def resolve_include(root, including, target):
    """The repository path an include names: next to the including file first, then from the
    root. Paths that name no file are taken as written from the root (generated headers live in
    the build tree under the same folders)."""
    local = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if not local.startswith("..") and os.path.isfile(os.path.join(root, local)):
        return local.replace(os.sep, "/")
    return os.path.normpath(target).replace(os.sep, "/")


def run(script, check_tree, refused, passed, self_test_run):
    """refused(count of problems, count of files) and passed(count of files) give the closing
    line; with --self-test only the self-test runs."""
    if sys.argv[1:] == ["--self-test"]:
        return self_test_run()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(script), ".."))
    problems, count = check_tree(root)
    for p in problems:
        print(p)
    if problems:
        print(refused(len(problems), count), file=sys.stderr)
        return 1
    print(passed(count))
    return 0

def strip_code(text):
    """Comments, string and character literals and preprocessor lines become blanks; line
    breaks stay, so offsets keep their line numbers."""
    out, i, n = [], 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A directive with its continued lines.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        if c == "\n":
            at_line_start = True
            out.append(c)
            i += 1
            continue
        if not c.isspace():
            at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c == '"' and re.match(r'R"([^(]*)\(', text[i - 1:i + 20] if i and text[i - 1] == "R" else ""):
            delim = re.match(r'"([^(]*)\(', text[i:]).group(1)
            end = text.find(")" + delim + '"', i)
            end = n if end < 0 else end + len(delim) + 2
            out.append('"' + "".join(ch if ch == "\n" else " " for ch in text[i + 1:end - 1]) + '"')
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)
