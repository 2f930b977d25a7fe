/*
 * Splits SQL text into tokens, describes statements, and rewrites two server dialects into SQL for
 * SQLite. Tokens lose nothing: their texts joined give the input again. RewriteDialect first adds
 * index-friendly IN lists, then hands the tokens either to RewriteSybase or through ConcatChains
 * to RewriteOracle, which writes the text with the recursive Rewrite. The helpers work on token
 * indices and mostly report "not found" as an index at or past the end, so callers compare before
 * they read. The cache in DescribeStatement is the only shared mutable state and has its own
 * mutex.
 */
#include "platform/sqlengine/SqlText.h"

#include "platform/sqlengine/TextCodec.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace psql {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes from 0x80 up count as letters, so a name in a multi-byte encoding stays one word.
bool IsWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// '$' and '#' may continue a word but not start one. V$SESSION is thus a single token, which
// Rewrite relies on.
bool IsWordChar(char c) {
    return IsWordStart(c) || IsDigit(c) || c == '$' || c == '#';
}

bool IsSymbol(const Token &t, const char *s) {
    return t.kind == TokenKind::Symbol && t.text == s;
}

bool IsWord(const Token &t, const char *upper) {
    return t.kind == TokenKind::Word && AsciiUpper(t.text) == upper;
}

// Index of the ')' that closes the '(' at `open`, or tokens.size().
size_t MatchingParen(const std::vector<Token> &t, size_t open) {
    // Depth becomes 1 at `open`, which must be a '(', and its partner is where depth is first back
    // at 0. Parentheses inside strings and comments are part of other tokens and don't count.
    int depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (IsSymbol(t[i], "("))
            ++depth;
        else if (IsSymbol(t[i], ")") && --depth == 0)
            return i;
    }
    return t.size();
}

// The IN at `in` is followed by "( ( SELECT ... ) )" with nothing beside the inner parentheses.
bool DoubledSubquery(const std::vector<Token> &t, size_t in, size_t end) {
    const size_t outer = NextSignificant(t, in + 1);
    if (outer >= end || !IsSymbol(t[outer], "("))
        return false;
    const size_t inner = NextSignificant(t, outer + 1);
    if (inner >= end || !IsSymbol(t[inner], "("))
        return false;
    const size_t select = NextSignificant(t, inner + 1);
    if (select >= end || !IsWord(t[select], "SELECT"))
        return false;
    const size_t innerClose = MatchingParen(t, inner);
    // The first thing after the inner ')' must be the outer ')'. "IN ((SELECT 1), 2)" fails here,
    // as it is a real list of two values.
    return innerClose < end && NextSignificant(t, innerClose + 1) == MatchingParen(t, outer) &&
           MatchingParen(t, outer) < end;
}

// The '(' at `open` encloses a SELECT that is a member of a UNION, "( SELECT ... ) UNION ( ... )":
// the server takes such members, SQLite only bare ones.
bool ParenthesisedUnionMember(const std::vector<Token> &t, size_t b, size_t open, size_t end) {
    const size_t select = NextSignificant(t, open + 1);
    if (select >= end || !IsWord(t[select], "SELECT"))
        return false;
    const size_t close = MatchingParen(t, open);
    if (close >= end)
        return false;
    // Only where a member may start: "x IN (SELECT ...) UNION SELECT ..." holds a subquery, not a
    // member, and must stay as it is.
    auto previous = [&](size_t i) -> size_t {
        while (i > b) {
            --i;
            if (t[i].kind != TokenKind::Space && t[i].kind != TokenKind::Comment)
                return i;
        }
        // `end` stands for "nothing before"; it can't be confused with a found index, which is
        // below `open`.
        return end;
    };
    size_t before = previous(open);
    // Steps over the ALL or DISTINCT of "UNION ALL (" to reach the UNION. In "SELECT DISTINCT
    // (SELECT ...)" the word before is not UNION, so the parenthesis holds a plain subquery.
    if (before != end && (IsWord(t[before], "ALL") || IsWord(t[before], "DISTINCT"))) {
        const size_t keyword = previous(before);
        if (keyword == end || !IsWord(t[keyword], "UNION"))
            return false;
        before = keyword;
    }
    if (before != end && IsWord(t[before], "UNION"))
        return true;
    // The first member has no UNION before it: it starts the range or follows a '('. What comes
    // after it then decides. In "(SELECT 1) UNION (SELECT 2)" the first is found by the UNION
    // behind it, the second by the one in front.
    if (before != end && t[before].text != "(")
        return false;
    const size_t after = NextSignificant(t, close + 1);
    return after < end && IsWord(t[after], "UNION");
}

// For CAST( x AS TIMESTAMP|DATE[(n)] ) starting at the '(' at `open`: the index of the AS, or 0.
size_t CastToDateAs(const std::vector<Token> &t, size_t open, size_t close) {
    int depth = 0;
    // 0 can mean "none" because an AS inside the parentheses has an index above `open`. An AS at a
    // deeper level belongs to a nested cast and is passed over.
    size_t as = 0;
    for (size_t i = open + 1; i < close; ++i) {
        if (IsSymbol(t[i], "("))
            ++depth;
        else if (IsSymbol(t[i], ")"))
            --depth;
        else if (depth == 0 && IsWord(t[i], "AS"))
            as = i;
    }
    if (as == 0)
        return 0;
    const size_t type = NextSignificant(t, as + 1);
    if (type >= close || !(IsWord(t[type], "TIMESTAMP") || IsWord(t[type], "DATE")))
        return 0;
    // The type may carry a precision, as in TIMESTAMP(6), but nothing else may stand before the
    // closing parenthesis.
    size_t after = NextSignificant(t, type + 1);
    if (after < close && IsSymbol(t[after], "("))
        after = NextSignificant(t, MatchingParen(t, after) + 1);
    return after == close ? as : 0;
}

