#!/usr/bin/env python3
"""Refuses process-wide mutable state beside the session.

The framework's and the host side's settings live in the session's settings
(ix/objects/IxSessionSettings.h, base/core/object/ZTSessionSettings.h below the framework) or in the
object that owns them, read through one accessor. In the folders of SCOPE this check refuses
- a mutable variable at namespace scope (file-static, in an anonymous or named namespace, or
  global) or a mutable static data member whose name follows a global's pattern (g_x, gX, s_x);
- a static setter (X::SetY) whose body writes such a variable;
- a setter that writes the session's settings and is not one of the entry points in
  SESSION_ENTRY_POINTS: new settings are set on the session's settings directly.
Constants, once-initialised tables and thread-safe lazy singletons of immutable data are not
state; the few that match a pattern are listed in ALLOWED with the reason. KNOWN lists the state
that still waits for its owner: it is reported, and nothing else may join it.

Usage: scripts/check-session-state.py [repository root]; exit status 1 lists every offending line.
       scripts/check-session-state.py --self-test: runs the check on small trees that break each rule.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

SCOPE = ("ix", "host", "interchange", "tables", "app", "modules", "plugin")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")

# A name that says "global": g_x, gX, s_x.
GLOBAL_NAME = re.compile(r"^(g_\w+|g[A-Z]\w*|s_\w+)$")

# (file, variable): why it is not session state.
ALLOWED = {
    ("host/ui/registry/InFactoryRecord.cpp", "gHead"):
        "a once-initialised table: the factory records link themselves in from static constructors",
    ("host/ui/registry/InFactoryRecord.cpp", "gBeyondHead"):
        "a once-initialised table: the factory records link themselves in from static constructors",
    ("plugin/VeskStartup.cpp", "g_started"):
        "the start-up walk's own once-flag; the hook slots that walk fills are process-wide by design",
    ("plugin/VeskPlugInLoad.cpp", "gVeskPlugInLoad"):
        "the module's one load-time object: made when the host loads the module, destroyed at unload",
}

# State that still lives beside the session and waits for its owner to take it; listed so that
# the check fails on anything new while these are moved. Each is reported, not refused.
KNOWN = {}

# The setters that stay as the operations other code calls by name; each writes the session's
# settings (IxSettings() or ZTSettings()) and keeps nothing of its own.
SESSION_ENTRY_POINTS = {
    "IxUtils::SetBatchRun",
    "IxCmdUtils::SetCommandLog",
    "IxDocUtils::SetBatchPrinting",
    "IxExportUtils::SetLastPsExportSettings",
    "IxLayObj::SetUndefBoxIsImage",
    "InLayObjDocUtils::SetImageUpdateMode",
    "InMarkTextUtils::SetDrawMarks",
    "InMarkTextUtils::SetMarkHeightLegacyMode",
    "InLayoutUtils::SetLineGraphicWait",
    "InUIUtils::SetWaitCursor",           # holds the host's wait cursor in the session
    "InPendingBoxCopy::Set",              # the observer and the box-copy message hand the flag over
    "InImageItem::SetDefaultVersion",     # clamps the pictures module's configured version
    "ProTableData3::SetGroupSelect",
    "ProTableData3::SetSortSettings",     # fraction sorting only with smart sorting
}

# What reaches the session's settings.
SESSION_ACCESS = re.compile(r"\b(IxSessionSettings|ZTSessionSettings)\b|\bIxSettings\s*\(|\bZTSettings\s*\(")

TYPE_HEADS = re.compile(r"^(template\s*<.*>\s*)?(class|struct|union|enum)\b")



strip_code = treecheck.strip_code  # comments, literals and directives blanked


class Declaration:
    def __init__(self, name, line, scope, static, text):
        self.name, self.line, self.scope, self.static, self.text = name, line, scope, static, text


class Function:
    def __init__(self, name, line, body, head=""):
        self.name, self.line, self.body, self.head = name, line, body, head


def is_constant(head, name):
    """True when the declared object cannot change: constexpr, or const on the object itself."""
    if re.search(r"\b(constexpr|consteval)\b", head):
        return True
    before = head[: head.rfind(name)] if name in head else head
    if "*" in before or "&" in before:
        # A pointer is itself constant only with a const after its last star.
        tail = before[max(before.rfind("*"), before.rfind("&")) + 1:]
        return re.search(r"\bconst\b", tail) is not None
    return re.search(r"\bconst\b", before) is not None


DECL_NAME = re.compile(r"([A-Za-z_]\w*)\s*(\[[^\]]*\]\s*)*$")


def declared_name(head):
    """The declarator's name of a variable declaration, or None for anything else."""
    head = re.sub(r"\[\[.*?\]\]", " ", head).strip()
    # A brace initialiser ends the declarator.
    brace = head.find("{")
    if brace >= 0:
        head = head[:brace].strip()
    if not head or re.match(r"^(typedef|using|friend|return|extern|template|static_assert|namespace|"
                            r"class|struct|union|enum|public|private|protected|goto|case|default|"
                            r"operator|else|do|throw|delete|new)\b", head):
        return None
    # Cut the initialiser.
    depth = 0
    cut = len(head)
    for k, ch in enumerate(head):
        if ch in "<([":
            depth += 1
        elif ch in ">)]":
            depth -= 1
        elif ch == "=" and depth == 0 and head[k + 1:k + 2] != "=" and head[k - 1:k] not in "!<>=":
            cut = k
            break
    decl = head[:cut].strip()
    if "(" in decl or ":" in decl.replace("::", ""):
        return None  # a function, or a bit-field / label
    if "," in decl.replace(" ", "") and "<" not in decl:
        return None
    m = DECL_NAME.search(decl)
    if not m or len(decl.split()) < 2 and "*" not in decl and "&" not in decl:
        return None
    name = m.group(1)
    if decl[: m.start(1)].rstrip().endswith("::"):
        return None  # the definition of a member its class declares
    if name in ("const", "volatile", "override", "final", "default", "delete"):
        return None
    return name


