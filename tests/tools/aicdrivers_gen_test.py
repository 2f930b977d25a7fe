#!/usr/bin/env python3
"""The driver generator writes the interfaces in slot order, the writer's and reader's operations
and the element dispatch from the operation table, and refuses bad tables with the file and line
of the fault, writing nothing. The project's own table holds the four interfaces' slots.

    aicdrivers_gen_test.py
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'aicdrivers_gen.py')
TABLE = os.path.join(SOURCE_ROOT, 'interchange', 'drivers', 'InDriverOps.table')

TABLE_ROWS = ('IInTableDriver\t0\t~IInTableDriver\t-\tdestructor\t-\t-\t-\t-\t-\n'
              'IInTableDriver\t1\tBeginTableAttr\taic:tableattr\tnone\tInXMLTableAttr\t-\t-\t-\t-\n'
              'IInTableDriver\t2\tEndTableAttr\t-\tnone\tInXMLTableAttr\t-\t-\t-\t-\n'
              'IInTableDriver\t3\tSetTaspace\taic:taspace\treal\tInXMLTASpace\tmain\t0xB663\tdouble\ttable\n'
              'IInTableDriver\t4\tBeginRow\taic:row\tindex\tInXMLRow\t-\t-\t-\t-\n'
              'IInTableDriver\t5\tEndRow\t-\tnone\tInXMLRow\t-\t-\t-\t-\n'
              'IInTableDriver\t6\tSetTrwheight\taic:trwheight\treal\tInXMLTRWHeight\tmain\t0xB60C\tdouble\trow\n'
              'IInTableDriver\t7\tSetTrsgo\taic:trsgo\tshort\tInXMLTRSGo\tmain\t0x10438\tshort\trow\n')
OTHERS = ('IInLayObjDriver\t0\t~IInLayObjDriver\t-\tdestructor\t-\t-\t-\t-\t-\n'
          'IInPageItemDriver\t0\t~IInPageItemDriver\t-\tdestructor\t-\t-\t-\t-\t-\n')
GOOD = ('# a probe\n'
        'IInStoryDriver\t0\t~IInStoryDriver\t-\tdestructor\t-\t-\t-\t-\t-\n'
        'IInStoryDriver\t1\tSetCsize\taic:csize\treal\tInXMLCSize\t1\t0x1B03\tdouble\tchar\n'
        'IInStoryDriver\t2\tClearCsize\taic:csize\tclear\tInXMLCSize\t1\t0x1B03\tclear\tchar\n'
        'IInStoryDriver\t3\tSetPspacea\taic:pspacea\treal\tInXMLPSpaceA\t0\t0x1B27\tdouble\tpara\n'
        'IInStoryDriver\t4\tClearPspacea\taic:pspacea\tclear\tInXMLPSpaceA\t0\t0x1B27\tclear\tpara\n') + TABLE_ROWS + OTHERS

# (what is wrong, table, line named in the message or None for a whole-table fault)
BAD = [
    ('a missing field', 'IInStoryDriver\t0\t~IInStoryDriver\t-\tdestructor\t-\t-\t-\t-\n' + TABLE_ROWS + OTHERS, 1),
    ('an unknown interface', 'IInBoxDriver\t0\t~IInBoxDriver\t-\tdestructor\t-\t-\t-\t-\t-\n' + TABLE_ROWS + OTHERS, 1),
    ('an unknown attribute kind', GOOD.replace('0x1B27\tdouble', '0x1B27\tfloat'), 5),
    ('a story attribute kept on a table', GOOD.replace('0x1B27\tdouble\tpara', '0x1B27\tdouble\trow'), 5),
    ('a host class without a kind', GOOD.replace('0x1B27\tdouble', '0x1B27\t-'), 5),
    ('a bad host class', GOOD.replace('0x1B27', '0xZZ'), 5),
    ('an unknown kind', GOOD.replace('\treal\tInXMLCSize', '\tbool\tInXMLCSize'), 3),
    ('a bad carry', GOOD.replace('InXMLPSpaceA\t0', 'InXMLPSpaceA\tyes'), 5),
    ('a slot gap', GOOD.replace('\t3\tSetPspacea', '\t4\tSetPspacea'), None),
    ('no destructor first', GOOD.replace('IInStoryDriver\t0\t~IInStoryDriver\t-\tdestructor\t-\t-\t-\t-\t-\n', ''),
     None),
]


def run(table_text, out, part):
    table = os.path.join(out, 'Probe.table')
    with open(table, 'w', encoding='utf-8') as f:
        f.write(table_text)
    return subprocess.run([sys.executable, GENERATOR, '--table', table, '--part', part, '--out',
                           os.path.join(out, 'gen')], capture_output=True, text=True), table


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def main():
    faults = []
    with tempfile.TemporaryDirectory() as out:
        for part in ('drivers', 'aic', 'aicread', 'host'):
            result, _ = run(GOOD, out, part)
            if result.returncode != 0:
                faults.append('%s: good table refused: %s' % (part, result.stderr))
        gen = os.path.join(out, 'gen')
        iface = read(os.path.join(gen, 'include/interchange/drivers/IInStoryDriver.h'))
        order = re.findall(r'virtual int32_t (\w+)\(', iface)
        if order != ['SetCsize', 'ClearCsize', 'SetPspacea', 'ClearPspacea']:
            faults.append('interface operations out of slot order: %s' % order)
        writer = read(os.path.join(gen, 'src/InXMLStoryWriteDriverOps.cpp'))
        for expected in ('WriteRealElement("aic:csize", "val", value, 1)', 'WriteEndAttr("csize", 1)',
                         'WriteRealElement("aic:pspacea", "val", value, 0)'):
            if expected not in writer:
                faults.append('writer lacks %s' % expected)
        elements = read(os.path.join(gen, 'src/InXMLStoryElements.cpp'))
        if 'm_driver->SetCsize(InXMLReadReal(attributes, "val"))' not in elements:
            faults.append('element InXMLCSize does not read its value')
        if elements.find('"aic:csize"') > elements.find('"aic:endattr"') or \
                elements.find('"aic:endattr"') > elements.find('"aic:pspacea"'):
            faults.append('"aic:endattr" is not dispatched between the character and paragraph elements')
        # The table: each attribute is read inside the group its row stands in, and written whole.
        twriter = read(os.path.join(gen, 'src/InXMLTableWriteDriverOps.cpp'))
        for expected in ('OpenElement("aic:tableattr")', 'WriteRealElement("aic:taspace", "val", value, 1)',
                         'WriteIntElement("aic:row", "num", index, 0)', 'WriteShortElement("aic:trsgo", "val", value, 1)',
                         'EndRow() {\n    return CloseElement();'):
            if expected not in twriter:
                faults.append('table writer lacks %s' % expected)
        telements = read(os.path.join(gen, 'src/InXMLTableElements.cpp'))
        attr = telements[telements.find('int32_t InXMLTableAttrCreateChild'):telements.find('int32_t InXMLRowCreateChild')]
        row = telements[telements.find('int32_t InXMLRowCreateChild'):telements.find('int32_t InXMLColCreateChild')]
        if '"aic:taspace"' not in attr or '"aic:trwheight"' in attr:
            faults.append('"aic:tableattr" does not read exactly its own attributes:\n' + attr)
        if '"aic:trwheight"' not in row or '"aic:trsgo"' not in row or '"aic:taspace"' in row:
            faults.append('"aic:row" does not read exactly its own attributes:\n' + row)
        if 'm_driver->SetTrsgo(static_cast<int16_t>(InXMLReadInt(attributes, "val")))' not in telements:
            faults.append('element InXMLTRSGo does not read its value')
        trec = read(os.path.join(gen, 'src/InRecordingTableDriver.cpp'))
        if 'Record(std::string("BeginRow") + " " + InRecordText::Int(index))' not in trec:
            faults.append('the recording table driver does not record BeginRow with its index')
        # The host writers keep each value under its class, the readers dispatch the class back, the
        # row height stays with its hand-written body, and the read drivers forward.
        hwriter = read(os.path.join(gen, 'src/InStoryWriteDriverOps.cpp'))
        for expected in ('SetDoubleAttr(kCharLevel, 0x1B03, value)', 'ClearAttr(kCharLevel, 0x1B03)',
                         'SetDoubleAttr(kParaLevel, 0x1B27, value)'):
            if expected not in hwriter:
                faults.append('host story writer lacks %s' % expected)
        hreader = read(os.path.join(gen, 'src/InStoryReadDriverOps.cpp'))
        case = hreader[hreader.find('case 0x1B03:'):hreader.find('case 0x1B27:')]
        if 'level != kCharLevel' not in case or 'return ClearCsize();' not in case or \
                'SetCsize(a.GetValue())' not in case or 'IxAttributeType::Double' not in case:
            faults.append('host story reader does not dispatch 0x1B03:\n' + case)
        htwriter = read(os.path.join(gen, 'src/InTableWriteDriverOps.cpp'))
        if 'StoreShort(kRowObject, 0x10438, value)' not in htwriter or 'SetTrwheight' in htwriter:
            faults.append('host table writer maps its rows wrongly:\n' + htwriter)
        forward = read(os.path.join(gen, 'src/InStoryDriverForwarder.cpp'))
        if 'return m_target ? m_target->SetCsize(value) : 0;' not in forward:
            faults.append('the story forwarder does not pass SetCsize on')
        index = read(os.path.join(gen, 'where-aicdrivers-aicread.tsv'))
        if not re.search(r'^InXMLCSize\t\S+Probe.table\t3\t', index, re.M):
            faults.append('index does not place InXMLCSize at its row:\n' + index)
    for what, text, line in BAD:
        with tempfile.TemporaryDirectory() as out:
            result, table = run(text, out, 'drivers')
            if result.returncode == 0:
                faults.append('%s: accepted' % what)
            elif line is not None and ('%s:%d:' % (table, line)) not in result.stderr:
                faults.append('%s: message does not name line %d: %s' % (what, line, result.stderr))
            if os.path.exists(os.path.join(out, 'gen')):
                faults.append('%s: wrote output' % what)
    # The project's table: the story driver's slots and names as the interface gives them.
    rows = [l.split('\t') for l in read(TABLE).splitlines() if l and not l.startswith('#')]
    story = {int(r[1]): r[2] for r in rows if r[0] == 'IInStoryDriver'}
    expected = {0: '~IInStoryDriver', 3: 'AddText', 6: 'SetCfont', 7: 'SetCfont', 8: 'ClearCfont', 11: 'SetCclr',
                14: 'ClearCclr', 15: 'SetCsize', 77: 'SetNtype', 83: 'SetCclrtint', 172: 'ClearTcuwo',
                173: 'SetPautolp', 285: 'SetPtabr', 312: 'ClearTprbst', 313: 'SetFrameidlist', 315: 'EndMark',
                316: 'EndMark', 320: 'ReleaseLayObjDriver'}
    if len(story) != 321:
        faults.append('the story driver has %d slots, not 321' % len(story))
    for iface, count, checks in (('IInTableDriver', 285, {3: 'BeginTable', 149: 'BeginRowAttr', 232: 'SetTcgfill',
                                                           282: 'SetSlug', 284: 'ReleaseStoryDriver'}),
                                 ('IInLayObjDriver', 15, {9: 'GetPageItemDriver', 14: 'ReleaseStoryDriver'}),
                                 ('IInPageItemDriver', 94, {3: 'BeginPageItem', 44: 'SetPistrokecolor',
                                                            91: 'SetSlug', 93: 'ReleasePageItemDriver'})):
        slots = {int(r[1]): r[2] for r in rows if r[0] == iface}
        if len(slots) != count:
            faults.append('%s has %d slots, not %d' % (iface, len(slots), count))
        for slot, name in checks.items():
            if slots.get(slot) != name:
                faults.append('%s slot %d is %s, not %s' % (iface, slot, slots.get(slot), name))
    # The table's second column stroke pattern has names of its own, apart from the first's.
    table_elements = {int(r[1]): r[3] for r in rows if r[0] == 'IInTableDriver'}
    for slot, element in {37: 'aic:tclspfw', 40: 'aic:tclspsclr', 43: 'aic:tclspsop', 44: 'aic:tclspst',
                          45: 'aic:tclspsty', 46: 'aic:tclspsw', 189: 'aic:tmaxrscl'}.items():
        if table_elements.get(slot) != element:
            faults.append('table slot %d writes %s, not %s' % (slot, table_elements.get(slot), element))
    with tempfile.TemporaryDirectory() as out:
        for part in ('drivers', 'aic', 'aicread', 'host'):
            result = subprocess.run([sys.executable, GENERATOR, '--table', TABLE, '--part', part, '--out', out],
                                    capture_output=True, text=True)
            if result.returncode != 0:
                faults.append('the project table is refused (%s): %s' % (part, result.stderr))
        if not faults:
            telements = read(os.path.join(out, 'src/InXMLTableElements.cpp'))
            attr = telements[telements.find('int32_t InXMLTableAttrCreateChild'):
                             telements.find('int32_t InXMLRowCreateChild')]
            col = telements[telements.find('int32_t InXMLColCreateChild'):telements.find('int32_t InXMLCellCreateChild')]
            # The column scale twin comes back from both places it is written to.
            if '"aic:tmaxrscl"' not in attr or '"aic:tmaxrscl"' not in col:
                faults.append('"aic:tmaxrscl" is not read inside "aic:tableattr" and "aic:col"')
            if 'm_driver->SetTmaxrscl(InXMLReadReal(attributes, "val"))' not in telements:
                faults.append('"aic:tmaxrscl" does not call SetTmaxrscl with a real')
    for slot, name in expected.items():
        if story.get(slot) != name:
            faults.append('slot %d is %s, not %s' % (slot, story.get(slot), name))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
