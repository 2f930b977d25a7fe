#!/usr/bin/env python3
"""Writes the module ids, the module handles, the maker slots and the module factory table from the
module rows of the module.list files.

    tools/modules_gen.py --root SOURCE_ROOT --scan FOLDER ... --out DIR [--list]

Every module.list below the scanned folders is read (tools/startup_gen.py gives the format); each
module row registers its module:

    module ID CLASS LIST AT HANDLE [given CLASS]

LIST is core, ui or after (start-up makes the module through its maker slot CLASSMakerSlot, the
core list first, then the user-interface list, then the modules made after it, each in the order
of AT across all files) or made (another module makes it at run time; no maker slot, AT is "-").
HANDLE is the handle class (ending in "Ptr") that answers the contract I<CLASS> of
app/contracts/I<CLASS>.h, or "-" for a module no code looks up. "given CLASS" hands the maker the
module of that class, which must be made before it (at most eight classes are handed).

A palette row with a handle ("palette NAME WINDOW-ID-BASE NUMBER") gives the palette the handle
NAMEPtr, a PaletteHandle of that window id base and palette number (app/core/PalettePtr.h).

Written: DIR/include/app/core/ModuleIds.h (ModuleIds::k<CLASS>), one header per handle
DIR/include/app/core/<HANDLE>.h, DIR/include/app/core/ModuleMakerSlots.h (the maker slots),
DIR/include/app/core/PaletteHandles.h (the palette handles),
DIR/src/ModuleFactoryTable.cpp (the slots and the rows ModuleFactory walks),
DIR/src/AppMenuEntries.cpp (the menu entries of the menu rows, which AppMenuEventReceiver places,
enables and dispatches) and the index for
tools/where (where-modules.tsv). A handle's header includes its contract; a contract still to
come only keeps that header from compiling, and nothing includes it until then.

Refused, with file and line: a module row without its registration columns or with malformed
ones, a class, id or handle used twice, an id outside 1000 to 1099, a start-up place used twice,
a place that puts a module of a later list before one of an earlier list, a "given" module that
is not made before, a receiver row of a module that no vesk_module_receivers call of the CMake
files names and that is not marked "hand" (and a module such a call names without receiver rows),
a module start-up makes whose maker slot no fill row of its own
module.list fills (or a module made at run time whose slot one fills), and a palette handle named
twice or sharing its window id base or palette number with another; and of a menu row: a key
listed twice, a place used twice in one submenu, an unknown submenu or call, a letter the menu's
conditions do not know, a handler the module's contract does not offer (or a module without a
handle), and places whose order is not that of the receiver's items in
app/core/AppMenuEventReceiver.h (the host lists the items in that order).
--list prints the files it would write, one a line.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402
import startup_gen  # noqa: E402
from genfiles import write_if_changed  # noqa: E402

NAME = re.compile(r'^[A-Za-z_]\w*$')
LISTS = ('core', 'ui', 'after', 'made')
LIST_ENUM = {'core': 'ModuleList::Core', 'ui': 'ModuleList::UserInterface', 'after': 'ModuleList::After'}
SLOTS_HEADER = 'app/core/ModuleMakerSlots.h'
# The modules ModuleFactory keeps to hand to later makers (its GivenModules).
GIVEN_CAPACITY = 8


class Module:
    def __init__(self, name, module_id, kind, handle, given, where, at):
        self.name, self.id, self.kind, self.handle, self.given = name, module_id, kind, handle, given
        self.where, self.at = where, at
        self.data, self.line = classindex.split_where(where)

    @property
    def slot(self):
        return self.name + 'MakerSlot'

    @property
    def maker_type(self):
        return 'GivenModuleMaker' if self.given else 'ModuleMaker'

    @property
    def contract(self):
        return 'I' + self.name


def read_modules(root, scan):
    """The registered modules of every module.list below the scanned folders, in start-up order
    (the made modules last, in file order); the errors."""
    found, fills, errors = [], [], []
    for path in startup_gen.find_module_lists(root, scan):
        listed, listed_fills, listed_errors = startup_gen.read_module_list(path, root)
        found += listed
        fills += listed_fills
        errors += listed_errors
    errors += check_receiver_makers(root, scan, found)
    palettes = []
    for path in startup_gen.find_module_lists(root, scan):
        palettes += startup_gen.PALETTE_HANDLES.get(os.path.abspath(path), [])
    errors += check_palettes(palettes)
    menus, menu_errors = read_menu_entries(root, found)
    errors += menu_errors
    modules, names, ids, handles, places = [], {}, {}, {}, {}
    for row in found:
        where = row.where
        if not row.registered:
            errors.append('%s: module %s lacks its registration: expected module ID CLASS LIST AT HANDLE '
                          '[given CLASS]' % (where, row.name))
            continue
        if not 1000 <= row.ident <= 1099:
            errors.append('%s: id %d lies outside 1000 to 1099' % (where, row.ident))
        if row.name in names:
            errors.append('%s: class %s is listed already (%s)' % (where, row.name, names[row.name].where))
        if row.ident in ids:
            errors.append('%s: id %d is used already by %s (%s)' % (where, row.ident, ids[row.ident].name,
                                                                   ids[row.ident].where))
        if row.handle and row.handle in handles:
            errors.append('%s: handle %s is used already (%s)' % (where, row.handle, handles[row.handle].where))
        if row.at is not None and row.at in places:
            errors.append('%s: start-up place %d is used already by %s (%s)' % (where, row.at, places[row.at].name,
                                                                               places[row.at].where))
        module = Module(row.name, row.ident, row.kind, row.handle, row.given, where, row.at)
        names.setdefault(row.name, module)
        ids.setdefault(row.ident, module)
        if row.handle:
            handles.setdefault(row.handle, module)
        if row.at is not None:
            places.setdefault(row.at, module)
        module.path = row.path
        modules.append(module)
    made = sorted((m for m in modules if m.kind != 'made'), key=lambda m: m.at)
    later = [m for m in modules if m.kind == 'made']
    for before, after in zip(made, made[1:]):
        if LISTS.index(after.kind) < LISTS.index(before.kind):
            errors.append('%s: a %s module at %d, after the %s module %s (%s)' % (
                after.where, after.kind, after.at, before.kind, before.name, before.where))
    order = made + later
    seen = set()
    for m in order:
        if m.given is not None:
            if m.kind == 'made':
                errors.append('%s: a module made at run time has no maker to hand %s' % (m.where, m.given))
            elif m.given not in seen or names[m.given].kind == 'made':
                errors.append('%s: %s is not made before %s' % (m.where, m.given, m.name))
        seen.add(m.name)
    given = sorted({m.given for m in order if m.given})
    if len(given) > GIVEN_CAPACITY:
        errors.append('%d modules are handed to makers; ModuleFactory keeps at most %d' % (
            len(given), GIVEN_CAPACITY))
    filled = {}
    for fill in fills:
        filled.setdefault(fill.slot, fill)
    for m in order:
        fill = filled.get(m.slot)
        if m.kind == 'made':
            if fill is not None:
                errors.append('%s: %s is made at run time, but %s fills %s' % (m.where, m.name,
                                                                              fill.where(''), m.slot))
        elif fill is None:
            errors.append('%s: no fill row fills the maker slot %s' % (m.where, m.slot))
        elif fill.source != m.path:
            errors.append('%s: the maker slot %s is filled in %s, not in the module\'s own file' % (
                m.where, m.slot, fill.where('')))
    return order, palettes, menus, errors


# The submenus a menu row may name: the receiver's menu member for each.
MENUS = {'root': 'm_root', 'assets': 'm_assetMenu', 'automatJobs': 'm_automatJobsMenu'}
CALLS = ('front', 'any', 'none')
# When an item is placed: always, only when logged in, only with a database document in front.
PLACED = {'-': 'AppMenuEventReceiver::Placed::Always', 'L': 'AppMenuEventReceiver::Placed::LoggedIn',
          'D': 'AppMenuEventReceiver::Placed::DatabaseDocument'}
# The letters of the menu's conditions, as AppMenuEventReceiver::Conditions holds them.
LETTERS = {
    'B': 'c.busy', 'L': 'c.loggedIn', 'F': 'c.front', 'D': 'c.database', 'T': 'c.temporary',
    'V': 'c.docTemplate', 'O': 'c.loaded', 'S': 'c.section', 'K': 'c.dunka',
    'R1': '(c.database && c.maySaveLocal)', 'R2': '(c.database && c.mayModifyLayout)',
    'M': '(c.database && c.ownVariant)', 'X': 'c.frameSelected',
    'Q': '(c.loggedIn && c.database && c.zereder)', 'P1': 'c.scaleUsingVfs', 'P2': 'c.replaceNonVesk',
    'G': 'c.mayOpenTemplates', 'C': 'c.catalogTypeAllowed', 'N': 'c.zivExport', 'U': 'c.limitText',
    'W': 'c.mayChangeDocStatus'}
CONDITION_TOKEN = re.compile(r'\s*(&&|\|\||!|\(|\)|[A-Z][0-9]?)')
MENU_RECEIVER = 'app/core/AppMenuEventReceiver.h'
# The palette set's actions (kFeatureNAME) that may govern an item.
FEATURES_HEADER = 'app/core/ModVeskLayoutAppUI.h'


class MenuEntry:
    def __init__(self, module, row):
        (self.key, self.menu, self.position, self.text, self.enabling, self.handler, self.call,
         self.placed, self.feature, self.where) = row
        self.module, self.handle = module.name, module.handle
        self.condition = None


def translate_condition(text):
    """The C++ expression over the conditions c of a menu row's letters, or None when a token is
    unknown."""
    out, at = [], 0
    while at < len(text):
        match = CONDITION_TOKEN.match(text, at)
        if not match:
            return None
        token = match.group(1)
        if token[0].isalpha():
            if token not in LETTERS:
                return None
            out.append('(%s != 0)' % LETTERS[token])
        else:
            out.append(token)
        at = match.end()
    return ' '.join(out) if out else None


def read_menu_entries(root, rows):
    """The menu entries of the module rows, ordered by submenu and place; the errors."""
    entries, errors, keys, places = [], [], {}, {}
    for row in rows:
        for menu_row in row.menu_rows:
            entry = MenuEntry(row, menu_row)
            where = entry.where
            if entry.key in keys:
                errors.append('%s: menu entry %s is listed already (%s)' % (where, entry.key, keys[entry.key]))
                continue
            keys[entry.key] = where
            if entry.menu not in MENUS:
                errors.append('%s: menu %r is none of %s' % (where, entry.menu, ', '.join(MENUS)))
                continue
            if (entry.menu, entry.position) in places:
                errors.append('%s: place %d of menu %s is used already (%s)' % (
                    where, entry.position, entry.menu, places[(entry.menu, entry.position)]))
                continue
            places[(entry.menu, entry.position)] = where
            if entry.call not in CALLS:
                errors.append('%s: call %r is none of %s' % (where, entry.call, ', '.join(CALLS)))
                continue
            if entry.placed not in PLACED:
                errors.append('%s: placed %r is none of L, D' % (where, entry.placed))
                continue
            if entry.feature is not None:
                features = os.path.join(root, FEATURES_HEADER)
                declared = ''
                if os.path.isfile(features):
                    with open(features, encoding='utf-8') as f:
                        declared = f.read()
                if not NAME.match(entry.feature) or not re.search(
                        r'\bkFeature%s\s*=' % re.escape(entry.feature), declared):
                    errors.append('%s: feature %s is no kFeature of %s' % (where, entry.feature, FEATURES_HEADER))
                    continue
            entry.condition = translate_condition(entry.enabling)
            if entry.condition is None:
                errors.append('%s: condition %r is not made of the letters %s' % (
                    where, entry.enabling, ', '.join(sorted(LETTERS))))
                continue
            contract = os.path.join(root, 'app', 'contracts', 'I%s.h' % row.name)
            text = ''
            if os.path.isfile(contract):
                with open(contract, encoding='utf-8') as f:
                    text = f.read()
            if not row.handle or not re.search(r'\b%s\s*\(' % re.escape(entry.handler), text):
                errors.append('%s: %s offers no handler %s through its contract' % (where, row.name, entry.handler))
                continue
            entries.append(entry)
    entries.sort(key=lambda e: (list(MENUS).index(e.menu), e.position))
    receiver = os.path.join(root, MENU_RECEIVER)
    if os.path.isfile(receiver):
        with open(receiver, encoding='utf-8') as f:
            text = f.read()
        order = {}
        for entry in entries:
            match = re.search(r'\bIxMenuItem\s+m_%s\s*;' % re.escape(entry.key), text)
            if not match:
                errors.append('%s: %s has no item m_%s' % (entry.where, MENU_RECEIVER, entry.key))
            else:
                order[entry.key] = match.start()
        for before, after in zip(entries, entries[1:]):
            if before.menu == after.menu and before.key in order and after.key in order and \
                    order[after.key] < order[before.key]:
                errors.append('%s: %s at place %d comes before %s in %s' % (
                    after.where, after.key, after.position, before.key, MENU_RECEIVER))
    return entries, errors


def menu_source(entries, label):
    out = ['// Generated by tools/modules_gen.py from %s; do not edit.' % label,
           '// The menu entries whose actions the modules answer, by submenu and place.', '',
           '#include "app/core/AppMenuEventReceiver.h"', '#include "ix/objects/IxUIDRef.h"']
    out += ['#include "app/core/%s.h"' % handle for handle in sorted({e.handle for e in entries})]
    if any(e.feature for e in entries):
        out.append('#include "%s"' % FEATURES_HEADER)
    out += ['', 'namespace {', '']
    for e in entries:
        out.append('bool Enabled_%s(const AppMenuEventReceiver::Conditions &c) {' % e.key)
        out.append('    return %s;' % e.condition)
        out.append('}')
        out.append('')
        out.append('int32_t Run_%s(const IxUIDRef *front) {' % e.key)
        out.append('    %s module;' % e.handle)
        if e.call == 'front':
            out.append('    return module && front ? module->%s(*front) : 0;' % e.handler)
        elif e.call == 'any':
            out.append('    return module ? module->%s(front ? *front : IxUIDRef()) : 0;' % e.handler)
        else:
            out.append('    (void)front;')
            out.append('    return module ? module->%s() : 0;' % e.handler)
        out.append('}')
        out.append('')
    out += ['} // namespace', '', 'const AppMenuEventReceiver::ModuleEntry AppMenuEventReceiver::kModuleEntries[] = {']
    for e in entries:
        out.append('    {&AppMenuEventReceiver::m_%s, &AppMenuEventReceiver::%s, %d, %s, %s, &Enabled_%s, &Run_%s},' % (
            e.key, MENUS[e.menu], e.text, PLACED[e.placed], 'kFeature' + e.feature if e.feature else '0', e.key,
            e.key))
    if not entries:
        out.append('    {nullptr, nullptr, 0, AppMenuEventReceiver::Placed::Always, 0, nullptr, nullptr},')
    out += ['};', 'const size_t AppMenuEventReceiver::kModuleEntryCount = %d;' % len(entries), '']
    return '\n'.join(out)


# A CMake call that has tools/receivers_gen.py make the named modules' receivers.
RECEIVERS_CALL = re.compile(r'\bvesk_module_receivers\(\s*\w+\s+([^)]*)\)')


def generated_receivers(root, scan):
    """The modules whose receivers a vesk_module_receivers call of the scanned folders' CMake
    files has generated."""
    named = set()
    for folder in scan:
        for directory, names, files in os.walk(os.path.join(root, folder)):
            names.sort()
            if 'CMakeLists.txt' not in files:
                continue
            with open(os.path.join(directory, 'CMakeLists.txt'), encoding='utf-8') as f:
                text = re.sub(r'#[^\n]*', '', f.read())
            for call in RECEIVERS_CALL.finditer(text):
                words = call.group(1).split()
                if words[:1] == ['LIST']:
                    words = words[2:]
                named.update(words)
    return named


def check_receiver_makers(root, scan, modules):
    """Every receiver is made: a module with receiver rows has them generated (a
    vesk_module_receivers call names it) or marks each one made by its own code ("hand")."""
    generated = generated_receivers(root, scan)
    errors = []
    for module in modules:
        made = [row for row in module.receiver_made]
        if module.name in generated:
            if not made:
                errors.append('%s: the receivers of %s are generated, but it has no receiver row to make' % (
                    module.where, module.name))
        elif made:
            errors.append('%s: receiver %s of %s is made by no code: no vesk_module_receivers call names %s, '
                          'and the row is not marked hand' % (made[0][1], made[0][0], module.name, module.name))
    return errors


def check_palettes(palettes):
    """A palette handle named twice, or two handles on one window id base or palette number."""
    errors, seen = [], ({}, {}, {})
    for name, base, number, where in palettes:
        for key, found, what in ((name, seen[0], 'palette %s' % name), (base, seen[1], 'window id base 0x%X' % base),
                                 (number, seen[2], 'palette number %d' % number)):
            if key in found:
                errors.append('%s: %s is used already (%s)' % (where, what, found[key]))
            found.setdefault(key, where)
    return errors


def palettes_header(palettes, label):
    out = ['// Generated by tools/modules_gen.py from %s; do not edit.' % label,
           '// The handle of each palette that code outside its module reaches: its window id base and its',
           '// number in the palette set, the values the palette itself is made with.',
           '#pragma once', '', '#include "app/core/PalettePtr.h"', '']
    for name, base, number, _ in palettes:
        out.append('using %sPtr = PaletteHandle<0x%X, %d>;' % (name, base, number))
    out.append('')
    return '\n'.join(out)


def slots_header(modules, label):
    made = [m for m in modules if m.kind != 'made']
    out = ['// Generated by tools/modules_gen.py from %s; do not edit.' % label,
           '// One start-up slot per module the application makes, in the order start-up makes them.',
           '#pragma once', '', '#include "app/core/ModuleFactoryRow.h"', '']
    for m in made:
        out.append('extern ZTHookSlot<%s> %s;' % (m.maker_type, m.slot))
    out.append('')
    return '\n'.join(out)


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
             os.path.join(out_dir, 'include', 'app', 'core', 'ModuleMakerSlots.h'): 'slots',
             os.path.join(out_dir, 'include', 'app', 'core', 'PaletteHandles.h'): 'palettes',
             os.path.join(out_dir, 'src', 'ModuleFactoryTable.cpp'): 'factory',
             os.path.join(out_dir, 'src', 'AppMenuEntries.cpp'): 'menus'}
    for m in modules:
        if m.handle:
            files[os.path.join(out_dir, 'include', 'app', 'core', m.handle + '.h')] = m
    return files


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', required=True)
    parser.add_argument('--scan', nargs='+', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--list', action='store_true')
    args = parser.parse_args(argv)
    modules, palettes, menus, errors = read_modules(args.root, args.scan)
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
    label = 'the module rows of %s' % ', '.join('%s/**/module.list' % folder for folder in args.scan)
    rows = []
    for path, what in files.items():
        if what == 'ids':
            write_if_changed(path, ids_header(modules, label))
            if modules:
                rows.append(('ModuleIds', modules[0].data, modules[0].line, os.path.relpath(path, args.out), '',
                             'struct'))
            for m in modules:
                rows.append(('ModuleIds::k' + m.name, m.data, m.line, os.path.relpath(path, args.out), '', 'row'))
        elif what == 'slots':
            write_if_changed(path, slots_header(modules, label))
        elif what == 'palettes':
            write_if_changed(path, palettes_header(palettes, label))
            for name, _, _, where in palettes:
                data, line = classindex.split_where(where)
                rows.append((name + 'Ptr', data, line, os.path.relpath(path, args.out), '', 'class'))
        elif what == 'factory':
            write_if_changed(path, factory_source(modules, label))
        elif what == 'menus':
            write_if_changed(path, menu_source(menus, label))
            for e in menus:
                data, line = classindex.split_where(e.where)
                rows.append(('m_' + e.key, data, line, os.path.relpath(path, args.out), '', 'row'))
        else:
            write_if_changed(path, handle_header(what, label))
            rows.append((what.handle, what.data, what.line, os.path.relpath(path, args.out), '', 'class'))
    for m in modules:
        if m.kind != 'made':
            rows.append((m.slot, m.data, m.line, 'include/app/core/ModuleMakerSlots.h', 'src/ModuleFactoryTable.cpp',
                         'registration'))
    classindex.write_index(args.out, 'modules', rows)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