def scan(text):
    """Namespace-scope and static-member declarations, and function definitions, of a source."""
    code = strip_code(text)
    decls, functions = [], []
    stack = []  # "namespace", "class", "body"
    class_names = []  # the names of the classes open, innermost last
    head_start = 0
    i, n = 0, len(code)
    line_at = [0]

    def line_of(pos):
        return code.count("\n", 0, pos) + 1

    def scope():
        for kind in reversed(stack):
            if kind != "namespace":
                return kind
        return "namespace"

    def matching(pos):
        depth = 0
        for k in range(pos, n):
            if code[k] == "{":
                depth += 1
            elif code[k] == "}":
                depth -= 1
                if depth == 0:
                    return k
        return n - 1

    while i < n:
        c = code[i]
        if c == "{":
            head = code[head_start:i].strip()
            where = scope()
            flat = " ".join(head.split())
            if where == "body":
                stack.append("body")
                head_start = i + 1
            elif re.match(r"^(inline\s+)?namespace\b", flat) or re.match(r'^extern\s+"', flat):
                stack.append("namespace")
                head_start = i + 1
            elif TYPE_HEADS.match(re.sub(r"^(typedef|static|constexpr|inline|\s)+", "", flat)) and "(" not in flat.split("=")[0] and "=" not in flat:
                stack.append("class")
                m = re.search(r"\b(?:class|struct|union)\s+(?:\[\[.*?\]\]\s*)?(\w+)", flat)
                class_names.append(m.group(1) if m else "")
                head_start = i + 1
            else:
                paren = flat.find("(")
                # An assignment operator's name is no initialiser.
                eq = re.sub(r"operator\s*[^\s(]*", lambda m: "o" * len(m.group(0)), flat).find("=")
                if paren < 0 or (0 <= eq < paren):
                    # A brace initialiser: the statement goes on after it.
                    i = matching(i) + 1
                    continue
                end = matching(i)
                m = re.search(r"([A-Za-z_][\w:]*(?:<[^()]*>)?::)?(~?[A-Za-z_]\w*)\s*\(", flat)
                qual = re.search(r"([A-Za-z_]\w*(?:::[A-Za-z_~]\w*)+)\s*\(", flat)
                name = qual.group(1) if qual else (m.group(2) if m else "")
                if not qual and where == "class" and class_names and re.search(r"\bstatic\b", flat):
                    name = f"{class_names[-1]}::{name}"  # a static member defined in its class
                functions.append(Function(name, line_of(head_start + len(code[head_start:i]) - len(code[head_start:i].lstrip())), code[i:end + 1], flat))
                i = end + 1
                head_start = i
                continue
        elif c == "}":
            if stack:
                if stack.pop() == "class" and class_names:
                    class_names.pop()
            head_start = i + 1
        elif c == ";":
            where = scope()
            if where in ("namespace", "class"):
                raw = code[head_start:i]
                head = " ".join(raw.split())
                if head.endswith(")") is False or "=" in head:
                    static = re.search(r"\bstatic\b", head) is not None
                    body = re.sub(r"\b(static|inline|thread_local|constinit|mutable|volatile)\b", " ", head)
                    body = " ".join(body.split())
                    name = declared_name(body)
                    if name and (where == "namespace" or static):
                        if not is_constant(body, name):
                            offset = len(raw) - len(raw.lstrip())
                            decls.append(Declaration(name, line_of(head_start + offset), where, static, head))
            head_start = i + 1
        elif c == ":" and scope() == "class":
            head = code[head_start:i].strip()
            if head in ("public", "private", "protected"):
                head_start = i + 1
        i += 1
    return decls, functions


