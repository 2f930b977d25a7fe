#!/usr/bin/env python3
"""Writes the plug-in's implementation registry from its table (data/registry/Implementations.table).

    tools/registry_gen.py --table FILE --root SOURCE_ROOT [--out OUTPUT.cpp] [--names OUTPUT.h]
    tools/registry_gen.py --ids FILE --root SOURCE_ROOT --ids-out OUTPUT.h [--index DIR]

Each 'impl' row becomes one static factory record, defined in table order in one translation
unit, so the records link themselves in in that order and the host receives the last row first.
A row's persistent mark is checked against the class at compile time: a 'persistent' class
streams itself (ReadWrite on a stream reference, or the host tool's ReadWrite on a stream
pointer); a 'basepersistent' class adds no data and streams through its host base's ReadWrite on a
stream pointer (the control views, the owned items). Both get a read-write function; a row
without a mark must not stream. 'missing' rows name a class not written yet and make no record; 'name' rows are name-list entries without a record. Rows
marked named or asked make the plug-in root's name list (--names), in table order. Refused, with file and line: an id or class named twice, a
malformed row, a header that does not exist. The output is written only when it changes.

With --ids it writes the plug-in's other ids (data/registry/PlugInIds.table, 'SPACE ID NAME' rows)
as constants inid::k<Space><Name>; a row 'SPACE ID EXPR HEADER' names an id that already has its
name EXPR in HEADER and writes nothing. Refused, with file and line: an unknown space, an id named
twice in one space, a name given twice, a malformed row, a header that does not exist. With
--index DIR it writes DIR/where-plugin-ids.tsv, the table row of each constant, for tools/where.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import classindex  # noqa: E402

ID = re.compile(r"^0x[0-9A-F]+$")
NAME = re.compile(r"^[A-Za-z_][\w<>:]*$")


class TableError(Exception):
    pass


PERSISTENCE = ("persistent", "basepersistent")
NAMING = ("named", "asked")


def read_table(path, root):
    rows, errors, ids, classes = [], [], {}, {}
    with open(path, encoding="utf-8") as table:
        for number, text in enumerate(table, 1):
            fields = text.split("#", 1)[0].split()
            if not fields:
                continue
            where = "%s:%d" % (path, number)
            persistent = naming = None
            while len(fields) > 1 and fields[-1] in PERSISTENCE + NAMING:
                mark = fields.pop()
                if mark in PERSISTENCE:
                    if persistent:
                        errors.append("%s: two persistence marks" % where)
                    persistent = mark
                else:
                    if naming:
                        errors.append("%s: two name-list marks" % where)
                    naming = mark
            kind = fields[0]
            iface = header = None
            if kind == "impl" and len(fields) == 5:
                _, id_, cls, iface, header = fields
                if not os.path.isfile(os.path.join(root, header)):
                    errors.append("%s: header %s does not exist" % (where, header))
            elif kind == "missing" and len(fields) == 3:
                _, id_, cls = fields
            elif kind == "name" and len(fields) == 3 and not persistent:
                _, id_, cls = fields
                naming = naming or "named"
            else:
                errors.append("%s: expected 'impl ID CLASS INTERFACE HEADER [MARK...]', "
                              "'missing ID CLASS [MARK...]' or 'name ID NAME [named|asked]'" % where)
                continue
            if not ID.match(id_) or not NAME.match(cls) or (iface and not NAME.match(iface)):
                errors.append("%s: bad id or name" % where)
                continue
            if id_ in ids:
                errors.append("%s: id %s listed twice (first on line %d)" % (where, id_, ids[id_]))
            if cls in classes:
                errors.append("%s: class %s listed twice (first on line %d)" % (where, cls, classes[cls]))
            ids.setdefault(id_, number)
            classes.setdefault(cls, number)
            rows.append((kind, id_, cls, iface, header, persistent, number, naming))
    if errors:
        raise TableError("\n".join(errors))
    return rows


# Each space and the C++ type of its constants (a widget id is signed, as the host's WidgetID).
# A window id (a dialog's or a panel's own id) is a widget id too, in a space of its own: the
# child widgets of other views reuse the numbers.
ID_SPACES = {"widget": ("Widget", "int32_t"), "window": ("Window", "int32_t"), "class": ("Class", "uint32_t"),
             "message": ("Message", "uint32_t"), "protocol": ("Protocol", "uint32_t"),
             "interface": ("Interface", "uint32_t"), "action": ("Action", "uint32_t"),
             "plugin": ("PlugIn", "uint32_t")}
ID_NAME = re.compile(r"^[A-Z][A-Za-z0-9]*$")
ID_EXPR = re.compile(r"^[A-Za-z_]\w*(::[A-Za-z_]\w*)+$")


def read_ids(path, root):
    """Rows (space, id, name, expr, header, line): a generated name, or an existing EXPR in HEADER."""
    rows, errors, ids, names = [], [], {}, {}
    with open(path, encoding="utf-8") as table:
        for number, text in enumerate(table, 1):
            fields = text.split("#", 1)[0].split()
            if not fields:
                continue
            where = "%s:%d" % (path, number)
            if len(fields) not in (3, 4) or fields[0] not in ID_SPACES or not ID.match(fields[1]):
                errors.append("%s: expected 'SPACE ID NAME' or 'SPACE ID EXPR HEADER', SPACE one of %s"
                              % (where, ", ".join(ID_SPACES)))
                continue
            space, id_ = fields[0], fields[1]
            if len(fields) == 3:
                if not ID_NAME.match(fields[2]):
                    errors.append("%s: bad name %s" % (where, fields[2]))
                    continue
                name, expr, header = "k%s%s" % (ID_SPACES[space][0], fields[2]), None, None
            else:
                expr, header = fields[2], fields[3]
                if not ID_EXPR.match(expr):
                    errors.append("%s: bad name %s" % (where, expr))
                    continue
                if not os.path.isfile(os.path.join(root, header)):
                    errors.append("%s: header %s does not exist" % (where, header))
                name = expr
            key = (space, int(id_, 16))
            if key in ids:
                errors.append("%s: %s %s named twice (first on line %d)" % (where, space, id_, ids[key]))
            if name in names:
                errors.append("%s: name %s given twice (first on line %d)" % (where, name, names[name]))
            ids.setdefault(key, number)
            names.setdefault(name, number)
            rows.append((space, id_, name, expr, header, number))
    if errors:
        raise TableError("\n".join(errors))
    return rows


def render_ids(rows, table_name):
    out = ["// Written by tools/registry_gen.py from %s; do not edit." % table_name,
           "// The plug-in's own ids, one name each; the number alone may mean different things in",
           "// different spaces.",
           "#pragma once", "", "#include <cstdint>", "", "namespace inid {", ""]
    for space, id_, name, expr, _, _ in rows:
        if expr is None:
            out.append("inline constexpr %s %s = %s;" % (ID_SPACES[space][1], name, id_))
    out += ["", "} // namespace inid", ""]
    return "\n".join(out)


def render_names(rows, table_name):
    out = ["// Written by tools/registry_gen.py from %s; do not edit." % table_name,
           "// The plug-in root's name list: the implementations the host knows by name, in table order.",
           "#pragma once", "", "#include <cstdint>", "",
           "struct InImplementationName {",
           "    const char16_t *name;",
           "    int32_t id;",
           "    // Switching it off asks the user first.",
           "    bool asked;",
           "};", "",
           "inline constexpr InImplementationName kInImplementationNames[] = {"]
    for row in rows:
        if row[7]:
            out.append('    {u"%s", %s, %s},' % (row[2], row[1], "true" if row[7] == "asked" else "false"))
    out += ["};", ""]
    return "\n".join(out)


def render(rows, table_name):
    made = [r for r in rows if r[0] == "impl"]
    out = ["// Written by tools/registry_gen.py from %s; do not edit." % table_name,
           "// The plug-in's factory records, one per table row, defined in table order: each links",
           "// itself in at the head, so the host receives the last row first.",
           '#include "host/ui/registry/InFactoryRecord.h"',
           '#include "platform/hostsim/sdk/CPMUnknown.h"',
           '#include "platform/hostsim/sdk/HostIds.h"',
           '#include "platform/hostsim/sdk/IPMStream.h"',
           ""]
    for header in sorted({r[4] for r in made}):
        out.append('#include "%s"' % header)
    out += ["", "namespace in_implementation_table {", "",
            "template <class Impl>",
            "constexpr bool kStreamsByReference = requires(Impl &impl, IPMStream &s, ImplementationID i) { impl.ReadWrite(s, i); };",
            "template <class Impl>",
            "constexpr bool kStreamsByPointer = requires(Impl &impl, IPMStream *s, ImplementationID i) { impl.ReadWrite(s, i); };",
            "template <class Impl> constexpr bool kIsPersistent = kStreamsByReference<Impl> || kStreamsByPointer<Impl>;",
            "",
            "// The record of a row; a class that streams through its host base's pointer form gets",
            "// a read-write function calling that.",
            "template <class Impl, class I> FactoryRecord RowRecord(ImplementationID id, const char *name) {",
            "    FactoryRecord record = MakeFactoryRecord<Impl, I>(id, name);",
            "    if constexpr (!kStreamsByReference<Impl> && kStreamsByPointer<Impl>) {",
            "        record.readWrite = [](void *place, IPMStream &stream, ImplementationID implId) {",
            "            static_cast<Impl *>(place)->ReadWrite(&stream, implId);",
            "        };",
            "    }",
            "    return record;",
            "}",
            ""]
    for index, (_, id_, cls, iface, _, persistent, line, _) in enumerate(made):
        out.append("static_assert(kIsPersistent<%s> == %s, \"%s:%d: persistent mark\");"
                   % (cls, "true" if persistent else "false", table_name, line))
        if persistent == "basepersistent":
            out.append("static_assert(!kStreamsByReference<%s> && kStreamsByPointer<%s>, "
                       "\"%s:%d: streams through its host base\");" % (cls, cls, table_name, line))
        out.append("const InFactoryRecord kRecord%d(RowRecord<%s, %s>(hostid::kImpl_%s, \"%s\"));"
                   % (index, cls, iface, id_[2:], cls))
    missing = [r[2] for r in rows if r[0] == "missing"]
    if missing:
        out.append("// Not written yet: %s." % ", ".join(missing))
    out += ["", "} // namespace in_implementation_table", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table")
    parser.add_argument("--root", required=True)
    parser.add_argument("--out", help="the records' unit")
    parser.add_argument("--names", help="the name list's header")
    parser.add_argument("--ids", help="the table of the plug-in's other ids")
    parser.add_argument("--ids-out", help="the header of their constants")
    parser.add_argument("--index", help="with --ids: the folder of the index for tools/where")
    args = parser.parse_args()
    if bool(args.ids) != bool(args.ids_out) or not (args.table or args.ids):
        parser.error("give --table, or --ids with --ids-out")
    if args.ids:
        try:
            ids = read_ids(args.ids, args.root)
        except TableError as error:
            print(error, file=sys.stderr)
            return 1
        write_if_changed(args.ids_out, render_ids(ids, os.path.relpath(args.ids, args.root)))
        if args.index:
            header = os.path.relpath(args.ids_out, args.index).replace(os.sep, "/")
            classindex.write_index(args.index, "plugin-ids",
                                   [(name, classindex.data_path(args.ids), line, header, "", "id")
                                    for _, _, name, expr, _, line in ids if expr is None])
        if not args.table:
            return 0
    try:
        rows = read_table(args.table, args.root)
    except TableError as error:
        print(error, file=sys.stderr)
        return 1
    name = os.path.relpath(args.table, args.root)
    if args.out:
        write_if_changed(args.out, render(rows, name))
    if args.names:
        write_if_changed(args.names, render_names(rows, name))
    return 0


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as output:
        output.write(text)


if __name__ == "__main__":
    sys.exit(main())
