#!/usr/bin/env python3
"""The text attribute generator writes the class rows in class order, the host's classes with
their interfaces and an index for tools/where, and refuses bad tables with the file and line of
the fault.

    textattributes_gen_test.py
"""
import os
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'textattributes_gen.py')

HEAD = """object 0x1B901 0x7F06B6
flag p 0x232 0x7F1280
flag c 0x232 0x7F1280
flag t 0xB61B 0x7F1281
"""
GOOD = HEAD + """interface 0x1B06 real 4 3 0x7F1282
interface 0xB614 real 4 3 0x7F1A10
0x1B16 F1 0x1B06 p aic:plefti
0x1B03 F1 0x1B06 c aic:csize
0xB60C F1 0xB614 t aic:trwheight
"""

# (what is wrong, table, line named in the message; 0: the file only)
BAD = [
    ('a class before its interface', HEAD + '0x1B03 F1 0x1B06 c -\n', 5),
    ('a class given twice',
     HEAD + 'interface 0x1B06 real 4 3 0x7F1282\n0x1B03 F1 0x1B06 c -\n0x1B03 F1 0x1B06 p -\n', 7),
    ('an interface given twice',
     HEAD + 'interface 0x1B06 real 4 3 0x7F1282\ninterface 0x1B06 long 3 4 0x7F1283\n', 6),
    ('an unknown family', HEAD + 'interface 0x1B06 real 4 3 0x7F1282\n0x1B03 F22 0x1B06 c -\n', 6),
    ('an interface the headless host cannot make', HEAD + 'interface 0x1B06 real 4 3 -\n0x1B03 F1 0x1B06 c -\n', 5),
    ('a number that is not hexadecimal', HEAD + 'interface 0x1B0G real 4 3 0x7F1282\n', 5),
    ('an implementation for two interfaces',
     HEAD + 'interface 0x1B06 real 4 3 0x7F1282\ninterface 0x1B07 u16 3 4 0x7F1282\n', 0),
    ('no object line', 'flag p 0x232 1\nflag c 0x232 1\nflag t 0xB61B 2\n', 0),
]


def run(table_text, out, part):
    table = os.path.join(out, 'Probe.table')
    with open(table, 'w', encoding='utf-8') as f:
        f.write(table_text)
    return subprocess.run([sys.executable, GENERATOR, '--table', table, '--part', part, '--out', out],
                          capture_output=True, text=True), table


def main():
    faults = []
    with tempfile.TemporaryDirectory() as out:
        done, _ = run(GOOD, out, 'hostsim')
        if done.returncode != 0:
            faults.append('the good table was refused: ' + done.stderr)
        else:
            rows = open(os.path.join(out, 'include', 'platform', 'hostsim', 'model', 'TextAttributeRows.h')).read()
            order = [rows.find('{0x%s,' % c) for c in ('1B03', '1B16', 'B60C')]
            if -1 in order or order != sorted(order):
                faults.append('the rows are not all there in class order')
            if '{0x1B16, 1, 0x1B06, 1}' not in rows or '{0xB60C, 1, 0xB614, 2}' not in rows:
                faults.append('a row lacks its family, interface or kind')
            source = open(os.path.join(out, 'TextAttributeObjects.cpp')).read()
            if '{{0x1B06, 0x7F1282}, {0x232, 0x7F1280}, {0x1B901, 0x7F06B6}}' not in source:
                faults.append('a class lacks its value, flag or object interface')
            if '{{0xB614, 0x7F1A10}, {0xB61B, 0x7F1281}, {0x1B901, 0x7F06B6}}' not in source:
                faults.append('a table class lacks its value, mark or object interface')
            if 'TextAttributeRow' not in open(os.path.join(out, 'where-textattributes-hostsim.tsv')).read():
                faults.append('the index does not place the row')
            if 'RealValue<IAttrRealValue>, IAttrRealValue>(0x7F1282' not in source:
                faults.append('the value implementation does not go by the catalogue name of its interface')
    with tempfile.TemporaryDirectory() as out:
        done, _ = run(GOOD, out, 'host')
        values = os.path.join(out, 'include', 'host', 'document', 'documents', 'text', 'InTextAttributeValues.h')
        if done.returncode != 0:
            faults.append('the good table was refused for the host part: ' + done.stderr)
        elif 'static_cast<IAttrTableRealValue *>(face)->SetRealValue(value)' not in open(values).read():
            faults.append('the typed access does not go by the catalogue name of the interface')
    # The project's own table: the headless host makes every class it lists, with its value interface.
    real_table = os.path.join(SOURCE_ROOT, 'host', 'document', 'documents', 'text', 'TextAttributes.table')
    with tempfile.TemporaryDirectory() as out:
        done = subprocess.run([sys.executable, GENERATOR, '--table', real_table, '--part', 'hostsim', '--out', out],
                              capture_output=True, text=True)
        if done.returncode != 0:
            faults.append('the project table was refused: ' + done.stderr)
        else:
            source = open(os.path.join(out, 'TextAttributeObjects.cpp')).read()
            with open(real_table, encoding='utf-8') as f:
                classes = [line.split()[:3] for line in f if line.startswith('0x')]
            missing = [c for c, _, iid in classes if 'classes.Apply({false, %s, "TextAttribute%s", {{%s, '
                       % (c, c[2:], iid) not in source]
            if missing:
                faults.append('%d classes of the project table are not made, e.g. %s' % (len(missing), missing[:3]))
            for made in ('ClassUIDValue<IAttrClassRefValue>, IAttrClassRefValue>(0x',
                         'TableGradientValue, IAttrTableGradientValue>(0x'):
                if made not in source:
                    faults.append('no implementation is registered as ' + made)
    for what, table_text, line in BAD:
        with tempfile.TemporaryDirectory() as out:
            done, table = run(table_text, out, 'host')
            place = '%s:%d:' % (table, line) if line else table + ':'
            if done.returncode == 0:
                faults.append('%s: accepted' % what)
            elif place not in done.stderr:
                faults.append('%s: the message does not name %s: %s' % (what, place, done.stderr.strip()))
            elif os.listdir(out) != ['Probe.table']:
                faults.append('%s: files were written' % what)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
