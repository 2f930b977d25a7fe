#!/usr/bin/env python3
"""The module generator: on a small table it writes the ids, a handle per handle column, the maker
slots and rows in table order with the given module's id; on bad tables it writes nothing and
names the fault with its line. On the system's own table it agrees with the slots header and the
start-up table.

    modules_gen_test.py
"""
import os
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'modules_gen.py')

GOOD_TABLE = """\
# core first
ModConfig   1013 core  ModConfigPtr
ModTable    1026 core  ModTablePtr
ModTableUI  1027 ui    ModTableUIPtr given ModTable
ModBoxUI    1034 ui    -
ModAutomat  1022 after ModAutomatPtr
Helper      1047 made  HelperPtr
"""
GOOD_SLOTS = """\
extern ZTHookSlot<ModuleMaker> ModConfigMakerSlot;
extern ZTHookSlot<ModuleMaker> ModTableMakerSlot;
extern ZTHookSlot<GivenModuleMaker> ModTableUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModBoxUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModAutomatMakerSlot;
"""


def hooks_for(slots_text):
    names = [line.split()[-1].rstrip(';') for line in slots_text.splitlines() if line.startswith('extern')]
    return ''.join('slot %s app/core/ModuleMakerSlots.h\n' % name for name in names)


def run(folder, table, slots, hooks):
    paths = {}
    for name, text in (('table', table), ('slots', slots), ('hooks', hooks)):
        paths[name] = os.path.join(folder, name)
        with open(paths[name], 'w', encoding='utf-8') as f:
            f.write(text)
    out = os.path.join(folder, 'out')
    result = subprocess.run([sys.executable, GENERATOR, '--table', paths['table'], '--slots', paths['slots'],
                             '--hooks', paths['hooks'], '--out', out], capture_output=True, text=True)
    return result, out


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def check_good(failures):
    with tempfile.TemporaryDirectory() as folder:
        result, out = run(folder, GOOD_TABLE, GOOD_SLOTS, hooks_for(GOOD_SLOTS))
        if result.returncode != 0:
            failures.append('good table refused: %s' % result.stderr)
            return
        core = os.path.join(out, 'include', 'app', 'core')
        handles = sorted(name for name in os.listdir(core) if name.endswith('Ptr.h'))
        if handles != ['HelperPtr.h', 'ModAutomatPtr.h', 'ModConfigPtr.h', 'ModTablePtr.h', 'ModTableUIPtr.h']:
            failures.append('handles written: %s' % handles)
        handle = read(os.path.join(core, 'ModTableUIPtr.h'))
        for want in ('#include "app/contracts/IModTableUI.h"', 'class ModTableUIPtr : public ModulePtr<IModTableUI>',
                     'ModTableUIPtr() : ModulePtr<IModTableUI>(ModuleIds::kModTableUI) {}'):
            if want not in handle:
                failures.append('handle lacks %r' % want)
        ids = read(os.path.join(core, 'ModuleIds.h'))
        for want in ('kModConfig = 1013;', 'kHelper = 1047;', 'kModBoxUI = 1034;'):
            if want not in ids:
                failures.append('ids lack %r' % want)
        rows = [line.strip() for line in read(os.path.join(out, 'src', 'ModuleFactoryTable.cpp')).splitlines()
                if line.strip().startswith('{"')]
        want_rows = [
            '{"ModConfig", 1013, ModuleList::Core, &ModConfigMakerSlot, nullptr, 0},',
            '{"ModTable", 1026, ModuleList::Core, &ModTableMakerSlot, nullptr, 0},',
            '{"ModTableUI", 1027, ModuleList::UserInterface, nullptr, &ModTableUIMakerSlot, 1026},',
            '{"ModBoxUI", 1034, ModuleList::UserInterface, &ModBoxUIMakerSlot, nullptr, 0},',
            '{"ModAutomat", 1022, ModuleList::After, &ModAutomatMakerSlot, nullptr, 0},',
        ]
        if rows != want_rows:
            failures.append('rows: %s' % rows)
        if 'Helper' in read(os.path.join(out, 'src', 'ModuleFactoryTable.cpp')):
            failures.append('a module made at run time got a maker slot')


