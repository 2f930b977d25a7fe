#!/usr/bin/env python3
"""Writes, for modules of one module.list, the member that makes and hands over their receivers.

Usage: receivers_gen.py --root SOURCE_ROOT --file LIBRARY/module.list --modules CLASS ... --out DIR
                        [--list]

For each class named, DIR/<CLASS>Receivers.cpp defines int32_t CLASS::CreateListedReceivers(),
which the class declares and its start calls. A module's member makes the module's receivers in
the order of their rows, but for those another class makes; a class of the library that is no
module (the application object) makes the rows of any module that name it with "by CLASS"
(tools/startup_gen.py reads the same file; its header gives the format):

    receiver CLASS [app|impl|ref|ptr|m_MEMBER[,...]] [interactive] [self] [when MANAGER]
             [kept m_MEMBER] [from FOLDER] [by CLASS]
        The receiver's constructor takes the application (app), the application object (impl),
        the maker (ref) or a pointer to it (ptr), a member of the maker (m_MEMBER), several of them
        in its order ("ref,app"), or nothing; "interactive" makes it only outside automation mode,
        "when MANAGER" only while that framework manager is there as well; "self" marks a message
        receiver that subscribes itself, "kept" the maker's member that is given the receiver,
        "from" the folder whose headers declare a class of another library.

A receiver is made only while the manager of its kind is there (the manager owns it from its
construction on; a receiver class of the framework itself goes to its base's manager); out of
memory the member answers ZTErr::ALLOCERR. A message receiver is handed to its manager
(IxMsgEventManager::Adopted) and, unless it subscribes itself, subscribes to its messages
(SubscribeAll); the first failure is answered. Refused, with file and line: a module the file does
not hold or that has no receiver rows of its own, a class named that is no module and that no row
names, a receiver whose class (or whose maker's class) no header of the library (or of the folder
its row names) declares, one that derives from no event-receiver base, a manager the framework
does not declare, a member the maker's header does not declare, a self-subscribing receiver of no
messages, and a row of a maker that is no module taking the application or made only outside
automation mode. With --list the paths are printed and nothing is written.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup_gen  # noqa: E402

# The framework's folder, whose receiver bases and managers the receivers use.
FRAMEWORK = "ix"
ARGUMENTS = {"app": "GetApp()", "impl": "GetAppImpl()", "ref": "*this", "ptr": "this"}
MESSAGE_BASE = "IxMsgEventReceiver"


def library_classes(root, folder):
    """Class name to (header, bases) for the classes the library's headers declare."""
    classes = {}
    for path, text in startup_gen.code_files(root, [folder]):
        if not path.endswith(startup_gen.HEADER_SUFFIXES):
            continue
        for m in startup_gen.CLASS_WITH_BASES.finditer(text):
            classes.setdefault(m.group(1), (path, startup_gen.base_names(m.group(2))))
    return classes


def framework_bases(root):
    """The receiver base names of the framework with the header that declares each."""
    found = {}
    for path, text in startup_gen.code_files(root, [FRAMEWORK]):
        for name in startup_gen.RECEIVER_BASE.findall(text):
            if path.endswith(startup_gen.HEADER_SUFFIXES):
                found.setdefault(name, path)
    return found


def framework_base(name, classes, bases, seen=()):
    """The framework base a class derives from, or None."""
    if name in bases:
        return name
    if name in seen or name not in classes:
        return None
    for parent in classes[name][1]:
        found = framework_base(parent, classes, bases, seen + (name,))
        if found:
            return found
    return None


def manager_header(root, manager):
    header = "%s/core/%s.h" % (FRAMEWORK, manager)
    text = startup_gen.read_header(root, header)
    if text is None or not re.search(r"\bclass\s+%s\b" % re.escape(manager), text):
        return None
    return header


def declares_member(root, header, member):
    text = startup_gen.read_header(root, header)
    return text is not None and re.search(r"\b%s\b" % re.escape(member), text) is not None


class Made:
    """What the member writes for one row: the row, the receiver's header, whether it is a message
    receiver, its manager with the manager's header, and the header of the manager it waits for."""

    def __init__(self, row, header, message, manager, manager_header, when_header):
        self.row, self.header, self.message = row, header, message
        self.manager, self.manager_header, self.when_header = manager, manager_header, when_header


