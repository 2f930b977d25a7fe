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

A palette row with a handle ("palette NAME NUMBER") gives the palette the handle NAMEPtr, a
PaletteHandle of the palette's window id (its window row in data/registry/PlugInIds.table) and
palette number (app/core/PalettePtr.h).

Written: DIR/include/app/core/ModuleIds.h (ModuleIds::k<CLASS>), one header per handle
DIR/include/app/core/<HANDLE>.h, DIR/include/app/core/ModuleMakerSlots.h (the maker slots),
DIR/include/app/core/PaletteHandles.h (the palette handles),
DIR/src/ModuleFactoryTable.cpp (the slots and the rows ModuleFactory walks),
DIR/src/AppMenuEntries.cpp (the application menu of the menu, toggle, separator, submenu and list
rows, which AppMenuEventReceiver places, enables and dispatches; their columns are given below,
before read_menu_entries) and the index for
tools/where (where-modules.tsv). A handle's header includes its contract; a contract still to
come only keeps that header from compiling, and nothing includes it until then.

Refused, with file and line: a module row without its registration columns or with malformed
ones, a class, id or handle used twice, an id outside 1000 to 1099, a start-up place used twice,
a place that puts a module of a later list before one of an earlier list, a "given" module that
is not made before, a receiver row of a module that no vesk_module_receivers call of the CMake
files names (and a module such a call names without receiver rows),
a module start-up makes whose maker slot no fill row of its own
module.list fills (or a module made at run time whose slot one fills), and a palette handle named
twice or sharing its palette number with another (the id table gives each its window id); and of the menu rows: a key
listed twice in one mode, a place used twice in one submenu, an unknown submenu, parent, call,
option, mode or letter, a handler, guard or chosen text the module's contract does not offer (or
a module without a handle), a receiver member, palette, menu, list provider or run-by function
that app/core/AppMenuEventReceiver.h or app/core/AppMenuRuns.h does not declare, an undeclared
feature, arguments that are not constants, and places whose order is not that of the receiver's
items in app/core/AppMenuEventReceiver.h (the host lists the items in that order).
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


# The rows of the application menu (app/core/AppMenuEventReceiver.h places, enables and runs them
# from the table written here):
#
#   menu KEY MENU POSITION TEXT ENABLED HANDLER CALL [OPTION VALUE ...]
#       An item: the receiver's member m_KEY, its submenu (root or a submenu row's NAME) and its
#       place there, its text id in the menu's text block, when it is enabled (letters of the
#       menu's conditions joined by && and ||, ! before a letter, 1 for always) and what choosing
#       it runs. CALL is front (the contract's HANDLER with the front document; nothing without
#       one), any (the front document or an empty handle), none (nothing), withfront (nothing,
#       and only with a front document) or receiver (the receiver's own member
#       HANDLER(const IxUIDRef *front), for the application's items).
#   toggle KEY MENU POSITION SHOW/HIDE ENABLED PALETTE [OPTION VALUE ...]
#       A show/hide item of the palette the receiver's PALETTEPalette() looks up: the hide text
#       while it is shown, else the show text; choosing it shows or hides the palette; the
#       palette set's number of Pal<PALETTE>Ptr governs it.
#   separator KEY MENU POSITION [mode MODE]
#   submenu NAME PARENT TEXT [placed ...] [mode MODE]
#       The receiver's menu m_NAMEMenu under PARENT (root or a submenu listed before it).
#   list NAME [placed ...] [enabled CONDITION] [mode MODE]
#       Items a provider of the receiver fills: BuildNAMEItems(placed), RunNAMEAction(action id,
#       1 when the id was one of its items) and, with "enabled", UpdateNAMEItems(busy) while the
#       condition holds.
#
# Options: "placed EXPR" (letters L logged in, D a database document in front, K the Dunka
# edition, P the toggle's palette is there, M the row's module is there), "placed-by F" (the
# receiver's F()), "feature NAME" (the palette set's action kFeatureNAME governs the item),
# "feature-by F" and, for a toggle, "number F" or "number -" (the receiver's F(placing) gives the
# action or the palette number; "-": no palette number), "mode interactive|automat|both",
# "shortcut KEYS", "text-by F" (TEXT is A/B: B while F answers non-zero, F the contract's
# operation or the receiver's member; TEXT "-": the receiver's F() gives the text), "run-by F"
# (a module row: F(module, front) of app/core/AppMenuRuns.h runs it; a toggle: the receiver's
# F(front)), "guard OP" (the contract's OP must answer non-zero) and "args A,B" (numbers or
# nullptr after the front document).
MENU_RECEIVER = 'app/core/AppMenuEventReceiver.h'
MENU_RUNS = 'app/core/AppMenuRuns.h'
# The palette set's actions (kFeatureNAME) that may govern an item.
FEATURES_HEADER = 'app/core/ModVeskLayoutAppUI.h'
CALLS = ('front', 'any', 'none', 'withfront', 'receiver')
MODES = {'interactive': 'Mode::Interactive', 'automat': 'Mode::Automat', 'both': 'Mode::Both'}
# The letters of the menu's conditions, as AppMenuEventReceiver::Conditions holds them.
LETTERS = {
    'B': 'c.busy', 'L': 'c.loggedIn', 'F': 'c.front', 'D': 'c.database', 'T': 'c.temporary',
    'V': 'c.docTemplate', 'O': 'c.loaded', 'S': 'c.section', 'K': 'c.dunka',
    'R1': '(c.database && c.maySaveLocal)', 'R2': '(c.database && c.mayModifyLayout)',
    'M': '(c.database && c.ownVariant)', 'X': 'c.frameSelected',
    'Q': '(c.loggedIn && c.database && c.zereder)', 'P1': 'c.scaleUsingVfs', 'P2': 'c.replaceNonVesk',
    'G': 'c.mayOpenTemplates', 'C': 'c.catalogTypeAllowed', 'N': 'c.zivExport', 'U': 'c.limitText',
    'W': 'c.mayChangeDocStatus', 'A': 'c.automatActive'}
