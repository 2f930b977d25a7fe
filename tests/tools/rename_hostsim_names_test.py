#!/usr/bin/env python3
"""The host name rewrite gives interfaces called by their id and operations numbered by position their
catalogue names, leaves what is not theirs as it was, and changes nothing on a tree it rewrote already,
so that it can run again after other work brought new uses of the old names. The old names this file
needs are spelt in two parts, so that the rewrite of the source tree leaves them alone.

    rename_hostsim_names_test.py
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(SOURCE_ROOT, "tools", "rename-hostsim-names.py")
FIXTURE = os.path.join(SOURCE_ROOT, "tests", "tools", "fixtures", "rename-hostsim")
UNRESOLVED = "host/Unknown.h"


def run(root, *options):
    return subprocess.run([sys.executable, TOOL, *options, root], capture_output=True, text=True)


def tree(root):
    """Every file below root with its bytes."""
    out = {}
    for base, _, names in os.walk(root):
        for name in names:
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                out[os.path.relpath(path, root)] = f.read()
    return out


def differences(got, want):
    lines = [f"missing {p}" for p in sorted(set(want) - set(got))]
    lines += [f"extra {p}" for p in sorted(set(got) - set(want))]
    lines += [f"differs {p}" for p in sorted(set(got) & set(want)) if got[p] != want[p]]
    return lines


def main():
    failures = []
    want = tree(os.path.join(FIXTURE, "expected"))
    with tempfile.TemporaryDirectory() as tmp:
        root = os.path.join(tmp, "tree")
        shutil.copytree(os.path.join(FIXTURE, "input"), root)
        before = tree(root)

        # A check rewrites nothing; the ids without a name are reported in either mode.
        check = run(root, "--check")
        if check.returncode != 2 or tree(root) != before:
            failures.append(f"--check: exit {check.returncode} (2 expected) or the tree changed")
        for name in ("IHost" "10EF", "IHost" "110"):
            if f"{name}: the catalogue has no name for it ({UNRESOLVED})" not in check.stderr:
                failures.append(f"--check does not report {name}:\n{check.stderr}")

        first = run(root, "--no-format")
        got = tree(root)
        if first.returncode != 2:
            failures.append(f"first run: exit {first.returncode}, 2 expected for the ids without a name")
        failures += [f"first run: {d}" for d in differences(got, want)]
        if "host names: rewrote 18 use(s) in 5 file(s)" not in first.stdout:
            failures.append(f"first run said:\n{first.stdout}")

        # Again on the rewritten tree: nothing changes.
        second = run(root, "--no-format")
        if tree(root) != got or "rewrote 0 use(s) in 0 file(s)" not in second.stdout:
            failures.append(f"second run changed the tree or said:\n{second.stdout}")

        # Once the unnamed ids are gone, a check passes the rewritten tree ...
        os.remove(os.path.join(root, UNRESOLVED))
        check = run(root, "--check")
        if check.returncode != 0:
            failures.append(f"--check on a rewritten tree: exit {check.returncode}\n{check.stdout}{check.stderr}")

        # ... and refuses new uses of the old names, which a run then rewrites alone.
        merged = os.path.join(root, "host", "Merged.cpp")
        with open(merged, "w", encoding="utf-8") as f:
            f.write("IHost" + "23B *settings; settings->GetAnchor" + "Option2();\n")
        check = run(root, "--check")
        if check.returncode != 1 or "host/Merged.cpp: 2" not in check.stdout:
            failures.append(f"--check after a merge: exit {check.returncode}\n{check.stdout}")
        third = run(root, "--no-format")
        with open(merged, encoding="utf-8") as f:
            text = f.read()
        if third.returncode != 0 or text != "IAnchorSettings *settings; settings->GetAnchorAlignment();\n" or \
                "rewrote 2 use(s) in 1 file(s)" not in third.stdout:
            failures.append(f"run after a merge: exit {third.returncode}, wrote {text!r}, said:\n{third.stdout}")

    # The source tree itself has nothing left to rewrite: old names only in fixtures, spelt apart elsewhere.
    check = run(SOURCE_ROOT, "--check")
    if check.returncode != 0:
        failures.append(f"the source tree still has old names:\n{check.stdout}{check.stderr}")

    # Rewritten C++ lines are formatted by the repository's rules; lines the rewrite did not touch keep
    # their form, even when they break those rules.
    formatter = shutil.which("clang-format-14") or shutil.which("clang-format")
    if formatter:
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "tree")
            shutil.copytree(os.path.join(FIXTURE, "input"), root)
            os.remove(os.path.join(root, UNRESOLVED))
            shutil.copy(os.path.join(SOURCE_ROOT, ".clang-format"), root)
            untouched = "int    kept  =  1;"
            long_call = ("    HostInterfacePtr<IHost" + "28C> frames(QueryHostInterface(someLongerSessionName, "
                         "IHost" + "28C::kDefaultIID), 0);")
            path = os.path.join(root, "host", "Long.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write(f"{untouched}\nvoid f() {{\n{long_call}\n}}\n")
            done = run(root)
            with open(path, encoding="utf-8") as f:
                lines = f.read().splitlines()
            if done.returncode != 0 or lines[0] != untouched or max(map(len, lines)) > 120 or \
                    "IStoryFramesEntry::kDefaultIID" not in "".join(lines):
                failures.append(f"formatting: exit {done.returncode}, wrote:\n" + "\n".join(lines))

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
