#!/usr/bin/env python3
"""Writes the module ids, the module handles and the module factory table from the module table.

    tools/modules_gen.py --table app/core/Modules.table --slots app/core/ModuleMakerSlots.h
                         --hooks data/startup/hooks.list --out DIR [--list]

The table, one module a line ('#' starts a comment):

    CLASS ID LIST HANDLE [given CLASS]

LIST is core, ui or after (start-up makes the module, in table order, through its maker slot
CLASSMakerSlot) or made (another module makes it at run time; it has no maker slot). HANDLE is
the handle class (ending in "Ptr") that answers the contract I<CLASS> of app/contracts/I<CLASS>.h,
or "-" for a module no code looks up. "given CLASS" hands the maker the module of that class,
which must be made before it (at most eight classes are handed).

Written: DIR/include/app/core/ModuleIds.h (ModuleIds::k<CLASS>), one header per handle
DIR/include/app/core/<HANDLE>.h, DIR/src/ModuleFactoryTable.cpp (the maker slots and the rows
of app/core/ModuleMakerSlots.h) and the index for tools/where (where-modules.tsv). A handle's
header includes its contract; a contract still to come only keeps that header from compiling,
and nothing includes it until then.

Refused, with file and line: a malformed row, a class, id or handle used twice, an id outside
1000 to 1099, a "given" module that is not made before, a core/ui/after sequence out of order,
a slots header whose maker slot declarations are not exactly the table's (names, types, order)
and a start-up table (hooks.list) that does not list each maker slot with that header.
--list prints the files it would write, one a line.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402
from genfiles import write_if_changed  # noqa: E402

NAME = re.compile(r'^[A-Za-z_]\w*$')
LISTS = ('core', 'ui', 'after', 'made')
LIST_ENUM = {'core': 'ModuleList::Core', 'ui': 'ModuleList::UserInterface', 'after': 'ModuleList::After'}
SLOT_DECLARATION = re.compile(r'^\s*extern\s+ZTHookSlot<\s*(\w+)\s*>\s+(\w+)\s*;', re.MULTILINE)
SLOTS_HEADER = 'app/core/ModuleMakerSlots.h'
# The modules ModuleFactory keeps to hand to later makers (its GivenModules).
GIVEN_CAPACITY = 8


class TableError(Exception):
    pass


class Module:
    def __init__(self, name, module_id, kind, handle, given, line):
        self.name, self.id, self.kind, self.handle, self.given, self.line = name, module_id, kind, handle, given, line

    @property
    def slot(self):
        return self.name + 'MakerSlot'

    @property
    def maker_type(self):
        return 'GivenModuleMaker' if self.given else 'ModuleMaker'

    @property
    def contract(self):
        return 'I' + self.name


def read_table(path):
    modules, errors = [], []
    names, ids, handles = {}, {}, {}
    order = 0
    with open(path, encoding='utf-8') as table:
        for number, text in enumerate(table, 1):
            fields = text.split('#', 1)[0].split()
            if not fields:
                continue
            where = '%s:%d' % (path, number)
            if len(fields) not in (4, 6) or (len(fields) == 6 and fields[4] != 'given'):
                errors.append('%s: expected CLASS ID LIST HANDLE [given CLASS]' % where)
                continue
            name, module_id, kind, handle = fields[:4]
            given = fields[5] if len(fields) == 6 else None
            if not NAME.match(name):
                errors.append('%s: %r is no class name' % (where, name))
                continue
            try:
                module_id = int(module_id)
            except ValueError:
                errors.append('%s: id %r is no number' % (where, module_id))
                continue
            if not 1000 <= module_id <= 1099:
                errors.append('%s: id %d lies outside 1000 to 1099' % (where, module_id))
            if kind not in LISTS:
                errors.append('%s: list %r is none of %s' % (where, kind, ', '.join(LISTS)))
                continue
            if LISTS.index(kind) < order:
                errors.append('%s: a %s module after the %s list' % (where, kind, LISTS[order]))
            order = max(order, LISTS.index(kind))
            if handle != '-' and (not NAME.match(handle) or not handle.endswith('Ptr')):
                errors.append('%s: handle %r is no class name ending in Ptr' % (where, handle))
            if name in names:
                errors.append('%s: class %s is listed already (line %d)' % (where, name, names[name].line))
            if module_id in ids:
                errors.append('%s: id %d is used already by %s (line %d)' % (where, module_id, ids[module_id].name,
                                                                           ids[module_id].line))
            if handle != '-' and handle in handles:
                errors.append('%s: handle %s is used already (line %d)' % (where, handle, handles[handle].line))
            if given is not None:
                if kind == 'made':
                    errors.append('%s: a module made at run time has no maker to hand %s' % (where, given))
                elif given not in names or names[given].kind == 'made':
                    errors.append('%s: %s is not made before %s' % (where, given, name))
            module = Module(name, module_id, kind, None if handle == '-' else handle, given, number)
            names.setdefault(name, module)
            ids.setdefault(module_id, module)
            if module.handle:
                handles.setdefault(handle, module)
            modules.append(module)
    given = sorted({m.given for m in modules if m.given})
    if len(given) > GIVEN_CAPACITY:
        errors.append('%s: %d modules are handed to makers; ModuleFactory keeps at most %d' % (
            path, len(given), GIVEN_CAPACITY))
    return modules, errors


def check_slots(modules, path, text):
    """The maker slot declarations of the slots header, in order, against the table's."""
    made = [m for m in modules if m.kind != 'made']
    declared = [(m.group(1), m.group(2)) for m in SLOT_DECLARATION.finditer(text)]
    wanted = [(m.maker_type, m.slot) for m in made]
    if declared == wanted:
        return []
    errors = []
    for i in range(max(len(declared), len(wanted))):
        have = declared[i] if i < len(declared) else None
        want = wanted[i] if i < len(wanted) else None
        if have != want:
            errors.append('%s: maker slot %d is %s, the table wants %s' % (
                path, i + 1, 'extern ZTHookSlot<%s> %s' % have if have else 'missing',
                'extern ZTHookSlot<%s> %s' % want if want else 'none'))
            break
    return errors