def plan(root, path, wanted):
    """(maker, its header, what it makes) for each wanted module or receiver maker, and the errors."""
    modules, _, errors = startup_gen.read_module_list(path, root)
    label = os.path.relpath(path, root).replace(os.sep, "/")
    folder = os.path.dirname(label)
    classes = library_classes(root, folder)
    bases = framework_bases(root)
    by_name = {module.name: module for module in modules}
    plans = []
    for name in wanted:
        module = by_name.get(name)
        if module is None:
            # A class of the library other than a module (the application object) whose start
            # makes the rows that name it.
            made = [row for other in modules for row in other.receiver_made if row.maker == name]
            if not made:
                errors.append("%s: no module %s and no receiver row made by it" % (label, name))
                continue
            if name not in classes:
                errors.append("%s: no header of %s declares %s, which makes receiver %s" % (
                    made[0].where, folder, name, made[0].name))
                continue
            for row in made:
                taken = [part for part in row.arguments() if part in ("app", "impl")]
                if taken or row.interactive:
                    errors.append("%s: receiver %s is made by %s, which is no module: its row takes neither %s" % (
                        row.where, row.name, name, "app, impl nor interactive"))
        else:
            made = [row for row in module.receiver_made if row.maker is None]
            if not made:
                errors.append("%s: module %s has no receiver rows" % (module.where, name))
                continue
            if name not in classes:
                errors.append("%s: no header of %s declares module %s" % (module.where, folder, name))
                continue
        maker_header = classes[name][0]
        rows = []
        for row in made:
            known = classes
            if row.source:
                known = dict(classes, **library_classes(root, row.source))
            if row.name not in known or (row.source and not known[row.name][0].startswith(row.source + "/")):
                errors.append("%s: no header of %s declares receiver %s" % (row.where, row.source or folder, row.name))
                continue
            base = framework_base(row.name, known, bases)
            if base == row.name:
                # A receiver class of the framework itself: its manager is that of its base.
                base = next(filter(None, (framework_base(parent, known, bases) for parent in known[row.name][1])),
                            base)
            if base is None:
                errors.append("%s: receiver %s derives from no event-receiver base" % (row.where, row.name))
                continue
            message = base == MESSAGE_BASE
            manager = "IxMsgEventManager" if message else re.sub(r"Receiver$", "Manager", base)
            header = manager_header(root, manager)
            if header is None:
                errors.append("%s: receiver %s: no framework header declares %s" % (row.where, row.name, manager))
                continue
            when_header = None
            if row.when:
                when_header = manager_header(root, row.when)
                if when_header is None:
                    errors.append("%s: receiver %s: no framework header declares %s" % (row.where, row.name, row.when))
                    continue
            if row.self_subscribed and not message:
                errors.append("%s: receiver %s subscribes itself, but is no message receiver" % (row.where, row.name))
                continue
            members = [part for part in row.arguments() if startup_gen.MEMBER.match(part)] + (
                [row.kept] if row.kept else [])
            missing = [member for member in members if not declares_member(root, maker_header, member)]
            if missing:
                errors.append("%s: receiver %s: %s declares no member %s" % (row.where, row.name, maker_header,
                                                                            missing[0]))
                continue
            rows.append(Made(row, known[row.name][0], message, manager, header, when_header))
        plans.append((name, maker_header, rows))
    return plans, errors


def source(label, maker, header, rows):
    includes = {header} | {made.header for made in rows} | {made.manager_header for made in rows}
    includes |= {made.when_header for made in rows if made.when_header}
    includes.add("base/core/object/ZTErrors.h")
    if any("impl" in made.row.arguments() for made in rows):
        # The application object whole: a receiver may take it as one of its bases.
        includes.add("app/core/VeskLayoutAppImpl.h")
    interactive = any(made.row.interactive for made in rows)
    if interactive:
        includes.add("app/contracts/IModuleApp.h")
    out = ["// Generated by tools/receivers_gen.py from %s; do not edit." % label, ""]
    out.append('#include "%s"' % header)
    out.extend('#include "%s"' % name for name in sorted(includes - {header}))
    out += ["", "#include <cstdint>", "#include <new>", ""]
    out.append("int32_t %s::CreateListedReceivers() {" % maker)
    if interactive:
        out.append("    // Some receivers serve the user alone: none of them in automation mode.")
        out.append("    IModuleApp *app = GetApp();")
        out.append("    const bool automation = app && app->GetAutomationMode();")
    for made in rows:
        row = made.row
        given = ", ".join(ARGUMENTS.get(part, part) for part in row.arguments())
        construct = "new (std::nothrow) %s%s" % (row.name, "(%s)" % given if given else "")
        guard = (["!automation"] if row.interactive else []) + (["%s::Get()" % row.when] if row.when else [])
        guard.append("%s::Get()" % made.manager)
        guard = " && ".join(guard)
        if not made.message and not row.kept:
            out.append("    if (%s && !%s)" % (guard, construct))
            out.append("        return ZTErr::ALLOCERR;")
            continue
        out.append("    if (%s) {" % guard)
        out.append("        auto *receiver = %s;" % construct)
        out.append("        if (!receiver)")
        out.append("            return ZTErr::ALLOCERR;")
        if made.message:
            out.append("        if (int32_t rc = 0; !IxMsgEventManager::Adopted(receiver, rc))")
            out.append("            return rc;")
        if made.message and not row.self_subscribed:
            out.append("        if (const int32_t rc = receiver->SubscribeAll())")
            out.append("            return rc;")
        if row.kept:
            out.append("        %s = receiver;" % row.kept)
        out.append("    }")
    out.append("    return 0;")
    out.append("}")
    out.append("")
    return "\n".join(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--file", required=True)
    parser.add_argument("--modules", nargs="+", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args(argv)
    outputs = [os.path.join(args.out, "%sReceivers.cpp" % name) for name in args.modules]
    plans, errors = plan(args.root, args.file, args.modules)
    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        return 1
    if args.list:
        print("\n".join(outputs))
        return 0
    label = os.path.relpath(args.file, args.root).replace(os.sep, "/")
    for (maker, header, rows), output in zip(plans, outputs):
        startup_gen.write_if_changed(output, source(label, maker, header, rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
