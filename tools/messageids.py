"""What the message-name check (scripts/check-message-ids.py) and its rewrite tool
(tools/name-message-ids.py) share: the declared messages, the places in code where a message id
stands, and the integer constants of a file with their scopes.

A message is declared by the sends and receives rows of the module.list files below app/ and
modules/ (tools/startup_gen.py reads them); its one spelling in code is MessageIds::k<NAME> of the
generated app/core/MessageIds.h. A message id stands:
- as the first argument of IxMsgUtils' sends and posts, of a module's own Post and Send, and of
  a receiver's Subscribe, Unsubscribe and IsSubscribed;
- as the first argument of a payload message's constructor (a payload class named ...Message)
  when the payload is then handed to a send or a post, or where the message is handled;
- as an element of the array or braced list a subscribing loop walks;
- as a case label of a switch over OnMessage's id, and beside == or != with that id; the same in
  a helper that takes the id (named id or message) with the payload's reader.
A message constant is an integer constant whose value is a declared message and that stands in
one of those places somewhere, or whose name, namespace or enum says Msg or Message beside a word
of its own (a receiver class's "MsgEventReceiver" says nothing of its constants).
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup_gen  # noqa: E402

CHECKED = ("modules", "app")
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
HEADER = "app/core/MessageIds.h"
NAMESPACE = "MessageIds"

TOKEN = r"(?:[A-Za-z_]\w*(?:\s*::\s*\w+)*|\d+)"
CALL = re.compile(r"\b(SendMessage|SendDataMessage|PostMessage|PostDataMessage|PostTargetMessage|Subscribe|"
                  r"Unsubscribe|IsSubscribed|Post|Send)\s*\(\s*(" + TOKEN + r")\s*[,)]")
PAYLOAD_CALL = r"\b(%s)\s+(\w+)\s*[({]\s*(" + TOKEN + r")\s*[,)}]"
# OnMessage, and a helper that takes the message id with the payload's reader.
ON_MESSAGE = re.compile(r"(?:\bOnMessage\s*\(\s*(?:const\s+)?int32_t\s+(\w+)|\b\w+\s*\(\s*(?:const\s+)?int32_t\s+(id|message|"
                        r"messageId)\s*)\s*,[^)]*\bIxStorageReader\s*&[^)]*\)\s*(?:const\s*)?(?:override\s*)?"
                        r"(?:final\s*)?\{")
LOOP = re.compile(r"\bfor\s*\(\s*(?:const\s+)?(?:int32_t|int|auto)\s*&?\s*(\w+)\s*:\s*")
ARRAY = re.compile(r"\b(\w+)\s*\[\s*\d*\s*\]\s*=\s*\{")
STD_ARRAY = re.compile(r"\bstd::array\s*<[^>]*>\s+(\w+)\s*=\s*\{\s*\{?")
DECLARATION = re.compile(r"\b(?:(?:static|inline)\s+)*(?:constexpr|const)\s+(?:(?:static|inline)\s+)*(?:std::)?(?:int32_t|int|int16_t|uint32_t|"
                         r"long|short)\s+(?=\w+\s*(?:=|\{)\s*\d)")
DECLARATOR = re.compile(r"\s*(\w+)\s*(?:=\s*(\d+)|\{\s*(\d+)\s*\})\s*(?=[,;])")
ENUMERATOR = re.compile(r"(?:(?<=\{)|(?<=,)|^)\s*(\w+)\s*=\s*(\d+)\s*(?=,|\}|$)", re.M)
# A name that says message: Msg or Message beside a word of its own ("kMsgJobsChanged",
# "DocMsgCreated", "kElementsChangedMessage", "ContextMessage"), not a bare "kMessage".
MESSAGE_WORD = re.compile(r"(?:Msg|Message)[A-Z]|[a-z]{2}(?:Msg|Message)(?:s|[A-Z]|$)|^(?:Msg|Message)s?$")
SCOPE_OPENERS = (
    (re.compile(r"\benum\s+(?:class|struct)\s+(\w+)[^;{}()]*$"), "enumclass"),
    (re.compile(r"\benum\b(?:\s+(\w+))?[^;{}()]*$"), "enum"),
    (re.compile(r"\bnamespace\s+(?:\w+::)*(\w+)\s*$"), "namespace"),
    (re.compile(r"\bnamespace()\s*$"), "namespace"),
    (re.compile(r"\b(?:class|struct|union)\s+(\w+)[^;{}()]*$"), "class"),
)


def mask(text):
    """Comments and the insides of string and character literals as blanks, offsets and line
    breaks kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == '"' and i and text[i - 1] == "R" and re.match(r'"([^(\s]*)\(', text[i:]):
            delim = re.match(r'"([^(\s]*)\(', text[i:]).group(1)
            j = text.find(")" + delim + '"', i)
            j = n if j < 0 else j + len(delim) + 2
            out.append('"' + "".join(ch if ch == "\n" else " " for ch in text[i + 1:j - 1]) + '"')
            i = j
        elif c in "\"'" and not (c == "'" and i and (text[i - 1].isalnum() and text[i - 1] not in "uUL")):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j, n - 1)
            out.append(c + " " * (j - i - 1) + text[j])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def closing(text, at):
    """The offset of the brace that closes the one at offset at."""
    depth = 0
    for i in range(at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(text) - 1


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


class Messages:
    """The declared messages: id to name and name to id, with the rows' errors."""

    def __init__(self, root):
        self.names, self.ids, self.payloads, self.errors = {}, {}, set(), []
        modules = []
        for path in startup_gen.find_module_lists(root, CHECKED):
            more, _, errors = startup_gen.read_module_list(path, root)
            modules += more
            self.errors += errors
        for module in modules:
            for message, title, _ in module.names:
                self.names.setdefault(message, title)
                self.ids.setdefault(title, message)
            for _, payload, _ in module.sends + module.receives:
                if payload.endswith("Message"):
                    self.payloads.add(payload)

    def spelling(self, message):
        return "%s::k%s" % (NAMESPACE, self.names[message])


def source_files(root, folders):
    for folder in folders:
        for directory, names, files in os.walk(os.path.join(root, folder)):
            names.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


class Scope:
    def __init__(self, kind, name, start, end):
        self.kind, self.name, self.start, self.end = kind, name, start, end


def scopes(masked):
    """Every brace pair with what it opens: class, namespace, enum, enumclass, init or block."""
    found, stack, last = [], [], 0
    for i, c in enumerate(masked):
        if c in ";}":
            last = i + 1
            if c == "}" and stack:
                scope = stack.pop()
                scope.end = i
                found.append(scope)
        elif c == "{":
            head = masked[last:i]
            kind, name = "block", ""
            if re.search(r"=\s*$", head) or (re.search(r"[\w\]>]\s*$", head) and
                                              not re.search(r"\b(?:else|do|try|const|override|final|noexcept)\s*$",
                                                            head)):
                kind = "init"
            for pattern, what in SCOPE_OPENERS:
                m = pattern.search(head)
                if m:
                    kind, name = what, m.group(1) or ""
                    break
            if kind == "init" and re.search(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?$", head):
                kind = "block"
            stack.append(Scope(kind, name, i, len(masked)))
            last = i + 1
    found.extend(stack)
    return found


class Constant:
    """An integer constant or enumerator of a file."""

    def __init__(self, path, name, value, start, end, chain, statement):
        self.path, self.name, self.value, self.start, self.end = path, name, value, start, end
        # The scopes around it, outermost first.
        self.chain = chain
        # (start, end, declarators) of its declaration, or None for an enumerator.
        self.statement = statement
        self.message = False

    @property
    def local(self):
        return any(s.kind in ("block", "init") for s in self.chain)

    @property
    def owner(self):
        """The innermost named class, namespace or enum around it (an unnamed enum lets its names
        out)."""
        for s in reversed(self.chain):
            if s.kind in ("class", "namespace", "enumclass") or (s.kind == "enum" and s.name):
                return s
        return None

    def where(self, text):
        return "%s:%d" % (self.path, line_of(text, self.start))


def constants(path, masked, found_scopes=None):
    found_scopes = found_scopes if found_scopes is not None else scopes(masked)

    def chain_at(pos):
        return sorted((s for s in found_scopes if s.start < pos < s.end), key=lambda s: s.start)

    out = []
    for m in DECLARATION.finditer(masked):
        end = masked.find(";", m.end())
        if end < 0:
            continue
        body = masked[m.end():end + 1]
        declarators = []
        pos = 0
        while True:
            d = DECLARATOR.match(body, pos)
            if not d:
                break
            declarators.append((d.group(1), int(d.group(2) or d.group(3)), m.end() + d.start(1), m.end() + d.end()))
            pos = d.end()
            if body[pos:pos + 1] == ",":
                pos += 1
            else:
                break
        if not declarators or body[pos:pos + 1] != ";":
            continue
        statement = (m.start(), end + 1, declarators)
        for name, value, start, stop in declarators:
            out.append(Constant(path, name, value, start, stop, chain_at(start), statement))
    for s in found_scopes:
        if s.kind not in ("enum", "enumclass"):
            continue
        body = masked[s.start + 1:s.end]
        for m in re.finditer(r"(\w+)\s*=\s*(\d+)\s*(?=,|$)", body):
            before = body[:m.start()].rstrip()
            if before and before[-1] not in ",{":
                continue
            start = s.start + 1 + m.start(1)
            out.append(Constant(path, m.group(1), int(m.group(2)), start, s.start + 1 + m.end(), chain_at(start),
                                None))
    return out


class Place:
    """Where a message id stands: the token's span in its file."""

    def __init__(self, path, start, end, token, kind):
        self.path, self.start, self.end, self.token, self.kind = path, start, end, token, kind

    @property
    def name(self):
        return re.sub(r"\s+", "", self.token).split("::")[-1]


def message_places(path, masked, payloads, arrays_of):
    """The places of one file; arrays_of(name, qualifier, path) gives the (path, start, end, token)
    elements of the array a subscribing loop walks."""
    places = []
    for m in CALL.finditer(masked):
        places.append(Place(path, m.start(2), m.end(2), m.group(2), "call"))
    if payloads:
        pattern = re.compile(PAYLOAD_CALL % "|".join(sorted(payloads)))
        for m in pattern.finditer(masked):
            # A payload that goes out: the same storage type serves drag data too.
            if re.search(r"\b\w*(?:Send|Post)\w*\s*\([^;]*\b%s\b" % re.escape(m.group(2)), masked[m.end():m.end() + 800]):
                places.append(Place(path, m.start(3), m.end(3), m.group(3), "payload"))
    for m in LOOP.finditer(masked):
        var = m.group(1)
        rest = masked[m.end():]
        close = None
        if rest.startswith("{"):
            close = closing(masked, m.end())
            elements = []
            for e in re.finditer(TOKEN, masked[m.end() + 1:close]):
                elements.append((path, m.end() + 1 + e.start(), m.end() + 1 + e.end(), e.group(0)))
        else:
            a = re.match(r"(" + TOKEN + r")\s*\)", rest)
            if not a:
                continue
            close = m.end() + a.end()
            parts = re.sub(r"\s+", "", a.group(1)).split("::")
            elements = None
        after = masked[close:close + 400]
        if not re.search(r"\bSubscribe\s*\(\s*%s\s*\)" % re.escape(var), after):
            continue
        if elements is None:
            elements = arrays_of(parts[-1], parts[-2] if len(parts) > 1 else None, path)
        for where, start, end, token in elements:
            places.append(Place(where, start, end, token, "array"))
    for m in ON_MESSAGE.finditer(masked):
        param = m.group(1) or m.group(2)
        open_at = m.end() - 1
        end = closing(masked, open_at)
        body_start = open_at + 1
        body = masked[body_start:end]
        for s in re.finditer(r"\bswitch\s*\(\s*%s\s*\)\s*\{" % re.escape(param), body):
            s_open = body_start + s.end() - 1
            s_end = closing(masked, s_open)
            depth = 0
            i = s_open + 1
            while i < s_end:
                c = masked[i]
                if c == "{":
                    depth += 1
                elif c == "}":
                    depth -= 1
                elif depth == 0 and masked.startswith("case", i) and not (masked[i - 1].isalnum() or
                                                                          masked[i - 1] == "_"):
                    c_m = re.compile(r"case\s+(" + TOKEN + r")\s*:(?!:)").match(masked, i)
                    if c_m:
                        places.append(Place(path, c_m.start(1), c_m.end(1), c_m.group(1), "case"))
                        i = c_m.end()
                        continue
                elif depth == 0 and masked.startswith("switch", i):
                    # A switch of its own inside: its labels are not over the id.
                    sw = re.compile(r"switch\s*\([^)]*\)\s*\{").match(masked, i)
                    if sw:
                        i = closing(masked, sw.end() - 1) + 1
                        continue
                i += 1
        if payloads:
            # A payload read where the message is handled carries the message's id too.
            pattern = re.compile(PAYLOAD_CALL % "|".join(sorted(payloads)))
            for p_m in pattern.finditer(body):
                if p_m.group(3) != param:
                    places.append(Place(path, body_start + p_m.start(3), body_start + p_m.end(3), p_m.group(3),
                                        "payload"))
        follow = r"(?!\s*(?:\(|\.|->|\[|::))"
        for c in re.finditer(r"(?<![\w.>])%s\s*(?:==|!=)\s*(%s)%s" % (re.escape(param), TOKEN, follow), body):
            places.append(Place(path, body_start + c.start(1), body_start + c.end(1), c.group(1), "compare"))
        for c in re.finditer(r"(?<![\w.>:])(%s)\s*(?:==|!=)\s*%s\b" % (TOKEN, re.escape(param)), body):
            places.append(Place(path, body_start + c.start(1), body_start + c.end(1), c.group(1), "compare"))
    return places


class Tree:
    """The files of the folders with their masks, constants and message places."""

    def __init__(self, root, folders, messages):
        self.root, self.messages = root, messages
        self.texts, self.masks, self.scopes, self.constants = {}, {}, {}, {}
        for path in source_files(root, folders):
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            self.texts[path] = text
            self.masks[path] = mask(text)
            self.scopes[path] = scopes(self.masks[path])
            self.constants[path] = constants(path, self.masks[path], self.scopes[path])
        self.by_name = {}
        for found in self.constants.values():
            for c in found:
                self.by_name.setdefault(c.name, []).append(c)
        self.arrays = {}
        for path, masked in self.masks.items():
            for pattern in (ARRAY, STD_ARRAY):
                for m in pattern.finditer(masked):
                    open_at = m.end() - 1
                    while masked[open_at] != "{":
                        open_at -= 1
                    close = closing(masked, open_at)
                    elements = [(path, open_at + 1 + e.start(), open_at + 1 + e.end(), e.group(0))
                                for e in re.finditer(TOKEN, masked[open_at + 1:close])]
                    self.arrays.setdefault(m.group(1), []).append((path, elements))
        self.places = []
        for path, masked in self.masks.items():
            self.places += message_places(path, masked, messages.payloads, self.array_elements)
        for place in self.places:
            if place.token.isdigit():
                continue
            for c in self.meant(place.path, place.start, place.token):
                if c.value in messages.names:
                    c.message = True
        for found in self.constants.values():
            for c in found:
                if c.value in messages.names and (MESSAGE_WORD.search(c.name) or any(
                        s.kind in ("namespace", "enum", "enumclass") and MESSAGE_WORD.search(s.name)
                        for s in c.chain)):
                    c.message = True

    def meant(self, path, pos, token):
        """The constants a name at pos in the file may stand for."""
        parts = re.sub(r"\s+", "", token).split("::")
        if parts[0] == NAMESPACE:
            return []
        return self.visible(path, pos, parts[-2] if len(parts) > 1 else None, parts[-1])

    def array_elements(self, name, qualifier, path):
        found = self.arrays.get(name, [])
        if qualifier:
            pattern = re.compile(r"\b(?:class|struct|namespace)\s+%s\b" % re.escape(qualifier))
            hits = [e for p, e in found if pattern.search(self.masks[p])]
        else:
            own = os.path.splitext(path)[0] + ".h"
            hits = [e for p, e in found if p == path] or [e for p, e in found if p == own]
        if len(hits) == 1:
            return hits[0]
        return found[0][1] if len(found) == 1 else []

    def includes(self, path):
        return set(re.findall(r'^\s*#\s*include\s+"([^"]+)"', self.texts[path], re.M))

    def visible(self, path, pos, qualifier, name):
        """The constants of that name a use at pos in the file may mean."""
        cands = self.by_name.get(name, [])
        if qualifier:
            # A class may be named through an alias of the file ("using Receiver = R;").
            alias = re.search(r"\busing\s+%s\s*=\s*(?:\w+::)*(\w+)\s*;|\btypedef\s+(?:\w+::)*(\w+)\s+%s\s*;" % (
                re.escape(qualifier), re.escape(qualifier)), self.masks[path])
            names = {qualifier} | ({alias.group(1) or alias.group(2)} if alias else set())
            return [c for c in cands if c.owner is not None and c.owner.name in names]
        masked = self.masks[path]
        own = os.path.splitext(path)[0] + ".h"
        includes = self.includes(path)
        seen = []
        for c in cands:
            if c.path == path:
                if c.local:
                    block = next(s for s in reversed(c.chain) if s.kind in ("block", "init"))
                    if not block.start < pos < block.end:
                        continue
                elif c.owner is not None and c.owner.kind == "namespace" and c.owner.name and not (
                        c.owner.start < pos < c.owner.end) and not re.search(
                            r"\busing\s+namespace\s+%s\s*;" % re.escape(c.owner.name), masked):
                    continue
                seen.append(c)
            elif c.path == own or c.path in includes:
                owner = c.owner
                if c.local:
                    continue
                if owner is None or (owner.kind == "namespace" and not owner.name):
                    seen.append(c)
                elif owner.kind == "class" and re.search(
                        # The file defines members of the class, or derives from it.
                        r"^[^\s#/].*\b%s\s*::\s*~?\w+\s*\(|:\s*(?:public|private|protected)?\s*%s\b" % (
                            re.escape(owner.name), re.escape(owner.name)), masked, re.M):
                    seen.append(c)
                elif owner.kind == "namespace" and re.search(r"\busing\s+namespace\s+%s\s*;|\bnamespace\s+%s\s*\{" % (
                        re.escape(owner.name), re.escape(owner.name)), masked):
                    seen.append(c)
                elif owner.kind == "enum":
                    # An unscoped enum's names are its surroundings'.
                    outer = [s for s in c.chain if s.kind in ("class", "namespace")]
                    if not outer:
                        seen.append(c)
        return seen
