#!/usr/bin/env python3
"""Writes the regular stored record kinds (slugs and marks whose members are a flat list of
numbers and texts) from a table kept as data.

    tools/records_gen.py --table FILE --out DIR [--list]

Each kind becomes one class derived from IxStorageData, in DIR/include/<folder>/<Class>.h and
DIR/src/<Class>.cpp, with the constructor, copy, assignment, equality, IsDefault, ResetMembers,
ReadMembers, WriteMembers and, for kinds with an XML form, WriteAttributes and ReadAttributes. An index for
tools/where goes beside them (where-records-<table>.tsv). --list prints the files it would
write, one a line. Bad data stops it with file and line.

Table format (blank lines and lines starting with '#' are ignored):

    folder host/values/records
    kind CLASS TYPE [OPTION...] : comment
        TYPE NAME [= VALUE] [: comment]

VALUE (a whole number, for int32 and int16) is the member's value in a fresh record, the one
IsDefault compares with, where 0 is a value the record must store.

A kind's options:
    xml        the kind has an XML attribute form: one attribute per member, named as the member
    anytype    the record takes its storage type from the constructor (TYPE is the default)
    assignbase assignment also copies the base's storage type and bytes
    copybase   the copy constructor goes through that assignment (implies assignbase)

Member types: int32, int16, double, wtext (stored members, in stream order) and flag (an int32
held in memory only: nothing is stored, and reading a record sets it to 1).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402
from genfiles import table_arguments, write_if_changed  # noqa: E402

MEMBER_TYPES = {
    # type: (C++ type, parameter type, default, read op, write op, XML read, XML write)
    'int32': ('int32_t', 'int32_t', '0', 'ReadInt', 'WriteInt', 'ReadLong', 'WriteLong'),
    'int16': ('int16_t', 'int16_t', '0', 'ReadShort', 'WriteShort', 'ReadShort', 'WriteShort'),
    'double': ('double', 'double', '0.0', 'ReadDouble', 'WriteDouble', 'ReadDouble', 'WriteDouble'),
    'wtext': ('ZTWString', 'const ZTWString &', 'ZTWString()', 'ReadWString', 'WriteWString', 'ReadWString',
              'WriteWString'),
    'flag': ('int32_t', 'int32_t', '0', None, None, None, None),
}
OPTIONS = {'xml', 'anytype', 'assignbase', 'copybase'}


class TableError(Exception):
    pass


class Member:
    def __init__(self, type_, name, comment, line):
        self.type, self.name, self.comment, self.line = type_, name, comment, line
        (self.cpp, self.param, self.default, self.read, self.write, self.xml_read,
         self.xml_write) = MEMBER_TYPES[type_]


class Kind:
    def __init__(self, name, storage_type, options, comment, line):
        self.name, self.storage_type, self.options = name, storage_type, options
        self.comment, self.line, self.members = comment, line, []

    def has(self, option):
        return option in self.options or (option == 'assignbase' and 'copybase' in self.options)


def is_name(text):
    return text.replace('_', 'a').isalnum() and not text[0].isdigit()


def split_comment(text):
    body, _, comment = text.partition(':')
    return body.split(), comment.strip()


def read_table(path):
    label = classindex.data_path(path)
    folder, kinds, names, types = None, [], set(), set()
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            where = '%s:%d' % (label, number)
            text = raw.rstrip('\n')
            if not text.strip() or text.lstrip().startswith('#'):
                continue
            words, comment = split_comment(text)
            if not text[0].isspace():
                if words[0] == 'folder' and len(words) == 2:
                    folder = words[1]
                    continue
                if words[0] != 'kind' or len(words) < 3:
                    raise TableError('%s: expected "folder PATH" or "kind CLASS TYPE [OPTION...]"' % where)
                name, type_text, options = words[1], words[2], set(words[3:])
                if not is_name(name) or name in names:
                    raise TableError('%s: class name %r is not a name or is given twice' % (where, name))
                if not type_text.isdigit() or int(type_text) <= 0:
                    raise TableError('%s: storage type %r is not a positive number' % (where, type_text))
                if options - OPTIONS:
                    raise TableError('%s: unknown options %s' % (where, ', '.join(sorted(options - OPTIONS))))
                # Slugs and marks are numbered apart; a type is unique within one table.
                key = (int(type_text), name.endswith('Mark'))
                if key in types:
                    raise TableError('%s: storage type %s is given twice' % (where, type_text))
                names.add(name)
                types.add(key)
                kinds.append(Kind(name, int(type_text), options, comment, number))
                continue
            if not kinds:
                raise TableError('%s: a member before the first kind' % where)
            value = None
            if len(words) == 4 and words[2] == '=':
                value = words[3]
                words = words[:2]
                if words[0] not in ('int32', 'int16') or not value.lstrip('-').isdigit():
                    raise TableError('%s: only int32 and int16 members take a whole number as value' % where)
            if len(words) != 2 or words[0] not in MEMBER_TYPES or not is_name(words[1]):
                raise TableError('%s: expected "TYPE NAME [= VALUE]" with TYPE one of %s' %
                                 (where, ', '.join(MEMBER_TYPES)))
            kind = kinds[-1]
            if words[1] in [m.name for m in kind.members]:
                raise TableError('%s: member %r is given twice' % (where, words[1]))
            member = Member(words[0], words[1], comment, number)
            if value is not None:
                member.default = str(int(value))
            kind.members.append(member)
    if not folder:
        raise TableError('%s: no "folder" line' % label)
    for kind in kinds:
        if not kind.members:
            raise TableError('%s:%d: kind %s has no members' % (label, kind.line, kind.name))
        if any(m.type == 'flag' for m in kind.members) and len(kind.members) != 1:
            raise TableError('%s:%d: a flag is the only member of its kind' % (label, kind.line))
    return label, folder, kinds


def note(label, kind):
    return 'Generated by tools/records_gen.py from %s:%d; edit the table, not this file.' % (label, kind.line)


def header(label, folder, kind):
    ms = kind.members
    xml = kind.has('xml')
    out = ['// ' + note(label, kind), '// ' + kind.comment if kind.comment else '//', '#pragma once', '']
    if any(m.type == 'wtext' for m in ms):
        out.append('#include "base/core/string/ZTWString.h"')
    out += ['#include "ix/storage/IxStorageData.h"', '', '#include <cstdint>', '']
    if xml:
        out += ['class IXMLAttrReader;', 'class IXMLAttrWriter;']
    out += ['class IxReader;', 'class IxWriter;', '']
    out += ['class %s : public IxStorageData {' % kind.name, 'public:']
    out.append('    static constexpr int32_t kStorageType = %d;' % kind.storage_type)
    out.append('')
    params = ', '.join('%s %s = %s' % (m.param, m.name, m.default) for m in ms)
    out.append('    explicit %s(%s);' % (kind.name, params))
    if kind.has('anytype'):
        out.append('    // Any storage type of the kind, for records that share one layout.')
        typed = ', '.join('%s %s' % (m.param, m.name) for m in ms)
        out.append('    %s(int32_t storageType, %s);' % (kind.name, typed))
    out.append('    %s(const %s &other);' % (kind.name, kind.name))
    what = 'members, storage type and bytes' if kind.has('assignbase') else 'members; type and bytes stay'
    out.append('    // Copies the %s.' % what)
    out.append('    %s &operator=(const %s &other);' % (kind.name, kind.name))
    out.append('    ~%s() override;' % kind.name)
    out.append('')
    out.append('    // Member by member; the base is not compared.')
    out.append('    bool operator==(const %s &other) const;' % kind.name)
    out.append('    bool operator!=(const %s &other) const { return !(*this == other); }' % kind.name)
    out.append('')
    out.append('    bool IsDefault() const override;')
    out.append('    void ResetMembers() override;')
    out.append('    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;')
    out.append('    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;')
    if xml:
        out.append('')
        out.append('    // The XML attribute form: one attribute per member, in stream order.')
        out.append('    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const;')
        out.append('    // A missing attribute reads as 0 or an empty text.')
        out.append('    void ReadAttributes(IXMLAttrReader &source);')
    out.append('')
    for m in ms:
        if m.comment:
            out.append('    // %s' % m.comment)
        out.append('    %s %s;' % (m.cpp, m.name))
    out += ['};', '']
    return '\n'.join(out)


def stop_at_first(calls):
    """Statements that make the calls in order and return the first failure's code, else 0."""
    if len(calls) == 1:
        return ['    return %s;' % calls[0]]
    out = ['    int32_t rc = 0;']
    for call in calls[:-1]:
        out.append('    if ((rc = %s) != 0)' % call)
        out.append('        return rc;')
    out.append('    return %s;' % calls[-1])
    return out