# The letters a build places by (AppMenuEventReceiver::Placing, the palette, the module).
PLACE_LETTERS = {'L': 'p.loggedIn', 'D': 'p.database', 'K': 'p.dunka'}
CONDITION_TOKEN = re.compile(r'\s*(&&|\|\||!|\(|\)|1|[A-Z][0-9]?)')
OPTIONS = {
    'menu': ('placed', 'placed-by', 'feature', 'feature-by', 'mode', 'shortcut', 'text-by', 'run-by', 'guard',
             'args'),
    'toggle': ('placed', 'placed-by', 'feature', 'feature-by', 'number', 'mode', 'shortcut', 'run-by'),
    'separator': ('mode',),
    'submenu': ('placed', 'placed-by', 'mode'),
    'list': ('placed', 'placed-by', 'enabled', 'mode'),
}
ARGUMENT = re.compile(r'^(-?\d+|nullptr)$')


class MenuRow:
    def __init__(self, module, kind, columns, where):
        self.kind, self.where = kind, where
        self.module, self.handle = module.name, module.handle
        self.key = self.menu = self.texts = self.enabling = self.handler = self.call = self.palette = None
        self.position, self.text_fn, self.options = None, None, {}
        self.condition = self.placed = self.enabled_update = None
        self.columns = columns

    @property
    def mode(self):
        return self.options.get('mode', 'interactive')

    def modes(self):
        return {'interactive', 'automat'} if self.mode == 'both' else {self.mode}

    @property
    def member(self):
        return 'm_' + self.key


def translate(text, letters, extra=None):
    """The C++ expression of a condition over letters (a dict of letter to expression), or None
    when a token is unknown."""
    out, at = [], 0
    while at < len(text):
        match = CONDITION_TOKEN.match(text, at)
        if not match:
            return None
        token = match.group(1)
        if token == '1':
            out.append('true')
        elif token[0].isalpha():
            value = letters.get(token) if token in letters else (extra or {}).get(token)
            if value is None:
                return None
            out.append('(%s != 0)' % value)
        else:
            out.append(token)
        at = match.end()
    return ' '.join(out) if out else None


def translate_condition(text):
    return translate(text, LETTERS)


def read_text(path):
    if os.path.isfile(path):
        with open(path, encoding='utf-8') as f:
            return f.read()
    return ''


