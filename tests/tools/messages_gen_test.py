#!/usr/bin/env python3
"""The messages generator: on a small tree of its own it writes each declared message once, by
id, with its name and payload kind, from rows spread over two module lists; it refuses a message
under two names and a name of two messages, and then writes nothing. On the system's own lists it
writes a header in which every message id has one name and that gives the named messages the
ids and payloads their rows say.

    messages_gen_test.py
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'messages_gen.py')
HEADER = os.path.join('include', 'app', 'core', 'MessageIds.h')
ID = re.compile(r'^inline constexpr int32_t k(\w+) = (\d+);$', re.M)
PAYLOAD = re.compile(r'^inline constexpr MessagePayload k(\w+) = MessagePayload::(\w+);$', re.M)

HIGH = ('library high\nmodule 1000 ModA\nsends 1026 ElementsChanged Text\nsends 9 FrontDocumentChanged '
        'UIDListMessage\nreceives 9 FrontDocumentChanged UIDListMessage\n')
MODS = 'library mods_a\nmodule 1001 ModB\nreceives 1026 ElementsChanged Text\nsends 1031 ComponentCreated KeyMessage\n'


def run(root, out, *scan):
    target = os.path.join(out, HEADER)
    if os.path.exists(target):
        os.remove(target)
    result = subprocess.run([sys.executable, GENERATOR, '--root', root, '--scan', *scan, '--out', out],
                            capture_output=True, text=True)
    text = None
    if os.path.exists(target):
        with open(target, encoding='utf-8') as f:
            text = f.read()
    return result, text


def small_tree(high, mods):
    with tempfile.TemporaryDirectory() as root, tempfile.TemporaryDirectory() as out:
        for name, text in (('high/core/module.list', high), ('mods/a/module.list', mods)):
            os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
                f.write(text)
        return run(root, out, 'high', 'mods')


def main():
    failures = []
    result, text = small_tree(HIGH, MODS)
    if result.returncode != 0 or text is None:
        failures.append('small tree: rc %d, %s' % (result.returncode, result.stderr))
    else:
        ids = ID.findall(text)
        if ids != [('FrontDocumentChanged', '9'), ('ElementsChanged', '1026'), ('ComponentCreated', '1031')]:
            failures.append('small tree ids, once each by id: %s' % ids)
        payloads = dict(PAYLOAD.findall(text))
        if payloads != {'FrontDocumentChanged': 'UIDListMessage', 'ElementsChanged': 'Text',
                        'ComponentCreated': 'KeyMessage'}:
            failures.append('small tree payloads: %s' % payloads)
        kinds = re.search(r'enum class MessagePayload : int32_t \{([^}]*)\}', text)
        if not kinds or [k.strip() for k in kinds.group(1).split(',') if k.strip()] != ['Text', 'KeyMessage',
                                                                                       'UIDListMessage']:
            failures.append('payload kinds: %s' % (kinds and kinds.group(1)))
        if 'namespace MessageIds {' not in text or 'ModuleIds' in text:
            failures.append('message ids not in a namespace of their own')
    for what, high, mods, error in (
            ('two names', HIGH, MODS.replace('receives 1026 ElementsChanged', 'receives 1026 ElementDataChanged'),
             'mods/a/module.list:3: message 1026 is named ElementDataChanged, but ElementsChanged'),
            ('a name of two ids', HIGH, MODS.replace('1031 ComponentCreated', '1031 ElementsChanged'),
             'mods/a/module.list:4: name ElementsChanged is message 1026 already'),
            ('a row without its name', HIGH.replace('sends 1026 ElementsChanged Text', 'sends 1026 Text'), MODS,
             'high/core/module.list:3: expected')):
        result, text = small_tree(high, mods)
        if result.returncode == 0 or text is not None or error not in result.stderr:
            failures.append('%s: rc %d, written %s, want %r in %r' % (what, result.returncode, text is not None,
                                                                     error, result.stderr))
    with tempfile.TemporaryDirectory() as out:
        result, text = run(SOURCE_ROOT, out, 'app', 'modules')
        if result.returncode != 0 or text is None:
            failures.append('the system: rc %d, %s' % (result.returncode, result.stderr))
        else:
            ids = ID.findall(text)
            values = [int(v) for _, v in ids]
            if len(set(values)) != len(values) or len({n for n, _ in ids}) != len(ids):
                failures.append('the system: an id or a name twice')
            found = dict(ids)
            for name, value in (('ElementsChanged', '1026'), ('PlacedComponentsChanged', '1030'),
                                ('DocumentAfterClose', '8'), ('CurrentElements', '1025')):
                if found.get(name) != value:
                    failures.append('the system: %s is %s, want %s' % (name, found.get(name), value))
            if dict(PAYLOAD.findall(text)).get('CurrentElements') != 'DataSetArrMessage':
                failures.append('the system: 1025 does not carry a DataSetArrMessage')
    for failure in failures:
        print('FAIL', failure)
    print('messages_gen: %s' % ('%d failure(s)' % len(failures) if failures else 'all cases pass'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