def source(label, folder, kind):
    ms = kind.members
    n = kind.name
    stored = [m for m in ms if m.type != 'flag']
    out = ['// ' + note(label, kind), '#include "%s/%s.h"' % (folder, n), '']
    if kind.has('xml'):
        out += ['#include "base/io/xml/IXMLAttrReader.h"', '#include "base/io/xml/IXMLAttrWriter.h"']
    out += ['#include "ix/storage/IxReader.h"', '#include "ix/storage/IxWriter.h"', '']
    inits = ', '.join('%s(%s)' % (m.name, m.name) for m in ms)
    params = ', '.join('%s %s' % (m.param, m.name) for m in ms)
    out.append('%s::%s(%s) : IxStorageData(kStorageType), %s {}' % (n, n, params, inits))
    out.append('')
    if kind.has('anytype'):
        out.append('%s::%s(int32_t storageType, %s) : IxStorageData(storageType), %s {}' % (n, n, params, inits))
        out.append('')
    copies = ', '.join('%s(other.%s)' % (m.name, m.name) for m in ms)
    if kind.has('copybase'):
        defaults = ', '.join('%s(%s)' % (m.name, m.default) for m in ms)
        out.append('%s::%s(const %s &other) : IxStorageData(kStorageType), %s {' % (n, n, n, defaults))
        out.append('    *this = other;')
        out.append('}')
    else:
        base_type = 'other.GetType()' if kind.has('anytype') else 'kStorageType'
        out.append('%s::%s(const %s &other) : IxStorageData(%s), %s {}' % (n, n, n, base_type, copies))
    out.append('')
    out.append('%s &%s::operator=(const %s &other) {' % (n, n, n))
    out.append('    if (this == &other)')
    out.append('        return *this;')
    if kind.has('assignbase'):
        out.append('    IxStorageData::operator=(other);')
    for m in ms:
        out.append('    %s = other.%s;' % (m.name, m.name))
    out.append('    return *this;')
    out.append('}')
    out.append('')
    out.append('%s::~%s() = default;' % (n, n))
    out.append('')
    out.append('bool %s::operator==(const %s &other) const {' % (n, n))
    out.append('    return %s;' % ' && '.join('%s == other.%s' % (m.name, m.name) for m in ms))
    out.append('}')
    out.append('')
    fresh = '%s(GetType(), %s)' % (n, ', '.join(m.default for m in ms)) if kind.has('anytype') else '%s()' % n
    out.append('bool %s::IsDefault() const {' % n)
    out.append('    return *this == %s;' % fresh)
    out.append('}')
    out.append('')
    out.append('void %s::ResetMembers() {' % n)
    out.append('    *this = %s;' % fresh)
    out.append('}')
    out.append('')
    out.append('int32_t %s::ReadMembers(IxReader &reader) {' % n)
    if not stored:
        out.append('    (void)reader;')
        out.append('    // The record is the type alone: being there is what it says.')
        out.append('    %s = 1;' % ms[0].name)
        out.append('    return 0;')
    else:
        out += stop_at_first(['reader.%s(%s)' % (m.read, m.name) for m in stored])
    out.append('}')
    out.append('')
    out.append('int32_t %s::WriteMembers(IxWriter &writer) {' % n)
    if not stored:
        out.append('    (void)writer;')
        out.append('    return 0;')
    else:
        out += stop_at_first(['writer.%s(%s)' % (m.write, m.name) for m in stored])
    out.append('}')
    if kind.has('xml'):
        out.append('')
        out.append('int32_t %s::WriteAttributes(IXMLAttrWriter &target) const {' % n)
        out += stop_at_first(['target.%s("%s", %s)' % (m.xml_write, m.name, m.name) for m in stored])
        out.append('}')
        out.append('')
        out.append('void %s::ReadAttributes(IXMLAttrReader &source) {' % n)
        out.append('    // The typed reads never fail: a missing value reads as 0 or an empty text.')
        for m in stored:
            out.append('    (void)source.%s("%s", %s);' % (m.xml_read, m.name, m.name))
        out.append('}')
    out.append('')
    return '\n'.join(out)


