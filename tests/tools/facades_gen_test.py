#!/usr/bin/env python3
"""The facade generator writes the host struct, the classes, the bodies and the host fill of a
family from its table, and refuses bad tables with the file and line of the fault, writing
nothing.

    facades_gen_test.py
"""
import os
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'facades_gen.py')

GOOD = '''# a probe family
family Probe
host host/core/InProbe.h

class IxProbeUtils whole ix/utils/IxProbeUtils.h
declare IxUIDRef ZTWString
source ix/objects/IxUIDRef.h
nohost 0x90002
// The count; 0 without host.
int32_t GetCount() = InProbe::GetCount ; nohost 0
[[nodiscard]] int32_t GetName(const IxUIDRef &doc, ZTWString &name) = InProbe::GetName ; clear name
void SetFlag(const IxUIDRef &doc, int32_t flag = 1) = InProbe::SetFlag
int32_t Pick(IxUIDRef *out, int32_t a, \\
             int32_t b) = { return a + b; } ; clear out
int32_t Pick(int32_t a) = { return a; } ; nohost { return -a; }
void Empty(IxUIDRef *list) = { (void)list; } ; nohost { if (list && list->IsNull()) list->Clear(); }

class IxDocProbe base ix/utils/IxDocProbeFacades.h
int32_t IsOpen(const IxUIDRef &doc) = InProbe::IsOpen
'''

# (what is wrong, table, line named in the message or None)
BAD = [
    ('no family first', GOOD.replace('family Probe\n', ''), 2),
    ('a clear of no parameter', GOOD.replace('; clear name', '; clear title'), 11),
    ('an unknown option', GOOD.replace('; nohost 0\n', '; always 0\n'), 10),
    ('an unbalanced body', GOOD.replace('{ return a; }', '{ return a; '), 15),
    ('a routine that is neither a name nor a body', GOOD.replace('= InProbe::IsOpen', '= InProbe::IsOpen()'), 19),
    ('no routine', GOOD.replace(' = InProbe::SetFlag', ''), 12),
    ('a parameter without name', GOOD.replace('int32_t Pick(int32_t a)', 'int32_t Pick(int32_t)'), 15),
    ('a class of no known mode', GOOD.replace('IxDocProbe base', 'IxDocProbe part'), 18),
    ('classes in two folders', GOOD.replace('ix/utils/IxDocProbeFacades.h', 'ix/core/IxDocProbeFacades.h'), None),
    ('an operation before any class', GOOD.replace('class IxProbeUtils whole ix/utils/IxProbeUtils.h\n', ''), None),
]


