#!/usr/bin/env python3
"""The record kind generator writes one class per kind with an index for tools/where, and
refuses bad tables with the file and line of the fault, writing nothing.

    records_gen_test.py
"""
import os
import sys
import tempfile

from tablegen_check import check_refused, generator, report, run_good

GENERATOR = generator('records_gen.py')

GOOD = """folder host/values/records
kind ProbeSlug 20 xml : A probe.
    int32 key : the key
    wtext name
kind ProbeMark 1 assignbase
    flag present
kind ProbeInstSlug 27 anytype
    int32 number = -1 : 0 is a value
"""

# (what is wrong, table, line named in the message)
BAD = [
    ('a member before the first kind', 'folder f\n    int32 key\n', 2),
    ('an unknown member type', 'folder f\nkind A 20\n    long key\n', 3),
    ('a class given twice', 'folder f\nkind A 20\n    int32 a\nkind A 21\n    int32 b\n', 4),
    ('a storage type given twice', 'folder f\nkind A 20\n    int32 a\nkind B 20\n    int32 b\n', 4),
    ('an unknown option', 'folder f\nkind A 20 fast\n    int32 a\n', 2),
    ('a member given twice', 'folder f\nkind A 20\n    int32 a\n    int16 a\n', 4),
    ('a flag beside other members', 'folder f\nkind A 20\n    flag a\n    int32 b\n', 2),
    ('a kind without members', 'folder f\nkind A 20\nkind B 21\n    int32 b\n', 2),
    ('no storage type', 'folder f\nkind A x\n    int32 a\n', 2),
    ('a value for a text', 'folder f\nkind A 20\n    wtext a = 1\n', 3),
    ('a value that is no whole number', 'folder f\nkind A 20\n    int32 a = x\n', 3),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        gen = run_good(GENERATOR, 'Probe.records', GOOD, tmp,
                       ('include/host/values/records/ProbeSlug.h', 'src/ProbeSlug.cpp',
                        'include/host/values/records/ProbeMark.h', 'src/ProbeMark.cpp',
                        'include/host/values/records/ProbeInstSlug.h', 'src/ProbeInstSlug.cpp',
                        'where-records-Probe.tsv'),
                       failures)
        if not failures:
            with open(os.path.join(gen, 'src', 'ProbeSlug.cpp'), encoding='utf-8') as f:
                text = f.read()
            for expected in ('target.WriteLong("key", key)', 'return reader.ReadWString(name);',
                             'IxStorageData(kStorageType)'):
                if expected not in text:
                    failures.append('ProbeSlug.cpp lacks %r' % expected)
            with open(os.path.join(gen, 'src', 'ProbeMark.cpp'), encoding='utf-8') as f:
                text = f.read()
            for expected in ('present = 1;', 'IxStorageData::operator=(other);',
                             'void ProbeMark::ResetMembers() {\n    *this = ProbeMark();'):
                if expected not in text:
                    failures.append('ProbeMark.cpp lacks %r' % expected)
            # A fresh record holds the member's value, and only that value is the default one.
            with open(os.path.join(gen, 'src', 'ProbeInstSlug.cpp'), encoding='utf-8') as f:
                text = f.read()
            if 'return *this == ProbeInstSlug(GetType(), -1);' not in text:
                failures.append('ProbeInstSlug.cpp does not compare with its value -1:\n' + text)
            # Reset keeps the record's own storage type.
            if 'void ProbeInstSlug::ResetMembers() {\n    *this = ProbeInstSlug(GetType(), -1);' not in text:
                failures.append('ProbeInstSlug.cpp does not reset to a fresh record of its type:\n' + text)
            with open(os.path.join(gen, 'include', 'host', 'values', 'records', 'ProbeInstSlug.h'),
                      encoding='utf-8') as f:
                text = f.read()
            if 'int32_t number = -1' not in text:
                failures.append('ProbeInstSlug.h does not start the member at -1:\n' + text)
            with open(os.path.join(gen, 'where-records-Probe.tsv'), encoding='utf-8') as f:
                index = f.read()
            if '\nProbeSlug\t' not in index or '\t2\t' not in index:
                failures.append('the index does not place ProbeSlug at line 2:\n' + index)
    check_refused(GENERATOR, 'Probe.records', BAD, failures)
    return report(failures)


if __name__ == '__main__':
    sys.exit(main())