def outputs(out_dir, folder, kinds, stem):
    files = {}
    for kind in kinds:
        files[os.path.join(out_dir, 'include', folder, kind.name + '.h')] = ('h', kind)
        files[os.path.join(out_dir, 'src', kind.name + '.cpp')] = ('cpp', kind)
    files[classindex.index_path(out_dir, 'records-' + stem)] = ('index', None)
    return files


def main():
    args = table_arguments(__doc__)
    try:
        label, folder, kinds = read_table(args.table)
    except (TableError, OSError) as e:
        print('records_gen: error: %s' % e, file=sys.stderr)
        return 1
    stem = os.path.splitext(os.path.basename(args.table))[0]
    files = outputs(args.out, folder, kinds, stem)
    if args.list:
        for path in files:
            print(path.replace(os.sep, '/'))
        return 0
    rows = []
    for path, (what, kind) in files.items():
        if what == 'h':
            write_if_changed(path, header(label, folder, kind))
        elif what == 'cpp':
            write_if_changed(path, source(label, folder, kind))
    index_dir = args.out
    for kind in kinds:
        rows.append((kind.name, label, kind.line, os.path.join('include', folder, kind.name + '.h'),
                     os.path.join('src', kind.name + '.cpp'), 'class'))
    classindex.write_index(index_dir, 'records-' + stem, rows)
    return 0


if __name__ == '__main__':
    sys.exit(main())