bool IsConcat(const Token &t) {
    return t.kind == TokenKind::Symbol && t.text == "||";
}

// Words after which a parenthesis opens a sub-expression rather than a function's arguments.
bool IsKeyword(const Token &t) {
    static constexpr const char *kWords[] = {
        "AND", "OR",   "NOT",    "IN",     "EXISTS", "SELECT", "WHERE", "ON",     "WHEN",    "THEN",    "ELSE",
        "AS",  "BY",   "VALUES", "SET",    "FROM",   "IS",     "LIKE",  "ESCAPE", "HAVING",  "BETWEEN", "ALL",
        "ANY", "SOME", "UNION",  "EXCEPT", "MINUS",  "RETURN", "INTO",  "CASE",   "DISTINCT"};
    // A quoted name is not a keyword, whatever its text.
    if (t.kind != TokenKind::Word)
        return false;
    const std::string u = AsciiUpper(t.text);
    for (const char *w : kWords)
        if (u == w)
            return true;
    return false;
}

size_t PrevSignificant(const std::vector<Token> &t, size_t i) {
    while (i > 0 && (t[i - 1].kind == TokenKind::Space || t[i - 1].kind == TokenKind::Comment))
        --i;
    return i; // one past the previous significant token; 0 if none
}

// Start of the operand that ends with t[last] (a concatenation binds tighter than any other operator).
size_t OperandStart(const std::vector<Token> &t, size_t last) {
    // Works backwards from t[last], which must be neither blank nor comment. For "x + nvl(a, b)"
    // with `last` at the ')' the result is the index of nvl.
    size_t start = last;
    if (IsSymbol(t[last], ")")) {
        int depth = 0;
        for (size_t i = last + 1; i-- > 0;) {
            if (IsSymbol(t[i], ")"))
                ++depth;
            else if (IsSymbol(t[i], "(") && --depth == 0) {
                start = i;
                break;
            }
        }
        const size_t before = PrevSignificant(t, start);
        // A name in front of the '(' makes it a call and belongs to the operand. After a keyword,
        // as in "THEN (a)", the operand starts at the parenthesis itself.
        if (before > 0 && (t[before - 1].kind == TokenKind::Word || t[before - 1].kind == TokenKind::QuotedName) &&
            !IsKeyword(t[before - 1]))
            start = before - 1;
    } else if (IsWord(t[last], "END")) {
        int depth = 0;
        for (size_t i = last + 1; i-- > 0;) {
            if (IsWord(t[i], "END"))
                ++depth;
            else if (IsWord(t[i], "CASE") && --depth == 0) {
                start = i;
                break;
            }
        }
    } else if (t[last].kind == TokenKind::String) {
        const size_t before = PrevSignificant(t, last);
        // The prefix counts only when it touches the string: X'41' is one literal, while in X '41'
        // the word stands apart.
        if (before > 0 && (IsWord(t[before - 1], "X") || IsWord(t[before - 1], "N")) && before == last)
            start = before - 1;
        return start;
    }
    // Qualified names: schema.table.column
    for (;;) {
        // Each turn takes one dot and the name before it, so s.t.c is walked from c over t to s. A
        // call such as pkg.f(x) takes in its qualifier the same way.
        const size_t dot = PrevSignificant(t, start);
        if (dot == 0 || !IsSymbol(t[dot - 1], "."))
            break;
        const size_t name = PrevSignificant(t, dot - 1);
        if (name == 0 || !(t[name - 1].kind == TokenKind::Word || t[name - 1].kind == TokenKind::QuotedName))
            break;
        start = name - 1;
    }
    // A sign binds tighter still when it is not a binary operator.
    const size_t sign = PrevSignificant(t, start);
    if (sign > 0 && (IsSymbol(t[sign - 1], "-") || IsSymbol(t[sign - 1], "+"))) {
        const size_t before = PrevSignificant(t, sign - 1);
        const Token *b = before > 0 ? &t[before - 1] : nullptr;
        // A sign is binary when a value ends before it. In "a - b || c" the operand is b alone; in
        // "SELECT -b || c" the word before is a keyword, so the sign goes with b.
        const bool binary = b && (b->kind == TokenKind::String || b->kind == TokenKind::Number ||
                                  b->kind == TokenKind::Placeholder || b->kind == TokenKind::QuotedName ||
                                  IsSymbol(*b, ")") || (b->kind == TokenKind::Word && !IsKeyword(*b)));
        if (!binary)
            start = sign - 1;
    }
    return start;
}