def declares(text, name):
    return bool(NAME.match(name)) and re.search(r'\b%s\s*\(' % re.escape(name), text) is not None


# The letters known in automation mode: of the conditions (UpdateAutomatMenus gathers no
# other) and of a build's placing (no Placing there).
AUTOMAT_LETTERS = ('L', 'A')


def check_mode_letters(row, text, automat_letters, what):
    """A row of the automation mode using a letter that mode leaves unknown, or an interactive
    row using the automat's letter A; the error or None."""
    letters = set(re.findall(r'[A-Z][0-9]?', text))
    if 'automat' in row.modes():
        unknown = sorted(letters - set(automat_letters))
        if unknown:
            return '%s: %s %r: in automation mode only %s are known, not %s' % (
                row.where, what, text, ', '.join(automat_letters), ', '.join(unknown))
    if 'interactive' in row.modes() and 'A' in letters and what == 'condition':
        return '%s: condition %r: A is known in automation mode only' % (row.where, text)
    return None


def parse_menu_row(row, module, receiver, contract, features, runs):
    """Fills the row from its columns; the error or None."""
    kind, columns, where = row.kind, row.columns, row.where
    fixed = {'menu': 7, 'toggle': 6, 'separator': 3, 'submenu': 3, 'list': 1}[kind]
    if len(columns) < fixed or (len(columns) - fixed) % 2:
        return '%s: a %s row takes %d columns and OPTION VALUE pairs' % (where, kind, fixed)
    head, rest = columns[:fixed], columns[fixed:]
    for option, value in zip(rest[::2], rest[1::2]):
        if option not in OPTIONS[kind]:
            return '%s: option %r is none of %s' % (where, option, ', '.join(OPTIONS[kind]))
        if option in row.options:
            return '%s: option %s given twice' % (where, option)
        row.options[option] = value
    if row.mode not in MODES:
        return '%s: mode %r is none of %s' % (where, row.mode, ', '.join(MODES))
    if 'placed' in row.options and 'placed-by' in row.options:
        return '%s: placed and placed-by both given' % where
    row.key = head[0]
    if not NAME.match(row.key):
        return '%s: %r is no C++ name' % (where, row.key)
    if kind == 'list':
        for member in ['Build%sItems' % row.key, 'Run%sAction' % row.key] + (
                ['Update%sItems' % row.key] if 'enabled' in row.options else []):
            if not declares(receiver, member):
                return '%s: %s has no provider member %s' % (where, MENU_RECEIVER, member)
        if 'enabled' in row.options:
            row.enabled_update = translate_condition(row.options['enabled'])
            if row.enabled_update is None:
                return '%s: condition %r is not made of the letters %s' % (
                    where, row.options['enabled'], ', '.join(sorted(LETTERS)))
            error = check_mode_letters(row, row.options['enabled'], AUTOMAT_LETTERS, 'condition')
            if error:
                return error
    else:
        row.menu = head[1]
    if kind == 'submenu':
        try:
            row.texts = (int(head[2]),)
        except ValueError:
            return '%s: text id %r is no number' % (where, head[2])
    if kind in ('menu', 'toggle', 'separator'):
        try:
            row.position = int(head[2])
        except ValueError:
            return '%s: place %r is no number' % (where, head[2])
    if kind in ('menu', 'toggle'):
        texts, row.enabling = head[3], head[4]
        text_by = row.options.get('text-by')
        if kind == 'menu':
            row.handler, row.call = head[5], head[6]
            if row.call not in CALLS:
                return '%s: call %r is none of %s' % (where, row.call, ', '.join(CALLS))
            if not NAME.match(row.handler):
                return '%s: handler %r is no C++ name' % (where, row.handler)
        else:
            row.palette = head[5]
            if not declares(receiver, row.palette + 'Palette'):
                return '%s: %s has no palette %sPalette()' % (where, MENU_RECEIVER, row.palette)
        own = kind == 'toggle' or row.call == 'receiver'
        try:
            if kind == 'toggle' or (text_by and texts != '-'):
                row.texts = tuple(int(part) for part in texts.split('/'))
                if len(row.texts) != 2:
                    raise ValueError
            elif texts == '-' and text_by and own:
                row.texts = ()
            else:
                row.texts = (int(texts),)
        except ValueError:
            return '%s: text %r is no text id (with text-by: A/B, or - for the receiver\'s text)' % (where, texts)
        if text_by and not declares(receiver if own else contract, text_by):
            return '%s: text-by %s is no %s' % (where, text_by, 'member of ' + MENU_RECEIVER if own else
                                              'operation of the contract of %s' % row.module)
        row.condition = translate_condition(row.enabling)
        if row.condition is None:
            return '%s: condition %r is not made of the letters %s' % (
                where, row.enabling, ', '.join(sorted(LETTERS)))
        error = check_mode_letters(row, row.enabling, AUTOMAT_LETTERS, 'condition')
        if error:
            return error
        if kind == 'menu':
            if row.call == 'receiver':
                if not declares(receiver, row.handler):
                    return '%s: %s has no member %s' % (where, MENU_RECEIVER, row.handler)
            elif not row.handle or not declares(contract, row.handler):
                return '%s: %s offers no handler %s through its contract' % (where, row.module, row.handler)
            for option in ('guard', 'run-by', 'args'):
                if option in row.options and row.call == 'receiver':
                    return '%s: %s is for a module\'s item, not the receiver\'s' % (where, option)
            if 'guard' in row.options and not declares(contract, row.options['guard']):
                return '%s: guard %s is no operation of the contract of %s' % (where, row.options['guard'],
                                                                                row.module)
            if 'run-by' in row.options and not declares(runs, row.options['run-by']):
                return '%s: run-by %s is not declared in %s' % (where, row.options['run-by'], MENU_RUNS)
            if 'args' in row.options:
                if row.call not in ('front', 'any') or not all(
                        ARGUMENT.match(a) for a in row.options['args'].split(',')):
                    return '%s: args %r: numbers or nullptr after the front document' % (where,
                                                                                          row.options['args'])
        elif 'run-by' in row.options and not declares(receiver, row.options['run-by']):
            return '%s: %s has no member %s' % (where, MENU_RECEIVER, row.options['run-by'])
        if 'feature' in row.options:
            feature = row.options['feature']
            if not NAME.match(feature) or not re.search(r'\bkFeature%s\s*=' % re.escape(feature), features):
                return '%s: feature %s is no kFeature of %s' % (where, feature, FEATURES_HEADER)
        if 'feature' in row.options and 'feature-by' in row.options:
            return '%s: feature and feature-by both given' % where
        for option in ('feature-by', 'number'):
            value = row.options.get(option)
            if value is not None and not (option == 'number' and value == '-') and not declares(receiver, value):
                return '%s: %s has no member %s' % (where, MENU_RECEIVER, value)
    if kind != 'separator':
        placing = dict(PLACE_LETTERS)
        if kind == 'toggle':
            placing['P'] = '(r.%sPalette() != nullptr)' % row.palette
        if kind == 'menu' and row.call != 'receiver' and row.handle:
            placing['M'] = 'static_cast<bool>(%s())' % row.handle
        if 'placed' in row.options:
            row.placed = translate(row.options['placed'], {}, placing)
            if row.placed is None or 'true' in row.placed.split():
                return '%s: placed %r is not made of the letters %s' % (where, row.options['placed'],
                                                                       ', '.join(sorted(placing)))
            error = check_mode_letters(row, row.options['placed'], ('P', 'M'), 'placed')
            if error:
                return error
        elif 'placed-by' in row.options:
            if not declares(receiver, row.options['placed-by']):
                return '%s: %s has no member %s' % (where, MENU_RECEIVER, row.options['placed-by'])
            row.placed = '(r.%s() != 0)' % row.options['placed-by']
    return None


