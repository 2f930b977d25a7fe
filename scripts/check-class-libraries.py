#!/usr/bin/env python3
"""Refuses a class whose header and member bodies lie in more than one library.

A library is a folder whose CMakeLists.txt builds it with vesk_library (every source below the
folder, down to the next such folder). A class belongs to the library of the header that defines
it; every member defined outside the class body (in a source or a header) must lie in that same
library, or a reader of the library cannot find the class whole, and the library links a body
that only a library above it can give. Headers in no library (the host's sdk, which the host's
libraries implement) and classes local to one source file are not judged. A nested class counts
as its outermost class.

Usage: scripts/check-class-libraries.py [repository root]; exit status 1 lists every class
       that straddles libraries, with its libraries and the files of each.
       scripts/check-class-libraries.py --self-test: runs the check on small trees that break
       the rule and on trees that keep it.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

SKIP_DIRS = {".git", ".cache", "CMakeFiles", "Testing"}
LIBRARY = re.compile(r"^\s*vesk_library\(\s*([A-Za-z_]\w*)", re.M)
# Comments, string and character literals (raw strings first), blanked with their line breaks kept.
NOISE = re.compile(r'R"([^()\s\\]{0,16})\(.*?\)\1"|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                   re.S)
# class/struct/union [Outer::]NAME [final] [<args>] [: bases] {
DEFINITION = re.compile(
    r"(?<![\w:])(enum\s+)?(?:class|struct|union)\s+"
    r"(?:(?:\[\[.*?\]\]|alignas\s*\([^)]*\))\s*)*"
    r"((?:[A-Za-z_]\w*\s*::\s*)*[A-Za-z_]\w*)\s*(?:final\s*)?(?:<[^;{}]*>\s*)?(?::(?!:)[^;{}]*)?\{", re.S)
NAMESPACE = re.compile(r"\bnamespace\s+([A-Za-z_][\w:]*)\s*\{")
# A member defined outside its class, from the start of a line: [return type] A::B::member( or
# A::~A( or A::operator...( ; a static data member: [type] A::member = / { / ;
MEMBER = re.compile(
    r"(?m)^(?![\s#])(?:[^;\n{}=()]*?[\s*&>])?((?:[A-Za-z_]\w*(?:<[^<>;\n]*>)?::)+)"
    r"(~?[A-Za-z_]\w*|operator\b[^(\n]*)\s*(\(|=|\{|;|\[)")
KEYWORDS = {"return", "using", "typedef", "friend", "case", "goto", "throw", "co_return", "delete", "new"}


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def libraries(root):
    """folder (relative, '/'-separated) -> library name."""
    found = {}
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith(".") and
                         not (rel == "." and d.startswith("build")))
        if "CMakeLists.txt" in files:
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8", errors="replace") as f:
                m = LIBRARY.search(f.read())
            if m and rel != ".":
                found[rel] = m.group(1)
    return found


def library_of(path, libs):
    folder = os.path.dirname(path)
    while folder:
        if folder in libs:
            return libs[folder]
        folder = os.path.dirname(folder)
    return None


def source_files(root, libs):
    for folder in sorted(libs):
        for sub, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith("."))
            for name in sorted(files):
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    rel = os.path.relpath(os.path.join(sub, name), root).replace(os.sep, "/")
                    if library_of(rel, libs) == libs[folder]:
                        yield rel


def outermost(qualified, namespaces):
    parts = [re.sub(r"<.*", "", p).strip() for p in qualified.split("::") if p.strip()]
    while parts and parts[0] in namespaces:
        parts.pop(0)
    return parts[0] if parts else None


def check_tree(root):
    """(problems, classes judged)."""
    libs = libraries(root)
    texts = {}
    for rel in source_files(root, libs):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            texts[rel] = NOISE.sub(blank, f.read())
    namespaces = {"std"}
    for text in texts.values():
        for m in NAMESPACE.finditer(text):
            namespaces.update(m.group(1).split("::"))
    homes = {}  # class -> {header}
    local = {}  # source -> {class defined in it}
    for rel, text in texts.items():
        for m in DEFINITION.finditer(text):
            if m.group(1):
                continue  # an enum class is no class
            name = outermost(m.group(2), namespaces)
            if not name:
                continue
            if rel.endswith((".h", ".hpp")):
                homes.setdefault(name, set()).add(rel)
            else:
                local.setdefault(rel, set()).add(name)
    bodies = {}  # class -> {library: {file}}
    for rel, text in texts.items():
        for m in MEMBER.finditer(text):
            prefix = text[m.start():m.start(1)]
            if set(re.findall(r"[A-Za-z_]\w*", prefix)) & KEYWORDS:
                continue
            name = outermost(m.group(1), namespaces)
            if not name or name not in homes or name in local.get(rel, ()):
                continue
            bodies.setdefault(name, {}).setdefault(library_of(rel, libs), set()).add(rel)
    problems = []
    judged = 0
    for name in sorted(bodies):
        headers = homes[name]
        if len(headers) != 1:
            continue  # one name, several classes: not one class's home
        header = next(iter(headers))
        judged += 1
        places = {lib: set(files) for lib, files in bodies[name].items()}
        home = library_of(header, libs)
        places.setdefault(home, set()).add(header)
        if len(places) > 1:
            where = "; ".join("%s: %s" % (lib, ", ".join(sorted(files))) for lib, files in sorted(places.items()))
            problems.append("%s (declared in %s, library %s) has members in %d libraries: %s" %
                            (name, header, home, len(places), where))
    return problems, judged


LIB = "vesk_library(%s DEPS x)\n"
SELF_TESTS = [
    ("a class whole in its library",
     {"low/CMakeLists.txt": LIB % "low", "low/A.h": "class A {\npublic:\n    static int F();\n};\n",
      "low/A.cpp": "#include \"low/A.h\"\nint A::F() { return 0; }\n",
      "low/sub/AMore.cpp": "A::A() {}\nstd::string A::Name() const { return {}; }\n"}, []),
    ("a member body in the library above",
     {"low/CMakeLists.txt": LIB % "low", "high/CMakeLists.txt": LIB % "high",
      "low/A.h": "class A {\n    static int F();\n    static int G();\n};\n",
      "low/A.cpp": "int A::F() { return 0; }\n", "high/docs/AG.cpp": "int\nA::G() { return 1; }\n"},
     ["A (declared in low/A.h, library low) has members in 2 libraries: high: high/docs/AG.cpp; low:"]),
    ("every body above its header, a static data member, a nested class",
     {"low/CMakeLists.txt": LIB % "low", "high/CMakeLists.txt": LIB % "high",
      "low/B.h": "class B {\n    struct Inner { int F(); };\n    static int s_count;\n};\n",
      "high/B.cpp": "int B::s_count = 0;\n", "high/BInner.cpp": "int B::Inner::F() { return 0; }\n",
      "low/C.h": "namespace n {\nclass C { int F(); };\n}\n", "high/C.cpp": "int n::C::F() { return 2; }\n"},
     ["B (declared in low/B.h, library low) has members in 2 libraries: high: high/B.cpp, high/BInner.cpp",
      "C (declared in low/C.h, library low) has members in 2 libraries"]),
    ("what is no member body: calls, namespaces, local classes, comments, headers in no library",
     {"low/CMakeLists.txt": LIB % "low", "high/CMakeLists.txt": LIB % "high",
      "low/A.h": "class A { public: static int F(); };\nnamespace util { int G(); }\n",
      "low/A.cpp": "int A::F() { return 0; }\n",
      "high/H.cpp": ("static const int kValue = A::F();\nint util::G() { return A::F(); }\n"
                     "// int A::F() { old body }\nconst char *kText = \"int A::F() {\";\n"
                     "struct A;\nnamespace {\nstruct Reader { int Next(); };\n}\nint Reader::Next() { return 0; }\n"),
      "high/Other.cpp": "struct Reader { int Next(); };\nint Reader::Next() { return 1; }\n",
      "sdk/S.h": "class S { public: int F(); };\n", "high/S.cpp": "int S::F() { return 3; }\n",
      "low/S2.cpp": "int S::G() { return 4; }\n"}, []),
    ("a library folder inside another one's folder counts on its own",
     {"low/CMakeLists.txt": LIB % "low", "low/inner/CMakeLists.txt": LIB % "low_inner",
      "low/D.h": "class D { int F(); int G(); };\n", "low/D.cpp": "int D::F() { return 0; }\n",
      "low/inner/D2.cpp": "int D::G() { return 0; }\n"},
     ["D (declared in low/D.h, library low) has members in 2 libraries: low: low/D.cpp, low/D.h; "
      "low_inner: low/inner/D2.cpp"]),
]


def self_test():
    return treecheck.self_test("class-library", SELF_TESTS, check_tree, noun="trees")


def main():
    return treecheck.run(__file__, check_tree, lambda n, count: f"class libraries: {n} of {count} classes with outside members span libraries", lambda count: f"class libraries: {count} classes with outside members checked, each whole in one library", self_test)


if __name__ == "__main__":
    sys.exit(main())
