#!/usr/bin/env python3
"""Writes the start-up table from its data file (data/startup/hooks.list) and the modules' files.

Usage: startup_gen.py --table LIST --root SOURCE_ROOT --out OUTPUT.cpp [--scan FOLDER ...]
                      [--libraries LIBRARY ...]

The table lists every hook slot (a ZTHookSlot a lower library declares) and what fills it (a
provider of a library above). The output defines the rows that base/core/misc/ZTStartup.h
describes, ordered for the walk, as kVeskStartupRows and kVeskStartupRowCount. Refused, with
file and line: a slot or provider named twice, a slot filled twice, an order used twice, a fill
of an unlisted slot, a header that does not exist or does not name what the row says, and (with
--scan) a slot declared in the source tree that the table does not list. The output is written
only when it changes. With --libraries the output holds only the rows those libraries fill
(for a program linked of part of the system, such as a test plug-in); the whole table is checked
all the same.

Every module.list below the --scan folders is merged in: one file per library that holds modules
(app/core/module.list for the application's own, modules/<role>/module.list for a feature module):

    library NAME
        The library whose folder holds the file; first in the file.
    module ID CLASS LIST AT HANDLE [given CLASS]
        A module of the library: its module id and class, and its registration (tools/
        modules_gen.py writes the module ids, handles and factory table from these rows). LIST is
        core, ui or after (start-up makes the module through its maker slot CLASSMakerSlot, which
        the file fills, in the order of AT across all files) or made (another module makes it at
        run time; AT is "-"). HANDLE names the handle class answering the contract I<CLASS>, or is
        "-" when no code looks the module up; "given CLASS" hands the maker that module, made
        before. The lines up to the next module line belong to it:
    sends MESSAGE NAME PAYLOAD / receives MESSAGE NAME PAYLOAD [unsent]
        A message the module sends or posts, or one its receivers subscribe to, with its name (the
        code spells it MessageIds::kNAME, tools/messages_gen.py writes the header) and its payload
        kind (the payload class, or Text for a message that carries a text only). "unsent" marks
        a message the receivers listen to that no module of the system sends.
    menu KEY MENU POSITION TEXT ENABLED HANDLER CALL [OPTION VALUE ...] /
    toggle KEY MENU POSITION SHOW/HIDE ENABLED PALETTE [OPTION VALUE ...] /
    separator KEY MENU POSITION [mode MODE] / submenu NAME PARENT TEXT [OPTION VALUE ...] /
    list NAME [OPTION VALUE ...]
        The entries of the application menu: its items, show/hide items, separators, submenus
        and the lists a provider fills. tools/modules_gen.py gives the columns and writes the
        table the menu reads.
    receiver CLASS [ARGUMENTS] [interactive] [self] [when MANAGER] [kept MEMBER] [from FOLDER]
             [by CLASS] / menu NAME / palette NAME [NUMBER]
        An event receiver, menu or palette the module makes. tools/receivers_gen.py makes the
        receivers, in the order of their rows (a row marked "hand", made by the module's own
        code, is refused: every receiver is made from its row). A receiver's row gives what its constructor takes (app the application, impl the
        application object, ref the maker, ptr a pointer to the maker, m_NAME a member of the
        maker, or several in its order joined by commas: "ref,app"); "interactive" makes it only
        outside automation mode, "when MANAGER" only while that framework manager is there too;
        "self" marks a message receiver that subscribes itself; "kept MEMBER" stores it in the
        maker's member; "from FOLDER" names the folder whose headers declare a class of another
        library; "by CLASS" has the start of that class (the application object) make it, not the
        module's. A palette row with its number in the palette set gives the palette a handle
        NAMEPtr (tools/modules_gen.py writes app/core/PaletteHandles.h) on the palette's window
        id, the `window` row of NAME in data/registry/PlugInIds.table; such a row may stand
        before the first module line.
    fill ORDER SLOT PROVIDER HEADER
        A start-up slot the library fills, a row of the table as in hooks.list (the library is the
        file's).

Refused, with file and line, beside the table's own rules: a module id or class used twice, a
message received but sent by no module, a message carried with two payload kinds or under two
names, a name given to two messages, a library that is not the file's folder, and a line of no
known kind. With --scan also a message that the code below the scanned folders sends, posts or
subscribes to (IxMsgUtils' send and post calls and Subscribe, with a number, a named constant or
its MessageIds name, or the array a subscribing loop walks) and that no module.list declares, and
one that the code of a library with a module.list sends or posts without a sends row there, or
subscribes to without a receives row there; and a class of app/ or modules/ deriving, directly or
through another such class, from an event-receiver base (a class named ...Receiver of the other
scanned folders) that no module.list lists in a receiver row, a receiver row of those folders'
files naming no such class, and a receiver listed twice.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import registry_gen  # noqa: E402

SLOT_DECLARATION = re.compile(r"^\s*extern\s+ZTHookSlot<.*>\s+(\w+)\s*;", re.MULTILINE)
NAME = re.compile(r"^[A-Za-z_]\w*$")
MESSAGE_NAME = re.compile(r"^[A-Z][A-Za-z0-9]*$")
HEADER_SUFFIXES = (".h", ".hpp")


class TableError(Exception):
    pass


class Slot:
    def __init__(self, name, header, line):
        self.name, self.header, self.line = name, header, line


class Fill:
    def __init__(self, order, slot, provider, library, header, line, source=None):
        self.order, self.slot, self.provider = order, slot, provider
        self.library, self.header, self.line = library, header, line
        # The module.list the row comes from; None for the table itself.
        self.source = source

    def where(self, table):
        return "%s:%d" % (self.source or table, self.line)


def read_table(path):
    slots, fills, errors = {}, [], []
    with open(path, encoding="utf-8") as table:
        for number, text in enumerate(table, 1):
            fields = text.split("#", 1)[0].split()
            if not fields:
                continue
            where = "%s:%d" % (path, number)
            kind = fields[0]
            if kind == "slot" and len(fields) == 3:
                name, header = fields[1:]
                if not NAME.match(name):
                    errors.append("%s: slot name %r is no C++ name" % (where, name))
                elif name in slots:
                    errors.append("%s: slot %s listed twice (first on line %d)" % (where, name, slots[name].line))
                else:
                    slots[name] = Slot(name, header, number)
            elif kind == "fill" and len(fields) == 6:
                order, slot, provider, library, header = fields[1:]
                try:
                    order = int(order)
                except ValueError:
                    errors.append("%s: order %r is no number" % (where, order))
                    continue
                if not NAME.match(provider):
                    errors.append("%s: provider %r is no C++ name" % (where, provider))
                    continue
                if re.match(r"^(app|modules)(_|$)", library):
                    errors.append("%s: %s fills %s: a fill of the application's or a module's library belongs in "
                                  "that library's module.list" % (where, library, slot))
                    continue
                fills.append(Fill(order, slot, provider, library, header, number))
            else:
                errors.append("%s: expected 'slot NAME HEADER' or 'fill ORDER SLOT PROVIDER LIBRARY HEADER'" % where)
    return slots, fills, errors


class Module:
    def __init__(self, ident, name, where):
        self.ident, self.name, self.where = ident, name, where
        # The registration columns: list, start-up place (None for a module made at run time),
        # handle (None for "-"), the class handed to the maker; registered is False for a row
        # without them.
        self.kind, self.at, self.handle, self.given, self.registered = None, None, None, None, False
        self.sends, self.receives = [], []
        self.receivers, self.menus, self.palettes = [], [], []
        # (kind, columns, where) of every menu, toggle, separator, submenu and list row, for
        # tools/modules_gen.py.
        self.menu_rows = []
        # (class, where) of every receiver row.
        self.receiver_rows = []
        # The ReceiverRow of every receiver row, for tools/receivers_gen.py.
        self.receiver_made = []
        # (message, name, where) of every sends and receives row.
        self.names = []
        # The received messages no module of the system sends ("unsent" rows).
        self.unsent = set()
        # The module.list the module comes from.
        self.path = where.rsplit(":", 1)[0]


MODULE_LIST = "module.list"
# The palette handle rows of each module.list read: file to (palette, window id base, number,
# where); a handle row may stand before the file's first module line, for a palette of the
# library that a module of another library makes.
PALETTE_HANDLES = {}
# The plug-in's id table, whose window rows give a palette handle its window id; read once a root.
PLUGIN_IDS_TABLE = "data/registry/PlugInIds.table"
WINDOW_IDS = {}
MODULE_LISTS = ("core", "ui", "after", "made")
# The header tools/modules_gen.py writes with the maker slot of every module start-up makes.
MAKER_SLOTS_HEADER = "app/core/ModuleMakerSlots.h"
# What a receiver's constructor takes: the application, the application object itself, the
# maker, a pointer to the maker; or a member of the maker (m_NAME).
RECEIVER_ARGUMENTS = ("app", "impl", "ref", "ptr")
MEMBER = re.compile(r"^m_[A-Za-z0-9_]+$")
# The words of a receiver row after its class and arguments: flags, and options with a value.
RECEIVER_FLAGS = ("interactive", "self")
RECEIVER_OPTIONS = {"when": NAME, "kept": MEMBER, "from": re.compile(r"^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$"), "by": NAME}
RECEIVER_FORM = ("'receiver CLASS [app|impl|ref|ptr|m_MEMBER[,...]] [interactive] [self] [when MANAGER] "
                 "[kept m_MEMBER] [from FOLDER] [by CLASS]'")


class ReceiverRow:
    """A receiver row tools/receivers_gen.py makes: the class, where the row is, what the
    constructor takes ("ref,app", or None), whether it is made only outside automation mode, the
    framework manager that must be there besides its own (when), whether it subscribes itself
    (self: no SubscribeAll is called), the maker's member that keeps it (kept), the folder whose
    headers declare it when not the library's (from), and the class whose start makes it when not
    the module's (by)."""

    def __init__(self, name, where):
        self.name, self.where = name, where
        self.argument, self.interactive, self.self_subscribed = None, False, False
        self.when, self.kept, self.source, self.maker = None, None, None, None

    def arguments(self):
        return self.argument.split(",") if self.argument else []


