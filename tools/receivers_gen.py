#!/usr/bin/env python3
"""Writes, for modules of one module.list, the member that makes and hands over their receivers.

Usage: receivers_gen.py --root SOURCE_ROOT --file LIBRARY/module.list --modules CLASS ... --out DIR
                        [--list]

For each module named, DIR/<CLASS>Receivers.cpp defines int32_t CLASS::CreateListedReceivers(),
which the module declares and its Init calls. It makes the module's receivers in the order of their
rows (tools/startup_gen.py reads the same file; its header gives the format):

    receiver CLASS [app|ref|ptr[,...]] [interactive]
        The receiver's constructor takes the application (app), the module (ref) or a pointer to
        it (ptr), several of them in its order ("ref,app"), or nothing; "interactive" makes it only outside automation mode.

A receiver is made only while the manager of its kind is there (the manager owns it from its
construction on); out of memory the member answers ZTErr::ALLOCERR. A message receiver is handed
to its manager (IxMsgEventManager::Adopted) and subscribes to its messages (SubscribeAll); the
first failure is answered. Refused, with file and line: a module the file does not hold or that
has no receiver rows, a receiver whose class (or whose module's class) no header of the library
declares, and one that derives from no event-receiver base. With --list the paths are printed and
nothing is written.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup_gen  # noqa: E402

# The framework's folder, whose receiver bases and managers the receivers use.
FRAMEWORK = "ix"
ARGUMENTS = {"app": "GetApp()", "ref": "*this", "ptr": "this", None: ""}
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


def plan(root, path, wanted):
    """(module, its rows) for each wanted module, and the errors."""
    modules, _, errors = startup_gen.read_module_list(path, root)
    folder = os.path.dirname(os.path.relpath(path, root).replace(os.sep, "/"))
    classes = library_classes(root, folder)
    bases = framework_bases(root)
    by_name = {module.name: module for module in modules}
    plans = []
    for name in wanted:
        module = by_name.get(name)
        if module is None:
            errors.append("%s: no module %s" % (os.path.relpath(path, root), name))
            continue
        if module.hand_rows:
            errors.append("%s: receiver %s is made by the module's own code (hand); a module whose receivers "
                          "are generated has no hand row" % (module.hand_rows[0][1], module.hand_rows[0][0]))
            continue
        if not module.receiver_rows:
            errors.append("%s: module %s has no receiver rows" % (module.where, name))
            continue
        if name not in classes:
            errors.append("%s: no header of %s declares module %s" % (module.where, folder, name))
            continue
        rows = []
        for receiver, where, argument, interactive in module.receiver_made:
            if receiver not in classes:
                errors.append("%s: no header of %s declares receiver %s" % (where, folder, receiver))
                continue
            base = framework_base(receiver, classes, bases)
            if base is None:
                errors.append("%s: receiver %s derives from no event-receiver base" % (where, receiver))
                continue
            manager = "IxMsgEventManager" if base == MESSAGE_BASE else re.sub(r"Receiver$", "Manager", base)
            header = manager_header(root, manager)
            if header is None:
                errors.append("%s: receiver %s: no framework header declares %s" % (where, receiver, manager))
                continue
            rows.append((receiver, classes[receiver][0], base == MESSAGE_BASE, manager, header, argument,
                         interactive))
        plans.append((module, classes[name][0], rows))
    return plans, errors


def source(label, module, header, rows):
    includes = {header} | {row[1] for row in rows} | {row[4] for row in rows}
    includes.add("base/core/object/ZTErrors.h")
    interactive = any(row[6] for row in rows)
    if interactive:
        includes.add("app/contracts/IModuleApp.h")
    out = ["// Generated by tools/receivers_gen.py from %s; do not edit." % label, ""]
    out.append('#include "%s"' % header)
    out.extend('#include "%s"' % name for name in sorted(includes - {header}))
    out += ["", "#include <cstdint>", "#include <new>", ""]
    out.append("int32_t %s::CreateListedReceivers() {" % module.name)
    if interactive:
        out.append("    // Some receivers serve the user alone: none of them in automation mode.")
        out.append("    IModuleApp *app = GetApp();")
        out.append("    const bool automation = app && app->GetAutomationMode();")
    for receiver, _, message, manager, _, argument, only_interactive in rows:
        given = ", ".join(ARGUMENTS[part] for part in argument.split(",")) if argument else ""
        made = "new (std::nothrow) %s%s" % (receiver, "(%s)" % given if given else "")
        guard = "!automation && " if only_interactive else ""
        if not message:
            out.append("    if (%s%s::Get() && !%s)" % (guard, manager, made))
            out.append("        return ZTErr::ALLOCERR;")
            continue
        out.append("    if (%s%s::Get()) {" % (guard, manager))
        out.append("        auto *receiver = %s;" % made)
        out.append("        if (!receiver)")
        out.append("            return ZTErr::ALLOCERR;")
        out.append("        if (int32_t rc = 0; !IxMsgEventManager::Adopted(receiver, rc))")
        out.append("            return rc;")
        out.append("        if (const int32_t rc = receiver->SubscribeAll())")
        out.append("            return rc;")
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
    for (module, header, rows), output in zip(plans, outputs):
        startup_gen.write_if_changed(output, source(label, module, header, rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