def in_scope(path):
    return path.split("/", 1)[0] in SCOPE


def check_file(path, text, problems, known=None):
    known = [] if known is None else known
    decls, functions = scan(text)
    mutable = {}
    for d in decls:
        key = (path, d.name)
        mutable[d.name] = d
        if key in KNOWN:
            known.append(f"{path}:{d.line}: {d.name} ({KNOWN[key]})")
            continue
        if GLOBAL_NAME.match(d.name) and key not in ALLOWED:
            where = "static data member" if d.scope == "class" else "namespace-scope variable"
            problems.append(f"{path}:{d.line}: mutable {where} {d.name}: process-wide state; keep it in the "
                            f"session's settings or the object that owns it, or list it in ALLOWED with the reason")
    # A function that hands out a mutable function-local static by reference is a global too.
    for f in functions:
        if "::" in f.name or not re.search(r"&\s*" + re.escape(f.name) + r"\s*\(\s*\)", f.head):
            continue
        local = re.match(r"\{\s*static\s+([^;{}]*?)[;{(=]", f.body)
        if local and not re.search(r"\b(const|constexpr)\b", local.group(1)) and not f.head.startswith("const"):
            mutable[f.name + "()"] = Declaration(f.name + "()", f.line, "namespace", True, f.head)
    for f in functions:
        short = f.name.split("::")[-1]
        if not re.match(r"^Set([A-Z0-9_]\w*)?$", short) or "::" not in f.name:
            continue
        for name, d in mutable.items():
            if (path, name) in ALLOWED:
                continue
            target = re.escape(name[:-2]) + r"\s*\(\s*\)" if name.endswith("()") else re.escape(name)
            if re.search(r"(?<![\w.>])" + target + r"\s*(=[^=]|\.\w+\s*=[^=]|\.store\s*\(|\+\+|--|\+=|-=|\|=|&=)", f.body):
                if (path, name) in KNOWN:
                    known.append(f"{path}:{f.line}: {f.name} sets {name} ({KNOWN[(path, name)]})")
                    break
                problems.append(f"{path}:{f.line}: {f.name} is a static setter of the process-wide {name}; "
                                f"set the session's settings or the owning object instead")
                break
        else:
            if SESSION_ACCESS.search(f.body) and f.name not in SESSION_ENTRY_POINTS:
                problems.append(f"{path}:{f.line}: {f.name} is a new setter of the session's settings; set them "
                                f"through the one accessor, or list a named entry point in SESSION_ENTRY_POINTS")


def check_tree(root, known=None):
    problems = []
    count = 0
    for top in SCOPE:
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as fh:
                    check_file(rel, fh.read(), problems, known)
                count += 1
    return problems, count


