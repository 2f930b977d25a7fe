#!/usr/bin/env python3
"""Refuses a result code that a caller may drop without saying so.

In the domain managers and the business objects (managers/domain, managers/objects), the
framework (ix/), the application core (app/), the host's sdk (platform/hostsim/sdk) and the
modules (modules/) it refuses:
- a header declaration of an operation that returns a result code without [[nodiscard]];
- a bare (void) or static_cast<void> on a call, in headers and sources: a deliberate discard
  goes through ZTDiscard (base/core/misc/ZTDiscard.h) with its reason.

What counts as a result code is read from the declaration, by the rule of tools/resultrule.py
that the generators of declarations follow too:
- the result type is ErrorCode, or int32_t;
- but an int32_t operation is a value query, not a result code, when it has no output parameter
  (a non-const reference, or a pointer to something non-const other than void) and either is
  a const member or has a query name (Get, Count, Is, Has, Can, Was, Will, Find, Length, Size);
- constructors, Release, operators, friend declarations and main are left alone.
Only declarations at namespace and class scope count (not what a function body declares). A
(void) on a plain name (an unused parameter) is not a discard of a result and stays.

In the interchange formats (interchange/), the tables (tables/) and the host (host/values,
host/core, host/ui, host/document) it refuses the bare discard of a call only when the call is
to a result code: every declaration of the called name that the tree holds (base, the framework, the host, ...) returns one by the same rule. A name that some
declaration gives another type (an index, a bool, a pointer, void) or that the text does not
give (a call through a pointer to member) is left alone, so nothing is refused by mistake.

Usage: scripts/check-results.py [repository root]; exit status 1 lists every offending line.
       scripts/check-results.py --self-test: runs the check on small files that break each rule.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools"))
from resultrule import declaration_returns_result, split_top  # noqa: E402

FOLDERS = ["managers/domain", "managers/objects", "ix", "app", "platform/hostsim/sdk", "modules"]
# Folders where only the bare discard of a call is refused, and only of a call whose name the
# declarations of the tree make a result code: every declaration of that name returns one.
DISCARD_FOLDERS = ["interchange", "tables", "host/values", "host/core", "host/ui", "host/document"]
# Where the declarations are read from.
DECLARATION_FOLDERS = ["base", "datamodel", "db", "services", "managers", "platform", "ix", "app", "modules",
                       "host", "interchange", "tables"]
SCOPE_HEAD = re.compile(r"\b(class|struct|union|namespace|enum|extern)\b")



strip_code = treecheck.strip_code  # comments, literals and directives blanked

def statements_at_scope(code):
    """Yields (offset, text) of every statement head at namespace or class scope: the text
    before a ';' or before a '{' that opens a body, from the last boundary on."""
    stack = []  # True for a scope (namespace, class, ...), False for a body or an initializer
    start = 0
    depth_paren = 0
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        in_scope = all(stack)
        if c in "([":
            depth_paren += 1
        elif c in ")]":
            depth_paren -= 1
        elif c == "{" and depth_paren == 0:
            head = code[start:i]
            scope = in_scope and bool(SCOPE_HEAD.search(head)) and "(" not in head and "=" not in head
            if in_scope and not scope:
                yield start, head
            stack.append(scope)
            start = i + 1
        elif c == "}" and depth_paren == 0:
            if stack:
                stack.pop()
            start = i + 1
        elif c == ";" and depth_paren == 0:
            if in_scope:
                yield start, code[start:i]
            start = i + 1
        elif c == ":" and in_scope and depth_paren == 0:
            if re.search(r"\b(public|private|protected)\s*$", code[start:i]):
                start = i + 1
        i += 1


def check_declarations(code):
    problems = []
    for offset, head in statements_at_scope(code):
        text = head.strip()
        if not text or text.startswith(("friend", "typedef", "using", "return")) or "=" in text.split("(")[0]:
            continue
        # A member initializer list or an override marker follows the parameters.
        text = re.sub(r"\)\s*:[^:].*$", ")", text, flags=re.S)
        m = declaration_returns_result(text)
        if not m or "[[nodiscard]]" in m.group("head"):
            continue
        line = code.count("\n", 0, offset + len(head) - len(head.lstrip()) + m.start("name")) + 1
        problems.append((line, "%s returns a result code without [[nodiscard]]" % m.group("name")))
    return problems


VOID_CAST = re.compile(r"(?:^|(?<=[;{}):])|(?<=\belse))\s*(\(\s*void\s*\)|static_cast\s*<\s*void\s*>)")


QUALIFIER = re.compile(r"(?:[A-Za-z_]\w*(?:<[^<>()]*>)?::)+(?=~?[A-Za-z_]\w*\s*\()")
FUNCTION_NAME = re.compile(r"[\w>*&\]]\s+[*&]*\s*(?P<name>~?[A-Za-z_]\w*)\s*\(")


def declarations_of(code):
    """Yields (name, returns a result code) of every function declared or defined at scope."""
    for _, head in statements_at_scope(code):
        text = head.strip()
        if "(" not in text or text.startswith(("typedef", "using", "return")) or "=" in text.split("(")[0]:
            continue
        text = re.sub(r"\)\s*:[^:].*$", ")", text, flags=re.S)
        text = QUALIFIER.sub("", text)
        text = re.sub(r"^friend\s+", "", text)
        m = FUNCTION_NAME.search(text.split("(")[0] + "(")
        if not m:
            continue
        yield m.group("name"), declaration_returns_result(text) is not None


def declaration_index(root):
    """Every function name of the tree with the set of answers its declarations give."""
    index = {}
    for folder in DECLARATION_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                    code = strip_code(f.read())
                for function, result in declarations_of(code):
                    index.setdefault(function, set()).add(result)
    return index


def closing_group(target):
    """The start of the parenthesised group that ends target, or -1."""
    depth = 0
    for i in range(len(target) - 1, -1, -1):
        if target[i] == ")":
            depth += 1
        elif target[i] == "(":
            depth -= 1
            if depth == 0:
                return i
    return -1


def called_names(target):
    """The names of the functions whose value the discarded expression is; a name the text does
    not give (a call through a pointer to member) is None."""
    target = target.strip()
    if not target.endswith(")"):
        return [None]
    start = closing_group(target)
    if start < 0:
        return [None]
    before = target[:start].rstrip()
    m = re.search(r"(~?[A-Za-z_]\w*)\s*(?:<[^<>()]*>)?$", before)
    if m:
        return [m.group(1)]
    if before:
        return [None]
    inner = target[1:-1]
    branches = split_top(inner, "?")
    if len(branches) == 2:
        return [n for part in split_top(branches[1], ":") for n in called_names(part)]
    return called_names(inner)


def check_discards(code, index=None):
    """index: None checks every discarded call; else only calls that the index makes result codes."""
    problems = []
    for m in VOID_CAST.finditer(code):
        rest = code[m.end(1):]
        end = rest.find(";")
        target = rest[: end if end >= 0 else len(rest)]
        if m.group(1).startswith("static_cast"):
            target = target.strip()[1:-1] if target.strip().startswith("(") else target
        if index is not None and "(" in target:
            names = called_names(target)
            if not any(n is not None and index.get(n) == {True} for n in names):
                continue
        if "(" in target:
            line = code.count("\n", 0, m.start(1)) + 1
            problems.append((line, "a bare void cast drops a call's result; say why with ZTDiscard"))
    return problems


def check_file(path, text, index=None):
    code = strip_code(text)
    found = check_discards(code, index)
    if index is None and path.endswith((".h", ".hpp")):
        found += check_declarations(code)
    return sorted(found)


def check_tree(root):
    problems, count = [], 0
    index = declaration_index(root)
    for folder in FOLDERS + DISCARD_FOLDERS:
        strict = folder in FOLDERS
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                count += 1
                found = check_file(rel, text, None if strict else index)
                problems += ["%s:%d: %s" % (rel, line, what) for line, what in found]
    return problems, count


SELF_TESTS = [
    ("marked and query declarations",
     {"ix/A.h": "class A {\npublic:\n    [[nodiscard]] int32_t Insert(int32_t at);\n"
                "    [[nodiscard]] virtual int32_t Visit(const X &x) = 0;\n"
                "    int32_t GetLength() const;\n    int32_t CountItems() const { return 0; }\n"
                "    int32_t IsEmpty() { return 1; }\n    A(int32_t kind);\n    int32_t Release();\n"
                "    int32_t operator!=(const A &other) const;\n    void Set(int32_t x);\n"
                "    double GetSize(int32_t at, int32_t *start = nullptr) const;\n"
                "    friend int32_t Swap(A &a, A &b);\nprivate:\n    int32_t m_kind = 0;\n};\n"},
     []),
    ("result declarations without the mark",
     {"ix/B.h": "namespace n {\nint32_t Load(ZTWString &out);\n}\nclass B : public C<int> {\n"
                "    int32_t SetKind(int32_t kind);\n    virtual int32_t Start();\n"
                "    int32_t GetItem(int32_t index, Item &out) const;\n"
                "    static ErrorCode Process(ICommand *command);\n"
                "    int32_t GetNames(const uint8_t *data, std::vector<int> *names);\n"
                "    ErrorCode GetGlobal();\n"
                "    template <class T>\n    int32_t Add(T *t) { int32_t n(0); return n; }\n};\n"},
     ["ix/B.h:2: Load", "ix/B.h:5: SetKind", "ix/B.h:6: Start", "ix/B.h:7: GetItem",
      "ix/B.h:8: Process", "ix/B.h:9: GetNames", "ix/B.h:10: GetGlobal", "ix/B.h:12: Add"]),
    ("declarations outside the checked folders, in sources and in comments",
     {"host/C.h": "int32_t Load(ZTWString &out);\n",
      "ix/C.cpp": "static int32_t Helper(int32_t x) { return x; }\n",
      "ix/D.h": "// int32_t Load(ZTWString &out);\n/* int32_t Store(); */\n#define X int32_t Go();\n"
                "const char *k = \"int32_t Load(int32_t &x);\";\n"},
     []),
    ("discards with and without a reason",
     {"ix/E.cpp": "void F(int32_t unused) {\n    (void)unused;\n"
                  "    ZTDiscard(story.Clear(), \"a fresh story has nothing to clear\");\n"
                  "    (void)story.Clear();\n    if (x) (void)Host().Add(1);\n"
                  "    static_cast<void>(Save());\n    static_cast<void>(unused);\n}\n"
                  "int32_t G(void);\nint32_t H(void) { return G(); }\n",
      "app/F.h": "inline void F() {\n    (void) m->Register(this); // no reason\n}\n"},
     ["ix/E.cpp:4: a bare void cast", "ix/E.cpp:5: a bare void cast", "ix/E.cpp:6: a bare void cast",
      "app/F.h:2: a bare void cast"]),
    ("interchange and tables: only discards of calls the declarations make result codes",
     {"base/W.h": "class W {\npublic:\n    int32_t WriteAttr(const ZTString &name);\n    int32_t Add(void *p);\n"
                  "    bool Contains(int32_t key) const;\n    Item *Take();\n    void Clear();\n};\n",
      "base/V.h": "struct V {\n    int32_t Clear();\n    int32_t Add(const Item &item) const;\n"
                  "    ErrorCode Release2();\n};\n",
      "interchange/I.cpp": "void F(W &w, V &v, Obj *o) {\n    (void)w.WriteAttr(ZTString(\"x\"));\n"
                           "    (void)w.Add(nullptr);\n    (void)w.Contains(3);\n    (void)w.Take();\n"
                           "    (void)v.Clear();\n    (void)(o->*member)();\n"
                           "    (void)(o ? v.Release2() : w.Take());\n    (void)Unknown(1);\n"
                           "    ZTDiscard(w.WriteAttr(ZTString(\"y\")), \"a failed attribute is not reported\");\n}\n",
      "tables/T.h": "int32_t Load(ZTWString &out);\ninline void G(W &w) { static_cast<void>(w.WriteAttr(ZTString())); }\n"},
     ["interchange/I.cpp:2: a bare void cast", "interchange/I.cpp:8: a bare void cast",
      "tables/T.h:2: a bare void cast"]),
    ("flags and counts with output parameters are not result codes",
     {"base/L.h": "struct L {\n    int32_t GetScrollRows(int32_t &first, int32_t &bound);\n"
                  "    int32_t CellFromPoint(const P &p, int32_t &row, int32_t &column, R &rect);\n"
                  "    int32_t GetRows(int32_t &first);\n};\n",
      "host/values/H.cpp": "void F(L &l) {\n    (void)l.GetScrollRows(a, b);\n    (void)l.CellFromPoint(p, r, c, x);\n"
                           "    (void)l.GetRows(a);\n}\n"},
     ["host/values/H.cpp:4: a bare void cast"]),
    ("sdk and modules are checked, other platform folders not",
     {"platform/hostsim/sdk/S.h": "class S {\n    static ErrorCode ProcessCommand(ICommand *command);\n};\n",
      "platform/hostsim/runtime/R.h": "ErrorCode Run();\n",
      "modules/fields/M.h": "int32_t StoreFieldText(ZTWString &out, const ZTWString &entered);\n"},
     ["modules/fields/M.h:1: StoreFieldText", "platform/hostsim/sdk/S.h:2: ProcessCommand"]),
    ("domain managers and business objects are checked, the other manager folders not",
     {"managers/domain/rights/R.h": "class R : public IRightsMgr {\npublic:\n"
                                    "    int32_t MayDeleteDocument(const dokKeyObj &document) override;\n"
                                    "    [[nodiscard]] int32_t MayOpenDocument(const dokKeyObj &document) override;\n"
                                    "    int32_t GetRightsCount() const;\n};\n",
      "managers/domain/rights/R.cpp": "int32_t R::MayDeleteDocument(const dokKeyObj &document) {\n"
                                      "    (void)Load(document);\n    return 0;\n}\n",
      "managers/objects/Article.h": "class Article {\n    ErrorCode Save();\n    static int32_t LoadAll(ZTObjArr &out);\n};\n",
      "managers/objects/Style.cpp": "void F(Session &s) {\n    if (!s.Begin())\n        static_cast<void>(s.End(1));\n"
                                    "    ZTDiscard(s.End(0), \"the write's result stands\");\n}\n",
      "managers/sql/S.h": "int32_t Load(ZTWString &out);\n",
      "managers/impl/I.cpp": "void G() { (void)Save(); }\n"},
     ["managers/domain/rights/R.cpp:2: a bare void cast", "managers/domain/rights/R.h:3: MayDeleteDocument",
      "managers/objects/Article.h:2: Save", "managers/objects/Article.h:3: LoadAll",
      "managers/objects/Style.cpp:3: a bare void cast"]),
]


def self_test():
    return treecheck.self_test("results", SELF_TESTS, check_tree, noun="cases")


def main():
    return treecheck.run(__file__, check_tree, lambda n, count: f"results: {n} result code(s) that may be dropped unsaid in {count} files", lambda count: f"results: {count} files checked, every result code is [[nodiscard]] and every discard says why", self_test)


if __name__ == "__main__":
    sys.exit(main())
