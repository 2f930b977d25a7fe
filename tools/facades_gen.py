#!/usr/bin/env python3
"""Writes a family of the framework's static facades from its table.

    tools/facades_gen.py --table ix/<lib>/<Family>.facades --part ix|host --out DIR [--list]

A facade passes its arguments unchanged to a host routine and returns that routine's result
unchanged. The host routines live above the framework, so every facade calls through a function
pointer of the family's struct Ix<F>FacadeHost, held by the slot Ix<F>FacadeSlot that the host
library fills at start-up with In<F>FacadeRoutines(). Without the host (an empty slot) a facade
clears the outputs its row lists and returns the row's no-host result.

Part "ix" writes, for the ix library the table lies in, the struct header
include/<lib>/Ix<F>FacadeHost.h, one header per class (a whole class, or a base class that a
hand-written class derives from) and src/Ix<F>Facades.cpp with the slot and the bodies. Part
"host" writes src/In<F>FacadeRoutines.cpp, which points each member at its host routine: a
function whose type is the facade's, or a brace body that becomes a captureless lambda.

The table, one statement a line ('\\' at a line's end continues it, '#' starts a comment line):

    family F                          first: names the struct, the slot and the provider
    host HEADER                       an include of the host part
    provider HEADER                   the hand-written header declaring In<F>FacadeRoutines()
                                      (host/document/startup/In<F>FacadeRoutines.h if not given)
    class NAME base|whole HEADER      a class: base writes NAMEFacades, whole writes NAME
    include HEADER                    an include of the current class's header
    source HEADER                     an include of the bodies (types an output clear needs whole)
    declare TYPE...                   forward-declared classes of the current class's header
    nohost EXPR                       the current class's default no-host result (else 0)
    // TEXT                           a comment above the next operation
    DECLARATION = ROUTINE [; nohost EXPR|{BODY}] [; clear NAME...]

--list prints the files the part writes, one a line.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402
import resultrule  # noqa: E402
from genfiles import write_if_changed  # noqa: E402

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IDENT = re.compile(r'[A-Za-z_]\w*$')
QUALIFIED = re.compile(r'[A-Za-z_][\w:]*$')
OPEN, CLOSE = '([{<', ')]}>'


class TableError(Exception):
    pass


class Param:
    def __init__(self, text, where):
        decl, default = split_top(text, '=', 1)
        decl = decl.strip()
        m = re.search(r'([A-Za-z_]\w*)\s*$', decl)
        if not m or not decl[:m.start()].strip():
            raise TableError('%s: a parameter needs a type and a name: %r' % (where, text.strip()))
        self.name = m.group(1)
        self.type = decl[:m.start()].strip()
        self.default = default.strip() if default is not None else None

    def decl(self, with_default):
        sep = '' if self.type.endswith(('&', '*')) else ' '
        text = '%s%s%s' % (self.type, sep, self.name)
        if with_default and self.default is not None:
            text += ' = ' + self.default
        return text

    def clear(self):
        if self.type.endswith('*'):
            return 'if (%s)\n        *%s = std::remove_cvref_t<decltype(*%s)>();' % (self.name, self.name, self.name)
        return '%s = std::remove_cvref_t<decltype(%s)>();' % (self.name, self.name)


class Op:
    def returns_result_code(self):
        # A facade returns its host routine's result unchanged: a result code by the rule of
        # resultrule.py is [[nodiscard]] whether its row says so or not.
        return resultrule.returns_result(self.result, self.name, ', '.join(p.decl(False) for p in self.params))

    def __init__(self, cls, text, comments, where):
        self.cls, self.where, self.comments = cls, where, comments
        self.nodiscard = text.startswith('[[nodiscard]]')
        if self.nodiscard:
            text = text[len('[[nodiscard]]'):].strip()
        open_at = text.find('(')
        if open_at < 0:
            raise TableError('%s: no parameter list' % where)
        head = text[:open_at].strip()
        m = re.search(r'([A-Za-z_]\w*)$', head)
        if not m or not head[:m.start()].strip():
            raise TableError('%s: a declaration needs a result type and a name' % where)
        self.name = m.group(1)
        self.result = head[:m.start()].strip()
        close_at = matching(text, open_at, where)
        params = text[open_at + 1:close_at].strip()
        self.params = [Param(p, where) for p in split_top(params, ',')] if params and params != 'void' else []
        names = [p.name for p in self.params]
        if len(set(names)) != len(names):
            raise TableError('%s: two parameters of one name' % where)
        rest = text[close_at + 1:].strip()
        if not rest.startswith('='):
            raise TableError('%s: "= ROUTINE" expected after the declaration' % where)
        parts = [p.strip() for p in split_top(rest[1:], ';')]
        self.routine = parts[0]
        if not self.routine:
            raise TableError('%s: no host routine' % where)
        if self.routine.startswith('{'):
            if matching(self.routine, 0, where) != len(self.routine) - 1:
                raise TableError('%s: text after the routine body' % where)
        elif not QUALIFIED.match(self.routine):
            raise TableError('%s: the routine is a function name or a brace body: %r' % (where, self.routine))
        self.nohost, self.clears = None, []
        for option in parts[1:]:
            word, _, value = option.partition(' ')
            value = value.strip()
            if word == 'nohost' and value:
                if value.startswith('{') and matching(value, 0, where) != len(value) - 1:
                    raise TableError('%s: text after the no-host body' % where)
                self.nohost = value
            elif word == 'clear' and value:
                for name in value.split():
                    if name not in names:
                        raise TableError('%s: clear names no parameter: %s' % (where, name))
                    self.clears.append(name)
            else:
                raise TableError('%s: unknown option %r' % (where, option))
        self.member = None

    def signature(self, with_default):
        return ', '.join(p.decl(with_default) for p in self.params)

    def pointer_type(self):
        return '%s (*)(%s)' % (self.result, self.signature(False))


class Cls:
    def __init__(self, name, mode, header, where, line):
        if mode not in ('base', 'whole'):
            raise TableError('%s: a class is "base" or "whole", not %r' % (where, mode))
        self.name, self.mode, self.header, self.where = name, mode, header, line
        self.cpp_name = name + 'Facades' if mode == 'base' else name
        self.includes, self.declares, self.ops = [], [], []
        self.nohost = '0'


class Table:
    def __init__(self, path):
        self.path = path
        self.family, self.host_includes, self.classes, self.provider = None, [], [], None
        self.sources = []
        self.read()

    def read(self):
        cls, comments = None, []
        for number, text in logical_lines(self.path):
            where = '%s:%d' % (classindex.data_path(self.path), number)
            if text.startswith('//'):
                comments.append(text[2:].strip())
                continue
            word, _, value = text.partition(' ')
            value = value.strip()
            if self.family is None and word != 'family':
                raise TableError('%s: the table starts with "family NAME"' % where)
            if word == 'family':
                if self.family is not None or not IDENT.match(value):
                    raise TableError('%s: one "family NAME" first' % where)
                self.family, self.family_line = value, number
            elif word == 'host':
                self.host_includes.append(value)
            elif word == 'provider':
                self.provider = value
            elif word == 'source':
                self.sources.append(value)
            elif word == 'class':
                fields = value.split()
                if len(fields) != 3:
                    raise TableError('%s: class NAME base|whole HEADER' % where)
                cls = Cls(fields[0], fields[1], fields[2], where, number)
                self.classes.append(cls)
            elif word in ('include', 'declare', 'nohost'):
                if cls is None:
                    raise TableError('%s: %s before the first class' % (where, word))
                if word == 'include':
                    cls.includes.append(value)
                elif word == 'declare':
                    cls.declares.extend(value.split())
                else:
                    cls.nohost = value
            else:
                if cls is None:
                    raise TableError('%s: an operation before the first class' % where)
                cls.ops.append(Op(cls, text, comments, where))
                comments = []
        if self.family is None:
            raise TableError('%s: empty table' % self.path)
        names = [c.name for c in self.classes]
        if len({os.path.dirname(c.header) for c in self.classes}) != 1:
            raise TableError('%s: the classes of a family are in one folder' % self.path)
        if len(set(names)) != len(names):
            raise TableError('%s: a class listed twice' % self.path)
        for c in self.classes:
            if not c.ops:
                raise TableError('%s:%d: class %s has no operation' % (self.path, c.where, c.name))
            seen = {}
            for op in c.ops:
                seen[op.name] = seen.get(op.name, 0) + 1
                op.member = '%s_%s' % (c.name, op.name) + ('' if seen[op.name] == 1 else '_%d' % seen[op.name])

    @property
    def lib(self):
        return os.path.dirname(self.classes[0].header)

    @property
    def provider_header(self):
        return self.provider or 'host/document/startup/%s.h' % self.names()[2]

    def names(self):
        return ('Ix%sFacadeHost' % self.family, 'Ix%sFacadeSlot' % self.family, 'In%sFacadeRoutines' % self.family)


def logical_lines(path):
    with open(path, encoding='utf-8') as f:
        pending, start = '', None
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n').rstrip()
            if not pending and (not line.strip() or line.lstrip().startswith('#')):
                continue
            if start is None:
                start = number
            if line.endswith('\\'):
                pending += line[:-1].strip() + ' '
                continue
            yield start, (pending + line.strip()).strip()
            pending, start = '', None
        if pending:
            yield start, pending.strip()


def split_top(text, sep, limit=None):
    """text split at sep outside brackets (limit: at most that many splits; with limit 1 the
    second half is None when there is no sep)."""
    parts, depth, current, splits = [], 0, '', 0
    # Angle brackets count only in parameter lists (template arguments); in bodies they are
    # operators ("->", "<<", "a < b").
    opening, closing = (OPEN, CLOSE) if sep == ',' else (OPEN[:3], CLOSE[:3])
    for i, ch in enumerate(text):
        if ch == '>' and text[i - 1:i] == '-':
            pass
        elif ch in opening:
            depth += 1
        elif ch in closing:
            depth -= 1
        if ch == sep and depth == 0 and (limit is None or splits < limit):
            # '=' of '==', '<=', '>=', '!=' is no split.
            if sep == '=' and (text[i + 1:i + 2] == '=' or text[i - 1:i] in '<>!='):
                current += ch
                continue
            parts.append(current)
            current, splits = '', splits + 1
            continue
        current += ch
    parts.append(current)
    if limit == 1:
        return (parts[0], parts[1] if len(parts) > 1 else None)
    return parts


def matching(text, at, where):
    pair = {'(': ')', '{': '}'}[text[at]]
    depth = 0
    for i in range(at, len(text)):
        if text[i] == text[at]:
            depth += 1
        elif text[i] == pair:
            depth -= 1
            if depth == 0:
                return i
    raise TableError('%s: unbalanced %r' % (where, text[at]))


def banner(table, what):
    return '// Generated by tools/facades_gen.py from %s; do not edit.\n// %s' % (classindex.data_path(table.path), what)


def struct_header(table):
    struct, slot, provider = table.names()
    out = [banner(table, 'What the %s facades ask of the host: one routine per facade (%s, filled by' % (
        table.family, slot)), '// %s() at start-up).' % provider, '#pragma once', '', '#include <cstdint>', '']
    includes = sorted({i for c in table.classes for i in c.includes})
    out += ['#include "%s"' % i for i in includes]
    declares = sorted({d for c in table.classes for d in c.declares})
    if includes:
        out.append('')
    out += ['class %s;' % d for d in declares]
    if declares:
        out.append('')
    out.append('struct %s {' % struct)
    for c in table.classes:
        out.append('    // %s' % c.name)
        for op in c.ops:
            out.append('    %s (*%s)(%s) = nullptr;' % (op.result, op.member, op.signature(False)))
    out += ['};', '']
    return '\n'.join(out)


def class_header(table, c):
    what = ('The %s facades of %s (the hand-written class derives from this one).' % (table.family, c.name)
            if c.mode == 'base' else 'The %s facades: %s.' % (table.family, c.name))
    out = [banner(table, what), '#pragma once', '', '#include <cstdint>', '']
    out += ['#include "%s"' % i for i in c.includes]
    if c.includes:
        out.append('')
    out += ['class %s;' % d for d in c.declares]
    if c.declares:
        out.append('')
    out += ['class %s {' % c.cpp_name, 'public:']
    for n, op in enumerate(c.ops):
        if op.comments and n:
            out.append('')
        out += ['    // %s' % line for line in op.comments]
        prefix = '[[nodiscard]] ' if op.nodiscard or op.returns_result_code() else ''
        out.append('    %sstatic %s %s(%s);' % (prefix, op.result, op.name, op.signature(True)))
    out += ['};', '']
    return '\n'.join(out)


def bodies(table):
    struct, slot, _ = table.names()
    out = [banner(table, 'The %s facades: each passes its arguments to the host routine.' % table.family),
           '#include "%s/%s.h"' % (table.lib, slot)]
    out += ['#include "%s"' % c.header for c in table.classes]
    out += ['#include "%s"' % s for s in table.sources]
    out += ['', '#include <type_traits>', '', 'constinit ZTHookSlot<%s> %s("%s");' % (struct, slot, slot), '']
    for c in table.classes:
        for op in c.ops:
            void = op.result == 'void'
            # "return f();" is also how a void function passes a void call on.
            call = 'host.%s(%s)' % (op.member, ', '.join(p.name for p in op.params))
            out.append('%s %s::%s(%s) {' % (op.result, c.cpp_name, op.name, op.signature(False)))
            out.append('    const %s &host = %s.Get();' % (struct, slot))
            out.append('    if (host.%s)' % op.member)
            out.append('        return %s;' % call)
            params = {p.name: p for p in op.params}
            for name in op.clears:
                out.append('    ' + params[name].clear())
            nohost = op.nohost if op.nohost is not None else (None if void else c.nohost)
            if nohost is not None and nohost.startswith('{'):
                inner = nohost[1:-1].strip()
                if inner:
                    out.append('    ' + inner)
            elif nohost is not None and not void:
                out.append('    return %s;' % nohost)
            out += ['}', '']
    return '\n'.join(out)


def fill(table):
    struct, _, provider = table.names()
    out = [banner(table, 'The host routines behind the %s facades.' % table.family),
           '#include "%s"' % table.provider_header, '']
    out += ['#include "%s"' % i for i in table.host_includes]
    out += ['', '%s %s() {' % (struct, provider), '    %s routines{};' % struct]
    for c in table.classes:
        for op in c.ops:
            if op.routine.startswith('{'):
                params = ', '.join('[[maybe_unused]] ' + p.decl(False) for p in op.params)
                out.append('    routines.%s = [](%s) -> %s %s;' % (op.member, params, op.result, op.routine))
            else:
                out.append('    routines.%s = &%s;' % (op.member, op.routine))
    out += ['    return routines;', '}', '']
    return '\n'.join(out)


def outputs(table, part, out):
    struct, slot, provider = table.names()
    if part == 'ix':
        rel = {'include/%s/%s.h' % (table.lib, struct): struct_header(table),
               'src/Ix%sFacades.cpp' % table.family: bodies(table)}
        for c in table.classes:
            rel['include/' + c.header] = class_header(table, c)
    else:
        rel = {'src/%s.cpp' % provider: fill(table)}
    return {os.path.join(out, k): v for k, v in rel.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--table', required=True)
    parser.add_argument('--part', required=True, choices=('ix', 'host'))
    parser.add_argument('--out', required=True)
    parser.add_argument('--list', action='store_true')
    args = parser.parse_args()
    try:
        table = Table(args.table)
    except (TableError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    files = outputs(table, args.part, args.out)
    index = classindex.index_path(args.out, 'facades-%s-%s' % (table.family, args.part))
    if args.list:
        print('\n'.join(sorted(files) + [index]))
        return 0
    for path, text in files.items():
        write_if_changed(path, text)
    rows = []
    label = classindex.data_path(args.table)
    if args.part == 'ix':
        struct = table.names()[0]
        src = 'src/Ix%sFacades.cpp' % table.family
        rows.append((struct, label, table.family_line, 'include/%s/%s.h' % (table.lib, struct), '', 'struct'))
        for c in table.classes:
            rows.append((c.cpp_name, label, c.where, 'include/' + c.header, src, 'class'))
    else:
        provider = table.names()[2]
        rows.append((provider, label, table.family_line, '', 'src/%s.cpp' % provider, 'maker'))
    classindex.write_index(args.out, 'facades-%s-%s' % (table.family, args.part), rows)
    return 0


if __name__ == '__main__':
    sys.exit(main())
