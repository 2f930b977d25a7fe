#!/usr/bin/env python3
"""Refuses module messages that are not spelled by their one name.

Every module message is declared by the sends and receives rows of the module.list files, each
with its name; the code spells it MessageIds::k<NAME> (the generated app/core/MessageIds.h). In
modules/ and app/, outside comments and string literals, this check refuses (tools/messageids.py
says where a message id stands):
- a constant or enumerator whose value is a declared message and that stands where a message id
  does, or whose name or scope says Msg or Message: a second name of the message;
- a number where a message id stands: in a send, a post, a subscription, a sent payload, the
  array or list a subscribing loop walks, and a case of (or a comparison with) OnMessage's id;
- a module id (ModuleIds::k<CLASS>) where a message id stands.

tools/name-message-ids.py rewrites what this check refuses where the message has a row.

Usage: scripts/check-message-ids.py [repository root]; exit status 1 lists every offending line.
       scripts/check-message-ids.py --self-test: runs the check on small trees that break each rule.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import messageids as mi  # noqa: E402

PLACES = {"call": "a send, post or subscription", "payload": "a sent or handled payload", "array": "a subscribed list",
          "case": "a case over message ids", "compare": "a comparison with the message id"}


def check_tree(root):
    messages = mi.Messages(root)
    problems = list(messages.errors)
    tree = mi.Tree(root, mi.CHECKED, messages)

    def advice(value):
        if value in messages.names:
            return "use " + messages.spelling(value)
        return "give it a row in its module.list"

    for path in sorted(tree.constants):
        text = tree.texts[path]
        for c in tree.constants[path]:
            if c.message:
                problems.append(f"{c.where(text)}: {c.name} = {c.value} names message {c.value} again; "
                                f"{advice(c.value)}")
    for place in sorted(tree.places, key=lambda p: (p.path, p.start)):
        where = f"{place.path}:{mi.line_of(tree.texts[place.path], place.start)}"
        token = re.sub(r"\s+", "", place.token)
        if token.isdigit():
            problems.append(f"{where}: message {token} as a number in {PLACES[place.kind]}; {advice(int(token))}")
        elif token.startswith("ModuleIds::"):
            problems.append(f"{where}: module id {token} in {PLACES[place.kind]}; a message is MessageIds'")
    return problems, len(tree.texts)


LIST = "library app\nmodule 1000 ModApp\nsends 1026 ElementsChanged Text\nsends 10 LayoutSelectionChanged " \
       "UIDListMessage\nreceives 10 LayoutSelectionChanged UIDListMessage\nsends 1031 ComponentCreated KeyMessage\n"


def tree(files):
    out = {"app/core/module.list": LIST}
    out.update(files)
    return out


RECEIVER = ("int32_t R::OnMessage(int32_t id, IxStorageReader &reader) {\n    switch (id) {\n    case %s:\n"
            "        return 0;\n    default:\n        return 0;\n    }\n}\n")

SELF_TESTS = [
    ("names used", tree({"modules/m/a.cpp": "int f() { return IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, "
                                             "t); }\n",
                         "modules/m/r.cpp": RECEIVER % "MessageIds::kLayoutSelectionChanged"}), []),
    ("a number posted", tree({"modules/m/a.cpp": "int f() {\n    return IxMsgUtils::PostMessage(1026, 1, t);\n}\n"}),
     ["modules/m/a.cpp:2: message 1026 as a number in a send, post or subscription; use "
      "MessageIds::kElementsChanged"]),
    ("a number subscribed to without a row", tree({"app/core/r.cpp": "int f() { return Subscribe(1044); }\n"}),
     ["app/core/r.cpp:1: message 1044 as a number in a send, post or subscription; give it a row"]),
    ("a local constant of a posted message",
     tree({"modules/m/a.cpp": "namespace {\nconstexpr int32_t kChanged = 1026;\n}\n"
                              "int f() { return IxMsgUtils::PostMessage(kChanged, 1, t); }\n"}),
     ["modules/m/a.cpp:2: kChanged = 1026 names message 1026 again; use MessageIds::kElementsChanged"]),
    ("a class constant used by its class name elsewhere",
     tree({"modules/m/r.h": "class R {\npublic:\n    static constexpr int32_t kSelection = 10, kPriority = 0;\n};\n",
           "modules/m/b.cpp": '#include "modules/m/r.h"\nint f(R &r) { return r.Subscribe(R::kSelection); }\n'}),
     ["modules/m/r.h:3: kSelection = 10 names message 10 again"]),
    ("a constant named as a message", tree({"app/core/a.h": "struct A {\n    static constexpr int32_t kMsgCreated = 1031;\n};\n"}),
     ["app/core/a.h:2: kMsgCreated = 1031 names message 1031 again"]),
    ("an enumerator of a message enum",
     tree({"app/core/a.h": "enum : int32_t {\n    AppMsgLayoutChanged = 10,\n    AppTextOther = 0x606ED,\n};\n"}),
     ["app/core/a.h:2: AppMsgLayoutChanged = 10 names message 10 again"]),
    ("numbers in a subscribed array and a braced list",
     tree({"modules/m/r.h": "struct R {\n    static constexpr int32_t kIds[] = {10,\n        MessageIds::kElementsChanged};\n};\n",
           "modules/m/r.cpp": '#include "modules/m/r.h"\nint R::All() {\n    for (int32_t id : kIds)\n'
                              "        Subscribe(id);\n    for (int32_t id : {1031})\n        Subscribe(id);\n}\n"}),
     ["modules/m/r.h:2: message 10 as a number in a subscribed list; use MessageIds::kLayoutSelectionChanged",
      "modules/m/r.cpp:5: message 1031 as a number in a subscribed list"]),
    ("a case and a comparison over the message id",
     tree({"modules/m/r.cpp": RECEIVER.replace("return 0;\n    default", "return id == 1031 ? 1 : 0;\n    default")
           % "10"}),
     ["modules/m/r.cpp:3: message 10 as a number in a case over message ids",
      "modules/m/r.cpp:4: message 1031 as a number in a comparison with the message id"]),
    ("a module's own post and a helper's case over the message id",
     tree({"modules/m/a.cpp": "void M::Step() {\n    Post(1031, 0);\n}\n"
                              "void M::HandleMessage(int32_t id, IxStorageReader &reader, int32_t &n) {\n"
                              "    switch (id) {\n    case 10:\n        break;\n    }\n    KeyMessage made(1031);\n}\n"
                              "int32_t M::DropOnto(int32_t group, IxStorageReader &data) {\n    switch (group) {\n"
                              "    case 10:\n        return 1;\n    }\n    return 0;\n}\n"}),
     ["modules/m/a.cpp:2: message 1031 as a number in a send, post or subscription",
      "modules/m/a.cpp:6: message 10 as a number in a case over message ids",
      "modules/m/a.cpp:9: message 1031 as a number in a sent or handled payload"]),
    ("a sent payload", tree({"modules/m/a.cpp": "int f() {\n    KeyMessage made(1031, key);\n"
                                                "    return IxMsgUtils::PostDataMessage(MessageIds::kComponentCreated, "
                                                "made, t);\n}\n"}),
     ["modules/m/a.cpp:2: message 1031 as a number in a sent or handled payload"]),
    ("a module id where a message stands",
     tree({"modules/m/a.cpp": "int f() { return IxMsgUtils::PostMessage(ModuleIds::kModApp, 1, t); }\n"}),
     ["modules/m/a.cpp:1: module id ModuleIds::kModApp in a send, post or subscription"]),
    ("what is no message",
     tree({"modules/m/a.cpp": "// PostMessage(1026, 1, t)\nconst char *s = \"Subscribe(10)\";\n"
                              "constexpr int32_t kModuleId = 1026;\nconstexpr int32_t kColumns = 10;\n"
                              "int g(int32_t kind) {\n    switch (kind) {\n    case 10:\n        return 1;\n    }\n"
                              "    DataSetArrMessage drag(1031);\n    return writer.Write(drag);\n}\n",
           "modules/m/r.cpp": RECEIVER.replace("switch (id) {\n    case %s:",
                                               "switch (id) {\n    case MessageIds::kElementsChanged:\n"
                                               "        switch (reader.Kind()) {\n        case %s:\n"
                                               "            break;\n        }")
           % "10"}),
     []),
    ("a receiver's own constants and a column named Message",
     tree({"modules/m/r.h": "class RMsgEventReceiver {\n    static constexpr int32_t kPriority = 2, kStep = 4;\n};\n"
                            "struct LogColumns {\n    static constexpr int32_t kMessage = 3;\n};\n"}),
     []),
    ("outside the folders", tree({"tests/m/a.cpp": "int f() { return IxMsgUtils::PostMessage(1026, 1, t); }\n",
                                  "ix/core/a.cpp": "int f() { return Subscribe(10); }\n"}), []),
    ("a row without its name", tree({"app/core/module.list": LIST.replace("sends 1026 ElementsChanged", "sends 1026")}),
     ["app/core/module.list:3: expected"]),
]


def self_test():
    return treecheck.self_test("message-id", SELF_TESTS, check_tree, noun="trees")


def main():
    return treecheck.run(__file__, check_tree,
                         lambda n, count: f"message ids: {n} message(s) not spelled by their name in {count} files "
                                          "(tools/name-message-ids.py names those the module lists name)",
                         lambda count: f"message ids: {count} files checked, every message by its one name",
                         self_test)


if __name__ == "__main__":
    sys.exit(main())
