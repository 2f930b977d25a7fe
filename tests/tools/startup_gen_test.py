#!/usr/bin/env python3
"""The start-up generator, on the system's own table: without a filter it writes every fill, in
order; with --libraries only the rows of those libraries, still in order, after checking the whole
table; a library that fills no row is refused and nothing is written. With the system's folders
scanned, its module.list files agree with the table and with each other. On a small tree of its
own: the rows of the module.list files are merged into the table in order, and a module id or class
used twice, a message received but sent by none or carried with two payload kinds, a file outside
its library, a row that breaks the table's rules, a row without its message's name, a message under
two names, a name of two messages, an "unsent" row of a message a module sends and a line of no
known kind are refused, and so is a message that the tree's code sends, posts or subscribes to (by
number, constant or MessageIds name) and that no module.list declares, or that a library with a
module.list subscribes to without its receives row; the table itself refuses a fill of the
application's or a module's library. On a tree of the module layer: a class of app/ or modules/
deriving from an event-receiver base (directly, through another receiver class, beside other bases)
that no module.list lists in a receiver row is refused with its file and line, and so are a row of
a class that is no receiver and a receiver listed twice.

    startup_gen_test.py
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'startup_gen.py')
TABLE = os.path.join(SOURCE_ROOT, 'data', 'startup', 'hooks.list')
ROW = re.compile(r'^    \{"(\w+)", "(\w+)", "(\w+)", (-?\d+), ')


def fills_of_table():
    """(order, slot, library) of every fill row, read here on its own."""
    rows = []
    with open(TABLE, encoding='utf-8') as table:
        for line in table:
            fields = line.split('#', 1)[0].split()
            if fields and fields[0] == 'fill':
                rows.append((int(fields[1]), fields[2], fields[4]))
    return sorted(rows)


SYSTEM_SCAN = ('base', 'db', 'datamodel', 'managers', 'services', 'ix', 'host', 'interchange', 'tables', 'app',
               'modules', 'plugin')


def run(out, *extra, table=TABLE, root=SOURCE_ROOT):
    target = os.path.join(out, 'Startup.cpp')
    if os.path.exists(target):
        os.remove(target)
    result = subprocess.run([sys.executable, GENERATOR, '--table', table, '--root', root, '--out', target,
                             *extra], capture_output=True, text=True)
    rows = None
    if os.path.exists(target):
        with open(target, encoding='utf-8') as f:
            rows = [(int(m.group(4)), m.group(1), m.group(3)) for m in map(ROW.match, f) if m]
    return result, rows


# The small tree: three slots of a low library, a fill of the table, makers in two libraries that
# hold modules.
TREE = {
    'low/Slots.h': 'extern ZTHookSlot<int> OneSlot;\nextern ZTHookSlot<int> TwoSlot;\nextern ZTHookSlot<int> ThreeSlot;\n',
    'high/core/Makers.h': 'int MakeOne();\nint MakeTwo();\n',
    'mods/a/Makers.h': 'int MakeThree();\n',
    'table.list': 'slot OneSlot low/Slots.h\nslot TwoSlot low/Slots.h\nslot ThreeSlot low/Slots.h\n'
                  'fill 10 OneSlot MakeOne high high/core/Makers.h\n',
}
HIGH = 'library high\nmodule 1000 ModA\nreceiver ModAReceiver\nsends 5 Changed KeyMessage\nfill 20 TwoSlot MakeTwo high/core/Makers.h\n'
MODS = 'library mods_a\nmodule 1001 ModB\npalette PalB\nreceives 5 Changed KeyMessage\nfill 5 ThreeSlot MakeThree mods/a/Makers.h\n'

# (what, module.list of high/core, module.list of mods/a, expected error or None for the rows below)
MODULE_CASES = [
    ('both files merged', HIGH, MODS, None),
    ('an id used twice', HIGH, MODS.replace('1001', '1000'),
     'mods/a/module.list:2: module id 1000 is used already (ModA, high/core/module.list:2)'),
    ('a class used twice', HIGH, MODS.replace('ModB', 'ModA'), 'module ModA is listed already (high/core/module.list:2)'),
    ('a message received but sent by none', HIGH, MODS + 'receives 6 Other Text\n',
     'mods/a/module.list:6: message 6 is received by ModB but sent by no module'),
    ('a message with two payload kinds', HIGH, MODS.replace('receives 5 Changed KeyMessage', 'receives 5 Changed Text'),
     'message 5 carries Text, but KeyMessage (high/core/module.list:4)'),
    ('a file outside its library', HIGH, MODS.replace('library mods_a', 'library high'),
     'mods/a/module.list:1: the file lies in mods/a, not in library high'),
    ('no library first', 'module 1000 ModA\n', MODS, "high/core/module.list:1: expected 'library NAME' first"),
    ('a message line before any module', 'library high\nsends 5 Changed KeyMessage\nmodule 1000 ModA\n', MODS,
     'high/core/module.list:2: sends before any module line'),
    ('a slot the table fills already', HIGH.replace('TwoSlot', 'OneSlot'), MODS,
     'high/core/module.list:5: slot OneSlot is filled already (%s:4)'),
    ('an order used twice across the files', HIGH, MODS.replace('fill 5 ', 'fill 20 '),
     'mods/a/module.list:5: order 20 is used already (high/core/module.list:5)'),
    ('a maker outside the library', HIGH, MODS.replace('mods/a/Makers.h', 'high/core/Makers.h'),
     'high/core/Makers.h is not a header of library mods_a'),
    ('a line of no known kind', HIGH + 'sends 7\n', MODS, "high/core/module.list:6: expected 'library NAME'"),
    ('a row without its name', HIGH, MODS.replace('receives 5 Changed KeyMessage', 'receives 5 KeyMessage'),
     "mods/a/module.list:4: expected 'library NAME'"),
    ('a message under two names', HIGH, MODS.replace('receives 5 Changed', 'receives 5 Altered'),
     'mods/a/module.list:4: message 5 is named Altered, but Changed (high/core/module.list:4)'),
    ('a name of two messages', HIGH + 'sends 6 Changed Text\n', MODS,
     'high/core/module.list:6: name Changed is message 5 already (high/core/module.list:4)'),
    ('a name that is no capitalised word', HIGH, MODS.replace('receives 5 Changed', 'receives 5 k_changed'),
     "mods/a/module.list:4: message name 'k_changed' is no name starting with a capital"),
    ('a message no module sends, listened to all the same', HIGH, MODS + 'receives 6 Other Text unsent\n', None),
    ('an unsent row of a message a module sends', HIGH, MODS + 'receives 5 Changed KeyMessage unsent\n',
     'mods/a/module.list:6: message 5 is sent by ModA (high/core/module.list:2); the row is not unsent'),
    ('a receiver row with what its constructor takes', HIGH.replace('receiver ModAReceiver',
                                                                     'receiver ModAReceiver ptr interactive'), MODS, None),
    ('a receiver row made by the module itself', HIGH.replace('receiver ModAReceiver', 'receiver ModAReceiver hand'),
     MODS, 'high/core/module.list:3: receiver ModAReceiver marked hand: every receiver is made from its row'),
    ('a receiver row of an unknown word', HIGH.replace('receiver ModAReceiver', 'receiver ModAReceiver interactive ptr'),
     MODS, "high/core/module.list:3: expected 'receiver CLASS [app|impl|ref|ptr|m_MEMBER[,...]] [interactive] [self]"),
    ('unsent on a sends row', HIGH + 'sends 6 Other Text unsent\n', MODS, "high/core/module.list:6: expected"),
    ('a module row with its registration', HIGH.replace('module 1000 ModA', 'module 1000 ModA made - ModAPtr'), MODS,
     None),
    ('a registration of an unknown list', HIGH.replace('module 1000 ModA', 'module 1000 ModA user 10 -'), MODS,
     "high/core/module.list:2: list 'user' is none of core, ui, after, made"),
    ('a module made at run time with a start-up place', HIGH.replace('module 1000 ModA', 'module 1000 ModA made 10 -'),
     MODS, "high/core/module.list:2: a module made at run time has no start-up place"),
    # Only a module start-up makes declares its maker slot.
    ('a maker slot of a module made at run time',
     HIGH.replace('module 1000 ModA', 'module 1000 ModA made - -') + 'fill 30 ModAMakerSlot MakeModA high/core/Makers.h\n',
     MODS, 'high/core/module.list:6: ModAMakerSlot is no listed slot'),
]


def module_cases():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        for name, text in TREE.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)) or root, exist_ok=True)
            with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
                f.write(text)
        table = os.path.join(root, 'table.list')
        for what, high, mods, error in MODULE_CASES:
            for name, text in (('high/core/module.list', high), ('mods/a/module.list', mods)):
                with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
                    f.write(text)
            result, rows = run(root, '--scan', 'low', 'high', 'mods', table=table, root=root)
            if error is None:
                expected = [(5, 'ThreeSlot', 'mods_a'), (10, 'OneSlot', 'high'), (20, 'TwoSlot', 'high')]
                if result.returncode != 0 or rows != expected:
                    failures.append('%s: rc %d, rows %s, %s' % (what, result.returncode, rows, result.stderr))
                continue
            error = error.replace('%s', table) if '%s' in error else error
            if result.returncode == 0 or rows is not None or error not in result.stderr:
                failures.append('%s: rc %d, written %s, want %r in %r' % (what, result.returncode, rows is not None,
                                                                         error, result.stderr))
    return failures


# (what, code files below high/core, the error expected or None): message 5 is declared by the
# module lists of the small tree, 7, 8 and 9 are not.
MESSAGE_CASES = [
    ('a declared message posted by name', {'Post.cpp': 'constexpr int32_t kChanged = 5;\n'
                                                       'int F() { return IxMsgUtils::PostMessage(kChanged, 1, x); }\n'},
     None),
    ('a message posted by number that no list declares', {'Post.cpp': 'int F() {\n    return PostMessage(7, 1, x);\n}\n'},
     'high/core/Post.cpp:2: message 7 is sent, posted or subscribed to but declared in no module.list'),
    ('a data message sent by a qualified name', {'Post.h': 'struct Sender {\n    static constexpr int32_t kDone = 8;\n};\n',
                                                 'Post.cpp': 'int F() { return IxMsgUtils::SendDataMessage(Sender::kDone, m, '
                                                             'nullptr, x); }\n'},
     'high/core/Post.cpp:1: message 8 is sent'),
    ('a message of the array a receiver subscribes to', {
        'Receiver.h': 'class Receiver {\n    static constexpr int32_t kIds[] = {5, 9};\n};\n',
        'Receiver.cpp': 'int Receiver::All() {\n    for (int32_t id : Receiver::kIds)\n        Subscribe(id);\n}\n'},
     'high/core/Receiver.cpp:3: message 9 is sent'),
    ('an enumerator subscribed to', {'Receiver.h': 'enum Ids {\n    Done = 9,\n};\n',
                                     'Receiver.cpp': 'int F() { return Subscribe(Done); }\n'},
     'message 9 is sent'),
    ('calls in comments and texts', {'Post.cpp': '// PostMessage(7, 1, x)\n/* Subscribe(8) */\nconst char *t = "PostMessage(9, 1)";\n'},
     None),
    ('a message posted by its name', {'Post.cpp': 'int F() { return PostMessage(MessageIds::kChanged, 1, x); }\n'},
     None),
    ('a name no row gives', {'Post.cpp': 'int F() {\n    return PostMessage(MessageIds::kOther, 1, x);\n}\n'}, None),
    ('a declared message subscribed to by a library without its receives row',
     {'Receiver.cpp': 'int F() {\n    return Subscribe(MessageIds::kChanged);\n}\n'},
     'high/core/Receiver.cpp:2: message 5 is subscribed to here, but high/core/module.list has no receives row of it'),
    ('a braced list a receiver subscribes to', {
        'Receiver.cpp': 'int F() {\n    for (int32_t id : {kA, 9})\n        Subscribe(id);\n}\n'
                        'constexpr int32_t kA = 5, kB = 7;\n'},
     'high/core/Receiver.cpp:3: message 9 is sent'),
    ('the further names of one declaration', {
        'Post.cpp': 'constexpr int32_t kA = 5, kB = 7;\nint F() { return PostMessage(kB, 1, x); }\n'},
     'high/core/Post.cpp:2: message 7 is sent'),
    ('a name of two values read by its own file', {
        'Post.cpp': 'constexpr int32_t kChanged = 5;\nint F() { return PostMessage(kChanged, 1, x); }\n',
        'Other.cpp': 'constexpr int32_t kChanged = 7;\nint G() { return PostMessage(kChanged, 1, x); }\n'},
     'high/core/Other.cpp:2: message 7 is sent'),
]


def message_cases():
    failures = []
    for what, code, error in MESSAGE_CASES:
        with tempfile.TemporaryDirectory() as root:
            files = dict(TREE)
            files['high/core/module.list'] = HIGH
            files['mods/a/module.list'] = MODS
            files.update({'high/core/' + name: text for name, text in code.items()})
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, name)) or root, exist_ok=True)
                with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
                    f.write(text)
            result, rows = run(root, '--scan', 'low', 'high', 'mods', table=os.path.join(root, 'table.list'),
                               root=root)
            if error is None:
                if result.returncode != 0 or not rows:
                    failures.append('%s: rc %d, %s' % (what, result.returncode, result.stderr))
            elif result.returncode == 0 or rows is not None or error not in result.stderr:
                failures.append('%s: rc %d, written %s, want %r in %r' % (what, result.returncode, rows is not None,
                                                                         error, result.stderr))
    return failures


# A tree of the module layer's own: the framework's receiver bases below it, a module of the
# application and one of a feature module.
RECEIVER_TREE = {
    'ix/Receivers.h': 'class IxMsgEventReceiver {\n};\nclass IxDocDragReceiver {\n};\n'
                      'class IxMsgEventReceiverArr : public IxReceiverArr<IxMsgEventReceiver> {};\n',
    'table.list': '',
    'app/core/module.list': 'library app\nmodule 1000 ModApp\nreceiver AppMsgEventReceiver\n',
    'app/core/AppMsgEventReceiver.h': 'class AppMsgEventReceiver final : public IxMsgEventReceiver {\n};\n',
    'modules/a/module.list': 'library modules_a\nmodule 1001 ModA\nreceiver ModADragReceiver\n',
    'modules/a/ModADragReceiver.h': '// class ModANote : public IxMsgEventReceiver {\n'
                                    'class ModADragReceiver : public Base<int, long>, public ::ix::IxDocDragReceiver {\n'
                                    '};\nclass ModAHelper : public Other {\n};\n',
}

# (what, files changed or added in the tree, the error expected or None)
RECEIVER_CASES = [
    ('every receiver listed, comments and other classes aside', {}, None),
    ('a receiver of a module listed nowhere', {
        'modules/a/Extra.cpp': 'namespace {\n\nclass ModAExtraReceiver\n    : public IxMsgEventReceiver {\n};\n}\n'},
     'modules/a/Extra.cpp:3: class ModAExtraReceiver derives from an event-receiver base but is listed in no '
     'module.list receiver row'),
    ('a receiver deriving from another receiver class, listed nowhere', {
        'app/core/AppMore.h': 'struct AppMoreReceiver : AppMsgEventReceiver {\n};\n'},
     'app/core/AppMore.h:1: class AppMoreReceiver derives from an event-receiver base'),
    ('a class that derives from a receiver class through a helper, listed nowhere', {
        'modules/a/Chain.h': 'class ModAMiddle : public IxDocDragReceiver {\n};\nclass ModALast : public ModAMiddle {\n};\n',
        'modules/a/module.list': RECEIVER_TREE['modules/a/module.list'] + 'receiver ModAMiddle\n'},
     'modules/a/Chain.h:3: class ModALast derives'),
    ('a row of a class that is no receiver', {
        'modules/a/module.list': RECEIVER_TREE['modules/a/module.list'] + 'receiver ModAHelper\n'},
     'modules/a/module.list:4: receiver ModAHelper is no class deriving from an event-receiver base'),
    ('a receiver listed twice', {
        'app/core/module.list': RECEIVER_TREE['app/core/module.list'] + 'receiver ModADragReceiver\n'},
     'modules/a/module.list:3: receiver ModADragReceiver is listed already (app/core/module.list:4)'),
    ('a framework receiver the application makes itself', {
        'app/core/module.list': RECEIVER_TREE['app/core/module.list'] + 'receiver IxMsgEventReceiver\n'}, None),
]


def receiver_cases():
    failures = []
    for what, changed, error in RECEIVER_CASES:
        with tempfile.TemporaryDirectory() as root:
            files = dict(RECEIVER_TREE)
            files.update(changed)
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, name)) or root, exist_ok=True)
                with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
                    f.write(text)
            result, rows = run(root, '--scan', 'ix', 'app', 'modules', table=os.path.join(root, 'table.list'),
                               root=root)
            if error is None:
                if result.returncode != 0 or rows is None:
                    failures.append('%s: rc %d, %s' % (what, result.returncode, result.stderr))
            elif result.returncode == 0 or rows is not None or error not in result.stderr:
                failures.append('%s: rc %d, written %s, want %r in %r' % (what, result.returncode, rows is not None,
                                                                         error, result.stderr))
    return failures


def table_cases():
    """A fill row of the application's or a module's library in the table itself is refused: it
    belongs in that library's module.list."""
    failures = []
    for library, header in (('modules_a', 'modules/a/Makers.h'), ('app_ui', 'app/ui/Makers.h')):
        with tempfile.TemporaryDirectory() as root:
            files = dict(TREE)
            files[header] = 'int MakeOne();\n'
            files['table.list'] = TREE['table.list'].replace('MakeOne high high/core/Makers.h',
                                                             'MakeOne %s %s' % (library, header))
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, name)) or root, exist_ok=True)
                with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
                    f.write(text)
            result, rows = run(root, table=os.path.join(root, 'table.list'), root=root)
            error = 'table.list:4: %s fills OneSlot: a fill of the application\'s or a module\'s library belongs in' % library
            if result.returncode == 0 or rows is not None or error not in result.stderr:
                failures.append('a module fill in the table (%s): rc %d, written %s, %r' % (
                    library, result.returncode, rows is not None, result.stderr))
    return failures


