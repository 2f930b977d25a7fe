#!/usr/bin/env python3
"""The receivers generator: on a small tree, a module's member makes its receivers in the order of
their rows, each only while its manager (and the one its row waits for) is there, with what its
constructor takes (members of the module too), the interactive ones only outside automation mode,
a message receiver handed to its manager and subscribed unless it subscribes itself, kept in the
member its row names; a class of the library other than a module makes the rows naming it; a
module the file does not hold, one without receiver rows or whose class no header declares, a
receiver no header (of its library or of the folder its row names) declares, one of no
event-receiver base or whose manager the framework lacks, a second manager the framework lacks, a
member the maker lacks, a self-subscribing receiver of no messages, a maker no header declares or
no row names, a maker that is no module given the application, a repeated option and a row of an
unknown argument are refused, with --list too, and nothing is written. On the
system's tree every library that has its receivers made so generates
them.

    receivers_gen_test.py
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'receivers_gen.py')

TREE = {
    'ix/core/IxMsgEventReceiver.h': 'class IxMsgEventReceiver {\n};\n',
    'ix/core/IxMsgEventManager.h': 'class IxMsgEventManager {\n};\n',
    'ix/core/IxDocDragReceiver.h': 'class IxDocDragReceiver {\n};\n',
    'ix/core/IxDocDragManager.h': 'class IxDocDragManager {\n};\n',
    'ix/core/IxToolEventReceiver.h': 'class IxToolEventReceiver {\n};\n',
    'ix/core/IxIdleEventReceiver.h': 'class IxIdleEventReceiver {\n};\n',
    'ix/core/IxIdleEventManager.h': 'class IxIdleEventManager {\n};\n',
    'ix/core/IxIdleMsgEventReceiver.h': 'class IxIdleMsgEventReceiver : public IxIdleEventReceiver {\n};\n',
    'modules/a/ModD.h': 'class ModD : public ModVeskLayoutBase {\n    int m_views;\n    OtherMessages *m_kept;\n};\n',
    'modules/a/ModAIdle.h': 'class ModAIdle : public IxIdleEventReceiver {\n};\n'
                            'class ModAIdleTwo : public IxIdleEventReceiver {\n};\n',
    'modules/a/AppObject.h': 'class AppObject : public Other {\n    ModAIdleTwo *m_idle;\n};\n',
    'modules/other/OtherMessages.h': 'class OtherMessages : public IxMsgEventReceiver {\n};\n',
    'modules/a/ModA.h': 'class ModA : public ModVeskLayoutBase {\n};\nclass ModB : public ModVeskLayoutBase {\n};\n',
    'modules/a/ModADrag.h': 'class ModADrag : public IxDocDragReceiver {\n};\n',
    'modules/a/sub/ModAMessages.h': 'class ModABase : public IxMsgEventReceiver {\n};\n'
                                    'class ModAMessages final : public ModABase {\n};\n',
    'modules/a/ModAHelper.h': 'class ModAHelper : public Other {\n};\nclass ModATool : public IxToolEventReceiver {\n};\n',
}
LIST = ('library modules_a\nmodule 1001 ModA\nreceiver ModADrag ptr,app\nreceiver ModAMessages app interactive\n'
        'module 1002 ModB\n')

# A module whose receivers take its members, wait for a second manager, subscribe themselves, are
# kept, come from another library's folder (a receiver class of the framework too, made through
# its base's manager) or are made by another class of the library.
MORE = (LIST + 'module 1004 ModD\nreceiver ModAIdle m_views,ref when IxDocDragManager\n'
        'receiver OtherMessages impl self kept m_kept from modules/other\n'
        'receiver ModAIdleTwo ptr kept m_idle by AppObject\nreceiver IxIdleMsgEventReceiver from ix/core\n')

# The bodies the rows above give, line by line.
EXPECTED = '''int32_t ModA::CreateListedReceivers() {
    // Some receivers serve the user alone: none of them in automation mode.
    IModuleApp *app = GetApp();
    const bool automation = app && app->GetAutomationMode();
    if (IxDocDragManager::Get() && !new (std::nothrow) ModADrag(this, GetApp()))
        return ZTErr::ALLOCERR;
    if (!automation && IxMsgEventManager::Get()) {
        auto *receiver = new (std::nothrow) ModAMessages(GetApp());
        if (!receiver)
            return ZTErr::ALLOCERR;
        if (int32_t rc = 0; !IxMsgEventManager::Adopted(receiver, rc))
            return rc;
        if (const int32_t rc = receiver->SubscribeAll())
            return rc;
    }
    return 0;
}
'''

MORE_EXPECTED = {
    'ModD': '''int32_t ModD::CreateListedReceivers() {
    if (IxDocDragManager::Get() && IxIdleEventManager::Get() && !new (std::nothrow) ModAIdle(m_views, *this))
        return ZTErr::ALLOCERR;
    if (IxMsgEventManager::Get()) {
        auto *receiver = new (std::nothrow) OtherMessages(GetAppImpl());
        if (!receiver)
            return ZTErr::ALLOCERR;
        if (int32_t rc = 0; !IxMsgEventManager::Adopted(receiver, rc))
            return rc;
        m_kept = receiver;
    }
    if (IxIdleEventManager::Get() && !new (std::nothrow) IxIdleMsgEventReceiver)
        return ZTErr::ALLOCERR;
    return 0;
}
''',
    'AppObject': '''int32_t AppObject::CreateListedReceivers() {
    if (IxIdleEventManager::Get()) {
        auto *receiver = new (std::nothrow) ModAIdleTwo(this);
        if (!receiver)
            return ZTErr::ALLOCERR;
        m_idle = receiver;
    }
    return 0;
}
''',
}

# (what, the module.list, the modules asked for, the error expected)
ERROR_CASES = [
    ('a module the file does not hold', LIST, ['ModC'], 'modules/a/module.list: no module ModC'),
    ('a module without receiver rows', LIST, ['ModB'], 'modules/a/module.list:5: module ModB has no receiver rows'),
    ('a module no header declares', LIST + 'module 1003 ModC\nreceiver ModADrag\n', ['ModC'],
     'modules/a/module.list:6: no header of modules/a declares module ModC'),
    ('a receiver no header declares', LIST + 'receiver ModBGone\n', ['ModB'],
     'modules/a/module.list:6: no header of modules/a declares receiver ModBGone'),
    ('a receiver of no event-receiver base', LIST + 'receiver ModAHelper ref\n', ['ModB'],
     'modules/a/module.list:6: receiver ModAHelper derives from no event-receiver base'),
    ('a receiver whose manager the framework lacks', LIST + 'receiver ModATool\n', ['ModB'],
     'modules/a/module.list:6: receiver ModATool: no framework header declares IxToolEventManager'),
    ('an argument of no known kind', LIST + 'receiver ModADrag module\n', ['ModB'],
     "modules/a/module.list:6: expected 'receiver CLASS [app|impl|ref|ptr|m_MEMBER[,...]] [interactive] [self]"),
    ('a hand row in a module whose receivers are generated', LIST.replace('module 1002 ModB\n', '') +
     'receiver ModATool hand\n', ['ModA'],
     "modules/a/module.list:5: receiver ModATool marked hand: every receiver is made from its row"),
    ('a list of arguments with one of no known kind', LIST + 'receiver ModADrag ref,module\n', ['ModB'],
     "modules/a/module.list:6: expected 'receiver CLASS [app|impl|ref|ptr|m_MEMBER[,...]] [interactive] [self]"),
    ('a second manager the framework lacks', LIST + 'receiver ModADrag when IxGoneManager\n', ['ModB'],
     'modules/a/module.list:6: receiver ModADrag: no framework header declares IxGoneManager'),
    ('an argument member the module lacks', MORE.replace('m_views,ref', 'm_gone,ref'), ['ModD'],
     'modules/a/module.list:7: receiver ModAIdle: modules/a/ModD.h declares no member m_gone'),
    ('a keeping member the maker lacks', MORE.replace('kept m_idle', 'kept m_gone'), ['AppObject'],
     'modules/a/module.list:9: receiver ModAIdleTwo: modules/a/AppObject.h declares no member m_gone'),
    ('a receiver subscribing itself that takes no messages', LIST + 'receiver ModADrag self\n', ['ModB'],
     'modules/a/module.list:6: receiver ModADrag subscribes itself, but is no message receiver'),
    ('a class of another library without its folder', MORE.replace(' from modules/other', ''), ['ModD'],
     'modules/a/module.list:8: no header of modules/a declares receiver OtherMessages'),
    ('a folder that does not declare the class', LIST + 'receiver ModADrag from modules/other\n', ['ModB'],
     'modules/a/module.list:6: no header of modules/other declares receiver ModADrag'),
    ('a maker no header declares', MORE.replace('by AppObject', 'by Gone'), ['Gone'],
     'modules/a/module.list:9: no header of modules/a declares Gone, which makes receiver ModAIdleTwo'),
    ('a maker no row names', MORE, ['Gone'], 'modules/a/module.list: no module Gone and no receiver row made by it'),
    ('a maker that is no module given the application', MORE.replace('ptr kept m_idle', 'app'), ['AppObject'],
     'modules/a/module.list:9: receiver ModAIdleTwo is made by AppObject, which is no module'),
    ('a maker that is no module making an interactive one', MORE.replace('ptr kept m_idle', 'ptr interactive'),
     ['AppObject'], 'modules/a/module.list:9: receiver ModAIdleTwo is made by AppObject, which is no module'),
    ('a module whose rows another class makes', LIST + 'receiver ModADrag by AppObject\n', ['ModB'],
     'modules/a/module.list:5: module ModB has no receiver rows'),
    ('an option given twice', LIST + 'receiver ModADrag when IxIdleEventManager when IxDocDragManager\n', ['ModB'],
     'modules/a/module.list:6: receiver ModADrag: when given twice'),
    ('an option without its value', LIST + 'receiver ModADrag kept\n', ['ModB'],
     "modules/a/module.list:6: expected 'receiver CLASS [app|impl|ref|ptr|m_MEMBER[,...]]"),
    ('a keeping member of no member name', LIST + 'receiver ModADrag kept receiver\n', ['ModB'],
     "modules/a/module.list:6: expected 'receiver CLASS [app|impl|ref|ptr|m_MEMBER[,...]]"),
]


def write_tree(root, module_list):
    for name, text in dict(TREE, **{'modules/a/module.list': module_list}).items():
        os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
        with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
            f.write(text)


def run(root, modules, *extra):
    out = os.path.join(root, 'out')
    result = subprocess.run([sys.executable, GENERATOR, '--root', root, '--file',
                             os.path.join(root, 'modules/a/module.list'), '--modules', *modules, '--out', out,
                             *extra], capture_output=True, text=True)
    written = sorted(os.listdir(out)) if os.path.isdir(out) else []
    return result, out, written


def tree_cases():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, LIST)
        result, out, written = run(root, ['ModA'], '--list')
        if result.returncode != 0 or written or result.stdout.split() != [os.path.join(out, 'ModAReceivers.cpp')]:
            failures.append('--list: rc %d, wrote %s, printed %r' % (result.returncode, written, result.stdout))
        result, out, written = run(root, ['ModA'])
        if result.returncode != 0 or written != ['ModAReceivers.cpp']:
            failures.append('the module: rc %d, %s, %s' % (result.returncode, written, result.stderr))
        else:
            with open(os.path.join(out, 'ModAReceivers.cpp'), encoding='utf-8') as f:
                text = f.read()
            body = text[text.find('int32_t ModA::'):]
            if body != EXPECTED:
                failures.append('the member differs:\n%s' % body)
            includes = re.findall(r'#include "([^"]+)"', text)
            if includes[:1] != ['modules/a/ModA.h'] or not {'modules/a/ModADrag.h', 'modules/a/sub/ModAMessages.h',
                                                             'ix/core/IxDocDragManager.h',
                                                             'ix/core/IxMsgEventManager.h',
                                                             'app/contracts/IModuleApp.h'} <= set(includes):
                failures.append('the includes: %s' % includes)
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, MORE)
        result, out, written = run(root, ['ModD', 'AppObject'])
        if result.returncode != 0 or written != ['AppObjectReceivers.cpp', 'ModDReceivers.cpp']:
            failures.append('the other forms: rc %d, %s, %s' % (result.returncode, written, result.stderr))
        else:
            for maker, expected in MORE_EXPECTED.items():
                with open(os.path.join(out, '%sReceivers.cpp' % maker), encoding='utf-8') as f:
                    text = f.read()
                body = text[text.find('int32_t %s::' % maker):]
                if body != expected:
                    failures.append('the member of %s differs:\n%s' % (maker, body))
                includes = set(re.findall(r'#include "([^"]+)"', text))
                want = {'ModD': {'modules/a/ModAIdle.h', 'modules/other/OtherMessages.h', 'ix/core/IxDocDragManager.h',
                                 'ix/core/IxIdleEventManager.h', 'ix/core/IxMsgEventManager.h',
                                 'ix/core/IxIdleMsgEventReceiver.h', 'app/core/VeskLayoutAppImpl.h'},
                        'AppObject': {'modules/a/AppObject.h', 'modules/a/ModAIdle.h',
                                      'ix/core/IxIdleEventManager.h'}}[maker]
                if not want <= includes:
                    failures.append('the includes of %s: %s' % (maker, sorted(includes)))
    for what, module_list, modules, error in ERROR_CASES:
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, module_list)
            for extra in ((), ('--list',)):
                result, _, written = run(root, modules, *extra)
                if result.returncode == 0 or written or error not in result.stderr:
                    failures.append('%s%s: rc %d, wrote %s, want %r in %r' % (
                        what, ' (--list)' if extra else '', result.returncode, written, error, result.stderr))
    return failures


CALL = re.compile(r'vesk_module_receivers\((\w+)\s+([^)]*)\)')


def system_cases():
    """Every vesk_module_receivers call of the system's CMake files generates, from the module.list
    beside the CMake file or the one its LIST names."""
    failures, calls = [], 0
    for top in ('app', 'modules'):
        for directory, names, files in os.walk(os.path.join(SOURCE_ROOT, top)):
            names.sort()
            if 'CMakeLists.txt' not in files:
                continue
            with open(os.path.join(directory, 'CMakeLists.txt'), encoding='utf-8') as f:
                found = CALL.findall(f.read())
            for _, arguments in found:
                calls += 1
                modules = arguments.split()
                module_list = os.path.join(directory, 'module.list')
                if modules[:1] == ['LIST']:
                    module_list = modules[1].replace('${CMAKE_CURRENT_SOURCE_DIR}', directory)
                    modules = modules[2:]
                with tempfile.TemporaryDirectory() as out:
                    result = subprocess.run([sys.executable, GENERATOR, '--root', SOURCE_ROOT, '--file', module_list,
                                             '--modules', *modules, '--out', out], capture_output=True, text=True)
                    if result.returncode != 0 or len(os.listdir(out)) != len(modules):
                        failures.append('%s: rc %d, %s' % (directory, result.returncode, result.stderr))
    if not calls:
        failures.append('no library of the system has its receivers made from its rows')
    return failures


def main():
    failures = tree_cases() + system_cases()
    for failure in failures:
        print('FAIL', failure)
    print('receivers_gen: %s' % ('%d failure(s)' % len(failures) if failures else 'all cases pass'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