def read_menu_entries(root, rows):
    """The menu rows of the modules: items (by submenu and place), submenus and lists in their
    files' order; the errors."""
    receiver = read_text(os.path.join(root, MENU_RECEIVER))
    features = read_text(os.path.join(root, FEATURES_HEADER))
    runs = read_text(os.path.join(root, MENU_RUNS))
    items, submenus, lists, errors = [], [], [], []
    keys, places, menus = {}, {}, {'root': 'm_root'}
    for module in rows:
        contract = read_text(os.path.join(root, 'app', 'contracts', 'I%s.h' % module.name))
        for kind, columns, where in module.menu_rows:
            row = MenuRow(module, kind, columns, where)
            error = parse_menu_row(row, module, receiver, contract, features, runs)
            if error:
                errors.append(error)
                continue
            if kind == 'submenu':
                if row.key in menus:
                    errors.append('%s: submenu %s is listed already' % (where, row.key))
                    continue
                if row.menu not in menus:
                    errors.append('%s: parent %r is neither root nor a submenu listed before' % (where, row.menu))
                    continue
                if not re.search(r'\bIxMenu\s+m_%sMenu\s*;' % re.escape(row.key), receiver):
                    errors.append('%s: %s has no menu m_%sMenu' % (where, MENU_RECEIVER, row.key))
                    continue
                menus[row.key] = 'm_%sMenu' % row.key
                submenus.append(row)
                continue
            if kind == 'list':
                if any(other.key == row.key for other in lists):
                    errors.append('%s: list %s is listed already' % (where, row.key))
                    continue
                lists.append(row)
                continue
            clash = [other for other in keys.get(row.key, []) if other.modes() & row.modes()]
            if clash:
                errors.append('%s: menu entry %s is listed already (%s)' % (where, row.key, clash[0].where))
                continue
            if row.menu not in menus:
                errors.append('%s: menu %r is none of %s' % (where, row.menu, ', '.join(menus)))
                continue
            other = places.get((row.menu, row.position))
            if other is not None and other.key != row.key:
                errors.append('%s: place %d of menu %s is used already (%s)' % (
                    where, row.position, row.menu, other.where))
                continue
            places.setdefault((row.menu, row.position), row)
            keys.setdefault(row.key, []).append(row)
            items.append(row)
    order_of_menus = list(menus)
    items.sort(key=lambda e: (order_of_menus.index(e.menu), e.position))
    for row in items:
        row.menu_member = menus[row.menu]
    if receiver:
        order = {}
        for entry in items:
            match = re.search(r'\bIxMenuItem\s+m_%s\s*;' % re.escape(entry.key), receiver)
            if not match:
                errors.append('%s: %s has no item m_%s' % (entry.where, MENU_RECEIVER, entry.key))
            else:
                order[entry.key] = match.start()
        for before, after in zip(items, items[1:]):
            if before.menu == after.menu and before.key in order and after.key in order and \
                    order[after.key] < order[before.key]:
                errors.append('%s: %s at place %d comes before %s in %s' % (
                    after.where, after.key, after.position, before.key, MENU_RECEIVER))
    return (items, submenus, lists), errors


