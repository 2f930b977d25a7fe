#!/usr/bin/env python3
"""The attribute-id generator writes the constants, the sorted lookup rows and an index for
tools/where, and refuses bad tables with the file and line of the fault, writing nothing.

    xpattrids_gen_test.py
"""
import os
import sys
import tempfile

from tablegen_check import check_refused, generator, read, report, run_good

GENERATOR = generator('xpattrids_gen.py')

GOOD = """# a probe
owner char XpCharAttr : character ids
    3 double csize
    1 idname cfont nameonly : font name
owner box XpBoxAttr : box ids
    32 double runaroundoutset attr=left
    1030 char variedinset name=VariedinsetCopy
"""

# (what is wrong, table, line named in the message)
BAD = [
    ('an id before the first owner', '    1 char a\n', 1),
    ('an unknown owner', 'owner page XpPageAttr : x\n', 1),
    ('an owner given twice', 'owner char A : x\n    1 char a\nowner char B : y\n', 3),
    ('an unknown kind', 'owner char A : x\n    1 bool a\n', 2),
    ('an id given twice', 'owner char A : x\n    1 char a\n    1 short b\n', 3),
    ('a constant given twice', 'owner char A : x\n    1 char a\n    2 short a\n', 3),
    ('nameonly on a number', 'owner char A : x\n    1 char a nameonly\n', 2),
    ('no element and no name', 'owner color A : x\n    101 double -\n', 2),
    ('an unknown option', 'owner char A : x\n    1 char a fast\n', 2),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        written = ('include/interchange/xp/attributes/XpAttributeIds.h', 'src/XpAttributeIds.cpp', 'where-xpattrids.tsv')
        gen = run_good(GENERATOR, 'Probe.table', GOOD, tmp, written, failures)
        header, source, index = (os.path.join(gen, rel) for rel in written)
        if not failures:
            text = read(header)
            for expected in ('constexpr int32_t Csize = 3;', 'constexpr int32_t RunaroundoutsetLeft = 32;',
                             'constexpr int32_t VariedinsetCopy = 1030;', 'constexpr int32_t Box = 3;'):
                if expected not in text:
                    failures.append('the header lacks %r' % expected)
            text = read(source)
            # Rows sorted by id within their owner, whatever the table's order.
            first = text.find('{1, 1, IxAttributeType::IdName, true, "cfont", "", "Cfont"}')
            second = text.find('{1, 3, IxAttributeType::Double, false, "csize", "", "Csize"}')
            if first < 0 or second < 0 or first > second:
                failures.append('the character rows are missing or unsorted:\n' + text)
            if '{3, 32, IxAttributeType::Double, false, "runaroundoutset", "left", "RunaroundoutsetLeft"}' not in text:
                failures.append('the compound box row is missing:\n' + text)
            if '\nXpAttributeIdInfo\t' not in read(index):
                failures.append('the index does not place XpAttributeIdInfo')
    check_refused(GENERATOR, 'Probe.table', BAD, failures)
    return report(failures)


if __name__ == '__main__':
    sys.exit(main())
