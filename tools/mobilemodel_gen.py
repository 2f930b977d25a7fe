#!/usr/bin/env python3
"""Writes the record classes of the mobile publication's model from their table.

    tools/mobilemodel_gen.py --table datamodel/mobile/VeskMobileModel.table --out DIR [--list]

Each class becomes DIR/include/<folder>/<Class>.h and DIR/src/<Class>.cpp: a record derived from
_VeskMobileRow (the shared column-table answers) with its column table, column members, embedded
members, point lists and owning child lists; the constructors, the destructor, Clear, CopyFrom,
CopyColumns, Clone, NewInstance, HashValue and ColumnAddress. The operations a "hand" line
declares are written by hand beside the table. An index for tools/where goes beside them
(where-mobilemodel.tsv). --list prints the files it would write, one a line. Bad data stops it
with file and line, writing nothing.

The table syntax is at the top of the table itself.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402
from genfiles import table_arguments, write_if_changed  # noqa: E402

COLUMN_TYPES = {
    # type: (C++ type, column type code, reset statement, copy statement)
    'int32': ('int32_t', 'SQL_BIND_INT', '{m} = 0;', '{m} = other.{m};'),
    'int16': ('int16_t', 'SQL_BIND_SHORT', '{m} = 0;', '{m} = other.{m};'),
    'date': ('ZTDatum', 'SQL_BIND_DATETIME', '{m}.SetNull();', '{m}.Assign(other.{m});'),
    'wtext': ('ZTWString', 'SQL_BIND_WSTRING', '{m} = ZTWString();', '{m} = other.{m};'),
}
FLAGS = {None: '0', 'key': 'ZTCOL_KEY', 'plain': 'ZTCOL_NULLABLE'}
OPTIONS = {'nohash', 'keeplists', 'copycolumns', 'same'}
GENERATOR = 'tools/mobilemodel_gen.py'


class TableError(Exception):
    pass


class Column:
    def __init__(self, type_, name, flag, length, comment, line):
        self.type, self.name, self.flag, self.length = type_, name, flag, length
        self.comment, self.line = comment, line
        self.cpp, self.code, self.reset, self.copy = COLUMN_TYPES[type_]


class Klass:
    def __init__(self, name, class_id, table, options, comment, line):
        self.name, self.class_id, self.table, self.options = name, class_id, table, options
        self.comment, self.line = comment, line
        self.columns, self.embedded, self.points, self.lists, self.hand = [], [], [], [], []

    def members(self):
        names = [c.name for c in self.columns] + [e[1] for e in self.embedded]
        return names + [p[0] for p in self.points] + [li[0] for li in self.lists]


def is_name(text):
    return bool(text) and text.replace('_', 'a').isalnum() and not text[0].isdigit()


def split_comment(text):
    body, _, comment = text.partition(':')
    return body.split(), comment.strip()


def read_table(path):
    label = classindex.data_path(path)
    folder, classes = None, []
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            where = '%s:%d' % (label, number)
            text = raw.rstrip('\n')
            if not text.strip() or text.lstrip().startswith('#'):
                continue
            if not text[0].isspace():
                words, comment = split_comment(text)
                if words[0] == 'folder' and len(words) == 2:
                    folder = words[1]
                    continue
                if words[0] != 'class' or len(words) < 4:
                    raise TableError('%s: expected "folder PATH" or "class NAME ID TABLE [OPTION...]"' % where)
                name, id_text, table, options = words[1], words[2], words[3], set(words[4:])
                if not is_name(name) or name in [k.name for k in classes]:
                    raise TableError('%s: class name %r is not a name or is given twice' % (where, name))
                if not id_text.isdigit() or int(id_text) in [k.class_id for k in classes]:
                    raise TableError('%s: class id %r is not a number or is given twice' % (where, id_text))
                if not is_name(table):
                    raise TableError('%s: table name %r is not a name' % (where, table))
                if options - OPTIONS:
                    raise TableError('%s: unknown options %s' % (where, ', '.join(sorted(options - OPTIONS))))
                classes.append(Klass(name, int(id_text), table, options, comment, number))
                continue
            if not classes:
                raise TableError('%s: a member before the first class' % where)
            klass = classes[-1]
            stripped = text.strip()
            if stripped.startswith('hand '):
                declaration = stripped[len('hand '):].strip()
                if len(declaration) < 2 or declaration[0] != '"' or declaration[-1] != '"':
                    raise TableError('%s: expected hand "DECLARATION"' % where)
                klass.hand.append(declaration[1:-1].replace('\\"', '"'))
                continue
            words, comment = split_comment(text)
            kind, args = words[0], words[1:]
            if kind == 'column':
                if len(args) < 2 or args[0] not in COLUMN_TYPES or not is_name(args[1]):
                    raise TableError('%s: expected "column TYPE NAME [key|plain] [LENGTH]" with TYPE one of %s' %
                                     (where, ', '.join(COLUMN_TYPES)))
                rest = args[2:]
                flag = rest.pop(0) if rest and rest[0] in ('key', 'plain') else None
                length = 0
                if args[0] == 'wtext':
                    if len(rest) != 1 or not rest[0].isdigit() or int(rest[0]) <= 0:
                        raise TableError('%s: a wtext column needs its length' % where)
                    length = int(rest.pop())
                if rest:
                    raise TableError('%s: unexpected %s' % (where, ' '.join(rest)))
                if klass.embedded or klass.points or klass.lists:
                    raise TableError('%s: the columns come before the other members' % where)
                member = Column(args[0], args[1], flag, length, comment, number)
            elif kind == 'embedded':
                if len(args) != 2 or not is_name(args[0]) or not is_name(args[1]):
                    raise TableError('%s: expected "embedded CLASS NAME"' % where)
                member = (args[0], args[1], comment, number)
            elif kind == 'points':
                if len(args) != 1 or not is_name(args[0]):
                    raise TableError('%s: expected "points NAME"' % where)
                member = (args[0], comment, number)
            elif kind == 'list':
                if len(args) != 2 or not is_name(args[0]) or not is_name(args[1]):
                    raise TableError('%s: expected "list NAME CLASS"' % where)
                member = (args[0], args[1], comment, number)
            else:
                raise TableError('%s: expected column, embedded, points, list or hand' % where)
            name = member.name if kind == 'column' else (member[1] if kind == 'embedded' else member[0])
            if name in klass.members():
                raise TableError('%s: member %r is given twice' % (where, name))
            {'column': klass.columns, 'embedded': klass.embedded, 'points': klass.points,
             'list': klass.lists}[kind].append(member)
    if not folder:
        raise TableError('%s: no "folder" line' % label)
    names = {k.name: k for k in classes}
    for klass in classes:
        where = '%s:%d' % (label, klass.line)
        if not klass.columns:
            raise TableError('%s: class %s has no columns' % (where, klass.name))
        for embedded in klass.embedded:
            if embedded[0] not in names or embedded[0] == klass.name:
                raise TableError('%s:%d: embedded class %s is not another class of the table' %
                                 (label, embedded[3], embedded[0]))
            if names[embedded[0]].lists or names[embedded[0]].embedded:
                raise TableError('%s:%d: an embedded class holds columns only' % (label, embedded[3]))
        for entry in klass.lists:
            if entry[1] not in names:
                raise TableError('%s:%d: list class %s is not a class of the table' % (label, entry[3], entry[1]))
        if 'keeplists' in klass.options and not klass.lists:
            raise TableError('%s: keeplists without a list' % where)
    return label, folder, classes


def join_words(words):
    return words[0] if len(words) == 1 else ', '.join(words[:-1]) + ' and ' + words[-1]


def note(label, klass):
    return 'Generated by %s from %s:%d; edit the table, not this file.' % (GENERATOR, label, klass.line)


def header(label, folder, klass):
    n = klass.name
    out = ['// ' + note(label, klass)]
    if klass.comment:
        out.append('// ' + klass.comment)
    out += ['#pragma once', '']
    includes = set()
    if klass.lists:
        includes.add('base/core/container/ZTObjArr.h')
    if klass.points:
        includes.add('base/core/container/ZTKeyArr.h')
    if any(c.type == 'wtext' for c in klass.columns) or klass.hand:
        includes.add('base/core/string/ZTWString.h')
    if klass.hand:
        includes.add('base/core/string/ZTString.h')
    if any(c.type == 'date' for c in klass.columns):
        includes.add('base/core/value/ZTDatum.h')
    includes.add('%s/_VeskMobileRow.h' % folder)
    for embedded in klass.embedded:
        includes.add('%s/%s.h' % (folder, embedded[0]))
    out += ['#include "%s"' % i for i in sorted(includes)]
    out += ['', '#include <cstdint>', '']
    # The classes of the lists, which the hand-written operations take.
    forwards = sorted({entry[1] for entry in klass.lists} - {n})
    if forwards:
        out += ['class %s;' % f for f in forwards] + ['']
    out += ['class %s : public _VeskMobileRow {' % n, 'public:']
    out.append('    static constexpr int32_t kClassId = %d;' % klass.class_id)
    out.append('')
    out.append('    %s();' % n)
    out.append('    // A deep copy; when memory runs out it is incomplete (Clone then gives null).')
    out.append('    %s(const %s &other);' % (n, n))
    out.append('    %s &operator=(const %s &) = delete;' % (n, n))
    out.append('    ~%s() override;' % n)
    out.append('')
    out.append('    int32_t GetClassId() const override { return kClassId; }')
    out.append('    const char *TableName() const override { return "%s"; }' % klass.table)
    if 'nohash' in klass.options:
        out.append('    int32_t HashValue() const override { return 0; }')
    else:
        out.append('    int32_t HashValue() const override { return %s; }' % klass.columns[0].name)
    out.append('    // A deep copy; null when memory runs out, also part-way through the children.')
    out.append('    %s *Clone() const override;' % n)
    out.append('    ZTDataSet2 *NewInstance() const override;')
    what = ['the columns']
    if klass.lists and 'keeplists' not in klass.options:
        what.append('the lists')
    if klass.embedded:
        what.append('the embedded members')
    if klass.points:
        what.append('the points')
    out.append('    // Resets %s.' % join_words(what))
    out.append('    void Clear() override;')
    out.append('    void *ColumnAddress(int32_t i) const override;')
    parts = ['the columns'] + [e[1] for e in klass.embedded] + [p[0] for p in klass.points]
    parts += [li[0] for li in klass.lists]
    if len(parts) == 1:
        out.append('    // Copies the columns.')
    else:
        out.append('    // Copies %s, lists as clones of the other\'s children in its order. Every' % join_words(parts))
        out.append('    // member is copied; the first failure\'s code is returned, and its member is left empty.')
    out.append('    [[nodiscard]] int32_t CopyFrom(const %s &other);' % n)
    if 'copycolumns' in klass.options:
        out.append('    // The columns only; embedded members and lists stay.')
        out.append('    using ZTDataSet2::CopyColumns;')
        out.append('    int32_t CopyColumns(const %s &other);' % n)
    if 'same' in klass.options:
        out.append('    // Content comparison of the merge with the previous file.')
        out.append('    bool IsSame(const %s &other) const;' % n)
        out.append('    bool IsDifferent(const %s &other) const { return !IsSame(other); }' % n)
    if klass.hand:
        out.append('')
        out += ['    ' + h for h in klass.hand]
    out.append('')
    for c in klass.columns:
        out.append('    %s %s;%s' % (c.cpp, c.name, ' // ' + c.comment if c.comment else ''))
    for cls, name, comment, _ in klass.embedded:
        out.append('    %s %s;%s' % (cls, name, ' // ' + comment if comment else ''))
    for name, comment, _ in klass.points:
        out.append('    ZTKeyArr %s; // unsorted%s' % (name, ': ' + comment if comment else ''))
    for name, cls, comment, _ in klass.lists:
        out.append('    ZTObjArr %s; // %s%s' % (name, cls, ': ' + comment if comment else ''))
    out += ['};', '']
    return '\n'.join(out)


def source(label, folder, klass):
    n = klass.name
    table = 'k%sColumns' % n
    out = ['// ' + note(label, klass), '#include "%s/%s.h"' % (folder, n), '']
    out += ['#include "db/SQLAccess.h"', '#include "db/ZTStmtTemplate.h"', '']
    out += ['namespace {', '', 'const ZTColumnDesc %s[] = {' % table]
    for c in klass.columns:
        out.append('    {"%s", %s, %d, %s},' % (c.name, c.code, c.length, FLAGS[c.flag]))
    out += ['};', '', '} // namespace', '']
    out.append('%s::%s() : _VeskMobileRow(%s, %d) {' % (n, n, table, len(klass.columns)))
    out.append('    %s::Clear();' % n)
    out.append('}')
    out.append('')
    out.append('%s::%s(const %s &other) : %s() {' % (n, n, n, n))
    out.append('    // The copy of a child list that ran out of memory is left empty; Clone reports it.')
    out.append('    (void)CopyFrom(other);')
    out.append('}')
    out.append('')
    out.append('%s::~%s() = default;' % (n, n))
    out.append('')
    out.append('%s *%s::Clone() const {' % (n, n))
    out.append('    auto *copy = new %s;' % n)
    out.append('    if (copy && copy->CopyFrom(*this) != 0) {')
    out.append('        delete copy;')
    out.append('        copy = nullptr;')
    out.append('    }')
    out.append('    return copy;')
    out.append('}')
    out.append('')
    out.append('ZTDataSet2 *%s::NewInstance() const {' % n)
    out.append('    return new %s;' % n)
    out.append('}')
    out.append('')
    out.append('void %s::Clear() {' % n)
    for c in klass.columns:
        out.append('    ' + c.reset.format(m=c.name))
    for _, name, _, _ in klass.embedded:
        out.append('    %s.Clear();' % name)
    for name, _, _ in klass.points:
        out.append('    %s.FreeBlock();' % name)
    if 'keeplists' not in klass.options:
        for name, _, _, _ in klass.lists:
            out.append('    %s.Reset(0);' % name)
    out.append('}')
    out.append('')
    out.append('void *%s::ColumnAddress(int32_t i) const {' % n)
    out.append('    switch (i) {')
    for i, c in enumerate(klass.columns):
        out.append('    case %d:' % i)
        out.append('        return MemberAddress(&%s);' % c.name)
    out.append('    default:')
    out.append('        return nullptr;')
    out.append('    }')
    out.append('}')
    out.append('')
    copies = [c.copy.format(m=c.name) for c in klass.columns]
    if 'copycolumns' in klass.options:
        out.append('int32_t %s::CopyColumns(const %s &other) {' % (n, n))
        out.append('    if (&other == this)')
        out.append('        return 0;')
        out += ['    ' + s for s in copies]
        out.append('    return 0;')
        out.append('}')
        out.append('')
        copies = ['(void)CopyColumns(other);']
    calls = ['%s.CopyFrom(other.%s)' % (name, name) for _, name, _, _ in klass.embedded]
    calls += ['%s.AssignKeys(other.%s)' % (name, name) for name, _, _ in klass.points]
    calls += ['%s.CopyFrom(other.%s)' % (name, name) for name, _, _, _ in klass.lists]
    out.append('int32_t %s::CopyFrom(const %s &other) {' % (n, n))
    out.append('    if (&other == this)')
    out.append('        return 0;')
    out += ['    ' + s for s in copies]
    if calls:
        out.append('    int32_t rc = 0;')
        for call in calls:
            out.append('    rc = FirstFailure(rc, %s);' % call)
        out.append('    return rc;')
    else:
        out.append('    return 0;')
    out.append('}')
    out.append('')
    return '\n'.join(out)


def outputs(out_dir, folder, classes):
    files = {}
    for klass in classes:
        files[os.path.join(out_dir, 'include', folder, klass.name + '.h')] = ('h', klass)
        files[os.path.join(out_dir, 'src', klass.name + '.cpp')] = ('cpp', klass)
    files[classindex.index_path(out_dir, 'mobilemodel')] = ('index', None)
    return files


def main():
    args = table_arguments(__doc__)
    try:
        label, folder, classes = read_table(args.table)
    except (TableError, OSError) as e:
        print('mobilemodel_gen: error: %s' % e, file=sys.stderr)
        return 1
    files = outputs(args.out, folder, classes)
    if args.list:
        for path in files:
            print(path.replace(os.sep, '/'))
        return 0
    for path, (what, klass) in files.items():
        if what == 'h':
            write_if_changed(path, header(label, folder, klass))
        elif what == 'cpp':
            write_if_changed(path, source(label, folder, klass))
    rows = [(k.name, label, k.line, os.path.join('include', folder, k.name + '.h'),
             os.path.join('src', k.name + '.cpp'), 'class') for k in classes]
    classindex.write_index(args.out, 'mobilemodel', rows)
    return 0


if __name__ == '__main__':
    sys.exit(main())