def menu_place(e):
    """The body of the function that places the item e for a build."""
    item, menu = 'r.' + e.member, 'r.' + e.menu_member
    out = []
    if e.placed:
        out.append('    if (!(%s))' % e.placed)
        out.append('        return;')
    if e.kind == 'separator':
        out.append('    %s.SetMenu(&%s);' % (item, menu))
        out.append('    %s.SetTexts(ZTWString(u":-"), ZTWString(u":-"), ZTWString());' % item)
        return out
    text_by = e.options.get('text-by')
    if e.kind == 'toggle':
        out.append('    PlaceToggle(%s, %s, r.%sPalette(), %d, %d);' % (item, menu, e.palette, e.texts[0], e.texts[1]))
    elif text_by and not e.texts:
        out.append('    const ZTWString text = r.%s();' % text_by)
        out.append('    %s.SetMenu(&%s);' % (item, menu))
        out.append('    %s.SetTexts(text, text, ZTWString());' % item)
    elif text_by and e.call == 'receiver':
        out.append('    Place(%s, %s, r.%s() ? %d : %d);' % (item, menu, text_by, e.texts[1], e.texts[0]))
    elif text_by:
        out.append('    %s module;' % e.handle)
        out.append('    Place(%s, %s, module && module->%s() ? %d : %d);' % (item, menu, text_by, e.texts[1],
                                                                          e.texts[0]))
    else:
        out.append('    Place(%s, %s, %d);' % (item, menu, e.texts[0]))
    if 'shortcut' in e.options:
        out.append('    %s.SetShortcut(ZTWString(u"%s"));' % (item, e.options['shortcut']))
    number = None
    if e.kind == 'toggle':
        value = e.options.get('number')
        number = 'Pal%sPtr::kPaletteNumber' % e.palette if value is None else (
            None if value == '-' else 'r.%s(p)' % value)
    feature = None
    if 'feature' in e.options:
        feature = 'kFeature' + e.options['feature']
    elif 'feature-by' in e.options:
        feature = 'r.%s(p)' % e.options['feature-by']
    if number or feature:
        out.append('    Govern(%s, %s, {%s});' % (item, number or 'kNoPalette', feature or ''))
    return out


