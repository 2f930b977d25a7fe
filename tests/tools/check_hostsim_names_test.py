#!/usr/bin/env python3
"""The host id check refuses catalogue interfaces without a name of their own, code that calls a host
interface by the name the generator once made from its id and a file-local constant that repeats an id
the catalogue names, naming file and line of each.

    check_hostsim_names_test.py
"""
import os
import subprocess
import sys

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(SOURCE_ROOT, "tools", "check-hostsim-ids.py")
FIXTURE = os.path.join(SOURCE_ROOT, "tests", "tools", "fixtures", "hostsim-names")

CATALOGUE = "platform/hostsim/catalogue.tsv"
# The old names are spelt apart here, so that tools/rename-hostsim-names.py leaves this file alone.
HOST, UTILS = "IHost", "IUtils"
EXPECTED = [
    f"{CATALOGUE}:4: interface 0x110 has no interface name",
    f"{CATALOGUE}:5: interface 0x120: {HOST}120 is its id, not a name",
    f"{CATALOGUE}:6: interface 0x128: IPlugInFiles already names interface 0x10E",
    f"{CATALOGUE}:7: interface 0x133: InPartnerData is not an interface name (I, a capital, letters and digits)",
    f"{CATALOGUE}:9: utility 0x1D03E has no interface name",
    f"{CATALOGUE}:10: utility 0x1D03F: IPlugInFiles already names interface 0x10E",
    # The check walks platform/hostsim, ix and host in that order; Elsewhere.h is outside them.
    f"ix/More.cpp:2: {UTILS}1D03E calls a host interface by its id; use its catalogue name",
    f"ix/More.cpp:2: {HOST}ABC calls a host interface by its id; use its catalogue name",
    f"host/ui/Uses.h:4: {HOST}10E calls a host interface by its id; use its catalogue name",
    f"host/ui/Uses.h:4: {HOST}10E calls a host interface by its id; use its catalogue name",
    # File-local copies of named ids, after the walk above, in ix, host and interchange; tables/ is not walked.
    "host/ui/Local.cpp:2: kToolKind repeats the host id 0x1D010; use hostid::kToolBoxToolType (class)",
    "host/ui/Local.cpp:3: kOk repeats the host id 0x602; use hostid::kButtonProtocol (protocol) or"
    " hostid::kOkButtonWidget (widget)",
    "interchange/Reader.cpp:2: kTool repeats the host id 0x1D010; use hostid::kToolBoxToolType (class)",
]


def main():
    failures = []
    run = subprocess.run([sys.executable, CHECK, FIXTURE], capture_output=True, text=True)
    if run.returncode != 1:
        failures.append(f"exit {run.returncode}, 1 expected")
    got = run.stdout.splitlines()
    if got != EXPECTED:
        missing = [line for line in EXPECTED if line not in got]
        extra = [line for line in got if line not in EXPECTED]
        failures.append("printed other lines:\n  missing: " + "\n  missing: ".join(missing) +
                        "\n  extra: " + "\n  extra: ".join(extra))
    if "13 problem(s)" not in run.stderr:
        failures.append(f"summary: {run.stderr.strip()}")

    # The real tree passes: every row named once, no name made of an id in the checked folders.
    run = subprocess.run([sys.executable, CHECK, SOURCE_ROOT], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"the source tree fails the check:\n{run.stdout}")

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
