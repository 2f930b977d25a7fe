"""Which declarations return a result code that a caller must look at: the one rule that
scripts/check-results.py checks and the generators (facades_gen.py, hostsim_gen.py) follow.

- The result type is ErrorCode, or int32_t;
- but an int32_t operation is a value query, not a result code, when it has no output parameter
  (a non-const reference, or a pointer to something non-const other than void) and either is a
  const member or has a query name (Get, Count, Is, Has, Can, Was, Will, Find, Length, Size);
- constructors, Release, operators and main are left alone;
- an int32_t operation named in NOT_RESULTS returns a flag or a count although it has output
  parameters; each name there carries what its value means.
"""

import re

RESULT_TYPES = ("int32_t", "ErrorCode")
QUERY_NAME = re.compile(r"(Get|Count|Is|Has|Can|Was|Will|Find|Length|Size)(?![a-z])")
LEFT_ALONE = {"Release", "main", "operator"}
# int32_t operations with output parameters whose value is not a result code, with its meaning.
NOT_RESULTS = {
    "GetScrollRows": "1 when the rows scroll, else 0; the range is written to the parameters",
    "GetScrollColumns": "1 when the columns scroll, else 0; the range is written to the parameters",
    "CellFromPoint": "1 when the point hits a cell, else 0; the cell is written to the parameters",
    "GetDocumentItems": "1 when the document has items, else 0; the items are written to the list",
    "GetSpreadItems": "1 when the spread has items, else 0; the items are written to the list",
    "GetPageItems": "1 when the pages have items, else 0; the items are written to the list",
    "GetInlineItems": "1 when the story has anchored items, else 0; the items are written to the list",
    "GetElementPageIndex": "the element's page index in the document, also written to the parameter",
}
# [head] type name(params) quals, on declaration text without comments.
DECLARATION = re.compile(
    r"^(?P<head>(?:template\s*<.*?>\s*)?(?:\[\[[^\]]*\]\]\s*)*(?:(?:virtual|static|inline|constexpr|extern|explicit)\s+)*)"
    r"(?P<type>[A-Za-z_][\w:]*)\s+(?P<name>[A-Za-z_]\w*)\s*\((?P<params>.*)\)(?P<quals>[^()]*)$",
    re.S,
)


def split_top(text, sep):
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def is_output(param):
    """A parameter declaration ("const T &name = x", "T *out", "T&") that the callee writes."""
    decl = split_top(param, "=")[0].strip()
    if not decl or decl in ("void", "..."):
        return False
    m = re.search(r"([A-Za-z_]\w*)\s*$", decl)
    kind = decl[: m.start()] if m and decl[: m.start()].strip() else decl
    kind = re.sub(r"<.*>", "<>", kind)
    const = re.match(r"\s*const\b", kind) or re.search(r"\bconst\s*[&*]", kind)
    if "&&" in kind:
        return False
    if "&" in kind:
        return not const
    if "*" in kind:
        return not const and kind.split("*")[0].strip() != "void"
    return False


def returns_result(result, name, params, quals=""):
    """params: the parameter list's text; quals: what follows it (const, override, ...)."""
    if result not in RESULT_TYPES or name in LEFT_ALONE or (result == "int32_t" and name in NOT_RESULTS):
        return False
    if result == "ErrorCode":
        return True
    params = params.strip()
    if params and any(is_output(p) for p in split_top(params, ",")):
        return True
    const_member = re.search(r"\bconst\b", quals) is not None
    return not (const_member or QUERY_NAME.match(name))


def declaration_returns_result(text):
    """The match of a declaration's text when it returns a result code, else None."""
    m = DECLARATION.match(text.strip())
    if m and returns_result(m.group("type"), m.group("name"), m.group("params"), m.group("quals")):
        return m
    return None
