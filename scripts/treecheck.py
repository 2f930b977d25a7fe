"""The frame the tree checks of scripts/ share: the self-test that writes each small tree of
cases into a temporary folder and wants exactly the problems named, and the run over the
repository (or the folder given) that prints each problem and says what it found."""

import os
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