def check_hooks(modules, path, text):
    listed = {}
    for line in text.splitlines():
        fields = line.split('#', 1)[0].split()
        if len(fields) == 3 and fields[0] == 'slot':
            listed[fields[1]] = fields[2]
    errors = []
    for m in modules:
        if m.kind == 'made':
            continue
        if listed.get(m.slot) != SLOTS_HEADER:
            errors.append('%s: slot %s %s is not listed' % (path, m.slot, SLOTS_HEADER))
    return errors


def ids_header(modules, label):
    out = ['// Generated by tools/modules_gen.py from %s; do not edit.' % label, '#pragma once', '',
           '#include <cstdint>', '', '// The id each module registers under.', 'struct ModuleIds {']
    for m in sorted(modules, key=lambda m: m.id):
        out.append('    static constexpr int32_t k%s = %d;' % (m.name, m.id))
    out += ['};', '']
    return '\n'.join(out)


def handle_header(module, label):
    return '\n'.join([
        '// Generated by tools/modules_gen.py from %s; do not edit.' % label,
        '#pragma once', '',
        '#include "app/contracts/%s.h"' % module.contract,
        '#include "app/core/ModuleIds.h"',
        '#include "app/core/ModulePtr.h"', '',
        '// %s (id %d) as its contract, or null while it is not registered.' % (module.name, module.id),
        'class %s : public ModulePtr<%s> {' % (module.handle, module.contract),
        'public:',
        '    %s() : ModulePtr<%s>(ModuleIds::k%s) {}' % (module.handle, module.contract, module.name),
        '};', ''])


def factory_source(modules, label):
    made = [m for m in modules if m.kind != 'made']
    by_name = {m.name: m for m in modules}
    out = ['// Generated by tools/modules_gen.py from %s; do not edit.' % label, '',
           '#include "%s"' % SLOTS_HEADER, '']
    for m in made:
        out.append('ZTHookSlot<%s> %s("%s");' % (m.maker_type, m.slot, m.slot))
    out += ['', 'const ModuleFactoryRow kModuleFactoryRows[] = {']
    for m in made:
        if m.given:
            out.append('    {"%s", %d, %s, nullptr, &%s, %d},' % (m.name, m.id, LIST_ENUM[m.kind], m.slot,
                                                               by_name[m.given].id))
        else:
            out.append('    {"%s", %d, %s, &%s, nullptr, 0},' % (m.name, m.id, LIST_ENUM[m.kind], m.slot))
    if not made:
        out.append('    {nullptr, 0, ModuleList::Core, nullptr, nullptr, 0},')
    out += ['};', 'const int32_t kModuleFactoryRowCount = %d;' % len(made), '']
    return '\n'.join(out)


def outputs(modules, out_dir):
    files = {os.path.join(out_dir, 'include', 'app', 'core', 'ModuleIds.h'): 'ids',
             os.path.join(out_dir, 'src', 'ModuleFactoryTable.cpp'): 'factory'}
    for m in modules:
        if m.handle:
            files[os.path.join(out_dir, 'include', 'app', 'core', m.handle + '.h')] = m
    return files


def read_text(path):
    try:
        with open(path, encoding='utf-8') as f:
            return f.read()
    except OSError:
        return None


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--table', required=True)
    parser.add_argument('--slots', required=True)
    parser.add_argument('--hooks', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--list', action='store_true')
    args = parser.parse_args(argv)
    modules, errors = read_table(args.table)
    slots = read_text(args.slots)
    if slots is None:
        errors.append('no slots header %s' % args.slots)
    else:
        errors += check_slots(modules, args.slots, slots)
    hooks = read_text(args.hooks)
    if hooks is None:
        errors.append('no start-up table %s' % args.hooks)
    else:
        errors += check_hooks(modules, args.hooks, hooks)
    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        return 1
    files = outputs(modules, args.out)
    if args.list:
        for path in sorted(files):
            print(path)
        print(classindex.index_path(args.out, 'modules'))
        return 0
    label = classindex.data_path(args.table)
    rows = []
    for path, what in files.items():
        if what == 'ids':
            write_if_changed(path, ids_header(modules, label))
            first = modules[0].line if modules else 1
            rows.append(('ModuleIds', label, first, os.path.relpath(path, args.out), '', 'struct'))
        elif what == 'factory':
            write_if_changed(path, factory_source(modules, label))
        else:
            write_if_changed(path, handle_header(what, label))
            rows.append((what.handle, label, what.line, os.path.relpath(path, args.out), '', 'class'))
    for m in modules:
        if m.kind != 'made':
            rows.append((m.slot, label, m.line, '', 'src/ModuleFactoryTable.cpp', 'registration'))
    classindex.write_index(args.out, 'modules', rows)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
