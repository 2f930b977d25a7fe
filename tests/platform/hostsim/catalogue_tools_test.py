#!/usr/bin/env python3
"""The catalogue's tools refuse what the catalogue lacks: the id check names every id and slot the
catalogue does not list, and the generator refuses a catalogue that lists a slot twice."""
import os
import subprocess
import sys
import tempfile

ROOT = sys.argv[1]
HERE = os.path.join(ROOT, "tests/platform/hostsim/fixtures")


def run(args):
    return subprocess.run([sys.executable] + args, capture_output=True, text=True)


failures = []
check = run([os.path.join(ROOT, "tools/check-hostsim-ids.py"), os.path.join(HERE, "idcheck")])
expected = [
    "ix/Uses.h:4: interface 0x10E slot 9 is not in the catalogue",
    "ix/Uses.h:5: interface 0x123456 is not in the catalogue",
    "ix/Uses.h:6: command 0xABCDE is not in the catalogue",
    "ix/Uses.h:7: IHost" "999999 calls a host interface by its id; use its catalogue name",
    "ix/Uses.h:8: interface 0x1D03E slot 15 is not in the catalogue",
    "ix/Uses.h:9: interface 0x10E slot 7 is not in the catalogue",
]
if check.returncode != 1 or check.stdout.splitlines() != expected:
    failures.append(f"id check: exit {check.returncode}, printed:\n{check.stdout}")

with tempfile.TemporaryDirectory() as out:
    bad = os.path.join(HERE, "badcatalogue")
    gen = run([os.path.join(ROOT, "tools/hostsim_gen.py"), "--catalogue", os.path.join(bad, "catalogue.tsv"),
               "--classes", os.path.join(bad, "classes.tsv"), "--out", out])
    if gen.returncode != 1 or "catalogue.tsv:3: interface 0x10E slot 5 listed twice" not in gen.stderr:
        failures.append(f"generator: exit {gen.returncode}, said:\n{gen.stderr}")
    if os.listdir(out):
        failures.append("generator wrote files from a refused catalogue")

# A k-name on an id of another space is a constant of its own; a name shared by two ids is refused.
with tempfile.TemporaryDirectory() as out:
    named = os.path.join(HERE, "namedids")
    gen = run([os.path.join(ROOT, "tools/hostsim_gen.py"), "--catalogue", os.path.join(named, "catalogue.tsv"),
               "--classes", os.path.join(named, "classes.tsv"), "--out", out])
    ids_h = os.path.join(out, "platform/hostsim/sdk/HostIds.h")
    text = open(ids_h, encoding="utf-8").read() if os.path.exists(ids_h) else ""
    lines = text.splitlines()
    for line in ("inline constexpr uint32_t kToolBoxToolType = 0x1D010;",
                 "inline constexpr uint32_t kPageItemSelectionTool = 0x1D010;",
                 "inline constexpr uint32_t kClass_1D011 = 0x1D011;"):
        if gen.returncode != 0 or line not in lines:
            failures.append(f"generator: exit {gen.returncode}, {line!r} missing from HostIds.h:\n{text}")
    if "SetToolType" in text or "IPlugInFiles =" in text:
        failures.append(f"generator made a constant of a name that is none:\n{text}")
with tempfile.TemporaryDirectory() as out:
    shared = os.path.join(HERE, "sharedname")
    gen = run([os.path.join(ROOT, "tools/hostsim_gen.py"), "--catalogue", os.path.join(shared, "catalogue.tsv"),
               "--classes", os.path.join(shared, "classes.tsv"), "--out", out])
    if gen.returncode != 1 or "catalogue.tsv:2: kToolBoxToolType already names another id" not in gen.stderr:
        failures.append(f"generator: exit {gen.returncode} on a shared name, said:\n{gen.stderr}")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