# Trees of (path, text) and the problems the check must report on them, by a piece of each
# message; an empty list: the tree passes.
SELF_TESTS = [
    ("constants, tables, locals and members",
     {"ix/core/A.cpp": "namespace {\nconstexpr int32_t kLimit = 3;\nconst int32_t gFixed = 2;\n"
                       "const char *const g_names[] = {\"a\", \"b\"};\n}\n"
                       "int32_t A::Count() { static int32_t s_calls = 0; int32_t g_local = 1; return ++s_calls + g_local; }\n"
                       "void A::SetSize(int32_t size) { m_size = size; }\n",
      "ix/core/A.h": "class A {\npublic:\n    A &operator=(const A &other) { m_size = other.m_size; return *this; }\n    void SetSize(int32_t size);\n    static constexpr int32_t s_max = 4;\n"
                     "private:\n    int32_t m_size = 0;\n    int32_t g_odd = 0;\n};\n"}, []),
    ("file-static settings behind a static setter, each naming pattern",
     {"host/core/B.cpp": "namespace {\nint32_t g_mode = 0;\nstd::atomic<int32_t> gLevel{1};\n}\n"
                         "static bool s_on = false;\n"
                         "void B::SetMode(int32_t mode) { g_mode = mode; }\n"
                         "void B::SetLevel(int32_t level) { gLevel.store(level); }\n"},
     ["B.cpp:2: mutable namespace-scope variable g_mode", "B.cpp:3: mutable namespace-scope variable gLevel",
      "B.cpp:5: mutable namespace-scope variable s_on", "B.cpp:6: B::SetMode is a static setter of the process-wide g_mode",
      "B.cpp:7: B::SetLevel is a static setter of the process-wide gLevel"]),
    ("a named namespace and a class-static member",
     {"tables/data/C.cpp": "namespace c_detail {\nint32_t g_count = 0;\n}\nint32_t C::s_limit = 0;\n",
      "tables/data/C.h": "class C {\n    static int32_t s_limit;\n    static const int32_t s_fixed;\n};\n"},
     ["C.cpp:2: mutable namespace-scope variable g_count", "C.h:2: mutable static data member s_limit"]),
    ("a bare-named global behind a static setter",
     {"interchange/aic/D.cpp": "namespace {\nint32_t depth = 0;\n}\nvoid D::SetDepth(int32_t d) { depth = d; }\n"},
     ["D.cpp:4: D::SetDepth is a static setter of the process-wide depth"]),
    ("a static setter defined in its class",
     {"host/ui/H.h": "class H {\npublic:\n    static void SetOn(int32_t on) { s_on = on; }\n"
                     "    void SetSize(int32_t s) { m_size = s; }\n    static void SetMode(int32_t m) { IxSettings().mode = m; }\n"
                     "private:\n    static inline int32_t s_on = 0;\n    int32_t m_size = 0;\n};\n"},
     ["H.h:3: H::SetOn is a static setter of the process-wide s_on", "H.h:5: H::SetMode is a new setter of the session's settings",
      "H.h:7: mutable static data member s_on"]),
    ("a setter behind a function-static accessor",
     {"ix/utils/K.cpp": "namespace k {\nint32_t &Mode() {\n    static int32_t mode = 1;\n    return mode;\n}\n"
                        "const Table &Rows() {\n    static const Table rows = Load();\n    return rows;\n}\n}\n"
                        "void K::SetMode(int32_t m) { k::Mode() = m; }\n"},
     ["K.cpp:11: K::SetMode is a static setter of the process-wide Mode()"]),
    ("a named entry point that writes the session's settings",
     {"ix/core/L.cpp": "void IxExportUtils::SetLastPsExportSettings(const S &s) { IxSettings().lastPsExport = s; }\n"},
     []),
    ("a new setter of the session's settings",
     {"modules/m/E.cpp": "void E::SetFlag(int32_t on) { IxSettings().flag = on; }\n"},
     ["E.cpp:1: E::SetFlag is a new setter of the session's settings"]),
    ("folders outside the scope",
     {"base/core/F.cpp": "namespace {\nint32_t g_mode = 0;\n}\nvoid F::SetMode(int32_t m) { g_mode = m; }\n",
      "platform/hostsim/G.cpp": "int32_t gState = 0;\n"}, []),
]


def check_and_tell_known(root):
    known = []
    result = check_tree(root, known)
    for k in known:
        print(f"known, not yet in the session: {k}")
    return result


def self_test():
    return treecheck.self_test("session-state", SELF_TESTS, check_tree, noun="trees")


def main():
    return treecheck.run(__file__, check_and_tell_known, lambda n, count: f"session-state: {n} piece(s) of process-wide state in {count} files", lambda count: f"session-state: {count} files checked, no process-wide setting outside the session", self_test)


if __name__ == "__main__":
    sys.exit(main())