def read_receiver(name, words, where):
    """The ReceiverRow of a row's words after the class, or the error."""
    row = ReceiverRow(name, where)
    if words and all(part in RECEIVER_ARGUMENTS or MEMBER.match(part) for part in words[0].split(",")):
        row.argument, words = words[0], words[1:]
    seen, i = set(), 0
    while i < len(words):
        word = words[i]
        if word in seen:
            return None, "%s: receiver %s: %s given twice" % (where, name, word)
        seen.add(word)
        if word in RECEIVER_FLAGS:
            if word == "interactive":
                row.interactive = True
            else:
                row.self_subscribed = True
            i += 1
            continue
        if word not in RECEIVER_OPTIONS or i + 1 == len(words) or not RECEIVER_OPTIONS[word].match(words[i + 1]):
            return None, "%s: expected %s" % (where, RECEIVER_FORM)
        setattr(row, {"when": "when", "kept": "kept", "from": "source", "by": "maker"}[word], words[i + 1])
        i += 2
    return row, None
# The rows of the application menu beside the menu rows: show/hide items, separators, submenus
# and the lists a provider fills.
MENU_ROW_KINDS = ("toggle", "separator", "submenu", "list")


def window_ids(root):
    """{name: id} of the id table's window rows under root (empty without a table), and the
    table's faults or None."""
    path = os.path.join(root, PLUGIN_IDS_TABLE)
    key = os.path.abspath(path)
    if key not in WINDOW_IDS:
        ids, fault = {}, None
        if os.path.exists(path):
            try:
                prefix = "k" + registry_gen.ID_SPACES["window"][0]
                for space, number, name, expr, _, _ in registry_gen.read_ids(path, root):
                    if space == "window" and expr is None:
                        ids[name[len(prefix):]] = int(number, 16)
            except registry_gen.TableError as error:
                fault = str(error)
        WINDOW_IDS[key] = (ids, fault)
    return WINDOW_IDS[key]