// One past the end of the operand that starts at t[first], or `first` when none starts there.
size_t OperandEnd(const std::vector<Token> &t, size_t first) {
    if (first >= t.size())
        return first;
    // The forward counterpart of OperandStart: an optional sign, then a parenthesis, a CASE, a
    // name or call, or a literal.
    size_t i = first;
    if (IsSymbol(t[i], "-") || IsSymbol(t[i], "+"))
        i = NextSignificant(t, i + 1);
    if (i >= t.size())
        return first;
    if (IsSymbol(t[i], "("))
        return std::min(MatchingParen(t, i) + 1, t.size());
    if (IsWord(t[i], "CASE")) {
        // Nested CASE expressions are counted, so the END that is found closes the first one.
        int depth = 0;
        for (size_t k = i; k < t.size(); ++k) {
            if (IsWord(t[k], "CASE"))
                ++depth;
            else if (IsWord(t[k], "END") && --depth == 0)
                return k + 1;
        }
        return t.size();
    }
    if (t[i].kind == TokenKind::Word || t[i].kind == TokenKind::QuotedName) {
        size_t end = i + 1;
        // X'..' blob literal
        if ((IsWord(t[i], "X") || IsWord(t[i], "N")) && end < t.size() && t[end].kind == TokenKind::String)
            return end + 1;
        // Takes name after dot until something else follows; a '(' makes it a call that ends at
        // its ')'. Blanks after the operand are left out, as `end` moves only past tokens that
        // belong to it.
        for (;;) {
            const size_t next = NextSignificant(t, end);
            if (next < t.size() && IsSymbol(t[next], "(") && !IsKeyword(t[i]))
                return std::min(MatchingParen(t, next) + 1, t.size());
            if (next < t.size() && IsSymbol(t[next], ".")) {
                const size_t name = NextSignificant(t, next + 1);
                if (name < t.size() && (t[name].kind == TokenKind::Word || t[name].kind == TokenKind::QuotedName)) {
                    end = name + 1;
                    continue;
                }
            }
            return end;
        }
    }
    if (t[i].kind == TokenKind::String || t[i].kind == TokenKind::Number || t[i].kind == TokenKind::Placeholder)
        return i + 1;
    return first;
}

// The server's concatenation skips NULL operands ('a' || NULL is 'a'); SQLite's gives NULL. Each chain
// a || b || c becomes zt_concat(a, b, c); chains inside the operands are rewritten too.
std::vector<Token> ConcatChains(const std::vector<Token> &t) {
    // A list without "||" is returned as it came.
    bool any = false;
    for (const Token &tok : t)
        any = any || IsConcat(tok);
    if (!any)
        return t;
    std::vector<Token> out;
    size_t i = 0;
    while (i < t.size()) {
        if (!IsConcat(t[i]) || out.empty()) {
            out.push_back(t[i++]);
            continue;
        }
        // The left operand is taken from `out`, not from `t`, so chains inside it are already
        // rewritten. For "(a || b) || c" the parenthesis in `out` holds zt_concat(a, b) by the
        // time the second "||" is reached.
        const size_t lastEnd = PrevSignificant(out, out.size());
        if (lastEnd == 0) {
            out.push_back(t[i++]);
            continue;
        }
        const size_t start = OperandStart(out, lastEnd - 1);
        std::vector<Token> chain = {{TokenKind::Word, "zt_concat"}, {TokenKind::Symbol, "("}};
        chain.insert(chain.end(), out.begin() + static_cast<std::ptrdiff_t>(start),
                     out.begin() + static_cast<std::ptrdiff_t>(lastEnd));
        // Blanks and comments between the left operand and the "||" are set aside and put back
        // after the call, so no comment is lost.
        const std::vector<Token> trailing(out.begin() + static_cast<std::ptrdiff_t>(lastEnd), out.end());
        out.resize(start);
        bool complete = true;
        // Gathers the whole chain into one call: a || b || c gives three arguments, not nested
        // calls. `i` moves on only to a further "||"; otherwise it stays right behind the operand,
        // and the outer loop copies the blanks there.
        while (i < t.size() && IsConcat(t[i])) {
            const size_t first = NextSignificant(t, i + 1);
            const size_t end = OperandEnd(t, first);
            if (end == first) {
                complete = false;
                break;
            }
            chain.push_back({TokenKind::Symbol, ","});
            // The right operand is cut from the untouched input, so its own chains need a call of
            // their own: a || (b || c) becomes zt_concat(a,(zt_concat(b,c))).
            const std::vector<Token> operand = ConcatChains(std::vector<Token>(
                t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end)));
            chain.insert(chain.end(), operand.begin(), operand.end());
            i = end;
            const size_t next = NextSignificant(t, i);
            if (next < t.size() && IsConcat(t[next]))
                i = next;
        }
        chain.push_back({TokenKind::Symbol, ")"});
        // One chain that can't be read gives up the whole list, including the chains already
        // rewritten in `out`.
        if (!complete) {
            // Not an expression this rewrite understands: SQLite reports it as written.
            return t;
        }
        out.insert(out.end(), chain.begin(), chain.end());
        out.insert(out.end(), trailing.begin(), trailing.end());
    }
    return out;
}

