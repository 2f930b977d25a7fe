#!/usr/bin/env python3
"""The implementation registry generator defines one record per written row, in table order,
checks each row's persistent mark against the class, and refuses bad tables with the file and line
of the fault, writing nothing; so does its writer of the plug-in's other ids.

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


IDS_GOOD = """widget 0xAD003 DrawingArea
class 0xAD003 PalettePanel  # one number, another space
interface 0xAD000 IInWindowDataProvider::kDefaultIID host/ui/common/IInWindowDataProvider.h
window 0xAD003 DlgMain  # a window id beside a child widget's
"""
IDS_CONSTANTS = ['inline constexpr int32_t kWidgetDrawingArea = 0xAD003;',
                 'inline constexpr uint32_t kClassPalettePanel = 0xAD003;',
                 'inline constexpr int32_t kWindowDlgMain = 0xAD003;']

IDS_BAD = [
    ('an id named twice in a space', 'widget 0xAD003 A\nwidget 0xAD003 B\n', 2),
    ('a name given twice', 'widget 0xAD003 A\nwidget 0xAD004 A\n', 2),
    ('an unknown space', 'gadget 0xAD003 A\n', 1),
    ('a name that is no identifier', 'widget 0xAD003 a-b\n', 1),
    ('a declared name whose header does not exist', 'widget 0xAD003 X::kA host/none/X.h\n', 1),
    ('an id that is no number', 'widget AD003 A\n', 1),
]


def run_ids(table_text, out):
    table = os.path.join(out, 'Ids.table')
    with open(table, 'w', encoding='utf-8') as f:
        f.write(table_text)
    target = os.path.join(out, 'gen', 'Ids.h')
    result = subprocess.run([sys.executable, GENERATOR, '--ids', table, '--root', SOURCE_ROOT, '--ids-out', target,
                             '--index', os.path.join(out, 'gen')], capture_output=True, text=True)
    return result, target


def check_ids(failures):
    """The id table: one constant per generated row in table order, none for a declared name."""
    with tempfile.TemporaryDirectory() as out:
        result, target = run_ids(IDS_GOOD, out)
        if result.returncode != 0:
            failures.append('good id table refused: ' + result.stderr)
        else:
            text = open(target, encoding='utf-8').read()
            constants = [line for line in text.splitlines() if line.startswith('inline constexpr')]
            if constants != IDS_CONSTANTS:
                failures.append('id constants not the generated rows in table order: %r' % constants)
            if 'kDefaultIID' in text:
                failures.append('a declared name was defined again')
            index = [line.split('\t') for line in open(os.path.join(out, 'gen', 'where-plugin-ids.tsv'),
                                                       encoding='utf-8') if not line.startswith('#')]
            places = [(row[0], row[2], row[3]) for row in index]
            if places != [('kClassPalettePanel', '2', 'Ids.h'), ('kWidgetDrawingArea', '1', 'Ids.h'),
                          ('kWindowDlgMain', '4', 'Ids.h')]:
                failures.append('index rows not the generated constants with their lines: %r' % places)
            stamp = os.stat(target).st_mtime_ns
            run_ids(IDS_GOOD, out)
            if os.stat(target).st_mtime_ns != stamp:
                failures.append('an unchanged id header was written again')
    for what, table, line in IDS_BAD:
        with tempfile.TemporaryDirectory() as out:
            result, target = run_ids(table, out)
            if result.returncode == 0:
                failures.append('ids, %s: accepted' % what)
            elif 'Ids.table:%d:' % line not in result.stderr:
                failures.append('ids, %s: message names no line %d: %s' % (what, line, result.stderr))
            if os.path.exists(target):
                failures.append('ids, %s: output written' % what)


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
                              ('InPanelControlView', 'true')):
                if 'static_assert(kIsPersistent<%s> == %s' % (cls, mark) not in text:
                    failures.append('persistent mark of %s not checked as %s' % (cls, mark))
            if 'kStreamsByPointer<InPanelControlView>, ' not in text:
                failures.append('a base-persistent row is not checked to stream through its host base')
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
    check_ids(failures)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