def main():
    failures = module_cases() + message_cases() + receiver_cases() + table_cases()
    everything = fills_of_table()
    wanted = ('host_ui', 'ix_window')
    with tempfile.TemporaryDirectory() as out:
        result, rows = run(out)
        if result.returncode != 0 or rows != everything:
            failures.append('whole table: rc %d, %s rows of %d' % (result.returncode, rows and len(rows),
                                                                   len(everything)))
        result, rows = run(out, '--libraries', *wanted)
        expected = [row for row in everything if row[2] in wanted]
        if not expected or len(expected) == len(everything):
            failures.append('the table no longer tells the filter apart: %d of %d rows' % (len(expected),
                                                                                            len(everything)))
        if result.returncode != 0 or rows != expected:
            failures.append('filtered: rc %d, got %s, want %s' % (result.returncode, rows, expected))
        result, rows = run(out, '--scan', *SYSTEM_SCAN)
        if result.returncode != 0 or not rows or not set(everything) <= set(rows):
            failures.append('the system with its module lists: rc %d, %s' % (result.returncode, result.stderr))
        result, rows = run(out, '--libraries', 'host_ui', 'host_nowhere')
        if result.returncode == 0 or rows is not None or 'host_nowhere' not in result.stderr:
            failures.append('a library without rows: rc %d, written %s, %s' % (result.returncode, rows is not None,
                                                                               result.stderr))
    for failure in failures:
        print('FAIL', failure)
    print('startup_gen: %s' % ('%d failure(s)' % len(failures) if failures else 'all cases pass'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