def find_module_lists(root, scan):
    found = []
    for folder in scan:
        for directory, names, files in os.walk(os.path.join(root, folder)):
            names.sort()
            if MODULE_LIST in files:
                found.append(os.path.join(directory, MODULE_LIST))
    return found


def read_module_list(path, root):
    """The modules and fill rows of one module.list; errors as 'file:line: text'."""
    modules, fills, errors = [], [], []
    palette_handles = PALETTE_HANDLES.setdefault(os.path.abspath(path), [])
    del palette_handles[:]
    relative = os.path.relpath(path, root).replace(os.sep, "/")
    folder = os.path.dirname(relative)
    library, module = None, None
    with open(path, encoding="utf-8") as lines:
        for number, text in enumerate(lines, 1):
            fields = text.split("#", 1)[0].split()
            if not fields:
                continue
            where = "%s:%d" % (relative, number)
            kind = fields[0]
            if kind == "library" and len(fields) == 2:
                if library is not None:
                    errors.append("%s: a second library line" % where)
                    continue
                library = fields[1]
                own = library.replace("_", "/")
                if folder != own and not folder.startswith(own + "/"):
                    errors.append("%s: the file lies in %s, not in library %s" % (where, folder, library))
                continue
            if library is None:
                errors.append("%s: expected 'library NAME' first" % where)
                library = ""
            if kind == "module" and (len(fields) in (3, 6) or (len(fields) == 8 and fields[6] == "given")):
                ident, name = fields[1:3]
                if not re.match(r"^\d+$", ident):
                    errors.append("%s: module id %r is no number" % (where, ident))
                    module = None
                    continue
                if not NAME.match(name):
                    errors.append("%s: module class %r is no C++ name" % (where, name))
                module = Module(int(ident), name, where)
                modules.append(module)
                if len(fields) > 3:
                    errors += read_registration(module, fields[3:], where)
            elif kind in ("sends", "receives") and (len(fields) == 4 or (
                    kind == "receives" and len(fields) == 5 and fields[4] == "unsent")):
                message, title, payload = fields[1:4]
                if module is None:
                    errors.append("%s: %s before any module line" % (where, kind))
                elif not re.match(r"^\d+$", message):
                    errors.append("%s: message %r is no number" % (where, message))
                elif not MESSAGE_NAME.match(title):
                    errors.append("%s: message name %r is no name starting with a capital" % (where, title))
                elif not NAME.match(payload):
                    errors.append("%s: payload kind %r is no C++ name" % (where, payload))
                else:
                    (module.sends if kind == "sends" else module.receives).append((int(message), payload, where))
                    module.names.append((int(message), title, where))
                    if len(fields) == 5:
                        module.unsent.add(int(message))
            elif kind == "receiver" and len(fields) >= 2:
                if module is None:
                    errors.append("%s: receiver before any module line" % where)
                elif not NAME.match(fields[1]):
                    errors.append("%s: receiver %r is no C++ name" % (where, fields[1]))
                elif fields[2:] == ["hand"]:
                    errors.append("%s: receiver %s marked hand: every receiver is made from its row" % (where, fields[1]))
                else:
                    row, error = read_receiver(fields[1], fields[2:], where)
                    if error:
                        errors.append(error)
                    else:
                        module.receivers.append(fields[1])
                        module.receiver_rows.append((fields[1], where))
                        module.receiver_made.append(row)
            elif kind == "palette" and len(fields) in (3, 4):
                # A palette with its handle: its number in the palette set, on the window id the
                # id table gives the palette.
                if len(fields) == 4 or not fields[2].isdigit():
                    errors.append("%s: expected 'palette NAME NUMBER' (the window id is the id table's)" % where)
                    continue
                if not NAME.match(fields[1]):
                    errors.append("%s: palette %r is no C++ name" % (where, fields[1]))
                    continue
                number = int(fields[2])
                windows, fault = window_ids(root)
                if fault:
                    errors.append("%s: the window ids cannot be read: %s" % (where, fault))
                    continue
                base = windows.get(fields[1])
                if base is None:
                    errors.append("%s: palette %s has no window row in %s" % (where, fields[1], PLUGIN_IDS_TABLE))
                    continue
                if module is not None:
                    module.palettes.append(fields[1])
                palette_handles.append((fields[1], base, number, where))
            elif (kind == "menu" and len(fields) >= 8) or (kind in MENU_ROW_KINDS and len(fields) >= 2):
                # An entry of the application menu; tools/modules_gen.py reads its columns.
                if module is None:
                    errors.append("%s: %s before any module line" % (where, kind))
                    continue
                module.menu_rows.append((kind, fields[1:], where))
            elif kind in ("menu", "palette") and len(fields) == 2:
                if module is None:
                    errors.append("%s: %s before any module line" % (where, kind))
                elif not NAME.match(fields[1]):
                    errors.append("%s: %s %r is no C++ name" % (where, kind, fields[1]))
                else:
                    {"menu": module.menus, "palette": module.palettes}[kind].append(fields[1])
            elif kind == "fill" and len(fields) == 5:
                order, slot, provider, header = fields[1:]
                try:
                    order = int(order)
                except ValueError:
                    errors.append("%s: order %r is no number" % (where, order))
                    continue
                if not NAME.match(provider):
                    errors.append("%s: provider %r is no C++ name" % (where, provider))
                    continue
                fills.append(Fill(order, slot, provider, library, header, number, relative))
            else:
                errors.append("%s: expected 'library NAME', 'module ID CLASS LIST AT HANDLE [given CLASS]', 'sends|receives MESSAGE NAME PAYLOAD', "
                              "%s, "
                              "'menu|palette NAME', 'menu KEY MENU POSITION TEXT ENABLED HANDLER CALL ...', 'toggle|separator|submenu|list ...', 'palette NAME NUMBER' or 'fill ORDER SLOT PROVIDER HEADER'" % (
                                  where, RECEIVER_FORM))
    if library is None:
        errors.append("%s: names no library" % relative)
    return modules, fills, errors