// A value of a row-value IN list that the first-column list may repeat: a literal or a placeholder.
size_t ListValueEnd(const std::vector<Token> &t, size_t i, size_t end) {
    // Returns `i` itself when no value starts there. A signed number is two tokens, so "-5" gives
    // i + 2; a sign before a placeholder is not accepted.
    if (i >= end)
        return i;
    if (t[i].kind == TokenKind::Number || t[i].kind == TokenKind::String || t[i].kind == TokenKind::Placeholder ||
        IsWord(t[i], "NULL"))
        return i + 1;
    if (IsSymbol(t[i], "-") || IsSymbol(t[i], "+")) {
        const size_t n = NextSignificant(t, i + 1);
        if (n < end && t[n].kind == TokenKind::Number)
            return n + 1;
    }
    return i;
}

// "( c1, c2, ... ) IN ( ( v1, v2, ... ), ... )" of plain columns and literal values, the '(' at
// `open`: where the first column ends, the list's closing ')', and the first value of each tuple.
struct RowValueList {
    // The column's end and the ends in `firsts` are one past the last token, while `close` is the
    // index of the ')' itself.
    size_t firstColumnEnd = 0;
    size_t close = 0;
    std::vector<std::pair<size_t, size_t>> firsts;
};

bool FindRowValueInList(const std::vector<Token> &t, size_t b, size_t open, size_t end, RowValueList &out) {
    // Not the arguments of a function: the row value stands after a keyword, an operator or '('.
    const size_t before = PrevSignificant(t, open);
    // In "f(a, b) IN (...)" the parenthesis holds arguments, and a comparison on `a` alone would
    // mean something else.
    if (before > b && t[before - 1].kind == TokenKind::Word && !IsKeyword(t[before - 1]))
        return false;
    const size_t close = MatchingParen(t, open);
    if (close >= end)
        return false;
    size_t columns = 0;
    size_t i = NextSignificant(t, open + 1);
    while (true) {
        // A column: name or qualifier.name.
        if (i >= close || t[i].kind != TokenKind::Word || IsKeyword(t[i]))
            return false;
        size_t next = NextSignificant(t, i + 1);
        if (next < close && IsSymbol(t[next], ".")) {
            const size_t name = NextSignificant(t, next + 1);
            if (name >= close || t[name].kind != TokenKind::Word)
                return false;
            next = NextSignificant(t, name + 1);
        }
        // `next` is the comma or parenthesis after the column, so for (t.a, b) the range covers
        // the whole of t.a.
        if (columns++ == 0)
            out.firstColumnEnd = next;
        if (next == close)
            break;
        if (!IsSymbol(t[next], ","))
            return false;
        i = NextSignificant(t, next + 1);
    }
    // With one column, the statement already has the plain list that would be added.
    if (columns < 2)
        return false;
    const size_t in = NextSignificant(t, close + 1);
    // "NOT IN" fails here, as it must: a row may differ from every tuple and still share a first
    // value with one, so the extra condition would lose rows.
    if (in >= end || !IsWord(t[in], "IN"))
        return false;
    const size_t listOpen = NextSignificant(t, in + 1);
    if (listOpen >= end || !IsSymbol(t[listOpen], "("))
        return false;
    const size_t listClose = MatchingParen(t, listOpen);
    if (listClose >= end)
        return false;
    // The caller reuses one object for all its attempts, so first values left by an earlier one
    // have to go.
    out.firsts.clear();
    i = NextSignificant(t, listOpen + 1);
    while (true) {
        if (i >= listClose || !IsSymbol(t[i], "("))
            return false;
        size_t values = 0;
        size_t v = NextSignificant(t, i + 1);
        while (true) {
            const size_t valueEnd = ListValueEnd(t, v, listClose);
            if (valueEnd == v)
                return false;
            if (values++ == 0)
                out.firsts.emplace_back(v, valueEnd);
            v = NextSignificant(t, valueEnd);
            if (v < listClose && IsSymbol(t[v], ")"))
                break;
            if (v >= listClose || !IsSymbol(t[v], ","))
                return false;
            v = NextSignificant(t, v + 1);
        }
        // A tuple of the wrong length is left alone, and SQLite sees the list as it was written.
        if (values != columns)
            return false;
        i = NextSignificant(t, v + 1);
        if (i == listClose)
            break;
        if (i >= listClose || !IsSymbol(t[i], ","))
            return false;
        i = NextSignificant(t, i + 1);
    }
    out.close = listClose;
    return true;
}

