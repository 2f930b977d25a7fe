#!/usr/bin/env python3
"""Writes the interchange driver interfaces and what follows them from one operation table.

    tools/aicdrivers_gen.py --table FILE --part drivers|aic|aicread|host --out DIR [--list]

The table (interchange/drivers/InDriverOps.table) lists every virtual operation of the driver
interfaces in slot order: interface, slot, operation, aic element, value kind, reader element
class and carry flag. Part "drivers" writes the interfaces and the recording story and table
drivers into DIR/include/interchange/drivers/ (sources in DIR/src); part "aic" the story, table and
page-item writers' generated operations; part "aicread" the story and table readers' generated operations
and element classes with the dispatch of each element group (and the page-item attribute
elements), into DIR/include/interchange/aic/
story/ and table/ and DIR/src; part "host" the forwarding bases of the read drivers, the null
drivers, the recording page-item and layout-object drivers, and the host writers' operations and
readers' attribute dispatch from the host columns. Each part writes its index for tools/where
(where-aicdrivers-<part>.tsv). --list prints the files it would write, one a line. Bad data stops
it with file and line.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402
from genfiles import write_if_changed as write  # noqa: E402

INTERFACES = ('IInStoryDriver', 'IInTableDriver', 'IInLayObjDriver', 'IInPageItemDriver')

# Value kind: (parameters, recording of the arguments).
KINDS = {
    'destructor': (None, None),
    'flag': ('int32_t flag', ['Int(flag)']),
    'text': ('const ZTWString &text', ['Text(text)']),
    'name': ('const ZTWString &name', ['Text(name)']),
    'lang': ('const ZTWString &lang', ['Text(lang)']),
    'font2': ('const ZTWString &font, const ZTWString &face', ['Text(font)', 'Text(face)']),
    'font': ('const ZTWString &font', ['Text(font)']),
    'face': ('const ZTWString &face, int32_t flag, int32_t axes', ['Text(face)', 'Int(flag)', 'Int(axes)']),
    'specg': ('int32_t id, const ZTWString &name', ['Int(id)', 'Text(name)']),
    'real': ('double value', ['Real(value)']),
    'int': ('int32_t value', ['Int(value)']),
    'short': ('int16_t value', ['Int(value)']),
    'tint': ('const ZTWString &name, double tint', ['Text(name)', 'Real(tint)']),
    'color': ('const ZTWString &name, const InColorData &color', ['Text(name)', 'Color(color)']),
    'gradient': ('const ZTWString &name, const InGradientData &gradient', ['Text(name)', 'Gradient(gradient)']),
    'tabs': ('const InTabStopArr &tabs', ['Tabs(tabs)']),
    'keys': ('const ZTKeyArr &ids', ['Keys(ids)']),
    'mark': ('const IxStorageData &mark', ['Mark(mark)']),
    'marktype': ('int32_t type', ['Int(type)']),
    'gettable': ('IInTableDriver *&driver', []),
    'getlayobj': ('IInLayObjDriver *&driver', []),
    'release': ('', []),
    'clear': ('', []),
    'none': ('', []),
    # Table and page-item forms.
    'tbegin': ('int32_t columns, int32_t bodyRows, int32_t headerRows, int32_t footerRows',
               ['Int(columns)', 'Int(bodyRows)', 'Int(headerRows)', 'Int(footerRows)']),
    'index': ('int32_t index', ['Int(index)']),
    'cell': ('int32_t left, int32_t top, int32_t width, int32_t height',
             ['Int(left)', 'Int(top)', 'Int(width)', 'Int(height)']),
    'getstory': ('IInStoryDriver *&driver', []),
    'getpageitem': ('IInPageItemDriver *&driver', []),
    'gradgeom': ('const ZTRealPoint &start, double value1, double value2, double value3, double value4',
                 ['Real(start.x)', 'Real(start.y)', 'Real(value1)', 'Real(value2)', 'Real(value3)', 'Real(value4)']),
    'byname': ('const ZTWString &name', ['Text(name)']),
    'pibegin': ('int32_t id, int16_t type, int32_t page, const ZTWString &layer',
                ['Int(id)', 'Int(type)', 'Int(page)', 'Text(layer)']),
    'pathgeom': ('const InPathGeometry &geometry', ['Path(geometry)']),
    'textframe': ('int32_t id, int32_t flom, double minflo, int32_t vjust, double maxvjustps, int16_t iwrap',
                  ['Int(id)', 'Int(flom)', 'Real(minflo)', 'Int(vjust)', 'Real(maxvjustps)', 'Int(iwrap)']),
    'columns': ('int32_t count, double gutterWidth, int32_t fixed, double fixedWidth',
                ['Int(count)', 'Real(gutterWidth)', 'Int(fixed)', 'Real(fixedWidth)']),
    'textinset': ('double inset, const ZTRealRect &insets', ['Real(inset)', 'Rect(insets)']),
    'imageitem': ('const ZTString &name, const ZTRealRect &bounds', ['Text8(name)', 'Rect(bounds)']),
    'matrix': ('const InMatrix &matrix', ['Matrix(matrix)']),
    'clipsettings': ('int16_t type, double tolerance, double inset, int32_t threshold, int32_t invert, '
                     'int32_t highres, int32_t allowHoles, int32_t restrictToFrame, int16_t alphaIndex, '
                     'int16_t embPathIndex',
                     ['Int(type)', 'Real(tolerance)', 'Real(inset)', 'Int(threshold)', 'Int(invert)', 'Int(highres)',
                      'Int(allowHoles)', 'Int(restrictToFrame)', 'Int(alphaIndex)', 'Int(embPathIndex)']),
    'standoff': ('int16_t mode, int16_t form, const ZTRealRect &offsets', ['Int(mode)', 'Int(form)', 'Rect(offsets)']),
    'point': ('const ZTRealPoint &point', ['Real(point.x)', 'Real(point.y)']),
    'nameint': ('const ZTWString &name, int32_t value', ['Text(name)', 'Int(value)']),
}
CARRY = ('0', '1', 'main', '-')
# The attribute kind a host reader and writer keep a value in ("clear": the Clear of the story
# attribute of the same host class; "hand": a row written by hand, see the table's notes).
IXKINDS = {'short': 'IxAttributeType::Short', 'long': 'IxAttributeType::Long', 'double': 'IxAttributeType::Double',
           'idname': 'IxAttributeType::IdName', 'font': 'IxAttributeType::Font', 'color': 'IxAttributeType::Color',
           'gradient': 'IxAttributeType::Gradient', 'tabs': 'IxAttributeType::Tabs',
           'tablegrad': 'IxAttributeType::TableGradient', 'point': 'IxAttributeType::Point',
           'clear': None, 'hand': None, '-': None}
# Where the host writers keep an attribute of each interface.
STORES = {'IInStoryDriver': ('char', 'para', '-'), 'IInTableDriver': ('table', 'row', 'column', 'cell', '-'),
          'IInPageItemDriver': ('graphic', 'effects', 'image', '-'), 'IInLayObjDriver': ('-',)}
# The operations the story writer and reader implement by hand.
HAND_WRITER = {'flag', 'text', 'keys', 'mark', 'marktype', 'gettable', 'getlayobj', 'release', 'destructor'}
HAND_READER = {'gettable', 'getlayobj', 'release', 'destructor'}


class TableError(Exception):
    pass


def read_table(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            where = '%s:%d' % (path, number)
            fields = line.split('\t')
            if len(fields) != 10:
                raise TableError('%s: expected 10 tab-separated fields' % where)
            iface, slot, op, element, kind, cls, carry, host, ixkind, store = fields
            if ixkind not in IXKINDS:
                raise TableError('%s: unknown attribute kind %r' % (where, ixkind))
            if store not in STORES.get(iface, ('-',)):
                raise TableError('%s: %s keeps no attributes in %r' % (where, iface, store))
            if (host == '-') != (ixkind == '-'):
                raise TableError('%s: a host class and an attribute kind go together' % where)
            try:
                host = None if host == '-' else int(host, 16)
            except ValueError:
                raise TableError('%s: bad host class %r' % (where, host))
            if iface not in INTERFACES:
                raise TableError('%s: unknown interface %r' % (where, iface))
            if kind not in KINDS:
                raise TableError('%s: unknown value kind %r' % (where, kind))
            if carry not in CARRY:
                raise TableError('%s: bad carry %r' % (where, carry))
            if not slot.isdigit():
                raise TableError('%s: bad slot %r' % (where, slot))
            rows.append(dict(iface=iface, slot=int(slot), op=op, element=None if element == '-' else element,
                             kind=kind, cls=None if cls == '-' else cls, carry=carry, line=number,
                             host=host, ixkind=ixkind, store=store))
    for iface in INTERFACES:
        slots = [r['slot'] for r in rows if r['iface'] == iface]
        if slots != list(range(len(slots))):
            raise TableError('%s: the slots of %s do not run 0, 1, 2, ... in order' % (path, iface))
        if not slots or [r for r in rows if r['iface'] == iface][0]['kind'] != 'destructor':
            raise TableError('%s: slot 0 of %s must be its destructor' % (path, iface))
    return rows


def ops(rows, iface):
    return [r for r in rows if r['iface'] == iface and r['kind'] != 'destructor']


def params(r):
    return KINDS[r['kind']][0]


def decl(r, tail):
    return '    [[nodiscard]] virtual int32_t %s(%s)%s;' % (r['op'], params(r), tail)


def args_of(r):
    p = params(r)
    if not p:
        return ''
    return ', '.join(part.split()[-1].lstrip('&*') for part in p.split(', '))


HEADER_NOTE = '// Generated by tools/aicdrivers_gen.py from %s; do not edit.\n'


def interface_header(rows, iface, table):
    out = [HEADER_NOTE % table, '#pragma once\n\n#include <cstdint>\n\n']
    out.append('#include "base/core/container/ZTKeyArr.h"\n#include "base/core/misc/ZTRealPoint.h"\n'
               '#include "base/core/misc/ZTRealRect.h"\n#include "base/core/string/ZTString.h"\n'
               '#include "base/core/string/ZTWString.h"\n#include "host/values/graphics/InColorData.h"\n'
               '#include "host/values/graphics/InGradientData.h"\n#include "host/values/graphics/InPathGeometry.h"\n'
               '#include "host/values/scheme/InMatrix.h"\n#include "host/values/text/InTabStopArr.h"\n'
               '#include "ix/storage/IxStorageData.h"\n\n')
    for other in INTERFACES:
        if other != iface:
            out.append('class %s;\n' % other)
    out.append('\n// One operation a slot, in the order of the operation table; every operation returns 0 or an\n'
               '// error code, and the callee never takes over an argument.\nclass %s {\npublic:\n' % iface)
    out.append('    virtual ~%s();\n' % iface)
    for r in ops(rows, iface):
        out.append('    [[nodiscard]] virtual int32_t %s(%s) = 0;\n' % (r['op'], params(r)))
    out.append('};\n')
    return ''.join(out)


def interface_source(iface):
    return HEADER_NOTE % 'the operation table' + '#include "interchange/drivers/%s.h"\n\n%s::~%s() = default;\n' % (
        iface, iface, iface)


def overrides_header(rows, iface, table, macro):
    lines = [decl(r, ' override') for r in ops(rows, iface)]
    body = ' \\\n'.join(lines)
    return (HEADER_NOTE % table + '// The overrides of every operation of %s, for the classes that implement them all.\n'
            '#pragma once\n\n#include "interchange/drivers/%s.h"\n\n#define %s \\\n%s\n' % (iface, iface, macro, body))


def recording_header(table):
    return HEADER_NOTE % table + '''// A story driver that records each call as one canonical line ("SetCsize 12"), for tests that
// compare what two paths drive; a result can be planted to make one operation fail.
#pragma once

#include <string>
#include <vector>

#include "interchange/drivers/IInStoryDriverOverrides.h"

class InRecordingStoryDriver : public IInStoryDriver {
public:
    ~InRecordingStoryDriver() override;
    IN_STORY_DRIVER_OVERRIDES

    // Every line recorded so far, one a call.
    const std::vector<std::string> &GetLines() const { return m_lines; }
    std::string GetText() const;
    // The call whose operation name is op returns code (the call is still recorded).
    void FailOn(const std::string &op, int32_t code) {
        m_failOp = op;
        m_failCode = code;
    }
    // Lines go to sink instead (a table driver's record of its cell stories); null: own lines.
    void SetSink(std::vector<std::string> *sink) { m_sink = sink; }
    // GetTableDriver hands out this table driver (not owned); null: none.
    void SetTableDriver(IInTableDriver *table) { m_table = table; }
    // GetLayObjDriver hands out this layout-object driver (not owned); null: none.
    void SetLayObjDriver(IInLayObjDriver *layObj) { m_layObj = layObj; }

private:
    int32_t Record(std::string line);

    std::vector<std::string> m_lines;
    std::vector<std::string> *m_sink = nullptr;
    IInTableDriver *m_table = nullptr;
    IInLayObjDriver *m_layObj = nullptr;
    std::string m_failOp;
    int32_t m_failCode = 0;
};
'''


def recording_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InRecordingStoryDriver.h"\n\n'
           '#include "interchange/drivers/InRecordText.h"\n\n'
           'InRecordingStoryDriver::~InRecordingStoryDriver() = default;\n\n'
           'std::string InRecordingStoryDriver::GetText() const {\n    std::string text;\n'
           '    for (const std::string &line : m_lines)\n        text += line + "\\n";\n    return text;\n}\n\n'
           'int32_t InRecordingStoryDriver::Record(std::string line) {\n'
           '    const bool fail = !m_failOp.empty() && line.compare(0, line.find(\' \'), m_failOp) == 0;\n'
           '    (m_sink ? *m_sink : m_lines).push_back(std::move(line));\n    return fail ? m_failCode : 0;\n}\n\n']
    for r in ops(rows, 'IInStoryDriver'):
        if KINDS[r['kind']][1] is None:
            raise TableError('%s:%d: the recording story driver cannot record kind %s' % (table, r['line'], r['kind']))
        parts = ['std::string("%s")' % r['op']] + ['" " + InRecordText::%s' % a for a in KINDS[r['kind']][1]]
        body = '    return Record(%s);\n' % ' + '.join(parts) if len(parts) > 1 else \
            '    return Record("%s");\n' % r['op']
        if r['kind'] == 'gettable':
            body = '    driver = m_table;\n' + body
        elif r['kind'] == 'getlayobj':
            body = '    driver = m_layObj;\n' + body
        out.append('int32_t InRecordingStoryDriver::%s(%s) {\n%s}\n\n' % (r['op'], params(r), body))
    return ''.join(out)


# One sample argument list per kind, made from the slot so that every call differs.
SAMPLES = {
    'real': lambda n: '%d.5' % n,
    'int': lambda n: '-%d' % (n * 1000 + 7),
    'short': lambda n: 'static_cast<int16_t>(%d)' % (n * 211 - 32768),
    'name': lambda n: 'ZTWString(u"n%d & <x>")' % n,
    'lang': lambda n: 'ZTWString(u"l%d")' % n,
    'font2': lambda n: 'ZTWString(u"f%d"), ZTWString(u"face")' % n,
    'font': lambda n: 'ZTWString(u"f%d")' % n,
    'face': lambda n: 'ZTWString(u"face%d"), %d, %d' % (n, n % 2, n),
    'specg': lambda n: '%d, ZTWString(u"g\\"%d")' % (n, n),
    'tint': lambda n: 'ZTWString(u"t%d"), %d.25' % (n, n),
    'color': lambda n: 'ZTWString(u"c%d"), color' % n,
    'gradient': lambda n: 'ZTWString(u"g%d"), gradient' % n,
    'tabs': lambda n: 'tabs',
    'mark': lambda n: 'mark',
    'marktype': lambda n: '%d' % n,
    'clear': lambda n: '',
}


def sample_header(table):
    return HEADER_NOTE % table + '''// Calls every attribute, text and mark operation of a story driver once, in slot order, each with
// its own value: the widest story a test can hand to a writer and compare after reading it back.
#pragma once

#include <cstdint>

#include "interchange/drivers/IInStoryDriver.h"

class InStoryCallSample {
public:
    // BeginDocument (flag), every operation but the frame list and the nested drivers, then
    // EndDocument (flag); the first failure is returned.
    [[nodiscard]] static int32_t CallEach(IInStoryDriver &driver, int32_t flag);
};
'''


def sample_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InStoryCallSample.h"\n\n'
           '#include "platform/sys/Memory.h"\n\n'
           'int32_t InStoryCallSample::CallEach(IInStoryDriver &driver, int32_t flag) {\n'
           '    InColorData color;\n    InGradientData gradient;\n    InTabStopArr tabs;\n    IxStorageData mark(1);\n'
           '    color.SetColorSpace(6);\n'
           '    if (color.AddValue(0.1) || color.AddValue(1.0) || gradient.GetLocations().Add(0.0) ||\n'
           '        gradient.GetLocations().Add(100.0) || gradient.GetMidpoints().Add(25.0) ||\n'
           '        gradient.GetColors().AddCopy(color) || gradient.GetColors().AddCopy(InColorData()) ||\n'
           '        mark.GetBuffer().SetSize(5))\n'
           '        return 0x70019;\n'
           '    gradient.SetGradientType(1);\n'
           '    const uint8_t bytes[] = {0, 0, 0, 1, 0x5A};\n    for (int32_t i = 0; i < 5; ++i)\n'
           '        mark.GetBuffer().GetData()[i] = bytes[i];\n'
           '    InTabStop *tab = psys::New<InTabStop>();\n    if (!tab)\n        return 0x70019;\n'
           '    tab->leader = ZTWString(u"..");\n    tab->position = 36.0;\n    tab->alignment = 3;\n'
           '    tab->alignOnChar = 44;\n    if (tabs.Add(tab)) {\n        psys::Delete(tab);\n'
           '        return 0x70019;\n    }\n'
           '    int32_t r = driver.BeginDocument(flag);\n    if (r)\n        return r;\n']
    for r in ops(rows, 'IInStoryDriver'):
        if r['kind'] not in SAMPLES:
            continue
        out.append('    if ((r = driver.%s(%s)) != 0)\n        return r;\n' % (r['op'], SAMPLES[r['kind']](r['slot'])))
    out.append('    return driver.EndDocument(flag);\n}\n')
    return ''.join(out)


def end_name(element):
    return element[len('aic:'):]


def writer_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/story/InXMLStoryWriteDriver.h"\n\n']
    for r in ops(rows, 'IInStoryDriver'):
        k = r['kind']
        if k in HAND_WRITER:
            continue
        el, carry = r['element'], ('0' if r['carry'] == '0' else '1')
        if k == 'clear':
            call = 'WriteEndAttr("%s", %s)' % (end_name(el), carry)
        elif k == 'real':
            call = 'WriteRealElement("%s", "val", value, %s)' % (el, carry)
        elif k == 'int':
            call = 'WriteIntElement("%s", "val", value, %s)' % (el, carry)
        elif k == 'short':
            call = 'WriteShortElement("%s", "val", static_cast<uint16_t>(value), %s)' % (el, carry)
        elif k == 'name':
            call = 'WriteTextElement("%s", "name", name, %s)' % (el, 'InXMLStoryMainOnly' if r['carry'] == 'main'
                                                                 else carry)
        elif k == 'lang':
            call = 'WriteTextElement("%s", "lang", lang, %s)' % (el, carry)
        elif k == 'font2':
            call = 'WriteFontElement(font, &face)'
        elif k == 'font':
            call = 'WriteFontElement(font, nullptr)'
        elif k == 'face':
            call = 'WriteFaceElement(face, flag, axes)'
        elif k == 'specg':
            call = 'WriteSpecGlyphElement(id, name)'
        elif k == 'tint':
            call = 'WriteTintElement("%s", name, tint, %s)' % (el, carry)
        elif k == 'color':
            call = 'WriteColorElement("%s", name, color, %s)' % (el, carry)
        elif k == 'gradient':
            call = 'WriteGradientElement("%s", name, gradient, %s)' % (el, carry)
        elif k == 'tabs':
            call = 'WriteTabStops("%s", tabs)' % el
        else:
            raise TableError('%s:%d: the story writer has no form for kind %s' % (table, r['line'], k))
        out.append('int32_t InXMLStoryWriteDriver::%s(%s) {\n    return %s;\n}\n\n' % (r['op'], params(r), call))
    return ''.join(out)


def reader_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/story/InXMLStoryReadDriver.h"\n\n']
    for r in ops(rows, 'IInStoryDriver'):
        if r['kind'] in HAND_READER:
            continue
        out.append('int32_t InXMLStoryReadDriver::%s(%s) {\n    return m_target ? m_target->%s(%s) : 0;\n}\n\n' % (
            r['op'], params(r), r['op'], args_of(r)))
    return ''.join(out)


# The story's child elements that this generator writes whole: one value read, one call.
READS = {
    'real': 'InXMLReadReal(attributes, "val")',
    'int': 'InXMLReadInt(attributes, "val")',
    'short': 'static_cast<int16_t>(InXMLReadInt(attributes, "val"))',
    'name': 'InXMLReadText(attributes, "name")',
    'lang': 'InXMLReadText(attributes, "lang")',
}
# Element classes written by hand (their own files); the dispatch still creates them.
HAND_ELEMENTS = {'InXMLStory', 'InXMLCFont', 'InXMLCFace', 'InXMLCSpecG', 'InXMLPTabR', 'InXMLFrameIDList',
                 'InXMLStartMark', 'InXMLEndMark'}
COLOUR_BASE = 'InXMLElementStoryColor'


def element_classes(rows):
    """(class, element, rows of the class) in table order, one per element."""
    seen = {}
    order = []
    for r in ops(rows, 'IInStoryDriver'):
        c = r['cls']
        if not c or not r['element']:
            continue
        if c not in seen:
            seen[c] = (c, r['element'], [])
            order.append(c)
        seen[c][2].append(r)
    return [seen[c] for c in order]


def elements_header(rows, table):
    out = [HEADER_NOTE % table, '// The story\'s attribute elements: each reads its values at its start tag (or, for a colour,\n'
           '// from its nested value at its end tag) and calls its operation on the target driver.\n'
           '#pragma once\n\n#include <cstdint>\n\n#include "base/core/string/ZTString.h"\n'
           '#include "interchange/aic/story/IXMLElement.h"\n#include "interchange/aic/story/InXMLElementStoryColor.h"\n'
           '#include "interchange/drivers/IInStoryDriver.h"\n\nclass IxStorageXMLAttrReader;\n\n']
    for c, el, rs in element_classes(rows):
        if c in HAND_ELEMENTS:
            continue
        kinds = {r['kind'] for r in rs}
        if kinds & {'tint', 'color', 'gradient'}:
            out.append('class %s : public %s {\npublic:\n    %s(InXMLHandler *context, IInStoryDriver *driver)\n'
                       '        : %s(context, driver) {}\n    ZTString GetName() override { return "%s"; }\n'
                       '    [[nodiscard]] int32_t End() override;\n};\n\n' % (c, COLOUR_BASE, c, COLOUR_BASE, el))
        else:
            out.append('class %s : public IXMLElement {\npublic:\n    %s(InXMLHandler *context, IInStoryDriver *driver)\n'
                       '        : IXMLElement(context), m_driver(driver) {}\n    ZTString GetName() override { return "%s"; }\n'
                       '    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;\n\nprivate:\n'
                       '    IInStoryDriver *m_driver;\n};\n\n' % (c, c, el))
    out.append('// The element object of a child of "aic:story" (and of every element that reads like it), created\n'
               '// on the context; null for a name it does not know. The result is that of creating it (0x70019).\n'
               'int32_t InXMLStoryCreateChild(const ZTString &name, InXMLHandler *context, IInStoryDriver *driver,\n'
               '                              IxStorageXMLAttrReader *markConverter, IXMLElement *&element);\n'
               '// The end operation named by the "val" of "aic:endattr"; 0 when no attribute has that name.\n'
               'int32_t InXMLStoryCallEnd(IInStoryDriver &driver, const ZTString &name, bool &known);\n')
    return ''.join(out)


def elements_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/story/InXMLStoryElements.h"\n\n#include <new>\n\n'
           '#include "interchange/aic/story/InXMLCFace.h"\n#include "interchange/aic/story/InXMLCFont.h"\n'
           '#include "interchange/aic/story/InXMLCSpecG.h"\n#include "interchange/aic/story/InXMLEndAttr.h"\n'
           '#include "interchange/aic/story/InXMLEndMark.h"\n#include "interchange/aic/story/InXMLPTabR.h"\n'
           '#include "interchange/aic/story/InXMLStartMark.h"\n#include "interchange/aic/story/InXMLStory.h"\n'
           '#include "interchange/aic/story/InXMLValueRead.h"\n\n']
    classes = element_classes(rows)
    for c, el, rs in classes:
        if c in HAND_ELEMENTS:
            continue
        sets = [r for r in rs if r['kind'] != 'clear']
        kinds = [r['kind'] for r in sets]
        if 'tint' in kinds:
            by = {r['kind']: r['op'] for r in sets}
            out.append('int32_t %s::End() {\n    if (!m_driver)\n        return 0;\n    switch (GetValueKind()) {\n'
                       '    case InXMLColorValueKind::Tint:\n        return m_driver->%s(GetValueName(), GetTint());\n'
                       '    case InXMLColorValueKind::Color:\n        return m_driver->%s(GetValueName(), GetColor());\n'
                       '    case InXMLColorValueKind::Gradient:\n        return m_driver->%s(GetValueName(), GetGradient());\n'
                       '    default:\n        return 0;\n    }\n}\n\n' % (c, by['tint'], by['color'], by['gradient']))
            continue
        if len(sets) != 1 or sets[0]['kind'] not in READS:
            raise TableError('%s:%d: no generated reading for element %s' % (table, rs[0]['line'], el))
        s = sets[0]
        out.append('int32_t %s::Start(ZTXmlAttributes &attributes) {\n    return m_driver ? m_driver->%s(%s) : 0;\n}\n\n'
                   % (c, s['op'], READS[s['kind']]))
    out.append('int32_t InXMLStoryCreateChild(const ZTString &name, InXMLHandler *context, IInStoryDriver *driver,\n'
               '                              IxStorageXMLAttrReader *markConverter, IXMLElement *&element) {\n'
               '    element = nullptr;\n    const char *n = name.GetText();\n')
    dispatch = [x for x in classes if x[0] not in ('InXMLStory', 'InXMLFrameIDList')]
    # "aic:endattr" stands between the character and the paragraph elements; a paragraph element
    # is one none of whose operations is ever carried.
    first_para = next((i for i, x in enumerate(dispatch) if x[2] and all(r['carry'] == '0' for r in x[2])),
                      len(dispatch))
    dispatch.insert(first_para, ('InXMLEndAttr', 'aic:endattr', []))
    for c, el, rs in dispatch:
        extra = ', markConverter' if c in ('InXMLStartMark', 'InXMLEndMark') else ''
        out.append('    if (std::strcmp(n, "%s") == 0)\n        element = new (std::nothrow) %s(context, driver%s);\n'
                   '    else ' % (el, c, extra))
    out.append('\n        return 0;\n    return element ? 0 : 0x70019;\n}\n\n')
    out.append('int32_t InXMLStoryCallEnd(IInStoryDriver &driver, const ZTString &name, bool &known) {\n'
               '    known = true;\n    const char *n = name.GetText();\n')
    for c, el, rs in classes:
        for r in rs:
            if r['kind'] == 'clear':
                out.append('    if (std::strcmp(n, "%s") == 0)\n        return driver.%s();\n' % (end_name(el), r['op']))
    out.append('    known = false;\n    return 0;\n}\n')
    return ''.join(out).replace('#include <new>\n', '#include <cstring>\n#include <new>\n')


# ---- The table driver: recording driver, writer operations, reader operations and elements.

def table_scopes(rows):
    """Each attribute row of the table driver with the element it is read inside: "table"
    ("aic:tableattr"), "row", "column" or "cell"; the structure rows get None."""
    scope = None
    out = []
    for r in ops(rows, 'IInTableDriver'):
        op = r['op']
        if op in ('EndTableAttr',):
            scope = 'table'
        elif op in ('BeginRowAttr', 'BeginColumnAttr', 'BeginCellRow'):
            scope = None
        elif op == 'EndRow':
            scope = 'row'
        elif op == 'EndColumn':
            scope = 'column'
        elif op == 'SetCellstyle':
            scope = 'cell'
        s = scope
        if op == 'SetTablestyle':
            s = 'table'
        if r['kind'] in ('none', 'index', 'getstory') or not r['element']:
            s = None
        out.append((r, s))
    return out


# Elements read at a second place besides their own group: the column scale twin is also kept on
# the table, and is written inside "aic:tableattr" then.
TABLE_ALSO = {'table': ['aic:tmaxrscl']}
TABLE_HAND_WRITER_OPS = {'BeginDocument', 'EndDocument', 'BeginTable', 'BeginCell', 'SetSlug', 'GetStoryDriver',
                         'ReleaseStoryDriver'}
TABLE_HAND_READER_OPS = {'GetStoryDriver', 'ReleaseStoryDriver'}
TABLE_READS = {
    'real': 'InXMLReadReal(attributes, "val")',
    'int': 'InXMLReadInt(attributes, "val")',
    'short': 'static_cast<int16_t>(InXMLReadInt(attributes, "val"))',
    'name': 'InXMLReadText(attributes, "name")',
}


def table_recording_header(table):
    return HEADER_NOTE % table + '''// A table driver that records each call as one canonical line ("SetTrwheight 12"); the story
// driver it hands out for a cell records into the same lines. A result can be planted to make one
// operation fail.
#pragma once

#include <string>
#include <vector>

#include "interchange/drivers/IInTableDriverOverrides.h"
#include "interchange/drivers/InRecordingStoryDriver.h"

class InRecordingTableDriver : public IInTableDriver {
public:
    InRecordingTableDriver() { m_story.SetSink(&m_lines); }
    ~InRecordingTableDriver() override;
    IN_TABLE_DRIVER_OVERRIDES

    const std::vector<std::string> &GetLines() const { return m_lines; }
    std::string GetText() const;
    void FailOn(const std::string &op, int32_t code) {
        m_failOp = op;
        m_failCode = code;
    }
    // The cell story driver, to plant a failure in a cell's story.
    InRecordingStoryDriver &GetStory() { return m_story; }
    // GetStoryDriver hands out no story driver.
    void SetStoryless(bool storyless) { m_storyless = storyless; }

private:
    int32_t Record(std::string line);

    std::vector<std::string> m_lines;
    InRecordingStoryDriver m_story;
    bool m_storyless = false;
    std::string m_failOp;
    int32_t m_failCode = 0;
};
'''


def table_recording_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InRecordingTableDriver.h"\n\n'
           '#include "interchange/drivers/InRecordText.h"\n\n'
           'InRecordingTableDriver::~InRecordingTableDriver() = default;\n\n'
           'std::string InRecordingTableDriver::GetText() const {\n    std::string text;\n'
           '    for (const std::string &line : m_lines)\n        text += line + "\\n";\n    return text;\n}\n\n'
           'int32_t InRecordingTableDriver::Record(std::string line) {\n'
           '    const bool fail = !m_failOp.empty() && line.compare(0, line.find(\' \'), m_failOp) == 0;\n'
           '    m_lines.push_back(std::move(line));\n    return fail ? m_failCode : 0;\n}\n\n']
    for r in ops(rows, 'IInTableDriver'):
        rec = KINDS[r['kind']][1]
        if rec is None:
            raise TableError('%s:%d: the recording table driver cannot record kind %s' % (table, r['line'], r['kind']))
        parts = ['std::string("%s")' % r['op']] + ['" " + InRecordText::%s' % a for a in rec]
        body = '    return Record(%s);\n' % ' + '.join(parts) if len(parts) > 1 else \
            '    return Record("%s");\n' % r['op']
        if r['kind'] == 'getstory':
            body = '    driver = m_storyless ? nullptr : &m_story;\n' + body
        out.append('int32_t InRecordingTableDriver::%s(%s) {\n%s}\n\n' % (r['op'], params(r), body))
    return ''.join(out)


def table_writer_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/table/InXMLTableWriteDriver.h"\n\n']
    for r in ops(rows, 'IInTableDriver'):
        k, el, op = r['kind'], r['element'], r['op']
        if op in TABLE_HAND_WRITER_OPS:
            continue
        if k == 'none':
            call = 'OpenElement("%s")' % el if el else 'CloseElement()'
        elif k == 'index':
            call = 'WriteIntElement("%s", "num", index, 0)' % el
        elif k == 'real':
            call = 'WriteRealElement("%s", "val", value, 1)' % el
        elif k == 'int':
            call = 'WriteIntElement("%s", "val", value, 1)' % el
        elif k == 'short':
            call = 'WriteShortElement("%s", "val", value, 1)' % el
        elif k == 'name':
            call = 'WriteNameElement("%s", name)' % el
        elif k == 'tint':
            call = 'WriteTintElement("%s", name, tint)' % el
        elif k == 'color':
            call = 'WriteColorElement("%s", name, color)' % el
        elif k == 'gradient':
            call = 'WriteGradientElement("%s", name, gradient)' % el
        elif k == 'gradgeom':
            call = 'WriteGradientGeometry("%s", start, value1, value2, value3, value4)' % el
        else:
            raise TableError('%s:%d: the table writer has no form for kind %s' % (table, r['line'], k))
        if not el and k != 'none':
            raise TableError('%s:%d: %s has no element name' % (table, r['line'], op))
        out.append('int32_t InXMLTableWriteDriver::%s(%s) {\n    return %s;\n}\n\n' % (op, params(r), call))
    return ''.join(out)


def table_reader_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/table/InXMLTableReadDriver.h"\n\n']
    for r in ops(rows, 'IInTableDriver'):
        if r['op'] in TABLE_HAND_READER_OPS:
            continue
        out.append('int32_t InXMLTableReadDriver::%s(%s) {\n    return m_target ? m_target->%s(%s) : 0;\n}\n\n' % (
            r['op'], params(r), r['op'], args_of(r)))
    return ''.join(out)


def table_element_classes(rows, table='the operation table'):
    """(class, element, rows, scope) of every attribute element, in table order."""
    seen = {}
    order = []
    for r, s in table_scopes(rows):
        if not s:
            continue
        if not r['cls']:
            raise TableError('%s:%d: attribute %s has no reader class' % (table, r['line'], r['op']))
        if r['cls'] not in seen:
            seen[r['cls']] = (r['cls'], r['element'], [], s)
            order.append(r['cls'])
        seen[r['cls']][2].append(r)
    return [seen[c] for c in order]


def table_elements_header(rows, table):
    out = [HEADER_NOTE % table, '// The attribute elements of tables, rows, columns and cells: each reads its value at its start\n'
           '// tag (a colour from its nested value at its end tag) and calls its operation on the table driver.\n'
           '#pragma once\n\n#include <cstdint>\n\n#include "base/core/string/ZTString.h"\n'
           '#include "interchange/aic/story/IXMLElement.h"\n#include "interchange/aic/table/InXMLElementTableColor.h"\n'
           '#include "interchange/drivers/IInTableDriver.h"\n\n']
    for c, el, rs, s in table_element_classes(rows, table):
        if any(r['kind'] == 'tint' for r in rs):
            out.append('class %s : public InXMLElementTableColor {\npublic:\n    %s(InXMLHandler *context, IInTableDriver *driver)\n'
                       '        : InXMLElementTableColor(context, driver) {}\n    ZTString GetName() override { return "%s"; }\n'
                       '    [[nodiscard]] int32_t End() override;\n};\n\n' % (c, c, el))
        else:
            out.append('class %s : public IXMLElement {\npublic:\n    %s(InXMLHandler *context, IInTableDriver *driver)\n'
                       '        : IXMLElement(context), m_driver(driver) {}\n    ZTString GetName() override { return "%s"; }\n'
                       '    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;\n\nprivate:\n'
                       '    IInTableDriver *m_driver;\n};\n\n' % (c, c, el))
    for scope, fn in (('table', 'InXMLTableAttrCreateChild'), ('row', 'InXMLRowCreateChild'),
                      ('column', 'InXMLColCreateChild'), ('cell', 'InXMLCellCreateChild')):
        out.append('// The attribute element of a child of "aic:%s"; null for a name it does not know. 0 or 0x70019.\n'
                   'int32_t %s(const ZTString &name, InXMLHandler *context, IInTableDriver *driver,\n'
                   '    IXMLElement *&element);\n' % ({'table': 'tableattr', 'row': 'row', 'column': 'col',
                                                       'cell': 'td'}[scope], fn))
    return ''.join(out)


def table_elements_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/table/InXMLTableElements.h"\n\n#include <cstring>\n#include <new>\n\n'
           '#include "interchange/aic/story/InXMLValueRead.h"\n#include "interchange/aic/table/InXMLTableValueRead.h"\n\n']
    classes = table_element_classes(rows, table)
    for c, el, rs, s in classes:
        kinds = [r['kind'] for r in rs]
        if 'tint' in kinds:
            by = {r['kind']: r['op'] for r in rs}
            out.append('int32_t %s::End() {\n    if (!m_driver)\n        return 0;\n    switch (GetValueKind()) {\n'
                       '    case InXMLColorValueKind::Tint:\n        return m_driver->%s(GetValueName(), GetTint());\n'
                       '    case InXMLColorValueKind::Color:\n        return m_driver->%s(GetValueName(), GetColor());\n'
                       '    case InXMLColorValueKind::Gradient:\n        return m_driver->%s(GetValueName(), GetGradient());\n'
                       '    default:\n        return 0;\n    }\n}\n\n' % (c, by['tint'], by['color'], by['gradient']))
            continue
        if len(rs) != 1:
            raise TableError('%s:%d: no generated reading for element %s' % (table, rs[0]['line'], el))
        r = rs[0]
        if r['kind'] == 'gradgeom':
            out.append('int32_t %s::Start(ZTXmlAttributes &attributes) {\n    if (!m_driver)\n        return 0;\n'
                       '    ZTRealPoint start(0.0, 0.0);\n    double values[4] = {0.0, 0.0, 0.0, 0.0};\n'
                       '    if (!InXMLReadGradientGeometry(attributes, start, values))\n        return 0;\n'
                       '    return m_driver->%s(start, values[0], values[1], values[2], values[3]);\n}\n\n' % (c, r['op']))
            continue
        if r['kind'] not in TABLE_READS:
            raise TableError('%s:%d: no generated reading for kind %s' % (table, r['line'], r['kind']))
        out.append('int32_t %s::Start(ZTXmlAttributes &attributes) {\n    return m_driver ? m_driver->%s(%s) : 0;\n}\n\n'
                   % (c, r['op'], TABLE_READS[r['kind']]))
    by_element = {el: c for c, el, rs, s in classes}
    for scope, fn in (('table', 'InXMLTableAttrCreateChild'), ('row', 'InXMLRowCreateChild'),
                      ('column', 'InXMLColCreateChild'), ('cell', 'InXMLCellCreateChild')):
        names = [(el, c) for c, el, rs, s in classes if s == scope]
        names += [(el, by_element[el]) for el in TABLE_ALSO.get(scope, []) if el in by_element]
        out.append('int32_t %s(const ZTString &name, InXMLHandler *context, IInTableDriver *driver,\n'
                   '    IXMLElement *&element) {\n    element = nullptr;\n    const char *n = name.GetText();\n' % fn)
        for el, c in names:
            out.append('    if (std::strcmp(n, "%s") == 0)\n        element = new (std::nothrow) %s(context, driver);\n'
                       '    else ' % (el, c))
        out.append('\n        return 0;\n    return element ? 0 : 0x70019;\n}\n\n')
    return ''.join(out)


# ---- The page-item attributes of the aic page-item writer and reader.

# The drop shadow mode and its blend mode are read as signed 16-bit values.
PI_SHORT_NUMBERS = {'SetPidropshadow', 'SetPishadowblendmode'}
# Each kind's value read into "value" (numbers that do not fit refuse the tag before the call),
# then the call's arguments.
PI_READS = {
    'real': ('const double value = numbers.Double("val");', 'value'),
    'int': ('const int32_t value = numbers.Long("val");', 'value'),
    'short': ('const auto value = static_cast<int16_t>(numbers.Long("val"));', 'value'),
    'point': ('const ZTRealPoint value(numbers.Double("x"), numbers.Double("y"));', 'value'),
    'nameint': ('const int32_t value = numbers.Long("val");', 'InXMLReadText(attributes, "name"), value'),
}
# The elements "aic:imageitem" reads; "aic:pageitemattr" reads all the others.
PI_IMAGE_ELEMENTS = ('aic:pipiccolor', 'aic:pipictint')


def pi_attribute_rows(rows):
    return [r for r in ops(rows, 'IInPageItemDriver') if r['cls']]


def pi_writer_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/layobj/InXMLPageItemWriteDriver.h"\n\n']
    for r in pi_attribute_rows(rows):
        k, el = r['kind'], r['element']
        call = {'real': 'WriteRealElement("%s", "val", value, 1)', 'int': 'WriteIntElement("%s", "val", value, 1)',
                'short': 'WriteShortElement("%s", "val", value, 1)', 'point': 'WritePointElement("%s", point)',
                'nameint': 'WriteNameIntElement("%s", name, value)', 'tint': 'WriteTintElement("%s", name, tint)',
                'color': 'WriteColorElement("%s", name, color)', 'gradient': 'WriteGradientElement("%s", name, gradient)',
                'byname': 'WriteByNameElement("%s", name)'}.get(k)
        if not call:
            raise TableError('%s:%d: the page-item writer has no form for kind %s' % (table, r['line'], k))
        out.append('int32_t InXMLPageItemWriteDriver::%s(%s) {\n    return %s;\n}\n\n' % (r['op'], params(r), call % el))
    return ''.join(out)


def pi_element_classes(rows):
    seen, order = {}, []
    for r in pi_attribute_rows(rows):
        if r['cls'] not in seen:
            seen[r['cls']] = (r['cls'], r['element'], [])
            order.append(r['cls'])
        seen[r['cls']][2].append(r)
    return [seen[c] for c in order]


def pi_elements_header(rows, table):
    out = [HEADER_NOTE % table, '// The page-item attribute elements: each reads its value at its start tag (a colour from its\n'
           '// nested value or its own "name" at its end tag) and calls its operation on the page-item driver.\n'
           '#pragma once\n\n#include <cstdint>\n\n#include "base/core/string/ZTString.h"\n'
           '#include "interchange/aic/layobj/InXMLElementPageItemColor.h"\n#include "interchange/aic/story/IXMLElement.h"\n'
           '#include "interchange/drivers/IInPageItemDriver.h"\n\n']
    for c, el, rs in pi_element_classes(rows):
        if any(r['kind'] == 'tint' for r in rs):
            out.append('class %s : public InXMLElementPageItemColor {\npublic:\n    %s(InXMLHandler *context, IInPageItemDriver *driver)\n'
                       '        : InXMLElementPageItemColor(context, driver) {}\n    ZTString GetName() override { return "%s"; }\n'
                       '    [[nodiscard]] int32_t End() override;\n};\n\n' % (c, c, el))
        else:
            out.append('class %s : public IXMLElement {\npublic:\n    %s(InXMLHandler *context, IInPageItemDriver *driver)\n'
                       '        : IXMLElement(context), m_driver(driver) {}\n    ZTString GetName() override { return "%s"; }\n'
                       '    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;\n\nprivate:\n'
                       '    IInPageItemDriver *m_driver;\n};\n\n' % (c, c, el))
    for el, fn in (('pageitemattr', 'InXMLPageItemAttrCreateChild'), ('imageitem', 'InXMLImageItemCreateChild')):
        out.append('// The attribute element of a child of "aic:%s"; null for a name it does not know. 0 or 0x70019.\n'
                   'int32_t %s(const ZTString &name, InXMLHandler *context, IInPageItemDriver *driver,\n'
                   '    IXMLElement *&element);\n' % (el, fn))
    return ''.join(out)


def pi_elements_source(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/aic/layobj/InXMLPageItemElements.h"\n\n#include <cstring>\n#include <new>\n\n'
           '#include "base/core/misc/ZTRealPoint.h"\n#include "base/io/xml/ZTXmlLeadingNumbers.h"\n'
           '#include "interchange/aic/story/InXMLValueRead.h"\n\n']
    classes = pi_element_classes(rows)
    for c, el, rs in classes:
        if any(r['kind'] == 'tint' for r in rs):
            by = {r['kind']: r['op'] for r in rs}
            out.append('int32_t %s::End() {\n    if (!m_driver)\n        return 0;\n    switch (GetValueKind()) {\n'
                       '    case InXMLColorValueKind::Gradient:\n        return m_driver->%s(GetValueName(), GetGradient());\n'
                       '    case InXMLColorValueKind::Tint:\n        return m_driver->%s(GetValueName(), GetTint());\n'
                       '    case InXMLColorValueKind::Color:\n        return m_driver->%s(GetValueName(), GetColor());\n'
                       '    default:\n        return HasOwnName() ? m_driver->%s(GetOwnName()) : 0;\n    }\n}\n\n'
                       % (c, by['gradient'], by['tint'], by['color'], by['byname']))
            continue
        if len(rs) != 1:
            raise TableError('%s:%d: no generated reading for element %s' % (table, rs[0]['line'], el))
        r = rs[0]
        read = PI_READS.get(r['kind'])
        if not read:
            raise TableError('%s:%d: no generated reading for kind %s' % (table, r['line'], r['kind']))
        declare, args = read
        if r['op'] in PI_SHORT_NUMBERS:
            args = 'static_cast<int16_t>(%s)' % args
        out.append('int32_t %s::Start(ZTXmlAttributes &attributes) {\n    if (!m_driver)\n        return 0;\n'
                   '    ZTXmlLeadingNumbers numbers(attributes);\n    %s\n'
                   '    return numbers.GetResult() ? numbers.GetResult() : m_driver->%s(%s);\n}\n\n'
                   % (c, declare, r['op'], args))
    for scope, fn in (('pageitemattr', 'InXMLPageItemAttrCreateChild'), ('imageitem', 'InXMLImageItemCreateChild')):
        names = [(el, c) for c, el, rs in classes if (el in PI_IMAGE_ELEMENTS) == (scope == 'imageitem')]
        out.append('int32_t %s(const ZTString &name, InXMLHandler *context, IInPageItemDriver *driver,\n'
                   '    IXMLElement *&element) {\n    element = nullptr;\n    const char *n = name.GetText();\n' % fn)
        for el, c in names:
            out.append('    if (std::strcmp(n, "%s") == 0)\n        element = new (std::nothrow) %s(context, driver);\n'
                       '    else ' % (el, c))
        out.append('\n        return 0;\n    return element ? 0 : 0x70019;\n}\n\n')
    return ''.join(out)


PI_READ_FILES = ['include/interchange/aic/layobj/InXMLPageItemElements.h', 'src/InXMLPageItemElements.cpp']


# ---- Part "host": what the host readers and writers of the interchange values take from the table.

SHORT = {'IInStoryDriver': 'Story', 'IInTableDriver': 'Table', 'IInPageItemDriver': 'PageItem',
         'IInLayObjDriver': 'LayObj'}
MACRO = {'IInStoryDriver': 'IN_STORY_DRIVER_OVERRIDES', 'IInTableDriver': 'IN_TABLE_DRIVER_OVERRIDES',
         'IInPageItemDriver': 'IN_PAGE_ITEM_DRIVER_OVERRIDES', 'IInLayObjDriver': 'IN_LAY_OBJ_DRIVER_OVERRIDES'}
GETTERS = ('gettable', 'getlayobj', 'getstory', 'getpageitem')
# Rows the writers do by hand (the table's notes): the font pair, the side effects of the row
# height and column width, the stroke type and the shadow colour by name.
TABLE_WRITER_HAND = {'SetTrwheight', 'SetTclwidth'}
# Host classes the host table reader never sends.
TABLE_READER_SKIPS = {0xB6DB}
LEVEL = {'char': 'kCharLevel', 'para': 'kParaLevel'}
OBJECT = {'table': 'kTableObject', 'row': 'kRowObject', 'column': 'kColumnObject', 'cell': 'kCellObject'}
STORE = {'graphic': 'kGraphicStore', 'effects': 'kEffectsStore', 'image': 'kImageStore'}
ATTR_CLASS = {'short': 'IxAttributeShort', 'long': 'IxAttributeLong', 'double': 'IxAttributeDouble',
              'idname': 'IxAttributeIdName', 'font': 'InAttributeFont', 'tabs': 'InAttributeTabs',
              'tablegrad': 'InAttributeTableGradient', 'point': 'IxAttributePoint'}
ATTR_HEADERS = ('host/values/graphics/InAttributeList.h', 'ix/objects/IxAttributeShort.h', 'ix/objects/IxAttributeLong.h', 'ix/objects/IxAttributeDouble.h',
                'ix/objects/IxAttributeIdName.h', 'ix/objects/IxAttributePoint.h',
                'host/values/text/InAttributeFont.h', 'host/values/text/InAttributeTabs.h',
                'host/values/graphics/InAttributeTableGradient.h', 'host/values/graphics/InAttributeColor.h',
                'host/values/graphics/InAttributeGradient.h')
# The arguments a reader takes from an attribute of the kind for an operation of the value kind.
READ_ARGS = {
    ('short', 'short'): 'a.GetValue()', ('long', 'int'): 'a.GetValue()', ('double', 'real'): 'a.GetValue()',
    ('idname', 'lang'): 'a.GetName()', ('idname', 'font'): 'a.GetName()', ('idname', 'specg'): 'a.GetNumber(), a.GetName()',
    ('font', 'face'): 'a.GetFontName(), a.GetExtraValue(), a.GetValueCount()', ('tabs', 'tabs'): 'a.GetStops()',
    ('tablegrad', 'gradgeom'): 'a.GetPoint(), a.GetValue1(), a.GetValue2(), a.GetValue3(), a.GetValue4()',
    ('point', 'point'): 'ZTRealPoint(a.GetX(), a.GetY())',
}


def attribute_rows(rows, iface):
    return [r for r in ops(rows, iface) if r['host'] is not None]


def host_groups(rows, iface):
    """(host class, store, set rows, clear row) per host class, in table order."""
    seen, order = {}, []
    for r in attribute_rows(rows, iface):
        key = (r['store'], r['host']) if iface == 'IInPageItemDriver' else r['host']
        g = seen.get(key)
        if g is None:
            g = seen[key] = [r['host'], r['store'], [], None]
            order.append(key)
        elif g[1] != r['store']:
            raise TableError('line %d: host class 0x%X kept in two places' % (r['line'], r['host']))
        if r['ixkind'] == 'clear' or (r['op'].startswith('Clear') and r['kind'] == 'clear'):
            g[3] = r
        else:
            g[2].append(r)
    return [seen[h] for h in order]


def forwarder_header(rows, iface, table):
    c = 'In%sDriverForwarder' % SHORT[iface]
    return HEADER_NOTE % table + '''// The base of a read driver: every operation goes on to the target unchanged, 0 when there is
// none (a nested-driver request then hands out none). A reader overrides what it does itself.
#pragma once

#include "interchange/drivers/%sOverrides.h"

class %s : public %s {
public:
    explicit %s(%s *target = nullptr) : m_target(target) {}
    ~%s() override;
    %s

    %s *GetTarget() const { return m_target; }

protected:
    // Not owned.
    %s *m_target;
};
''' % (iface, c, iface, c, iface, c, MACRO[iface], iface, iface)


def forwarder_source(rows, iface, table):
    c = 'In%sDriverForwarder' % SHORT[iface]
    out = [HEADER_NOTE % table, '#include "interchange/drivers/%s.h"\n\n%s::~%s() = default;\n\n' % (c, c, c)]
    for r in ops(rows, iface):
        if r['kind'] in GETTERS:
            body = '    if (!m_target) {\n        driver = nullptr;\n        return 0;\n    }\n    return m_target->%s(driver);\n' % r['op']
        else:
            body = '    return m_target ? m_target->%s(%s) : 0;\n' % (r['op'], args_of(r))
        out.append('int32_t %s::%s(%s) {\n%s}\n\n' % (c, r['op'], params(r), body))
    return ''.join(out)


def null_header(iface, table):
    c = 'InNull%sDriver' % SHORT[iface]
    return HEADER_NOTE % table + '''// A driver that takes every call and keeps nothing: each operation returns 0 and a nested-driver
// request hands out none.
#pragma once

#include "interchange/drivers/%sOverrides.h"

class %s : public %s {
public:
    ~%s() override;
    %s
};
''' % (iface, c, iface, c, MACRO[iface])


def null_source(rows, iface, table):
    c = 'InNull%sDriver' % SHORT[iface]
    out = [HEADER_NOTE % table, '#include "interchange/drivers/%s.h"\n\n%s::~%s() = default;\n\n' % (c, c, c)]
    for r in ops(rows, iface):
        p = params(r)
        if r['kind'] in GETTERS:
            out.append('int32_t %s::%s(%s) {\n    driver = nullptr;\n    return 0;\n}\n\n' % (c, r['op'], p))
        else:
            # The parameters without their names: a null driver reads none of them.
            unnamed = ', '.join(x[:len(x) - len(x.split()[-1].lstrip('&*'))].rstrip() for x in p.split(', ')) if p else ''
            out.append('int32_t %s::%s(%s) {\n    return 0;\n}\n\n' % (c, r['op'], unnamed))
    return ''.join(out)


def pi_recording_header(table):
    return HEADER_NOTE % table + '''// Page-item and layout-object drivers that record each call as one canonical line
// ("BeginPageItem 7 1 0 \\"Layer 1\\""); the nested drivers they hand out record into the same lines.
// A result can be planted to make one operation fail.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interchange/drivers/IInPageItemDriverOverrides.h"

class InRecordingPageItemDriver : public IInPageItemDriver {
public:
    ~InRecordingPageItemDriver() override;
    IN_PAGE_ITEM_DRIVER_OVERRIDES

    const std::vector<std::string> &GetLines() const { return m_lines; }
    std::string GetText() const;
    void FailOn(const std::string &op, int32_t code) {
        m_failOp = op;
        m_failCode = code;
    }
    void SetSink(std::vector<std::string> *sink) { m_sink = sink; }
    // GetPageItemDriver hands out no member driver.
    void SetMemberless(bool memberless) { m_memberless = memberless; }

private:
    int32_t Record(std::string line);

    std::vector<std::string> m_lines;
    std::vector<std::string> *m_sink = nullptr;
    std::unique_ptr<InRecordingPageItemDriver> m_member;
    bool m_memberless = false;
    std::string m_failOp;
    int32_t m_failCode = 0;
};
'''


def lo_recording_header(table):
    return HEADER_NOTE % table + '''// A layout-object driver that records each call as one canonical line; its page items and
// stories go to recording drivers that write into the same lines.
#pragma once

#include <string>
#include <vector>

#include "interchange/drivers/IInLayObjDriverOverrides.h"
#include "interchange/drivers/InRecordingPageItemDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"

class InRecordingLayObjDriver : public IInLayObjDriver {
public:
    InRecordingLayObjDriver() {
        m_pageItem.SetSink(&m_lines);
        m_story.SetSink(&m_lines);
    }
    ~InRecordingLayObjDriver() override;
    IN_LAY_OBJ_DRIVER_OVERRIDES

    const std::vector<std::string> &GetLines() const { return m_lines; }
    std::string GetText() const;
    void FailOn(const std::string &op, int32_t code) {
        m_failOp = op;
        m_failCode = code;
    }
    InRecordingPageItemDriver &GetPageItem() { return m_pageItem; }
    InRecordingStoryDriver &GetStory() { return m_story; }
    // The nested requests hand out no driver.
    void SetNoPageItems(bool none) { m_noPageItems = none; }
    void SetNoStories(bool none) { m_noStories = none; }

private:
    int32_t Record(std::string line);

    std::vector<std::string> m_lines;
    InRecordingPageItemDriver m_pageItem;
    InRecordingStoryDriver m_story;
    bool m_noPageItems = false;
    bool m_noStories = false;
    std::string m_failOp;
    int32_t m_failCode = 0;
};
'''


def generic_recording_source(rows, iface, cls, table, sinks, getter_bodies):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/%s.h"\n\n#include "interchange/drivers/InRecordText.h"\n\n'
           '#include <new>\n\n%s::~%s() = default;\n\n' % (cls, cls, cls),
           'std::string %s::GetText() const {\n    std::string text;\n'
           '    for (const std::string &line : m_lines)\n        text += line + "\\n";\n    return text;\n}\n\n' % cls,
           'int32_t %s::Record(std::string line) {\n'
           '    const bool fail = !m_failOp.empty() && line.compare(0, line.find(\' \'), m_failOp) == 0;\n'
           '    %s.push_back(std::move(line));\n    return fail ? m_failCode : 0;\n}\n\n' % (cls, sinks)]
    for r in ops(rows, iface):
        rec = KINDS[r['kind']][1]
        if rec is None:
            raise TableError('%s:%d: the recording driver cannot record kind %s' % (table, r['line'], r['kind']))
        parts = ['std::string("%s")' % r['op']] + ['" " + InRecordText::%s' % a for a in rec]
        body = '    return Record(%s);\n' % ' + '.join(parts) if len(parts) > 1 else '    return Record("%s");\n' % r['op']
        if r['kind'] in getter_bodies:
            body = getter_bodies[r['kind']] + body
        out.append('int32_t %s::%s(%s) {\n%s}\n\n' % (cls, r['op'], params(r), body))
    return ''.join(out)


def story_writer_ops(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InStoryWriteDriver.h"\n\n']
    for r in attribute_rows(rows, 'IInStoryDriver'):
        if r['ixkind'] == 'hand':
            continue
        lv, h, k = LEVEL[r['store']], '0x%X' % r['host'], r['kind']
        call = {
            'real': 'SetDoubleAttr(%s, %s, value)', 'int': 'SetLongAttr(%s, %s, value)',
            'short': 'SetShortAttr(%s, %s, value)', 'tint': 'SetTintAttr(%s, %s, name, tint)',
            'color': 'SetColorAttr(%s, %s, name, color)', 'gradient': 'SetGradientAttr(%s, %s, name, gradient)',
            'lang': 'SetIdNameAttr(%s, %s, 0, lang)', 'font': 'SetIdNameAttr(%s, %s, 0, font)',
            'specg': 'SetIdNameAttr(%s, %s, id, name)', 'face': 'SetFontAttr(%s, %s, face, flag)',
            'tabs': 'SetTabsAttr(%s, %s, tabs)', 'clear': 'ClearAttr(%s, %s)'}.get(k)
        if not call:
            raise TableError('%s:%d: the story writer has no form for kind %s' % (table, r['line'], k))
        if k == 'face':
            out.append('int32_t InStoryWriteDriver::%s(%s) {\n    (void)axes;\n    return %s;\n}\n\n' % (
                r['op'], params(r), call % (lv, h)))
        else:
            out.append('int32_t InStoryWriteDriver::%s(%s) {\n    return %s;\n}\n\n' % (r['op'], params(r), call % (lv, h)))
    return ''.join(out)


def color_dispatch(indent, rs, set_expr='true', form4=False):
    """The colour forms of a reader: a colour with a tint >= 0 by tint (page items: tint != -1),
    else by its definition (page items: or by name when that is empty), a gradient by its
    definition."""
    by = {r['kind']: r['op'] for r in rs}
    i = indent
    s = ['%sif (attribute.GetType() == IxAttributeType::Color) {\n' % i,
         '%s    const auto &c = static_cast<const InAttributeColor &>(attribute);\n' % i]
    if form4:
        s += ['%s    if (c.GetTint() != InAttributeColor::kNoTint)\n%s        return %s(c.GetName(), c.GetTint());\n' % (i, i, by['tint']),
              '%s    if (!c.GetColorData().IsEmpty())\n%s        return %s(c.GetName(), c.GetColorData());\n' % (i, i, by['color']),
              '%s    return %s(c.GetName());\n%s}\n' % (i, by['byname'], i)]
    else:
        s += ['%s    return c.GetTint() >= 0.0 ? %s(c.GetName(), c.GetTint()) : %s(c.GetName(), c.GetColorData());\n%s}\n' % (
            i, by['tint'], by['color'], i)]
    s += ['%sif (attribute.GetType() == IxAttributeType::Gradient) {\n' % i,
          '%s    const auto &g = static_cast<const InAttributeGradient &>(attribute);\n' % i,
          '%s    return %s(g.GetName(), g.GetGradientData());\n%s}\n%sreturn 0;\n' % (i, by['gradient'], i, i)]
    return ''.join(s)


def scalar_dispatch(indent, r, table):
    k = r['ixkind']
    args = READ_ARGS.get((k, r['kind']))
    if not args:
        raise TableError('%s:%d: no reading of kind %s for %s' % (table, r['line'], k, r['kind']))
    return ('%sif (attribute.GetType() != %s)\n%s    return 0;\n%s{\n%s    const auto &a = static_cast<const %s &>(attribute);\n'
            '%s    return %s(%s);\n%s}\n' % (indent, IXKINDS[k], indent, indent, indent, ATTR_CLASS[k], indent, r['op'], args, indent))


def includes():
    return ''.join('#include "%s"\n' % h for h in ATTR_HEADERS)


def story_reader_ops(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InStoryReadDriver.h"\n\n', includes(), '\n',
           'int32_t InStoryReadDriver::SendAttribute(const IxAttribute &attribute, int32_t level, bool set) {\n'
           '    switch (attribute.GetId()) {\n']
    for host, store, sets, clear in host_groups(rows, 'IInStoryDriver'):
        sets = [r for r in sets if r['ixkind'] != 'hand']
        out.append('    case 0x%X:\n        if (level != %s)\n            return 0;\n' % (host, LEVEL[store]))
        if any(r['kind'] == 'tint' for r in sets):
            out.append('        if (!set)\n            return attribute.GetType() == IxAttributeType::Color ||\n'
                       '                           attribute.GetType() == IxAttributeType::Gradient\n'
                       '                       ? %s()\n                       : 0;\n' % clear['op'])
            out.append(color_dispatch('        ', sets))
            continue
        if len(sets) != 1 or clear is None:
            raise TableError('%s:%d: host class 0x%X needs one Set and one Clear' % (table, sets[0]['line'], host))
        r = sets[0]
        out.append('        if (attribute.GetType() != %s)\n            return 0;\n        if (!set)\n            return %s();\n'
                   % (IXKINDS[r['ixkind']], clear['op']))
        out.append(scalar_dispatch('        ', r, table).replace('        if (attribute.GetType() != %s)\n            return 0;\n' % IXKINDS[r['ixkind']], ''))
    out.append('    default:\n        return 0;\n    }\n}\n')
    return ''.join(out)


def table_writer_ops(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InTableWriteDriver.h"\n\n']
    for r in attribute_rows(rows, 'IInTableDriver'):
        if r['op'] in TABLE_WRITER_HAND or r['ixkind'] == 'hand':
            continue
        ob, h, k = OBJECT[r['store']], '0x%X' % r['host'], r['kind']
        call = {'real': 'StoreReal(%s, %s, value)', 'int': 'StoreLong(%s, %s, value)',
                'short': 'StoreShort(%s, %s, value)', 'tint': 'StoreTint(%s, %s, name, tint)',
                'color': 'StoreColor(%s, %s, name, color)', 'gradient': 'StoreGradient(%s, %s, name, gradient)',
                'gradgeom': 'StoreTableGradient(%s, %s, start, value1, value2, value3, value4)'}.get(k)
        if not call:
            raise TableError('%s:%d: the table writer has no form for kind %s' % (table, r['line'], k))
        out.append('int32_t InTableWriteDriver::%s(%s) {\n    return %s;\n}\n\n' % (r['op'], params(r), call % (ob, h)))
    return ''.join(out)


def table_reader_ops(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InTableReadDriver.h"\n\n', includes(), '\n',
           'int32_t InTableReadDriver::SendAttribute(const IxAttribute &attribute) {\n    switch (attribute.GetId()) {\n']
    for host, store, sets, clear in host_groups(rows, 'IInTableDriver'):
        if host in TABLE_READER_SKIPS:
            continue
        out.append('    case 0x%X: {\n' % host)
        if any(r['kind'] == 'tint' for r in sets):
            out.append(color_dispatch('        ', sets))
        else:
            if len(sets) != 1:
                raise TableError('%s:%d: host class 0x%X has %d operations' % (table, sets[0]['line'], host, len(sets)))
            out.append(scalar_dispatch('        ', sets[0], table))
        out.append('    }\n')
    out.append('    default:\n        return 0;\n    }\n}\n')
    return ''.join(out)


def pageitem_writer_ops(rows, table):
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InPageItemWriteDriver.h"\n\n']
    for r in attribute_rows(rows, 'IInPageItemDriver'):
        if r['ixkind'] == 'hand':
            continue
        st, h, k = STORE[r['store']], '0x%X' % r['host'], r['kind']
        call = {'real': 'SetReal(%s, %s, value)', 'int': 'SetLong(%s, %s, value)', 'short': 'SetShort(%s, %s, value)',
                'point': 'SetPoint(%s, %s, point)', 'tint': 'SetTintForm(%s, %s, name, tint)',
                'color': 'SetColorForm(%s, %s, name, color)', 'gradient': 'SetGradientForm(%s, %s, name, gradient)',
                'byname': 'SetNameForm(%s, %s, name)'}.get(k)
        if not call:
            raise TableError('%s:%d: the page-item writer has no form for kind %s' % (table, r['line'], k))
        out.append('int32_t InPageItemWriteDriver::%s(%s) {\n    return %s;\n}\n\n' % (r['op'], params(r), call % (st, h)))
    return ''.join(out)


def pageitem_reader_ops(rows, table):
    groups = host_groups(rows, 'IInPageItemDriver')
    out = [HEADER_NOTE % table, '#include "interchange/drivers/InPageItemReadDriver.h"\n\n', includes(), '\n']

    def send(host, sets):
        colour = any(r['kind'] == 'tint' for r in sets)
        if colour:
            body = color_dispatch('    ', sets, form4=any(r['kind'] == 'byname' for r in sets))
        elif sets[0]['ixkind'] == 'hand':
            body = '    return SendLineImpl(attribute);\n'
        else:
            body = scalar_dispatch('    ', sets[0], table)
        return body

    # One sending routine per stored attribute, by storage and host class.
    for host, store, sets, clear in groups:
        out.append('int32_t InPageItemReadDriver::Send%s%X(const IxAttribute &attribute) {\n%s}\n\n' % (
            store.capitalize(), host, send(host, sets)))
    graphic = [g for g in groups if g[1] == 'graphic']
    first = [g for g in graphic if not any(r['kind'] == 'tint' for r in g[2]) and g[2][0]['slot'] <= 43]
    colours = [g for g in graphic if any(r['kind'] == 'tint' for r in g[2])]
    rest = [g for g in graphic if g not in first and g not in colours]
    out.append('int32_t InPageItemReadDriver::SendGraphicAttributes(const InAttributeList &storage) {\n'
               '    const IxAttribute *attribute = nullptr;\n    int32_t rc = 0;\n')
    for host, store, sets, clear in first + colours + rest:
        out.append('    if ((attribute = storage.FindAttribute(0x%X)) != nullptr && (rc = SendGraphic%X(*attribute)) != 0)\n'
                   '        return rc;\n' % (host, host))
    out.append('    return 0;\n}\n\n')
    out.append('int32_t InPageItemReadDriver::SendImageAttributes(const InAttributeList &storage) {\n'
               '    const IxAttribute *attribute = nullptr;\n    int32_t rc = 0;\n')
    for host, store, sets, clear in [g for g in groups if g[1] == 'image']:
        out.append('    if ((attribute = storage.FindAttribute(0x%X)) != nullptr && (rc = SendImage%X(*attribute)) != 0)\n'
                   '        return rc;\n' % (host, host))
    out.append('    return 0;\n}\n\n')
    out.append('int32_t InPageItemReadDriver::SendEffectAttribute(const IxAttribute &attribute) {\n    switch (attribute.GetId()) {\n')
    for host, store, sets, clear in [g for g in groups if g[1] == 'effects']:
        out.append('    case 0x%X:\n        return SendEffects%X(attribute);\n' % (host, host))
    out.append('    default:\n        return 0;\n    }\n}\n')
    return ''.join(out)


def pageitem_reader_decls(rows, table):
    out = [HEADER_NOTE % table, '// The sending routines of the host page-item reader, one per stored attribute.\n'
           '#define IN_PAGE_ITEM_READ_SENDERS \\\n']
    lines = ['    [[nodiscard]] int32_t Send%s%X(const IxAttribute &attribute);' % (store.capitalize(), host)
             for host, store, sets, clear in host_groups(rows, 'IInPageItemDriver')]
    return ''.join(out) + ' \\\n'.join(lines) + '\n'


HOST_FILES = []
for _i in INTERFACES:
    _s = SHORT[_i]
    HOST_FILES += ['include/interchange/drivers/In%sDriverForwarder.h' % _s, 'src/In%sDriverForwarder.cpp' % _s,
                   'include/interchange/drivers/InNull%sDriver.h' % _s, 'src/InNull%sDriver.cpp' % _s]
HOST_FILES += ['include/interchange/drivers/IInPageItemDriverOverrides.h',
               'include/interchange/drivers/IInLayObjDriverOverrides.h',
               'include/interchange/drivers/InRecordingPageItemDriver.h', 'src/InRecordingPageItemDriver.cpp',
               'include/interchange/drivers/InRecordingLayObjDriver.h', 'src/InRecordingLayObjDriver.cpp',
               'include/interchange/drivers/InPageItemReadSenders.h',
               'src/InStoryWriteDriverOps.cpp', 'src/InStoryReadDriverOps.cpp', 'src/InTableWriteDriverOps.cpp',
               'src/InTableReadDriverOps.cpp', 'src/InPageItemWriteDriverOps.cpp', 'src/InPageItemReadDriverOps.cpp']


def write_host(rows, out_dir, table, index):
    w = lambda f, t: write(os.path.join(out_dir, f), t)
    for iface in INTERFACES:
        s = SHORT[iface]
        first = [r for r in rows if r['iface'] == iface][0]
        for cls, h, c in (('In%sDriverForwarder' % s, forwarder_header(rows, iface, table), forwarder_source(rows, iface, table)),
                          ('InNull%sDriver' % s, null_header(iface, table), null_source(rows, iface, table))):
            w('include/interchange/drivers/%s.h' % cls, h)
            w('src/%s.cpp' % cls, c)
            index.append((cls, table, first['line'], 'include/interchange/drivers/%s.h' % cls, 'src/%s.cpp' % cls, 'class'))
    w('include/interchange/drivers/IInPageItemDriverOverrides.h',
      overrides_header(rows, 'IInPageItemDriver', table, 'IN_PAGE_ITEM_DRIVER_OVERRIDES'))
    w('include/interchange/drivers/IInLayObjDriverOverrides.h',
      overrides_header(rows, 'IInLayObjDriver', table, 'IN_LAY_OBJ_DRIVER_OVERRIDES'))
    w('include/interchange/drivers/InRecordingPageItemDriver.h', pi_recording_header(table))
    w('src/InRecordingPageItemDriver.cpp', generic_recording_source(
        rows, 'IInPageItemDriver', 'InRecordingPageItemDriver', table, '(m_sink ? *m_sink : m_lines)',
        {'getpageitem': '    driver = nullptr;\n    if (!m_memberless) {\n'
                        '        if (!m_member && (m_member.reset(new (std::nothrow) InRecordingPageItemDriver), m_member))\n'
                        '            m_member->SetSink(m_sink ? m_sink : &m_lines);\n        driver = m_member.get();\n    }\n'}))
    w('include/interchange/drivers/InRecordingLayObjDriver.h', lo_recording_header(table))
    w('src/InRecordingLayObjDriver.cpp', generic_recording_source(
        rows, 'IInLayObjDriver', 'InRecordingLayObjDriver', table, 'm_lines',
        {'getpageitem': '    driver = m_noPageItems ? nullptr : &m_pageItem;\n',
         'getstory': '    driver = m_noStories ? nullptr : &m_story;\n'}))
    for iface, cls in (('IInPageItemDriver', 'InRecordingPageItemDriver'), ('IInLayObjDriver', 'InRecordingLayObjDriver')):
        first = [r for r in rows if r['iface'] == iface][0]
        index.append((cls, table, first['line'], 'include/interchange/drivers/%s.h' % cls, 'src/%s.cpp' % cls, 'class'))
    w('include/interchange/drivers/InPageItemReadSenders.h', pageitem_reader_decls(rows, table))
    w('src/InStoryWriteDriverOps.cpp', story_writer_ops(rows, table))
    w('src/InStoryReadDriverOps.cpp', story_reader_ops(rows, table))
    w('src/InTableWriteDriverOps.cpp', table_writer_ops(rows, table))
    w('src/InTableReadDriverOps.cpp', table_reader_ops(rows, table))
    w('src/InPageItemWriteDriverOps.cpp', pageitem_writer_ops(rows, table))
    w('src/InPageItemReadDriverOps.cpp', pageitem_reader_ops(rows, table))


def outputs(part):
    if part == 'drivers':
        files = []  # the story's files end the list before the table's
        for iface in INTERFACES:
            files += [('include/interchange/drivers/%s.h' % iface), ('src/%s.cpp' % iface)]
        files += ['include/interchange/drivers/InStoryCallSample.h', 'src/InStoryCallSample.cpp',
                  'include/interchange/drivers/IInStoryDriverOverrides.h',
                  'include/interchange/drivers/InRecordingStoryDriver.h', 'src/InRecordingStoryDriver.cpp']
        return files + TABLE_DRIVER_FILES
    if part == 'host':
        return list(HOST_FILES)
    if part == 'aic':
        return ['src/InXMLStoryWriteDriverOps.cpp', 'src/InXMLTableWriteDriverOps.cpp',
                'src/InXMLPageItemWriteDriverOps.cpp']
    return ['include/interchange/aic/story/InXMLStoryElements.h', 'src/InXMLStoryElements.cpp',
            'src/InXMLStoryReadDriverOps.cpp'] + TABLE_READ_FILES + PI_READ_FILES


TABLE_DRIVER_FILES = ['include/interchange/drivers/IInTableDriverOverrides.h',
                      'include/interchange/drivers/InRecordingTableDriver.h', 'src/InRecordingTableDriver.cpp']
TABLE_READ_FILES = ['include/interchange/aic/table/InXMLTableElements.h', 'src/InXMLTableElements.cpp',
                    'src/InXMLTableReadDriverOps.cpp']


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--table', required=True)
    ap.add_argument('--part', required=True, choices=('drivers', 'aic', 'aicread', 'host'))
    ap.add_argument('--out', required=True)
    ap.add_argument('--list', action='store_true')
    a = ap.parse_args()
    try:
        rows = read_table(a.table)
    except (TableError, OSError) as e:
        print(e, file=sys.stderr)
        return 1
    files = outputs(a.part)
    if a.list:
        for f in files:
            print(os.path.join(a.out, f))
        print(classindex.index_path(a.out, 'aicdrivers-' + a.part))
        return 0
    table = classindex.data_path(a.table)
    index = []
    try:
        if a.part == 'drivers':
            files = files[:-len(TABLE_DRIVER_FILES)]
            t = TABLE_DRIVER_FILES
            write(os.path.join(a.out, t[0]), overrides_header(rows, 'IInTableDriver', table, 'IN_TABLE_DRIVER_OVERRIDES'))
            write(os.path.join(a.out, t[1]), table_recording_header(table))
            write(os.path.join(a.out, t[2]), table_recording_source(rows, table))
            first_table = [r for r in rows if r['iface'] == 'IInTableDriver'][0]
            index.append(('InRecordingTableDriver', table, first_table['line'], t[1], t[2], 'class'))
            for iface in INTERFACES:
                h = 'include/interchange/drivers/%s.h' % iface
                write(os.path.join(a.out, h), interface_header(rows, iface, table))
                write(os.path.join(a.out, 'src/%s.cpp' % iface), interface_source(iface))
                first = [r for r in rows if r['iface'] == iface][0]
                index.append((iface, table, first['line'], h, 'src/%s.cpp' % iface, 'interface'))
            write(os.path.join(a.out, files[-3]), overrides_header(rows, 'IInStoryDriver', table,
                                                                   'IN_STORY_DRIVER_OVERRIDES'))
            write(os.path.join(a.out, files[-2]), recording_header(table))
            write(os.path.join(a.out, files[-1]), recording_source(rows, table))
            # The recording driver comes from the rows of the interface it records.
            story = [r for r in rows if r['iface'] == 'IInStoryDriver'][0]
            index.append(('InRecordingStoryDriver', table, story['line'], files[-2], files[-1], 'class'))
            write(os.path.join(a.out, files[-5]), sample_header(table))
            write(os.path.join(a.out, files[-4]), sample_source(rows, table))
            index.append(('InStoryCallSample', table, story['line'], files[-5], files[-4], 'class'))
        elif a.part == 'host':
            write_host(rows, a.out, table, index)
        elif a.part == 'aic':
            write(os.path.join(a.out, files[0]), writer_source(rows, table))
            write(os.path.join(a.out, files[1]), table_writer_source(rows, table))
            write(os.path.join(a.out, files[2]), pi_writer_source(rows, table))
        else:
            write(os.path.join(a.out, files[0]), elements_header(rows, table))
            write(os.path.join(a.out, files[1]), elements_source(rows, table))
            write(os.path.join(a.out, files[2]), reader_source(rows, table))
            for c, el, rs in element_classes(rows):
                if c not in HAND_ELEMENTS:
                    index.append((c, table, rs[0]['line'], files[0], files[1], 'class'))
            t = TABLE_READ_FILES
            write(os.path.join(a.out, t[0]), table_elements_header(rows, table))
            write(os.path.join(a.out, t[1]), table_elements_source(rows, table))
            write(os.path.join(a.out, t[2]), table_reader_source(rows, table))
            for c, el, rs, s in table_element_classes(rows):
                index.append((c, table, rs[0]['line'], t[0], t[1], 'class'))
            p = PI_READ_FILES
            write(os.path.join(a.out, p[0]), pi_elements_header(rows, table))
            write(os.path.join(a.out, p[1]), pi_elements_source(rows, table))
            for c, el, rs in pi_element_classes(rows):
                index.append((c, table, rs[0]['line'], p[0], p[1], 'class'))
    except TableError as e:
        print(e, file=sys.stderr)
        return 1
    classindex.write_index(a.out, 'aicdrivers-' + a.part, index)
    return 0


if __name__ == '__main__':
    sys.exit(main())