def read_registration(module, fields, where):
    """The LIST AT HANDLE [given CLASS] columns of a module row into the module; the errors."""
    kind, at, handle = fields[:3]
    errors = []
    if kind not in MODULE_LISTS:
        return ["%s: list %r is none of %s" % (where, kind, ", ".join(MODULE_LISTS))]
    if kind == "made":
        if at != "-":
            errors.append("%s: a module made at run time has no start-up place (%r is not -)" % (where, at))
    elif not re.match(r"^\d+$", at):
        errors.append("%s: start-up place %r is no number" % (where, at))
    if handle != "-" and (not NAME.match(handle) or not handle.endswith("Ptr")):
        errors.append("%s: handle %r is no class name ending in Ptr" % (where, handle))
    given = fields[4] if len(fields) == 5 else None
    if given is not None and not NAME.match(given):
        errors.append("%s: given module %r is no C++ name" % (where, given))
    if errors:
        return errors
    module.kind = kind
    module.at = None if kind == "made" else int(at)
    module.handle = None if handle == "-" else handle
    module.given = given
    module.registered = True
    return []


def maker_slots(modules):
    """The slot of every module start-up makes, as a table row, in the order of the modules."""
    slots = {}
    for module in modules:
        if module.registered and module.kind != "made":
            name = module.name + "MakerSlot"
            slots[name] = Slot(name, MAKER_SLOTS_HEADER, int(module.where.rsplit(":", 1)[1]))
            slots[name].generated = True
            slots[name].where = module.where
    return slots