def run(table_text, part, out):
    with tempfile.NamedTemporaryFile('w', suffix='.facades', delete=False) as f:
        f.write(table_text)
    try:
        result = subprocess.run([sys.executable, GENERATOR, '--table', f.name, '--part', part, '--out', out],
                                capture_output=True, text=True)
        return result, f.name
    finally:
        pass


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def check(condition, what, failures):
    if not condition:
        failures.append(what)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as out:
        result, _ = run(GOOD, 'ix', out)
        check(result.returncode == 0, 'the good table is refused: ' + result.stderr, failures)
        struct = read(os.path.join(out, 'include/ix/utils/IxProbeFacadeHost.h'))
        whole = read(os.path.join(out, 'include/ix/utils/IxProbeUtils.h'))
        base = read(os.path.join(out, 'include/ix/utils/IxDocProbeFacades.h'))
        bodies = read(os.path.join(out, 'src/IxProbeFacades.cpp'))
        # Overloads get numbered members; defaults stay in the class's declaration only.
        for text in ('int32_t (*IxProbeUtils_Pick)(IxUIDRef *out, int32_t a, int32_t b) = nullptr;',
                     'int32_t (*IxProbeUtils_Pick_2)(int32_t a) = nullptr;',
                     'void (*IxProbeUtils_SetFlag)(const IxUIDRef &doc, int32_t flag) = nullptr;',
                     'int32_t (*IxDocProbe_IsOpen)(const IxUIDRef &doc) = nullptr;'):
            check(text in struct, 'struct lacks ' + text, failures)
        for text in ('class IxProbeUtils {', '    // The count; 0 without host.\n    static int32_t GetCount();',
                     '[[nodiscard]] static int32_t GetName(const IxUIDRef &doc, ZTWString &name);',
                     'static void SetFlag(const IxUIDRef &doc, int32_t flag = 1);', 'class IxUIDRef;',
                     # A result code is [[nodiscard]] without the row saying so; a value query not.
                     '[[nodiscard]] static int32_t Pick(IxUIDRef *out, int32_t a, int32_t b);',
                     '[[nodiscard]] static int32_t Pick(int32_t a);'):
            check(text in whole, 'whole class lacks ' + text, failures)
        check('[[nodiscard]] static int32_t GetCount' not in whole, 'a value query made [[nodiscard]]', failures)
        check('class IxDocProbeFacades {' in base and 'static int32_t IsOpen(const IxUIDRef &doc);' in base,
              'base class not written as IxDocProbeFacades', failures)
        for text in ('#include "ix/utils/IxProbeFacadeSlot.h"', '#include "ix/objects/IxUIDRef.h"',
                     'constinit ZTHookSlot<IxProbeFacadeHost> IxProbeFacadeSlot("IxProbeFacadeSlot");',
                     # Without host: the listed outputs cleared, the row's or the class's result.
                     '        return host.IxProbeUtils_GetName(doc, name);\n'
                     '    name = std::remove_cvref_t<decltype(name)>();\n    return 0x90002;\n}',
                     '        return host.IxProbeUtils_GetCount();\n    return 0;\n}',
                     '    if (out)\n        *out = std::remove_cvref_t<decltype(*out)>();\n    return 0x90002;',
                     '        return host.IxProbeUtils_Pick_2(a);\n    return -a;\n}',
                     'void IxProbeUtils::SetFlag(const IxUIDRef &doc, int32_t flag) {',
                     '        return host.IxProbeUtils_SetFlag(doc, flag);\n}',
                     'int32_t IxDocProbeFacades::IsOpen(const IxUIDRef &doc) {',
                     # Operators in a body are no brackets.
                     '        return host.IxProbeUtils_Empty(list);\n    if (list && list->IsNull()) list->Clear();\n}'):
            check(text in bodies, 'bodies lack ' + text, failures)
        result, _ = run(GOOD, 'host', out)
        check(result.returncode == 0, 'the host part is refused: ' + result.stderr, failures)
        fill = read(os.path.join(out, 'src/InProbeFacadeRoutines.cpp'))
        for text in ('#include "host/document/startup/InProbeFacadeRoutines.h"', '#include "host/core/InProbe.h"',
                     'routines.IxProbeUtils_GetName = &InProbe::GetName;',
                     'routines.IxProbeUtils_Pick_2 = []([[maybe_unused]] int32_t a) -> int32_t { return a; };',
                     'routines.IxDocProbe_IsOpen = &InProbe::IsOpen;'):
            check(text in fill, 'fill lacks ' + text, failures)
        provided, _ = run(GOOD.replace('host host/core/InProbe.h', 'host host/core/InProbe.h\nprovider host/core/P.h'),
                          'host', out)
        check('#include "host/core/P.h"' in read(os.path.join(out, 'src/InProbeFacadeRoutines.cpp')),
              'the provider header is not used', failures)
        where = read(os.path.join(out, 'where-facades-Probe-ix.tsv'))
        check('IxProbeUtils\t' in where and 'IxDocProbeFacades\t' in where, 'the index lacks the classes', failures)
    for what, text, line in BAD:
        with tempfile.TemporaryDirectory() as out:
            result, path = run(text, 'ix', out)
            written = [n for _, _, names in os.walk(out) for n in names]
            if result.returncode == 0:
                failures.append('%s: accepted' % what)
            elif line is not None and (':%d:' % line) not in result.stderr:
                failures.append('%s: line %d not named in %r' % (what, line, result.stderr))
            elif written:
                failures.append('%s: wrote %s' % (what, written))
            os.unlink(path)
    for failure in failures:
        print('FAIL', failure)
    print('facades_gen: %d failure(s)' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