def check_refused(failures):
    swapped_slots = GOOD_SLOTS.replace('ModConfigMakerSlot;\nextern ZTHookSlot<ModuleMaker> ModTableMakerSlot;',
                                       'ModTableMakerSlot;\nextern ZTHookSlot<ModuleMaker> ModConfigMakerSlot;')
    cases = [
        ('an id used twice', GOOD_TABLE.replace('ModBoxUI    1034', 'ModBoxUI    1013'), GOOD_SLOTS, None,
         'table:5: id 1013 is used already by ModConfig'),
        ('a class listed twice', GOOD_TABLE + 'ModConfig 1040 made -\n', GOOD_SLOTS, None,
         'table:8: class ModConfig is listed already'),
        ('a handle used twice', GOOD_TABLE.replace('ModAutomatPtr', 'ModTablePtr'), GOOD_SLOTS, None,
         'table:6: handle ModTablePtr is used already'),
        ('an id out of range', GOOD_TABLE.replace('1047', '47'), GOOD_SLOTS, None,
         'table:7: id 47 lies outside 1000 to 1099'),
        ('a given module made later', GOOD_TABLE.replace('given ModTable', 'given ModAutomat'), GOOD_SLOTS, None,
         'table:4: ModAutomat is not made before ModTableUI'),
        ('a core module after the ui list', GOOD_TABLE + 'Late 1040 core -\n', GOOD_SLOTS, None,
         'table:8: a core module after the made list'),
        ('an unknown list', GOOD_TABLE.replace('1034 ui', '1034 user'), GOOD_SLOTS, None,
         "table:5: list 'user' is none of core, ui, after, made"),
        ('too many modules handed to makers',
         ''.join('G%d %d core -\n' % (i, 1060 + i) for i in range(9)) +
         ''.join('H%d %d ui - given G%d\n' % (i, 1070 + i, i) for i in range(9)), '', None,
         'table: 9 modules are handed to makers; ModuleFactory keeps at most 8'),
        ('a short row', GOOD_TABLE + 'Lonely 1040\n', GOOD_SLOTS, None,
         'table:8: expected CLASS ID LIST HANDLE [given CLASS]'),
        ('slots out of order', GOOD_TABLE, swapped_slots, hooks_for(GOOD_SLOTS),
         'maker slot 1 is extern ZTHookSlot<ModuleMaker> ModTableMakerSlot, the table wants '
         'extern ZTHookSlot<ModuleMaker> ModConfigMakerSlot'),
        ('a slot of the wrong type', GOOD_TABLE, GOOD_SLOTS.replace('<GivenModuleMaker>', '<ModuleMaker>'), None,
         'maker slot 3 is extern ZTHookSlot<ModuleMaker> ModTableUIMakerSlot, the table wants '
         'extern ZTHookSlot<GivenModuleMaker> ModTableUIMakerSlot'),
        ('a slot missing from the start-up table', GOOD_TABLE, GOOD_SLOTS,
         hooks_for(GOOD_SLOTS).replace('slot ModBoxUIMakerSlot app/core/ModuleMakerSlots.h\n', ''),
         'slot ModBoxUIMakerSlot app/core/ModuleMakerSlots.h is not listed'),
    ]
    for label, table, slots, hooks, message in cases:
        with tempfile.TemporaryDirectory() as folder:
            result, out = run(folder, table, slots, hooks if hooks is not None else hooks_for(slots))
            if result.returncode == 0:
                failures.append('%s: accepted' % label)
            elif message not in result.stderr:
                failures.append('%s: said %r, not %r' % (label, result.stderr, message))
            if os.path.exists(out):
                failures.append('%s: wrote output' % label)


def check_own_table(failures):
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([sys.executable, GENERATOR, '--table', os.path.join(SOURCE_ROOT, 'app/core/Modules.table'),
                                 '--slots', os.path.join(SOURCE_ROOT, 'app/core/ModuleMakerSlots.h'),
                                 '--hooks', os.path.join(SOURCE_ROOT, 'data/startup/hooks.list'), '--out', folder],
                                capture_output=True, text=True)
        if result.returncode != 0:
            failures.append('own table refused: %s' % result.stderr)


def main():
    failures = []
    check_good(failures)
    check_refused(failures)
    check_own_table(failures)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