// SQLite reads a row-value IN list by scanning the whole table. The first column's own IN list
// in front of it lets SQLite search the index instead; the result is the same, NULLs included, as
// a row can match a tuple only where its first column matches that tuple's first value. Done on
// the tokens, before either dialect's rewrite, so that every back end on the engine gains it.
// False, with `out` untouched, when the statement has none.
bool IndexedRowValueInLists(const std::vector<Token> &t, std::vector<Token> &out) {
    bool found = false;
    RowValueList list;
    for (size_t i = 0; i < t.size(); ++i) {
        // For "(a, b) IN ((1, 2), (3, 4))" the result is "( a IN ( 1, 3 ) AND (a, b) IN ((1, 2),
        // (3, 4)) )".
        if (!IsSymbol(t[i], "(") || !FindRowValueInList(t, 0, i, t.size(), list)) {
            if (found)
                out.push_back(t[i]);
            continue;
        }
        // The tokens before the first match are copied only now, so a statement without such a
        // list costs no copy.
        if (!found)
            out.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(i));
        found = true;
        const auto copy = [&](size_t from, size_t to) {
            out.insert(out.end(), t.begin() + static_cast<std::ptrdiff_t>(from),
                       t.begin() + static_cast<std::ptrdiff_t>(to));
        };
        // The outer parentheses keep the pair together under a NOT in front of it, which would
        // otherwise apply to the first condition alone.
        out.push_back({TokenKind::Symbol, "("});
        out.push_back({TokenKind::Space, " "});
        copy(NextSignificant(t, i + 1), list.firstColumnEnd);
        out.push_back({TokenKind::Space, " "});
        out.push_back({TokenKind::Word, "IN"});
        out.push_back({TokenKind::Space, " "});
        out.push_back({TokenKind::Symbol, "("});
        out.push_back({TokenKind::Space, " "});
        for (size_t k = 0; k < list.firsts.size(); ++k) {
            if (k) {
                out.push_back({TokenKind::Symbol, ","});
                out.push_back({TokenKind::Space, " "});
            }
            // A first value that is a placeholder now occurs twice. It is copied under the same
            // name, and SQLite gives equal names one parameter.
            copy(list.firsts[k].first, list.firsts[k].second);
        }
        out.push_back({TokenKind::Space, " "});
        out.push_back({TokenKind::Symbol, ")"});
        out.push_back({TokenKind::Space, " "});
        out.push_back({TokenKind::Word, "AND"});
        out.push_back({TokenKind::Space, " "});
        copy(i, list.close + 1);
        out.push_back({TokenKind::Space, " "});
        out.push_back({TokenKind::Symbol, ")"});
        // Goes on behind the list, so the tuples just copied are not examined again.
        i = list.close;
    }
    return found;
}

// Appends the tokens from `b` up to but not including `e` to out.sql, and calls itself for inner
// ranges. Nothing before `b` is looked at, and b == 0 marks the outermost range, which the FOR
// UPDATE case depends on.
void Rewrite(const std::vector<Token> &t, size_t b, size_t e, RewrittenSql &out) {
    for (size_t i = b; i < e; ++i) {
        const Token &tok = t[i];
        switch (tok.kind) {
        case TokenKind::String:
            // The server treats the empty string as NULL; X'' stays a (NULL-free) blob literal.
            if (tok.text == "''" && !(i > b && t[i - 1].kind == TokenKind::Word && AsciiUpper(t[i - 1].text) == "X"))
                out.sql += "NULL";
            else
                out.sql += tok.text;
            break;
        case TokenKind::Placeholder:
            // SQLite tells :id from :ID. Upper case makes them one parameter and matches the names
            // DescribeTokens lists.
            out.sql += AsciiUpper(tok.text);
            break;
        case TokenKind::Symbol:
            if (tok.text == "(" && ParenthesisedUnionMember(t, b, i, e)) {
                // A bare member reading from the parenthesised one: same rows, and SQLite
                // accepts it; the ALL and DISTINCT of the UNION keep their meaning.
                const size_t close = MatchingParen(t, i);
                // "(SELECT a FROM t) UNION ..." becomes "SELECT * FROM (SELECT a FROM t) UNION
                // ...". The inner call starts behind the '(', so the same member is not matched
                // again.
                out.sql += "SELECT * FROM (";
                Rewrite(t, i + 1, close, out);
                out.sql += ")";
                i = close;
                break;
            }
            // The server never divides integers as integers.
            out.sql += tok.text == "/" ? "* 1.0 /" : tok.text;
            break;
        case TokenKind::Word: {
            const std::string u = AsciiUpper(tok.text);
            // After a dot the word is a column's name, as in t.sysdate, and must not turn into a
            // function call.
            const bool afterDot = i > b && IsSymbol(t[i - 1], ".");
            // The sequence, the dot and the keyword must be adjacent tokens. seq.NEXTVAL becomes
            // zt_nextval('SEQ'), with the name in upper case, so its spelling in the statement
            // doesn't matter.
            if (i + 2 < e && IsSymbol(t[i + 1], ".") && (IsWord(t[i + 2], "NEXTVAL") || IsWord(t[i + 2], "CURRVAL"))) {
                out.sql += IsWord(t[i + 2], "NEXTVAL") ? "zt_nextval('" : "zt_currval('";
                out.sql += u + "')";
                i += 2;
            } else if (u == "SYSDATE" && !afterDot) {
                out.sql += "zt_sysdate()";
            } else if (u == "SYSTIMESTAMP" && !afterDot) {
                out.sql += "zt_systimestamp()";
            } else if (u == "MINUS") {
                out.sql += "EXCEPT";
            } else if (u == "IN" && DoubledSubquery(t, i, e)) {
                // "IN ((SELECT ...))": the server reads the inner parentheses as the subquery's
                // own, SQLite as a list of one value; the inner pair goes.
                const size_t outer = NextSignificant(t, i + 1);
                const size_t inner = NextSignificant(t, outer + 1);
                const size_t innerClose = MatchingParen(t, inner);
                out.sql += tok.text;
                // Three ranges are written: up to the inner '(', its contents, and from behind the
                // inner ')' through the outer one. "IN ((SELECT 1))" comes out as "IN (SELECT 1)".
                Rewrite(t, i + 1, inner, out);
                Rewrite(t, inner + 1, innerClose, out);
                Rewrite(t, innerClose + 1, MatchingParen(t, outer) + 1, out);
                i = MatchingParen(t, outer);
            } else if (u == "CAST") {
                const size_t open = NextSignificant(t, i + 1);
                const size_t close = open < e && IsSymbol(t[open], "(") ? MatchingParen(t, open) : e;
                const size_t as = close < e ? CastToDateAs(t, open, close) : 0;
                // Any other cast writes just its first word here; the loop then handles the
                // operand and type like ordinary tokens.
                if (as == 0) {
                    out.sql += tok.text;
                } else {
                    // Dates are stored as text already; a cast would turn them into numbers.
                    out.sql += "(";
                    // CAST(d AS DATE) is reduced to its operand in parentheses, which keep an
                    // expression such as d + 1 together.
                    Rewrite(t, open + 1, as, out);
                    out.sql += ")";
                    i = close;
                }
            } else if (u == "FOR" && b == 0) {
                // Returning here drops the clause with everything after it, such as a column list
                // or NOWAIT. A FOR that isn't followed by UPDATE is written as it stands.
                const size_t next = NextSignificant(t, i + 1);
                if (next < e && IsWord(t[next], "UPDATE")) {
                    out.forUpdate = true;
                    return;
                }
                out.sql += tok.text;
            } else {
                if (u == "V$SESSION")
                    out.readsSessions = true;
                out.sql += tok.text;
            }
            break;
        }
        default:
            out.sql += tok.text;
            break;
        }
    }
}