def menu_run(e):
    """The body of the function that runs the item e with the front document (or null)."""
    if e.kind == 'toggle':
        if 'run-by' in e.options:
            return ['    return r.%s(front);' % e.options['run-by']]
        return ['    (void)front;', '    TogglePalette(r.%sPalette());' % e.palette, '    return 0;']
    if e.call == 'receiver':
        return ['    return r.%s(front);' % e.handler]
    out = ['    (void)r;', '    %s module;' % e.handle]
    gate = 'module'
    if 'guard' in e.options:
        gate += ' && module->%s()' % e.options['guard']
    args = [a for a in e.options.get('args', '').split(',') if a]
    if 'run-by' in e.options:
        out.append('    return %s ? %s(*module.Get(), front) : 0;' % (gate, e.options['run-by']))
    elif e.call == 'front':
        out.append('    return %s && front ? module->%s(%s) : 0;' % (gate, e.handler, ', '.join(['*front'] + args)))
    elif e.call == 'any':
        out.append('    return %s ? module->%s(%s) : 0;' % (gate, e.handler,
                                                          ', '.join(['front ? *front : IxUIDRef()'] + args)))
    elif e.call == 'withfront':
        out.append('    return %s && front ? module->%s() : 0;' % (gate, e.handler))
    else:
        out.insert(0, '    (void)front;')
        out.append('    return %s ? module->%s() : 0;' % (gate, e.handler))
    return out