def check_modules(modules):
    """Module ids and classes once each; every received message sent by a module, with one payload kind."""
    errors = []
    ids, classes, senders, kinds = {}, {}, {}, {}
    for module in modules:
        if module.ident in ids:
            errors.append("%s: module id %d is used already (%s, %s)" % (module.where, module.ident,
                                                                         ids[module.ident].name,
                                                                         ids[module.ident].where))
        ids.setdefault(module.ident, module)
        if module.name in classes:
            errors.append("%s: module %s is listed already (%s)" % (module.where, module.name,
                                                                   classes[module.name].where))
        classes.setdefault(module.name, module)
        for message, payload, where in module.sends + module.receives:
            if message in kinds and kinds[message][0] != payload:
                errors.append("%s: message %d carries %s, but %s (%s)" % (where, message, payload, kinds[message][0],
                                                                          kinds[message][1]))
            kinds.setdefault(message, (payload, where))
        for message, _, _ in module.sends:
            senders.setdefault(message, module)
    titles, numbers = {}, {}
    for module in modules:
        for message, title, where in module.names:
            if message in titles and titles[message][0] != title:
                errors.append("%s: message %d is named %s, but %s (%s)" % (where, message, title, titles[message][0],
                                                                          titles[message][1]))
            titles.setdefault(message, (title, where))
            if title in numbers and numbers[title][0] != message:
                errors.append("%s: name %s is message %d already (%s)" % (where, title, numbers[title][0],
                                                                        numbers[title][1]))
            numbers.setdefault(title, (message, where))
    for module in modules:
        for message, _, where in module.receives:
            if message in module.unsent:
                if message in senders:
                    errors.append("%s: message %d is sent by %s (%s); the row is not unsent" % (
                        where, message, senders[message].name, senders[message].where))
            elif message not in senders:
                errors.append("%s: message %d is received by %s but sent by no module" % (where, message,
                                                                                          module.name))
    return errors


CODE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
MESSAGE_CALL = re.compile(
    r"\b(SendMessage|SendDataMessage|PostMessage|PostDataMessage|PostTargetMessage|Subscribe)\s*\(\s*([A-Za-z_][\w:]*|\d+)\s*[,)]")
LOOP = re.compile(r"\bfor\s*\(\s*(?:const\s+)?(?:int32_t|int|auto)\s*&?\s*(\w+)\s*:\s*([A-Za-z_][\w:]*)\s*\)")
CONSTANT = re.compile(r"\bconstexpr\b[^=;{}()]*?\b(\w+)\s*=\s*(\d+)\s*;")
# The further names of one declaration ("constexpr int32_t kA = 1, kB = 2;").
CONSTANT_LIST = re.compile(r"\bconstexpr\s+(?:std::)?(?:int32_t|int)\s+(\w+\s*=\s*\d+\s*(?:,\s*\w+\s*=\s*\d+\s*)+);")
# A subscribing loop over a braced list ("for (int32_t id : {kA, kB})").
LOOP_LIST = re.compile(r"\bfor\s*\(\s*(?:const\s+)?(?:int32_t|int|auto)\s*&?\s*(\w+)\s*:\s*\{([^}]*)\}\s*\)")
ENUMERATOR = re.compile(r"^\s*(\w+)\s*=\s*(\d+)\s*,?\s*(?://.*)?$", re.MULTILINE)
ARRAY = re.compile(r"\bconstexpr\b[^=;{}()]*?\b(\w+)\s*\[\s*\]\s*=\s*\{([^}]*)\}")