bool IsHexDigits(std::string_view s) {
    // An empty text passes, so a bare 0x becomes the empty blob X''.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

// Transact-SQL into what SQLite runs: binary literals 0x... become X'...', the empty string is
// stored as one blank, and comparisons with NULL test for NULL (the server's ansinull is off).
// The assignments of an UPDATE's SET list keep "= NULL".
void RewriteSybase(const std::vector<Token> &t, RewrittenSql &out) {
    int depth = 0;
    // The parenthesis depth of the SET list being read, or -1 outside one. In "SET a = (SELECT b
    // FROM t WHERE c = NULL)" the inner FROM and WHERE are at depth 1 and don't end the list at
    // depth 0; c = NULL becomes a test, while an assignment at depth 0 stays.
    int setDepth = -1;
    for (size_t i = 0; i < t.size(); ++i) {
        const Token &tok = t[i];
        if (IsSymbol(tok, "("))
            ++depth;
        else if (IsSymbol(tok, ")"))
            --depth;
        if (tok.kind == TokenKind::Word) {
            if (IsWord(tok, "SET"))
                setDepth = depth;
            else if (depth == setDepth && (IsWord(tok, "WHERE") || IsWord(tok, "FROM")))
                setDepth = -1;
        }
        if (tok.kind == TokenKind::String && tok.text == "''") {
            out.sql += "' '";
            continue;
        }
        // Tokenize splits 0x1F into the number 0 and the word x1F, so both have to be taken
        // together.
        if (tok.kind == TokenKind::Number && tok.text == "0" && i + 1 < t.size() && t[i + 1].kind == TokenKind::Word &&
            (t[i + 1].text[0] == 'x' || t[i + 1].text[0] == 'X') &&
            IsHexDigits(std::string_view(t[i + 1].text).substr(1))) {
            std::string digits = t[i + 1].text.substr(1);
            // A blob literal needs whole bytes: 0x1 becomes X'01'.
            if (digits.size() % 2)
                digits.insert(0, "0");
            out.sql += "X'" + digits + "'";
            ++i;
            continue;
        }
        // "a <> NULL" becomes "a IS NOT NULL". Only '=' can be an assignment, so the other two
        // operators are converted in a SET list as well.
        if (tok.kind == TokenKind::Symbol && (tok.text == "=" || tok.text == "<>" || tok.text == "!=") &&
            !(tok.text == "=" && depth == setDepth)) {
            const size_t next = NextSignificant(t, i + 1);
            if (next < t.size() && IsWord(t[next], "NULL")) {
                out.sql += tok.text == "=" ? "IS NULL" : "IS NOT NULL";
                i = next;
                continue;
            }
        }
        out.sql += tok.text;
    }
}

// "UPDATE kor kor1 SET kor1.korshas = ..." as the server takes it: SQLite wants "kor AS kor1" and
// bare column names to the left of each assignment.
std::vector<Token> AliasedUpdate(const std::vector<Token> &t) {
    // Returns the tokens unchanged unless they begin with UPDATE, a table, an alias and SET.
    // "UPDATE kor k SET k.a = k.b" becomes "UPDATE kor AS k SET a = k.b".
    const size_t update = NextSignificant(t, 0);
    if (update >= t.size() || !IsWord(t[update], "UPDATE"))
        return t;
    size_t table = NextSignificant(t, update + 1);
    if (table >= t.size() || (t[table].kind != TokenKind::Word && t[table].kind != TokenKind::QuotedName))
        return t;
    size_t after = NextSignificant(t, table + 1);
    // One qualifier in front of the table is stepped over; it remains in the output.
    if (after < t.size() && IsSymbol(t[after], ".")) {
        table = NextSignificant(t, after + 1);
        if (table >= t.size() || (t[table].kind != TokenKind::Word && t[table].kind != TokenKind::QuotedName))
            return t;
        after = NextSignificant(t, table + 1);
    }
    const size_t alias = after;
    // SET and AS are keywords, so an UPDATE without an alias and one that already says AS both
    // leave here.
    if (alias >= t.size() || t[alias].kind != TokenKind::Word || IsKeyword(t[alias]))
        return t;
    const size_t set = NextSignificant(t, alias + 1);
    if (set >= t.size() || !IsWord(t[set], "SET"))
        return t;
    const std::string name = AsciiUpper(t[alias].text);
    std::vector<Token> out(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(alias));
    out.push_back({TokenKind::Word, "AS"});
    out.push_back({TokenKind::Space, " "});
    out.insert(out.end(), t.begin() + static_cast<std::ptrdiff_t>(alias), t.begin() + static_cast<std::ptrdiff_t>(set) + 1);
    // The targets of the SET list: at depth 0, after SET or a comma, until WHERE.
    int depth = 0;
    // True only where a new assignment begins. That is why k.a loses its alias on the left of "k.a
    // = k.b" while k.b on the right keeps it.
    bool targetNext = true;
    for (size_t i = set + 1; i < t.size(); ++i) {
        const Token &tok = t[i];
        if (IsSymbol(tok, "("))
            ++depth;
        else if (IsSymbol(tok, ")"))
            --depth;
        // From here on the alias is valid in SQLite too, so the rest is copied as it is.
        if (depth == 0 && (IsWord(tok, "WHERE") || IsWord(tok, "RETURNING"))) {
            out.insert(out.end(), t.begin() + static_cast<std::ptrdiff_t>(i), t.end());
            return out;
        }
        if (tok.kind == TokenKind::Space || tok.kind == TokenKind::Comment) {
            out.push_back(tok);
            continue;
        }
        if (depth == 0 && targetNext && tok.kind == TokenKind::Word && AsciiUpper(tok.text) == name) {
            const size_t dot = NextSignificant(t, i + 1);
            if (dot < t.size() && IsSymbol(t[dot], ".")) {
                // The loop's own increment brings `i` to the column name, which is then copied
                // without its alias.
                i = NextSignificant(t, dot + 1) - 1; // the column name follows
                targetNext = false;
                continue;
            }
        }
        // A comma inside parentheses separates arguments, not assignments, so it doesn't announce
        // a target.
        targetNext = depth == 0 && IsSymbol(tok, ",");
        out.push_back(tok);
    }
    return out;
}

RewrittenSql RewriteOracle(const std::vector<Token> &tokens, RewrittenSql &out) {
    const size_t first = NextSignificant(tokens, 0);
    if (first < tokens.size() && IsWord(tokens[first], "TRUNCATE")) {
        // The server empties a table with TRUNCATE, which commits like any DDL.
        const size_t table = NextSignificant(tokens, first + 1);
        if (table < tokens.size() && IsWord(tokens[table], "TABLE")) {
            // Rewriting starts right behind the word TABLE, so the blank there separates FROM from
            // the table's name.
            out.sql = "DELETE FROM";
            out.implicitCommit = true;
            Rewrite(tokens, table + 1, tokens.size(), out);
            return out;
        }
    }
    const StatementKind kind = DescribeTokens(tokens).kind;
    out.implicitCommit = kind == StatementKind::Create || kind == StatementKind::Drop || kind == StatementKind::Alter;
    // Only an UPDATE needs the alias step; other statements are spared the copy.
    if (kind == StatementKind::Update) {
        const std::vector<Token> aliased = AliasedUpdate(tokens);
        Rewrite(aliased, 0, aliased.size(), out);
        return out;
    }
    Rewrite(tokens, 0, tokens.size(), out);
    return out;
}

} // namespace

