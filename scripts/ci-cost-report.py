#!/usr/bin/env python3
"""Where the time of a clean CI run went: the slowest compile steps (CPU from the step log of
scripts/cost-step.sh, wall from .ninja_log), the link steps, the slowest CTest shards, the
slowest test cases (GoogleTest XML of every shard) and each shard's time outside its tests.

    ci-cost-report.py --build-dir DIR [--steps LOG] [--junit FILE] [--top N]
"""
import argparse
import glob
import os
import subprocess
import xml.etree.ElementTree as ET


def ninja_wall(build_dir):
    """Output -> wall seconds of its last build, from .ninja_log (format 5)."""
    walls = {}
    try:
        with open(os.path.join(build_dir, ".ninja_log")) as f:
            for line in f:
                if line.startswith("#"):
                    continue
                parts = line.rstrip("\n").split("\t")
                if len(parts) >= 4:
                    walls[parts[3]] = (int(parts[1]) - int(parts[0])) / 1000.0
    except FileNotFoundError:
        pass
    return walls


def read_steps(path):
    """(CPU s, wall s, output, MB resident) of every step in the log."""
    steps = []
    if not path or not os.path.exists(path):
        return steps
    with open(path) as f:
        for line in f:
            # "user system wall maxrss output"; older logs have no maxrss.
            parts = line.split(None, 4)
            if len(parts) == 5 and parts[3].isdigit():
                rss = int(parts[3]) // 1024
            else:
                parts = line.split(None, 3)
                if len(parts) < 4:
                    continue
                parts.insert(3, "0")
                rss = 0
            try:
                steps.append((float(parts[0]) + float(parts[1]), float(parts[2]), parts[4].strip(), rss))
            except ValueError:
                pass
    # A step done again (a build resumed after a failure) counts once, as last run.
    return list({s[2]: s for s in steps}.values())


def is_compile(output):
    return output.endswith((".o", ".gch", ".pch"))


def table(title, rows, head):
    print(f"\n{title}")
    print(head)
    for row in rows:
        print(row)


def current_outputs(build_dir):
    """Every output the build folder's ninja file still names, or None without ninja."""
    try:
        run = subprocess.run(["ninja", "-C", build_dir, "-t", "targets", "all"],
                             capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return {line.rsplit(": ", 1)[0] for line in run.stdout.splitlines()}


def build_report(args, top):
    walls = ninja_wall(args.build_dir)
    steps = read_steps(args.steps)
    # Objects of an earlier configuration (other batches) are not part of this build.
    outputs = current_outputs(args.build_dir)
    if outputs:
        steps = [s for s in steps if os.path.relpath(os.path.join(args.build_dir, s[2]), args.build_dir) in outputs
                 or s[2] in outputs]
    if not steps:
        rows = sorted(((w, o) for o, w in walls.items() if is_compile(o)), reverse=True)[:top]
        if rows:
            table(f"The {top} slowest translation units (.ninja_log, wall):",
                  [f"{w:8.1f}  {o}" for w, o in rows], "  wall s  object")
        return
    compiles = [s for s in steps if is_compile(s[2])]
    links = [s for s in steps if not is_compile(s[2])]
    print(f"\nBuild steps: {len(compiles)} compiles {sum(s[0] for s in compiles) / 60:.1f} CPU min, "
          f"{len(links)} links {sum(s[0] for s in links) / 60:.1f} CPU min")
    biggest = max(steps, key=lambda s: s[3])
    if biggest[3]:
        print(f"Largest step: {biggest[3]} MB resident, {biggest[2]}")
    # Per target: the folder CMake gives its objects (<dir>/CMakeFiles/<target>.dir/...).
    per_target = {}
    for cpu, _, out, _ in compiles:
        key = out.split(".dir/")[0].rsplit("/", 1)[-1] if ".dir/" in out else out
        n, c = per_target.get(key, (0, 0.0))
        per_target[key] = (n + 1, c + cpu)
    rows = sorted(per_target.items(), key=lambda kv: -kv[1][1])[:top]
    table(f"The {top} targets with the most compile CPU:",
          [f"{c:8.1f} {n:5d}  {t}" for t, (n, c) in rows], "   CPU s   TUs  target")
    rows = sorted(compiles, key=lambda s: -s[0])[:top]
    table(f"The {top} slowest translation units:",
          [f"{cpu:8.1f} {walls.get(out, wall):8.1f} {mb:6d}  {out}" for cpu, wall, out, mb in rows],
          "   CPU s   wall s     MB  object")
    rows = sorted(links, key=lambda s: -s[0])[:top]
    table(f"The {top} slowest links:",
          [f"{cpu:8.1f} {wall:8.1f} {mb:6d}  {out}" for cpu, wall, out, mb in rows],
          "   CPU s   wall s     MB  output")


def test_report(args, top):
    shards = {}
    if args.junit and os.path.exists(args.junit):
        for case in ET.parse(args.junit).getroot().iter("testcase"):
            shards[case.get("name")] = (float(case.get("time", 0)), case.get("status", ""))
        rows = sorted(shards.items(), key=lambda kv: -kv[1][0])[:top]
        total = sum(t for t, _ in shards.values())
        table(f"The {top} slowest test shards (of {len(shards)}, {total / 60:.1f} wall min together):",
              [f"{t:8.1f}  {n} {'' if st in ('run', '') else st}" for n, (t, st) in rows], "  wall s  shard")

    results = glob.glob(os.path.join(args.build_dir, "test-results", "*.xml"))
    if not results:
        return
    cases = []
    outside = []
    for path in results:
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError:
            continue
        # <executable>-<index>.xml belongs to the CTest shard <executable>/<index>.
        shard = "/".join(os.path.basename(path)[:-4].rsplit("-", 1))
        for case in root.iter("testcase"):
            cases.append((float(case.get("time", 0)), f"{case.get('classname')}.{case.get('name')}", shard))
        if shard in shards:
            outside.append((shards[shard][0] - float(root.get("time", 0)), shard))
    rows = sorted(cases, reverse=True)[:top]
    table(f"The {top} slowest test cases (of {len(cases)}):",
          [f"{t:8.2f}  {n}  [{s}]" for t, n, s in rows], "  wall s  test case  [shard]")
    if outside:
        rows = sorted(outside, reverse=True)[:top]
        table(f"Shard time outside GoogleTest's run (loading, static set-up, exit and leak check; "
              f"{sum(t for t, _ in outside) / 60:.1f} wall min over {len(outside)} shards):",
              [f"{t:8.2f}  {s}" for t, s in rows], "  wall s  shard")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build-dir", required=True)
    ap.add_argument("--steps")
    ap.add_argument("--junit")
    ap.add_argument("--top", type=int, default=10)
    args = ap.parse_args()
    build_report(args, args.top)
    test_report(args, args.top)


if __name__ == "__main__":
    main()