def strip_comments(text):
    """The text without comments and with string literals emptied, lines kept."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


_CODE = {}


def code_files(root, folders):
    """(path, text without comments) of every code file below the folders, in order; read once."""
    files = []
    for folder in folders:
        key = (root, folder)
        if key not in _CODE:
            read = []
            for directory, names, found in os.walk(os.path.join(root, folder)):
                names.sort()
                for name in sorted(found):
                    if name.endswith(CODE_SUFFIXES):
                        full = os.path.join(directory, name)
                        with open(full, encoding="utf-8", errors="replace") as f:
                            read.append((os.path.relpath(full, root).replace(os.sep, "/"), strip_comments(f.read())))
            _CODE[key] = read
        files.extend(_CODE[key])
    return files


def used_messages(root, folders, titles=None):
    """Every use of a message id the code sends, posts or subscribes to, resolved from a number, a
    MessageIds name (titles: name to id) or a named constant (of this file, else of a file beside
    it, when the name has several values): (id, where, path, "sends" or "receives") in the order
    of the files."""
    titles = titles or {}
    files = code_files(root, folders)
    constants, arrays = {}, {}
    for path, text in files:
        listed = [tuple(part.split("=")) for m in CONSTANT_LIST.finditer(text) for part in m.group(1).split(",")]
        for name, value in CONSTANT.findall(text) + ENUMERATOR.findall(text) + listed:
            constants.setdefault(name.strip(), {}).setdefault(int(value), set()).add(path)
        for name, body in ARRAY.findall(text):
            arrays.setdefault(name, []).append((path, [e.strip() for e in body.split(",") if e.strip()]))

    def resolve(token, path):
        if token.isdigit():
            return int(token)
        if token.startswith("MessageIds::k"):
            return titles.get(token[len("MessageIds::k"):])
        name = token.split("::")[-1]
        values = constants.get(name)
        if not values:
            return None
        if len(values) == 1:
            return next(iter(values))
        # A name defined with several values: the one of this file, else of a file beside it.
        for near in (lambda p: p == path, lambda p: os.path.dirname(p) == os.path.dirname(path),
                     lambda p: p.startswith(path.split("/")[0] + "/" + path.split("/")[1] + "/")):
            hits = {v for v, where in values.items() if any(near(p) for p in where)}
            if len(hits) == 1:
                return next(iter(hits))
        return None

    texts = dict(files)

    def array_elements(token, path):
        """The elements of the array a loop walks: of this file, else of the class the name is
        qualified with, else of a file beside this one."""
        parts = token.split("::")
        found = arrays.get(parts[-1], [])
        qualifier = re.compile(r"\b(?:class|struct|namespace)\s+%s\b" % re.escape(parts[-2])) if len(parts) > 1 else None
        for near in (lambda p: p == path, lambda p: qualifier is not None and qualifier.search(texts[p]),
                     lambda p: os.path.dirname(p) == os.path.dirname(path)):
            hits = [elements for where, elements in found if near(where)]
            if len(hits) == 1:
                return hits[0]
        return found[0][1] if len(found) == 1 else []

    used = []
    for path, text in files:
        loops = {m.group(1): m.group(2) for m in LOOP.finditer(text)}
        lists = {m.group(1): [e.strip() for e in m.group(2).split(",") if e.strip()] for m in LOOP_LIST.finditer(text)}
        for m in MESSAGE_CALL.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            where = "%s:%d" % (path, line)
            token = m.group(2)
            direction = "receives" if m.group(1) == "Subscribe" else "sends"
            if m.group(1) == "Subscribe" and (token in loops or token in lists):
                for element in lists.get(token) or array_elements(loops[token], path):
                    value = resolve(element, path)
                    if value is not None:
                        used.append((value, where, path, direction))
                continue
            value = resolve(token, path)
            if value is not None:
                used.append((value, where, path, direction))
    return used


# A class with its bases ("class A final : public B, private C<D, E> {"); comments and texts are
# stripped before.
CLASS_WITH_BASES = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;]*)\{")
# The framework's event-receiver bases: the classes of the layers below the modules named so.
RECEIVER_BASE = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+Receiver)\b\s*(?:final\s*)?[:{]")
MODULE_LAYER = ("app", "modules")


def base_names(text):
    """The classes a base list names, without their template arguments and qualifiers."""
    while True:
        shorter = re.sub(r"<[^<>]*>", "", text)
        if shorter == text:
            break
        text = shorter
    names = []
    for part in text.split(","):
        words = [w for w in part.split() if w not in ("public", "protected", "private", "virtual")]
        if words:
            names.append(words[-1].split("::")[-1])
    return names


def receiver_classes(root, folders):
    """Every class of the module layer (app/ and modules/ among the scanned folders) that derives,
    directly or through another such class, from an event-receiver base of the folders below:
    class name to 'file:line'; and the names of the bases."""
    bases, declared = set(), {}
    for folder in folders:
        layer = folder.split("/")[0] in MODULE_LAYER
        for path, text in code_files(root, [folder]):
            if not layer:
                bases.update(RECEIVER_BASE.findall(text))
                continue
            for m in CLASS_WITH_BASES.finditer(text):
                where = "%s:%d" % (path, text.count("\n", 0, m.start()) + 1)
                declared.setdefault(m.group(1), []).append((where, base_names(m.group(2))))
    found, grown = {}, True
    while grown:
        grown = False
        for name, places in declared.items():
            if name in found:
                continue
            for where, parents in places:
                if any(parent in bases or parent in found for parent in parents):
                    found[name] = where
                    grown = True
                    break
    return found, bases


def check_receivers(modules, found, bases):
    """A receiver class of the module layer that no module.list lists in a receiver row, a row of
    the module layer's files that names no receiver class, and a class listed twice."""
    errors, rows = [], {}
    for module in modules:
        for name, where in module.receiver_rows:
            if name in rows:
                errors.append("%s: receiver %s is listed already (%s)" % (where, name, rows[name]))
                continue
            rows[name] = where
            in_layer = where.split("/")[0] in MODULE_LAYER
            if in_layer and name not in found and name not in bases:
                errors.append("%s: receiver %s is no class deriving from an event-receiver base" % (where, name))
    for name, where in sorted(found.items(), key=lambda item: item[1]):
        if name not in rows:
            errors.append("%s: class %s derives from an event-receiver base but is listed in no module.list "
                          "receiver row" % (where, name))
    return errors


