#!/usr/bin/env python3
"""Prints every failed test case left in the test programs' result files, with the first lines
of each failure, so that the end of a long log says what failed and why.

    scripts/test-failures.py <results folder> [--since <epoch seconds>]
"""
import argparse
import os
import sys
import xml.etree.ElementTree as ET

MAX_LINES = 12


def failures(path):
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        yield os.path.basename(path), ["(result file unreadable: %s)" % error]
        return
    for case in root.iter("testcase"):
        for failure in case.findall("failure"):
            text = (failure.text or failure.get("message") or "").strip().splitlines()
            name = "%s.%s" % (case.get("classname", "?"), case.get("name", "?"))
            yield name, text[:MAX_LINES] + (["..."] if len(text) > MAX_LINES else [])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--since", type=float, default=0.0)
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        return 0
    found = 0
    for entry in sorted(os.listdir(args.folder)):
        path = os.path.join(args.folder, entry)
        if not entry.endswith(".xml") or os.path.getmtime(path) < args.since:
            continue
        for name, lines in failures(path):
            found += 1
            print("FAILED %s (%s)" % (name, entry[:-4]))
            for line in lines:
                print("    " + line)
    if found == 0:
        print("no failed test case in the result files (a program may have crashed or timed out)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