def menu_source(menus, label):
    items, submenus, lists = menus
    names = {}
    for e in items:
        names[id(e)] = e.key if e.mode == 'interactive' else '%s_%s' % (e.key, e.mode)
    out = ['// Generated by tools/modules_gen.py from %s; do not edit.' % label,
           '// The application menu: its submenus, its items by submenu and place, the lists its providers fill.', '',
           '#include "app/core/AppMenuEventReceiver.h"', '#include "base/core/string/ZTWString.h"',
           '#include "ix/objects/IxUIDRef.h"']
    out += ['#include "app/core/%s.h"' % handle for handle in sorted({e.handle for e in items
                                                                      if e.kind == 'menu' and e.call != 'receiver'})]
    if any('feature' in e.options for e in items):
        out.append('#include "%s"' % FEATURES_HEADER)
    if any(e.kind == 'toggle' and 'number' not in e.options for e in items):
        out.append('#include "app/core/PaletteHandles.h"')
    if any(e.kind == 'menu' and 'run-by' in e.options for e in items):
        out.append('#include "%s"' % MENU_RUNS)
    out += ['', 'struct AppMenuEventReceiver::Rows {']
    for s in submenus:
        out.append('    static void Place_%s(AppMenuEventReceiver &r, const Placing &p) {' % s.key)
        out.append('        (void)p;')
        if s.placed:
            out.append('        if (!(%s))' % s.placed)
            out.append('            return;')
        out.append("        PlaceMenu(r.m_%sMenu, r.%s, %d);" % (
            s.key, 'm_root' if s.menu == 'root' else 'm_%sMenu' % s.menu, s.texts[0]))
        out.append('    }')
    for e in items:
        name = names[id(e)]
        out.append('    static void Place_%s(AppMenuEventReceiver &r, const Placing &p) {' % name)
        out.append('        (void)p;')
        out += ['    ' + line for line in menu_place(e)]
        out.append('    }')
        if e.kind != 'separator':
            out.append('    static bool Enabled_%s(const Conditions &c) {' % name)
            if '(c.' not in e.condition and 'c.' not in e.condition:
                out.append('        (void)c;')
            out.append('        return %s;' % e.condition)
            out.append('    }')
            out.append('    static int32_t Run_%s(AppMenuEventReceiver &r, const IxUIDRef *front) {' % name)
            out += ['    ' + line for line in menu_run(e)]
            out.append('    }')
    for l in lists:
        out.append('    static void Build_%s(AppMenuEventReceiver &r, const Placing &p) {' % l.key)
        out.append('        (void)p;')
        out.append('        r.Build%sItems(%s ? 1 : 0);' % (l.key, l.placed or 'true'))
        out.append('    }')
        if l.enabled_update:
            out.append('    static void Update_%s(AppMenuEventReceiver &r, const Conditions &c) {' % l.key)
            out.append('        if (%s)' % l.enabled_update)
            out.append('            r.Update%sItems(c.busy);' % l.key)
            out.append('    }')
    out += ['};', '']
    out.append('const AppMenuEventReceiver::SubmenuEntry AppMenuEventReceiver::kSubmenus[] = {')
    for s in submenus:
        out.append('    {%s, &Rows::Place_%s},' % (MODES[s.mode], s.key))
    if not submenus:
        out.append('    {Mode::Interactive, nullptr},')
    out += ['};', 'const size_t AppMenuEventReceiver::kSubmenuCount = %d;' % len(submenus), '']
    out.append('const AppMenuEventReceiver::MenuEntry AppMenuEventReceiver::kMenuEntries[] = {')
    for e in items:
        name = names[id(e)]
        if e.kind == 'separator':
            out.append('    {&AppMenuEventReceiver::%s, &AppMenuEventReceiver::%s, %s, &Rows::Place_%s, nullptr, '
                       'nullptr},' % (e.member, e.menu_member, MODES[e.mode], name))
        else:
            out.append('    {&AppMenuEventReceiver::%s, &AppMenuEventReceiver::%s, %s, &Rows::Place_%s, '
                       '&Rows::Enabled_%s, &Rows::Run_%s},' % (e.member, e.menu_member, MODES[e.mode], name, name,
                                                               name))
    if not items:
        out.append('    {nullptr, nullptr, Mode::Interactive, nullptr, nullptr, nullptr},')
    out += ['};', 'const size_t AppMenuEventReceiver::kMenuEntryCount = %d;' % len(items), '']
    out.append('const AppMenuEventReceiver::ListEntry AppMenuEventReceiver::kMenuLists[] = {')
    for l in lists:
        out.append('    {%s, &Rows::Build_%s, %s, &AppMenuEventReceiver::Run%sAction},' % (
            MODES[l.mode], l.key, '&Rows::Update_%s' % l.key if l.enabled_update else 'nullptr', l.key))
    if not lists:
        out.append('    {Mode::Interactive, nullptr, nullptr, nullptr},')
    out += ['};', 'const size_t AppMenuEventReceiver::kMenuListCount = %d;' % len(lists), '']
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
    vesk_module_receivers call names it); a row made by another class ("by CLASS") has a call naming that class."""
    generated = generated_receivers(root, scan)
    errors = []
    for module in modules:
        made = [row for row in module.receiver_made if row.maker is None]
        if module.name in generated:
            if not made:
                errors.append('%s: the receivers of %s are generated, but it has no receiver row to make' % (
                    module.where, module.name))
        elif made:
            errors.append('%s: receiver %s of %s is made by no code: no vesk_module_receivers call names %s'
                          % (made[0].where, made[0].name, module.name, module.name))
        for row in module.receiver_made:
            if row.maker is not None and row.maker not in generated:
                errors.append('%s: receiver %s is made by %s, but no vesk_module_receivers call names %s' % (
                    row.where, row.name, row.maker, row.maker))
    return errors


def check_palettes(palettes):
    """A palette handle named twice, or two handles with one palette number (the id table gives
    each palette name its own window id)."""
    errors, seen = [], ({}, {})
    for name, _, number, where in palettes:
        for key, found, what in ((name, seen[0], 'palette %s' % name), (number, seen[1], 'palette number %d' % number)):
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
            first = (menus[1] + menus[0] + menus[2])[:1]
            for e in first:
                # The struct of the rows' functions, placed at the first menu row.
                data, line = classindex.split_where(e.where)
                rows.append(('Rows', data, line, os.path.relpath(path, args.out), '', 'struct'))
            for e in menus[0]:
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
