#!/usr/bin/env python3
"""The start-up generator, on the system's own table: without a filter it writes every fill, in
order; with --libraries only the rows of those libraries, still in order, after checking the whole
table; a library that fills no row is refused and nothing is written.

    startup_gen_test.py
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'startup_gen.py')
TABLE = os.path.join(SOURCE_ROOT, 'data', 'startup', 'hooks.list')
ROW = re.compile(r'^    \{"(\w+)", "(\w+)", "(\w+)", (-?\d+), ')


def fills_of_table():
    """(order, slot, library) of every fill row, read here on its own."""
    rows = []
    with open(TABLE, encoding='utf-8') as table:
        for line in table:
            fields = line.split('#', 1)[0].split()
            if fields and fields[0] == 'fill':
                rows.append((int(fields[1]), fields[2], fields[4]))
    return sorted(rows)


def run(out, *extra):
    target = os.path.join(out, 'Startup.cpp')
    if os.path.exists(target):
        os.remove(target)
    result = subprocess.run([sys.executable, GENERATOR, '--table', TABLE, '--root', SOURCE_ROOT, '--out', target,
                             *extra], capture_output=True, text=True)
    rows = None
    if os.path.exists(target):
        with open(target, encoding='utf-8') as f:
            rows = [(int(m.group(4)), m.group(1), m.group(3)) for m in map(ROW.match, f) if m]
    return result, rows


def main():
    failures = []
    everything = fills_of_table()
    wanted = ('host_ui', 'ix_window')
    with tempfile.TemporaryDirectory() as out:
        result, rows = run(out)
        if result.returncode != 0 or rows != everything:
            failures.append('whole table: rc %d, %s rows of %d' % (result.returncode, rows and len(rows),
                                                                   len(everything)))
        result, rows = run(out, '--libraries', *wanted)
        expected = [row for row in everything if row[2] in wanted]
        if not expected or len(expected) == len(everything):
            failures.append('the table no longer tells the filter apart: %d of %d rows' % (len(expected),
                                                                                            len(everything)))
        if result.returncode != 0 or rows != expected:
            failures.append('filtered: rc %d, got %s, want %s' % (result.returncode, rows, expected))
        result, rows = run(out, '--libraries', 'host_ui', 'host_nowhere')
        if result.returncode == 0 or rows is not None or 'host_nowhere' not in result.stderr:
            failures.append('a library without rows: rc %d, written %s, %s' % (result.returncode, rows is not None,
                                                                               result.stderr))
    for failure in failures:
        print('FAIL', failure)
    print('startup_gen: %s' % ('%d failure(s)' % len(failures) if failures else 'all cases pass'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