def message_titles(modules):
    """The name of every declared message: name to id."""
    return {title: message for module in modules for message, title, _ in module.names}


def check_used_messages(modules, used):
    """A message the code uses that no module.list declares; and one that the code of a library
    with a module.list sends or posts without its sends row, or subscribes to without its receives
    row."""
    listed = {message for module in modules for message, _, _ in module.sends + module.receives}
    first = {}
    for message, where, _, _ in used:
        first.setdefault(message, where)
    errors = ["%s: message %d is sent, posted or subscribed to but declared in no module.list" % (where, message)
              for message, where in sorted(first.items()) if message not in listed]
    rows = {}
    for module in modules:
        folder = os.path.dirname(module.path)
        own = rows.setdefault(folder, {"sends": set(), "receives": set()})
        own["sends"].update(message for message, _, _ in module.sends)
        own["receives"].update(message for message, _, _ in module.receives)
    folders = sorted(rows, key=len, reverse=True)
    told = set()
    for message, where, path, direction in used:
        if message not in listed:
            continue
        folder = next((f for f in folders if path.startswith(f + "/")), None)
        if folder is None or message in rows[folder][direction] or (folder, message, direction) in told:
            continue
        told.add((folder, message, direction))
        errors.append("%s: message %d is %s here, but %s/module.list has no %s row of it" % (
            where, message, "subscribed to" if direction == "receives" else "sent or posted", folder, direction))
    return errors


def declared_slots(text):
    return set(SLOT_DECLARATION.findall(text))