// Never fails: an unclosed string or comment runs to the end of the text, and a character that
// fits nowhere else becomes a symbol. Each turn takes at least one character, so the loop ends.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        const size_t start = i;
        const char c = s[i];
        TokenKind kind = TokenKind::Symbol;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            kind = TokenKind::Space;
            while (i < s.size() &&
                   (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n' || s[i] == '\f' || s[i] == '\v'))
                ++i;
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            kind = TokenKind::Comment;
            // The newline is left out of the comment and becomes a blank token, so text after the
            // comment stays outside it when the tokens are joined.
            while (i < s.size() && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            kind = TokenKind::Comment;
            const size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if (c == '\'' || c == '"') {
            kind = c == '\'' ? TokenKind::String : TokenKind::QuotedName;
            ++i;
            while (i < s.size()) {
                if (s[i] == c) {
                    // A doubled quote is part of the text: 'it''s' is one token, kept with its
                    // quotes and doubling.
                    if (i + 1 < s.size() && s[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (IsWordStart(c)) {
            kind = TokenKind::Word;
            while (i < s.size() && IsWordChar(s[i]))
                ++i;
        } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
            kind = TokenKind::Number;
            // For .5 this takes no digit, and the part behind the dot is read below.
            while (i < s.size() && IsDigit(s[i]))
                ++i;
            if (i < s.size() && s[i] == '.') {
                ++i;
                while (i < s.size() && IsDigit(s[i]))
                    ++i;
            }
            if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
                // The exponent is taken only when a digit follows: 1e5 is one number, while 1else
                // is the number 1 and the word else.
                size_t j = i + 1;
                if (j < s.size() && (s[j] == '+' || s[j] == '-'))
                    ++j;
                if (j < s.size() && IsDigit(s[j])) {
                    i = j;
                    while (i < s.size() && IsDigit(s[i]))
                        ++i;
                }
            }
        } else if (c == ':' && i + 1 < s.size() && (IsWordChar(s[i + 1]) || IsDigit(s[i + 1]))) {
            kind = TokenKind::Placeholder;
            ++i;
            while (i < s.size() && (IsWordChar(s[i]) || IsDigit(s[i])))
                ++i;
        } else {
            // Pairs must come out as one token, because IsConcat looks for "||" and RewriteSybase
            // for "<>" and "!=" as a whole.
            static constexpr std::string_view kPairs[] = {"||", "<=", ">=", "<>", "!=", "==", "<<", ">>"};
            i += 1;
            for (std::string_view p : kPairs)
                if (s.substr(start, 2) == p) {
                    i = start + 2;
                    break;
                }
        }
        out.push_back({kind, std::string(s.substr(start, i - start))});
    }
    return out;
}

// Returns `i` or the first later index that holds neither blank nor comment. The result may be
// tokens.size() or more, so check it before use.
size_t NextSignificant(const std::vector<Token> &tokens, size_t i) {
    while (i < tokens.size() && (tokens[i].kind == TokenKind::Space || tokens[i].kind == TokenKind::Comment))
        ++i;
    return i;
}

StatementInfo DescribeTokens(const std::vector<Token> &tokens) {
    StatementInfo info;
    size_t i = NextSignificant(tokens, 0);
    // Skips opening parentheses, so "(SELECT ...) UNION ..." still counts as a SELECT.
    while (i < tokens.size() && IsSymbol(tokens[i], "("))
        i = NextSignificant(tokens, i + 1);
    if (i < tokens.size() && tokens[i].kind == TokenKind::Word) {
        const std::string w = AsciiUpper(tokens[i].text);
        if (w == "SELECT" || w == "WITH")
            info.kind = StatementKind::Select;
        else if (w == "INSERT")
            info.kind = StatementKind::Insert;
        else if (w == "UPDATE")
            info.kind = StatementKind::Update;
        else if (w == "DELETE")
            info.kind = StatementKind::Delete;
        else if (w == "CREATE")
            info.kind = StatementKind::Create;
        else if (w == "DROP")
            info.kind = StatementKind::Drop;
        else if (w == "ALTER")
            info.kind = StatementKind::Alter;
        else if (w == "BEGIN" || w == "DECLARE")
            info.kind = StatementKind::Block;
    }
    for (const Token &t : tokens) {
        if (t.kind != TokenKind::Placeholder)
            continue;
        // Names are listed without the colon, in upper case, once each and in order of first use:
        // :a, :B, :A gives A, B.
        std::string name = AsciiUpper(t.text.substr(1));
        if (std::find(info.parameters.begin(), info.parameters.end(), name) == info.parameters.end())
            info.parameters.push_back(std::move(name));
    }
    return info;
}

StatementInfo DescribeStatement(std::string_view sql) {
    // Clients describe the same queries over and over: the answers for data statements are kept
    // per text (other kinds may carry passwords and are worked out each time).
    static std::mutex lock;
    static std::unordered_map<std::string, StatementInfo> kept;
    constexpr size_t kMaxText = 16 * 1024;
    constexpr size_t kMaxEntries = 4096;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (const auto it = kept.find(std::string(sql)); it != kept.end())
            return it->second;
    }
    // Worked out without the lock, so a long text doesn't hold up other threads. Two threads may
    // describe the same text at once; emplace then keeps the first answer, and both are equal.
    StatementInfo info = DescribeTokens(Tokenize(sql));
    const bool data = info.kind == StatementKind::Select || info.kind == StatementKind::Insert ||
                      info.kind == StatementKind::Update || info.kind == StatementKind::Delete;
    if (data && sql.size() <= kMaxText) {
        std::lock_guard<std::mutex> guard(lock);
        // A full cache is emptied as a whole. Together with the limit on text length this bounds
        // its memory, and a lost entry only has to be worked out again.
        if (kept.size() >= kMaxEntries)
            kept.clear();
        kept.emplace(std::string(sql), info);
    }
    return info;
}

RewrittenSql RewriteDialect(const std::vector<Token> &tokens, Dialect dialect) {
    RewrittenSql out;
    // Must live as long as `indexed`, which refers to it when a list was found and to the caller's
    // tokens otherwise.
    std::vector<Token> indexedTokens;
    const std::vector<Token> &indexed = IndexedRowValueInLists(tokens, indexedTokens) ? indexedTokens : tokens;
    if (dialect == Dialect::Sybase) {
        RewriteSybase(indexed, out);
        return out;
    }
    // Has to run before the text is written, since it needs the operands as tokens. The Sybase
    // branch above leaves "||" as it is.
    const std::vector<Token> rewritten = ConcatChains(indexed);
    return RewriteOracle(rewritten, out);
}

} // namespace psql
