#!/usr/bin/env python3
"""The main job's script stops at a bad start with its message and clears only its own folders.

A folder holding files the script did not make is refused and kept as it was; a build folder that
is not there, or lacks the programs, and an unknown option stop it before anything is made.
"""
import argparse
import os
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)

    def run(*arguments):
        return subprocess.run(["bash", args.script, *arguments], capture_output=True, text=True, timeout=60)

    with tempfile.TemporaryDirectory(prefix="vesk-main-job-script-") as folder:
        foreign = os.path.join(folder, "mine")
        os.mkdir(foreign)
        keep = os.path.join(foreign, "notes.txt")
        with open(keep, "w") as f:
            f.write("a user's notes")
        r = run("--build-dir", args.build, foreign)
        check(r.returncode == 1, f"a foreign folder: exit code {r.returncode}")
        check("holds files this script did not make" in r.stderr, f"a foreign folder: {r.stderr!r}")
        check(os.path.exists(keep) and sorted(os.listdir(foreign)) == ["notes.txt"],
              "the foreign folder was changed")

        plain = os.path.join(folder, "plain")
        os.mkdir(plain)
        cases = [
            (["--build-dir", os.path.join(folder, "none"), plain], 1, "no build folder"),
            (["--build-dir", folder, plain], 1, "has no platform/hostsim/app/layout-host"),
            (["--fast", plain], 2, "unknown option --fast"),
            (["--build-dir", args.build, plain, plain], 2, "one output folder only"),
        ]
        for arguments, code, said in cases:
            r = run(*arguments)
            check(r.returncode == code and said in r.stderr, f"{arguments}: {r.returncode} {r.stderr!r}")
        check(os.listdir(plain) == [], "a refused start made files")

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
