#!/usr/bin/env python3
"""Refuses a result code that a caller may drop without saying so.

In the framework (ix/), the application core (app/), the host's sdk (platform/hostsim/sdk) and
the modules (modules/) it refuses:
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

Usage: scripts/check-results.py [repository root]; exit status 1 lists every offending line.
       scripts/check-results.py --self-test: runs the check on small files that break each rule.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools"))
from resultrule import declaration_returns_result  # noqa: E402

FOLDERS = ["ix", "app", "platform/hostsim/sdk", "modules"]
SCOPE_HEAD = re.compile(r"\b(class|struct|union|namespace|enum|extern)\b")


def strip_code(text):
    """Comments, string and character literals and preprocessor lines become blanks; line
    breaks stay, so offsets keep their line numbers."""
    out, i, n = [], 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A directive with its continued lines.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        if c == "\n":
            at_line_start = True
            out.append(c)
            i += 1
            continue
        if not c.isspace():
            at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c == '"' and re.match(r'R"([^(]*)\(', text[i - 1:i + 20] if i and text[i - 1] == "R" else ""):
            delim = re.match(r'"([^(]*)\(', text[i:]).group(1)
            end = text.find(")" + delim + '"', i)
            end = n if end < 0 else end + len(delim) + 2
            out.append('"' + "".join(ch if ch == "\n" else " " for ch in text[i + 1:end - 1]) + '"')
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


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


def check_discards(code):
    problems = []
    for m in VOID_CAST.finditer(code):
        rest = code[m.end(1):]
        end = rest.find(";")
        target = rest[: end if end >= 0 else len(rest)]
        if m.group(1).startswith("static_cast"):
            target = target.strip()[1:-1] if target.strip().startswith("(") else target
        if "(" in target:
            line = code.count("\n", 0, m.start(1)) + 1
            problems.append((line, "a bare void cast drops a call's result; say why with ZTDiscard"))
    return problems


def check_file(path, text):
    code = strip_code(text)
    found = check_discards(code)
    if path.endswith((".h", ".hpp")):
        found += check_declarations(code)
    return sorted(found)


def check_tree(root):
    problems, count = [], 0
    for folder in FOLDERS:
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
                problems += ["%s:%d: %s" % (rel, line, what) for line, what in check_file(rel, text)]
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
    ("sdk and modules are checked, other platform folders not",
     {"platform/hostsim/sdk/S.h": "class S {\n    static ErrorCode ProcessCommand(ICommand *command);\n};\n",
      "platform/hostsim/runtime/R.h": "ErrorCode Run();\n",
      "modules/fields/M.h": "int32_t StoreFieldText(ZTWString &out, const ZTWString &entered);\n"},
     ["modules/fields/M.h:1: StoreFieldText", "platform/hostsim/sdk/S.h:2: ProcessCommand"]),
]


def self_test():
    failed = 0
    for name, files, expected in SELF_TESTS:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            problems, _ = check_tree(root)
        missing = [piece for piece in expected if not any(piece in p for p in problems)]
        if missing or len(problems) != len(expected):
            failed += 1
            print(f"self-test {name}: want {expected}, got {problems}")
    print(f"results self-test: {len(SELF_TESTS) - failed} of {len(SELF_TESTS)} cases judged right")
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems, count = check_tree(root)
    for p in problems:
        print(p)
    if problems:
        print(f"results: {len(problems)} result code(s) that may be dropped unsaid in {count} files", file=sys.stderr)
        return 1
    print(f"results: {count} files checked, every result code is [[nodiscard]] and every discard says why")
    return 0


if __name__ == "__main__":
    sys.exit(main())
