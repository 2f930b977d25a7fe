#!/usr/bin/env python3
"""The implementation registry generator defines one record per written row, in table order,
checks each row's persistent mark against the class, and refuses bad tables with the file and line
of the fault, writing nothing.

    registry_gen_test.py
"""
import os
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'registry_gen.py')
HEADER = 'host/ui/registry/InFactoryRecord.h'

GOOD = """impl 0xAD006 InActionComponent IActionComponent %s named
missing 0xAD03A InSelectionFilter named
name 0xAD093 InPageItemScrapRootObserver
impl 0xAD09D InPersistIntData IIntData %s persistent
impl 0xAD003 InPanelControlView IControlView %s basepersistent asked
""" % (HEADER, HEADER, HEADER)

# (what is wrong, table, line named in the message)
BAD = [
    ('an id given twice', 'impl 0xAD006 A I %s\nimpl 0xAD006 B I %s\n' % (HEADER, HEADER), 2),
    ('a class given twice', 'impl 0xAD006 A I %s\nmissing 0xAD007 A\n' % HEADER, 2),
    ('a header that does not exist', 'impl 0xAD006 A I host/none/A.h\n', 1),
    ('a row without its interface', 'impl 0xAD006 A %s\n' % HEADER, 1),
    ('an unknown kind of row', 'record 0xAD006 A\n', 1),
    ('an id that is no number', 'missing AD006 A\n', 1),
    ('two name-list marks', 'missing 0xAD006 A named asked\n', 1),
    ('a persistent name without a record', 'name 0xAD093 A persistent\n', 1),
]

NAMES = ['{u"InActionComponent", 0xAD006, false},', '{u"InSelectionFilter", 0xAD03A, false},',
         '{u"InPageItemScrapRootObserver", 0xAD093, false},', '{u"InPanelControlView", 0xAD003, true},']


def run(table_text, out):
    table = os.path.join(out, 'Probe.table')
    with open(table, 'w', encoding='utf-8') as f:
        f.write(table_text)
    target = os.path.join(out, 'gen', 'Table.cpp')
    names = os.path.join(out, 'gen', 'Names.h')
    result = subprocess.run([sys.executable, GENERATOR, '--table', table, '--root', SOURCE_ROOT, '--out', target,
                             '--names', names], capture_output=True, text=True)
    return result, target


def main():
    failures = []
    with tempfile.TemporaryDirectory() as out:
        result, target = run(GOOD, out)
        if result.returncode != 0:
            failures.append('good table refused: ' + result.stderr)
        else:
            text = open(target, encoding='utf-8').read()
            records = [line for line in text.splitlines() if line.startswith('const InFactoryRecord')]
            if len(records) != 3 or 'InActionComponent' not in records[0] or 'InPanelControlView' not in records[2]:
                failures.append('records not in table order: %r' % records)
            if 'InSelectionFilter' in ''.join(records):
                failures.append('a missing row made a record')
            for cls, mark in (('InActionComponent', 'false'), ('InPersistIntData', 'true'),
                              ('InPanelControlView', 'false')):
                if 'static_assert(kIsPersistent<%s> == %s' % (cls, mark) not in text:
                    failures.append('persistent mark of %s not checked as %s' % (cls, mark))
            names = [line.strip() for line in open(os.path.join(out, 'gen', 'Names.h'), encoding='utf-8')
                     if line.strip().startswith('{u"')]
            if names != NAMES:
                failures.append('name list not the marked rows in table order: %r' % names)
            stamp = os.stat(target).st_mtime_ns
            run(GOOD, out)
            if os.stat(target).st_mtime_ns != stamp:
                failures.append('an unchanged output was written again')
    for what, table, line in BAD:
        with tempfile.TemporaryDirectory() as out:
            result, target = run(table, out)
            if result.returncode == 0:
                failures.append('%s: accepted' % what)
            elif 'Probe.table:%d:' % line not in result.stderr:
                failures.append('%s: message names no line %d: %s' % (what, line, result.stderr))
            if os.path.exists(target):
                failures.append('%s: output written' % what)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
