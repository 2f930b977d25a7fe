#!/usr/bin/env python3
"""The mobile model's generator writes one class per table entry with an index for tools/where,
and refuses bad tables with the file and line of the fault, writing nothing.

    mobilemodel_gen_test.py
"""
import os
import subprocess
import sys
import tempfile

from tablegen_check import check_refused, generator, read, report, run_good

GENERATOR = generator('mobilemodel_gen.py')

GOOD = """folder datamodel/mobile
class ProbeLeaf 1 leaf nohash : A leaf.
    column wtext name 20 : its name
    column date when plain
class ProbeNode 2 node keeplists copycolumns same
    column int32 key key
    column int16 order
    embedded ProbeLeaf leaf
    points area
    list children ProbeNode : the sub-nodes
    list leaves ProbeLeaf
    hand "int32_t Count(const char *text) const; // a: b"
"""

# (what is wrong, table, line named in the message)
BAD = [
    ('a member before the first class', 'folder f\n    column int32 a\n', 2),
    ('an unknown column type', 'folder f\nclass A 1 a\n    column long a\n', 3),
    ('a text without length', 'folder f\nclass A 1 a\n    column wtext a\n', 3),
    ('a class given twice', 'folder f\nclass A 1 a\n    column int32 a\nclass A 2 a\n    column int32 b\n', 4),
    ('a class id given twice', 'folder f\nclass A 1 a\n    column int32 a\nclass B 1 a\n    column int32 b\n', 4),
    ('an unknown option', 'folder f\nclass A 1 a fast\n    column int32 a\n', 2),
    ('a member given twice', 'folder f\nclass A 1 a\n    column int32 a\n    list a A\n', 4),
    ('a class without columns', 'folder f\nclass A 1 a\n    list b A\n', 2),
    ('a list of an unknown class', 'folder f\nclass A 1 a\n    column int32 a\n    list b B\n', 4),
    ('an embedded class with lists',
     'folder f\nclass A 1 a\n    column int32 a\n    list l A\nclass B 2 b\n    column int32 b\n    embedded A e\n', 7),
    ('a column after a list', 'folder f\nclass A 1 a\n    column int32 a\n    list l A\n    column int32 b\n', 5),
    ('a hand line without quotes', 'folder f\nclass A 1 a\n    column int32 a\n    hand void F();\n', 4),
]

# What the good table writes, below the output folder.
WRITTEN = ('include/datamodel/mobile/ProbeLeaf.h', 'src/ProbeLeaf.cpp', 'include/datamodel/mobile/ProbeNode.h',
           'src/ProbeNode.cpp', 'where-mobilemodel.tsv')


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        gen = run_good(GENERATOR, 'Probe.table', GOOD, tmp, WRITTEN, failures)
        if not failures:
            checks = [
                ('src/ProbeLeaf.cpp', ['{"name", SQL_BIND_WSTRING, 20, 0}', '{"when", SQL_BIND_DATETIME, 0, ZTCOL_NULLABLE}',
                                       'when.SetNull();', 'when.Assign(other.when);']),
                ('include/datamodel/mobile/ProbeLeaf.h', ['HashValue() const override { return 0; }', '"leaf"']),
                # The node keeps its lists on Clear, copies every member and returns the first failure.
                ('src/ProbeNode.cpp', ['{"key", SQL_BIND_INT, 0, ZTCOL_KEY}', 'area.FreeBlock();', 'leaf.Clear();',
                                       'rc = FirstFailure(rc, leaf.CopyFrom(other.leaf));',
                                       'rc = FirstFailure(rc, area.AssignKeys(other.area));',
                                       'rc = FirstFailure(rc, children.CopyFrom(other.children));',
                                       'rc = FirstFailure(rc, leaves.CopyFrom(other.leaves));', 'CopyColumns(other);']),
                ('include/datamodel/mobile/ProbeNode.h', ['HashValue() const override { return key; }',
                                                          'int32_t Count(const char *text) const; // a: b',
                                                          'bool IsDifferent(const ProbeNode &other) const',
                                                          'class ProbeLeaf;', '#include "datamodel/mobile/ProbeLeaf.h"']),
            ]
            for rel, expected in checks:
                text = read(os.path.join(gen, rel))
                for e in expected:
                    if e not in text:
                        failures.append('%s lacks %r' % (rel, e))
            node = read(os.path.join(gen, 'src/ProbeNode.cpp'))
            clear = node[node.index('::Clear() {'):node.index('::ColumnAddress')]
            if 'children.Reset' in clear or 'leaves.Reset' in clear:
                failures.append('a keeplists class empties its lists on Clear:\n' + clear)
            leaf = read(os.path.join(gen, 'src/ProbeLeaf.cpp'))
            if 'FirstFailure' in leaf:
                failures.append('a class of columns only has copies that can fail')
            index = read(os.path.join(gen, 'where-mobilemodel.tsv'))
            if '\nProbeNode\t' not in index or '\t5\t' not in index:
                failures.append('the index does not place ProbeNode at line 5:\n' + index)
        listed = subprocess.run([sys.executable, GENERATOR, '--table', os.path.join(tmp, 'Probe.table'), '--out', gen,
                                 '--list'], capture_output=True, text=True)
        if sorted(listed.stdout.split()) != sorted(os.path.join(gen, rel).replace(os.sep, '/') for rel in WRITTEN):
            failures.append('--list names other files: ' + listed.stdout)
    check_refused(GENERATOR, 'Probe.table', BAD, failures)
    return report(failures)


if __name__ == '__main__':
    sys.exit(main())
