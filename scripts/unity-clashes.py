#!/usr/bin/env python3
"""Finds the sources of a unity-built target whose file-local names clash with another source of
the same target, whatever batches they fall into: every source of the target's unity batches is
parsed in one translation unit (-fsyntax-only), and the sources with errors are set aside and
the rest parsed again, until they go together. A file's `using namespace` reaches every file after
it in a batch, so a clash may show in one order only: the sources are parsed in their order and
in the reverse one. The printed sources belong after ALONE in the target's vesk_library call.

    unity-clashes.py <build dir> <target>...
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile


def main():
    build_dir, targets = sys.argv[1], sys.argv[2:]
    commands = json.load(open(os.path.join(build_dir, "compile_commands.json")))
    status = 0
    for target in targets:
        batches = [c for c in commands if f"/{target}.dir/Unity/" in c["file"]]
        if not batches:
            print(f"{target}: no unity batches", file=sys.stderr)
            status = 1
            continue
        sources = []
        for b in batches:
            sources += re.findall(r'#include "([^"]+)"', open(b["file"]).read())
        args = shlex.split(batches[0]["command"])
        flags = []
        skip = False
        for a in args[1:]:
            if skip:
                skip = False
                continue
            if a in ("-o", "-MF", "-MT", "-c"):
                skip = a != "-c"
                continue
            if a.startswith(("-MD", "-MMD")) or a == batches[0]["file"] or a.endswith(".cxx"):
                continue
            flags.append(a)
        compiler = args[0] if "ccache" not in args[0] and "cost-step" not in args[0] else None
        if compiler is None:
            # Launchers come first: the compiler is the first argument that is not one.
            while args and ("ccache" in args[0] or "cost-step" in args[0] or args[0].endswith(".log")):
                args = args[1:]
            compiler = args[0]
            flags = [f for f in flags if f != compiler and not f.endswith(".log") and "cost-step" not in f and "ccache" not in f]
        alone = []
        order = 0
        while True:
            with tempfile.NamedTemporaryFile("w", suffix=".cxx", delete=False) as tu:
                for s in (sources if order == 0 else sources[::-1]):
                    tu.write(f'#include "{s}"\n')
            no_limit = "-ferror-limit=0" if "clang" in os.path.basename(compiler) else "-fmax-errors=0"
            run = subprocess.run([compiler, *flags, "-fsyntax-only", no_limit, tu.name],
                                 cwd=batches[0]["directory"], capture_output=True, text=True)
            os.unlink(tu.name)
            bad = []
            for line in run.stderr.splitlines():
                m = re.match(r"([^:]+):\d+:\d+: error", line)
                if m and m.group(1) in sources and m.group(1) not in bad:
                    bad.append(m.group(1))
            if run.returncode == 0:
                if order == 1:
                    break
                order = 1
                continue
            if not bad:
                print(run.stderr[-3000:], file=sys.stderr)
                status = 1
                break
            # Every source with an error goes alone (a clash is reported in the later of the two
            # sources); the rest is parsed again, as an error may hide another.
            for b in bad:
                alone.append(b)
                sources.remove(b)
        print(f"{target}: {' '.join(alone) if alone else 'no clashes'}", flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