def check(path, root, slots, fills, scan):
    errors = []
    filled, orders, providers = {}, {}, {}
    for fill in fills:
        where = fill.where(path)

        def first(other):
            # The earlier row: its line in the same file, else its file and line.
            return "line %d" % other.line if other.source == fill.source else other.where(path)

        if fill.slot not in slots:
            errors.append("%s: %s is no listed slot" % (where, fill.slot))
        elif fill.slot in filled:
            errors.append("%s: slot %s is filled already (%s)" % (where, fill.slot, first(filled[fill.slot])))
        else:
            filled[fill.slot] = fill
        if fill.order in orders:
            errors.append("%s: order %d is used already (%s)" % (where, fill.order, first(orders[fill.order])))
        orders.setdefault(fill.order, fill)
        if fill.provider in providers:
            errors.append("%s: provider %s is named already (%s)" % (where, fill.provider,
                                                                    first(providers[fill.provider])))
        providers.setdefault(fill.provider, fill)
        # The provider lives in the library the row names.
        folder = fill.library.replace("_", "/")
        if not fill.header.startswith(folder + "/"):
            errors.append("%s: %s is not a header of library %s" % (where, fill.header, fill.library))
        text = read_header(root, fill.header)
        if text is None:
            errors.append("%s: no header %s" % (where, fill.header))
        elif not re.search(r"\b%s\s*\(" % re.escape(fill.provider), text):
            errors.append("%s: %s does not declare %s" % (where, fill.header, fill.provider))
    for slot in slots.values():
        if getattr(slot, "generated", False):
            continue
        where = "%s:%d" % (path, slot.line)
        text = read_header(root, slot.header)
        if text is None:
            errors.append("%s: no header %s" % (where, slot.header))
        elif slot.name not in declared_slots(text):
            errors.append("%s: %s does not declare slot %s" % (where, slot.header, slot.name))
    if scan:
        for folder in scan:
            for directory, _, names in os.walk(os.path.join(root, folder)):
                for name in sorted(names):
                    if not name.endswith(HEADER_SUFFIXES):
                        continue
                    full = os.path.join(directory, name)
                    relative = os.path.relpath(full, root).replace(os.sep, "/")
                    with open(full, encoding="utf-8", errors="replace") as header:
                        found = declared_slots(header.read())
                    for slot in sorted(found):
                        if slot not in slots:
                            errors.append("%s: slot %s is not listed in %s" % (relative, slot, path))
                        elif slots[slot].header != relative:
                            errors.append("%s: slot %s is listed with header %s" % (relative, slot,
                                                                                      slots[slot].header))
    return errors


def read_header(root, header):
    full = os.path.join(root, header)
    if not os.path.isfile(full):
        return None
    with open(full, encoding="utf-8", errors="replace") as text:
        return text.read()


def source(slots, fills, label):
    rows = sorted(fills, key=lambda fill: fill.order)
    headers = sorted({slots[fill.slot].header for fill in rows} | {fill.header for fill in rows})
    out = ["// Generated by tools/startup_gen.py from %s; do not edit." % label, ""]
    out.append('#include "base/core/misc/ZTHookSlotAccess.h"')
    out.append('#include "base/core/misc/ZTStartup.h"')
    out.extend('#include "%s"' % header for header in headers)
    out.append("")
    out.append("namespace {")
    out.append("")
    for fill in rows:
        out.append("void VeskStartupFill%s() {" % fill.slot)
        out.append("    ZTHookSlotAccess::Fill(%s, %s);" % (fill.slot, fill.provider))
        out.append("}")
        out.append("void VeskStartupClear%s() {" % fill.slot)
        out.append("    ZTHookSlotAccess::Clear(%s);" % fill.slot)
        out.append("}")
    out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("extern const ZTStartupRow kVeskStartupRows[];")
    out.append("extern const int32_t kVeskStartupRowCount;")
    out.append("")
    out.append("const ZTStartupRow kVeskStartupRows[] = {")
    for fill in rows:
        out.append('    {"%s", "%s", "%s", %d, &VeskStartupFill%s, &VeskStartupClear%s},' % (fill.slot, fill.provider, fill.library, fill.order,
                                                                    fill.slot, fill.slot))
    if not rows:
        out.append("    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},")
    out.append("};")
    out.append("const int32_t kVeskStartupRowCount = %d;" % len(rows))
    out.append("")
    return "\n".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as new:
        new.write(text)
    os.replace(path + ".tmp", path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--table", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--out")
    parser.add_argument("--scan", nargs="*", default=[])
    parser.add_argument("--libraries", nargs="+")
    args = parser.parse_args(argv)
    slots, fills, errors = read_table(args.table)
    modules = []
    for module_list in find_module_lists(args.root, args.scan):
        more_modules, more_fills, more_errors = read_module_list(module_list, args.root)
        modules += more_modules
        fills += more_fills
        errors += more_errors
    errors += check_modules(modules)
    for name, slot in maker_slots(modules).items():
        if name in slots:
            errors.append("%s:%d: slot %s is the maker slot of module row %s; the row declares it" % (
                args.table, slots[name].line, name, slot.where))
        else:
            slots[name] = slot
    if args.scan:
        errors += check_used_messages(modules, used_messages(args.root, args.scan, message_titles(modules)))
        errors += check_receivers(modules, *receiver_classes(args.root, args.scan))
    errors += check(args.table, args.root, slots, fills, args.scan)
    if args.libraries:
        known = {fill.library for fill in fills}
        errors += ["%s: no row is filled by library %s" % (args.table, library)
                   for library in args.libraries if library not in known]
        fills = [fill for fill in fills if fill.library in args.libraries]
    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        return 1
    if args.out:
        label = os.path.relpath(args.table, args.root).replace(os.sep, "/")
        if label.startswith(".."):
            label = os.path.basename(args.table)
        write_if_changed(args.out, source(slots, fills, label))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
