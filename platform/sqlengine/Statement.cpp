/*
 * Runs the SQL of two server dialects against a SQLite database. Prepare tokenizes a text and
 * either parses it into a command the engine performs itself, or rewrites it for SQLite and takes
 * or compiles a prepared statement. Execute resets the previous result and branches on that
 * choice. Rows of SQLite statements are kept as compact cells whose text lies in one shared byte
 * buffer, while built-in commands fill a plain row list. Large reads may stay open as a stream
 * that Next steps and Current reads in place; Settle pulls the remaining rows into memory before
 * something else disturbs them.
 */
#include "platform/sqlengine/Statement.h"

#include "platform/sqlengine/Connection.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/PasswordHash.h"
#include "platform/sqlengine/TextCodec.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace psql {

// Statements the engine carries out itself: user and sequence administration, procedure calls
// and transaction control.
struct Statement::Native {
    // Commit and Rollback belong to the Oracle dialect, the Tran variants to Sybase. Grant and
    // Revoke are shared, which is why ExecuteNative handles them itself even on a Sybase
    // connection.
    enum class Op {
        CreateUser,
        AlterUser,
        DropUser,
        Grant,
        Revoke,
        CreateSequence,
        DropSequence,
        Call,
        Commit,
        Rollback,
        // Transact-SQL
        BeginTran,
        CommitTran,
        RollbackTran,
        Use,
        Set,
        SybaseCall
    };
    // One argument of a procedure call. A placeholder is stored by name and looked up among the
    // binds at execution, so the same parsed call can run again with other values; otherwise the
    // literal holds the value. The Sybase parser produces only literals.
    struct Arg {
        bool isParameter = false;
        std::string parameter;
        Value literal;
    };

    Op op = Op::Commit;
    // The user, sequence, database or procedure the command works on. A procedure name may be
    // dotted and is then stored joined, such as OWNER.PROC.
    std::string name;
    std::string password;
    std::vector<std::string> roles;
    std::vector<std::string> users;
    // With START WITH and INCREMENT BY left out, a sequence begins at 1 and counts up by 1. An
    // increment of zero is refused by the parser.
    int64_t start = 1;
    int64_t increment = 1;
    std::vector<Arg> args;
};

namespace {

// An ASCII letter first, then letters, digits, _, $ or #. So A1$ passes, while 1A, _A and the
// empty string do not. Names and passwords outside these rules must be written in double quotes.
bool IsIdentifier(const std::string &s) {
    if (s.empty() || !((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')))
        return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
              c == '#'))
            return false;
    return true;
}

// Parses the significant tokens of a statement the engine carries out itself.
class NativeParser {
public:
    // Keeps pointers into the caller's token vector, not copies, so that vector must outlive the
    // parser. Blanks and comments are dropped here, which lets the other methods treat
    // neighbouring entries as neighbouring words.
    explicit NativeParser(const std::vector<Token> &tokens, Dialect dialect = Dialect::Oracle)
        : sybase_(dialect == Dialect::Sybase) {
        for (const Token &t : tokens)
            if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment)
                v_.push_back(&t);
    }
    // Takes a word token as written, without the identifier check or the upper-casing that Name
    // applies.
    bool AnyWord(std::string &out) {
        if (i_ < v_.size() && v_[i_]->kind == TokenKind::Word) {
            out = v_[i_++]->text;
            return true;
        }
        return false;
    }

    // Compares without regard to ASCII case and moves on only when it matches, so a failed try
    // leaves the position for the next alternative. The argument has to be given in upper case.
    bool Word(const char *upper) {
        if (i_ < v_.size() && v_[i_]->kind == TokenKind::Word && AsciiUpper(v_[i_]->text) == upper) {
            ++i_;
            return true;
        }
        return false;
    }
    // Looks k tokens ahead without moving. It is used where two words decide the command:
    // consuming CREATE to find out whether USER follows would leave the later test for CREATE
    // SEQUENCE starting at the wrong token.
    bool PeekWord(size_t k, const char *upper) const {
        return i_ + k < v_.size() && v_[i_ + k]->kind == TokenKind::Word && AsciiUpper(v_[i_ + k]->text) == upper;
    }
    bool Symbol(const char *s) {
        if (i_ < v_.size() && v_[i_]->kind == TokenKind::Symbol && v_[i_]->text == s) {
            ++i_;
            return true;
        }
        return false;
    }
    // An unquoted name is upper-cased (Sybase names keep their case); a quoted one is taken as written.
    bool Name(std::string &out) {
        if (i_ >= v_.size())
            return false;
        const Token &t = *v_[i_];
        if (t.kind == TokenKind::Word && IsIdentifier(t.text)) {
            out = sybase_ ? t.text : AsciiUpper(t.text);
        } else if (t.kind == TokenKind::QuotedName && t.text.size() > 2 && t.text.find('"', 1) == t.text.size() - 1) {
            // Strips only the outer quotes, so "abc" gives abc with its case kept. The condition
            // above has already refused an empty quoted name and one with a quote inside.
            out = t.text.substr(1, t.text.size() - 2);
        } else {
            return false;
        }
        ++i_;
        return true;
    }
    // Passwords keep their case; a quoted one may hold a double quote, written twice.
    bool Password(std::string &out) {
        if (i_ >= v_.size())
            return false;
        const Token &t = *v_[i_];
        if (t.kind == TokenKind::Word && IsIdentifier(t.text)) {
            out = t.text;
        } else if (t.kind == TokenKind::QuotedName && t.text.size() > 2 && t.text.back() == '"') {
            std::string text;
            // Copies the text between the outer quotes and folds each doubled quote into one. For
            // "a""b" the loop takes a, takes the quote at index 2, skips its pair at index 3 and
            // takes b, giving a"b. The k + 2 bound keeps the closing quote from being counted as
            // the second half of a pair.
            for (size_t k = 1; k + 1 < t.text.size(); ++k) {
                text += t.text[k];
                if (t.text[k] == '"') {
                    // The tokenizer ends a name at a single quote, so the next one is its pair.
                    if (k + 2 >= t.text.size() || t.text[k + 1] != '"')
                        return false;
                    ++k;
                }
            }
            out = text;
        } else {
            return false;
        }
        ++i_;
        return true;
    }
    bool Integer(int64_t &out) {
        const bool negative = Symbol("-");
        if (i_ >= v_.size() || v_[i_]->kind != TokenKind::Number)
            return false;
        double d = 0;
        bool isInt = false;
        int64_t iv = 0;
        if (!ParseNumber(v_[i_]->text, '.', d, isInt, iv) || !isInt)
            return false;
        // The sign arrives as a separate symbol token, so it is applied here. Negating in unsigned
        // arithmetic wraps instead of running into signed overflow, which is undefined in C++; for
        // 5 after a minus the result is -5.
        out = negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(iv)) : iv;
        ++i_;
        return true;
    }
    // Reads NULL, a string, a number with an optional minus or, for Sybase, a binary literal. A
    // minus in front of a string makes the literal fail.
    bool Literal(Value &out) {
        if (Word("NULL")) {
            out = Value::Null();
            return true;
        }
        const bool negative = Symbol("-");
        if (i_ >= v_.size())
            return false;
        const Token &t = *v_[i_];
        if (t.kind == TokenKind::String && !negative) {
            std::string s;
            // Runs between the outer quotes and keeps one of each doubled quote: 'it''s' becomes
            // it's, because after the first inner quote is copied the index jumps over the second.
            for (size_t k = 1; k + 1 < t.text.size(); ++k) {
                s += t.text[k];
                if (t.text[k] == '\'')
                    ++k;
            }
            // An empty literal becomes NULL in the Oracle dialect, where the two are the same, but
            // stays an empty text for Sybase.
            out = s.empty() && !sybase_ ? Value::Null() : Value::Text(s);
        } else if (sybase_ && t.kind == TokenKind::Number && t.text == "0" && i_ + 1 < v_.size() &&
                   v_[i_ + 1]->kind == TokenKind::Word && (v_[i_ + 1]->text[0] == 'x' || v_[i_ + 1]->text[0] == 'X')) {
            // A binary literal 0x...
            std::string bytes;
            // The literal reaches the parser as the number 0 followed by a word such as xABC.
            // Dropping the x leaves ABC, an odd count of digits gets a leading zero, and 0ABC is
            // then read pair by pair into the two bytes 0A and BC.
            const std::string &hex = v_[i_ + 1]->text;
            std::string digits = hex.substr(1);
            if (digits.size() % 2)
                digits.insert(0, "0");
            for (size_t k = 0; k < digits.size(); k += 2) {
                const long b = std::strtol(digits.substr(k, 2).c_str(), nullptr, 16);
                bytes += static_cast<char>(b);
            }
            out = Value::Blob(bytes);
            // Steps over the 0; the shared increment at the end of the method then steps over the
            // word with the digits.
            ++i_;
        } else if (t.kind == TokenKind::Number) {
            double d = 0;
            bool isInt = false;
            int64_t iv = 0;
            if (!ParseNumber(t.text, '.', d, isInt, iv))
                return false;
            out = isInt ? Value::Int(negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(iv)) : iv)
                        : Value::Float(negative ? -d : d);
        } else {
            return false;
        }
        ++i_;
        return true;
    }
    // Drops the leading mark and upper-cases the rest, so :p1 is stored as P1. Bind builds its
    // keys the same way, and FindBind relies on both sides agreeing.
    bool Placeholder(std::string &out) {
        if (i_ < v_.size() && v_[i_]->kind == TokenKind::Placeholder) {
            out = AsciiUpper(v_[i_]->text.substr(1));
            ++i_;
            return true;
        }
        return false;
    }
    // Skips what the engine does not model (storage clauses, sequence caching ...).
    void SkipRest() { i_ = v_.size(); }
    // Consumes trailing semicolons before testing, also when the answer is false. A caller that
    // needs a semicolon as part of the syntax, like the one before END in a call block, has to
    // read it before asking for the end.
    bool AtEnd() {
        while (Symbol(";")) {
        }
        return i_ == v_.size();
    }

private:
    std::vector<const Token *> v_;
    size_t i_ = 0;
    bool sybase_ = false;
};

// Role list of GRANT and REVOKE: words up to the next comma or `stop`.
bool ParseRoles(NativeParser &p, const char *stop, std::vector<std::string> &roles) {
    std::string role;
    for (;;) {
        if (p.PeekWord(0, stop) && !role.empty()) {
            roles.push_back(role);
            return true;
        }
        if (p.Symbol(",")) {
            if (role.empty())
                return false;
            roles.push_back(role);
            role.clear();
            continue;
        }
        std::string w;
        if (!p.Name(w))
            return false;
        role += role.empty() ? w : " " + w;
    }
}

// Reads one name or more, separated by commas; an empty list or a trailing comma fails.
bool ParseNameList(NativeParser &p, std::vector<std::string> &names) {
    do {
        std::string n;
        if (!p.Name(n))
            return false;
        names.push_back(n);
    } while (p.Symbol(","));
    return true;
}

// Transact-SQL statements the engine carries out itself: transactions, the database switch,
// session options and procedure calls ("EXECUTE name args", or a system procedure's bare name).
int ParseSybaseNative(const std::vector<Token> &tokens, Statement::Native &n) {
    using Op = Statement::Native::Op;
    // Works on a parser of its own. When the answer is 0 the caller's parser still stands at the
    // first token and can go on to look for GRANT or REVOKE.
    NativeParser p(tokens, Dialect::Sybase);
    // The name after BEGIN, COMMIT or ROLLBACK is optional and is thrown away, so nesting is
    // tracked by a counter alone and not by names. Anything left after it is a syntax error.
    auto transactionName = [&] {
        std::string ignored;
        p.Name(ignored);
        return p.AtEnd() ? 1 : -1;
    };
    if (p.Word("BEGIN")) {
        n.op = Op::BeginTran;
        // The || binds tighter than the conditional, so either spelling leads to the optional name
        // and any other word after BEGIN is an error.
        return p.Word("TRAN") || p.Word("TRANSACTION") ? transactionName() : -1;
    }
    if (p.Word("COMMIT")) {
        n.op = Op::CommitTran;
        if (!p.Word("TRAN") && !p.Word("TRANSACTION"))
            p.Word("WORK");
        return transactionName();
    }
    if (p.Word("ROLLBACK")) {
        n.op = Op::RollbackTran;
        if (!p.Word("TRAN") && !p.Word("TRANSACTION"))
            p.Word("WORK");
        return transactionName();
    }
    if (p.Word("USE")) {
        n.op = Op::Use;
        return p.Name(n.name) && p.AtEnd() ? 1 : -1;
    }
    if (p.PeekWord(0, "SET")) {
        // Any SET statement counts as parsed whatever its options are, and executing it has no
        // effect.
        n.op = Op::Set;
        p.SkipRest();
        return 1;
    }
    // Without EXECUTE or EXEC, only a first word beginning with SP_ in any case makes the text a
    // call. The second parser exists for that look: it consumes the word, while p stays in front
    // of it so that Name can read it as the procedure name.
    const bool execute = p.Word("EXECUTE") || p.Word("EXEC");
    std::string first;
    NativeParser peek(tokens, Dialect::Sybase);
    if (!execute && !(peek.AnyWord(first) && AsciiUpper(first).rfind("SP_", 0) == 0))
        return 0;
    n.op = Op::SybaseCall;
    if (!p.Name(n.name))
        return -1;
    std::string part;
    while (p.Symbol(".")) {
        if (!p.Name(part))
            return -1;
        n.name += "." + part;
    }
    // A call without arguments ends here, since the loop below demands at least one.
    if (p.AtEnd())
        return 1;
    do {
        Statement::Native::Arg a;
        std::string word;
        // A bare word is a character argument (sp_role 'grant', sa_role, 'name').
        if (p.AnyWord(word))
            a.literal = Value::Text(word);
        else if (!p.Literal(a.literal))
            return -1;
        n.args.push_back(std::move(a));
    } while (p.Symbol(","));
    return p.AtEnd() ? 1 : -1;
}

// 1: a native statement was parsed; 0: not a native statement; -1: a native statement with a syntax error.
int ParseNative(const std::vector<Token> &tokens, Statement::Native &n, Dialect dialect) {
    using Op = Statement::Native::Op;
    // The result of the first matching form decides. Every test before a match must leave p at the
    // first token, hence the PeekWord pairs for commands that begin with the same word. CREATE
    // TABLE, for example, matches none of them and ends with 0, which sends it to SQLite.
    NativeParser p(tokens, dialect);
    if (dialect == Dialect::Sybase) {
        // A result other than 0 is final for Sybase. Only GRANT and REVOKE go on to the shared
        // branches below; the USER and SEQUENCE commands are not reached in that dialect.
        const int r = ParseSybaseNative(tokens, n);
        if (r != 0)
            return r;
        // Permissions: GRANT create table, ... TO name.
        if (!p.PeekWord(0, "GRANT") && !p.PeekWord(0, "REVOKE"))
            return 0;
    }
    if (p.PeekWord(0, "CREATE") && p.PeekWord(1, "USER")) {
        p.Word("CREATE");
        p.Word("USER");
        n.op = Op::CreateUser;
        if (!p.Name(n.name) || !p.Word("IDENTIFIED") || !p.Word("BY") || !p.Password(n.password))
            return -1;
        // Whatever follows the password, such as tablespace or quota clauses, is accepted without
        // being looked at. The same holds for ALTER USER.
        p.SkipRest();
        return 1;
    }
    if (p.PeekWord(0, "ALTER") && p.PeekWord(1, "USER")) {
        p.Word("ALTER");
        p.Word("USER");
        n.op = Op::AlterUser;
        if (!p.Name(n.name) || !p.Word("IDENTIFIED") || !p.Word("BY") || !p.Password(n.password))
            return -1;
        p.SkipRest();
        return 1;
    }
    if (p.PeekWord(0, "DROP") && p.PeekWord(1, "USER")) {
        p.Word("DROP");
        p.Word("USER");
        n.op = Op::DropUser;
        if (!p.Name(n.name))
            return -1;
        // CASCADE is optional and not recorded, so a drop with it runs exactly like one without.
        p.Word("CASCADE");
        return p.AtEnd() ? 1 : -1;
    }
    if (p.Word("GRANT")) {
        n.op = Op::Grant;
        if (!ParseRoles(p, "TO", n.roles) || !p.Word("TO") || !ParseNameList(p, n.users))
            return -1;
        // WITH ADMIN OPTION must be complete when it is begun, but it is not recorded in the
        // command.
        if (p.Word("WITH")) {
            if (!p.Word("ADMIN") || !p.Word("OPTION"))
                return -1;
        }
        return p.AtEnd() ? 1 : -1;
    }
    if (p.Word("REVOKE")) {
        n.op = Op::Revoke;
        if (!ParseRoles(p, "FROM", n.roles) || !p.Word("FROM") || !ParseNameList(p, n.users))
            return -1;
        return p.AtEnd() ? 1 : -1;
    }
    if (p.PeekWord(0, "CREATE") && p.PeekWord(1, "SEQUENCE")) {
        p.Word("CREATE");
        p.Word("SEQUENCE");
        n.op = Op::CreateSequence;
        if (!p.Name(n.name))
            return -1;
        // Options may come in any order, and a repeated START or INCREMENT overwrites the earlier
        // one. Each pass consumes at least one token or returns, so the loop ends.
        while (!p.AtEnd()) {
            if (p.Word("START")) {
                if (!p.Word("WITH") || !p.Integer(n.start))
                    return -1;
            } else if (p.Word("INCREMENT")) {
                if (!p.Word("BY") || !p.Integer(n.increment) || n.increment == 0)
                    return -1;
            } else {
                // Any other option is a name with an optional number, such as NOCYCLE or CACHE 20.
                // Both parts are skipped, so limits and caching have no effect.
                int64_t ignored = 0;
                std::string word;
                if (!p.Name(word))
                    return -1;
                p.Integer(ignored);
            }
        }
        return 1;
    }
    if (p.PeekWord(0, "DROP") && p.PeekWord(1, "SEQUENCE")) {
        p.Word("DROP");
        p.Word("SEQUENCE");
        n.op = Op::DropSequence;
        return p.Name(n.name) && p.AtEnd() ? 1 : -1;
    }
    // Accepts exactly one procedure call in a block, such as BEGIN PKG.DO_IT(:A, 5); END; which
    // gives the name PKG.DO_IT, a parameter A and the literal 5. The parentheses may be left out,
    // but the semicolon before END may not. Other block contents are reported as syntax errors.
    if (p.Word("BEGIN")) {
        n.op = Op::Call;
        std::string part;
        if (!p.Name(n.name))
            return -1;
        while (p.Symbol(".")) {
            if (!p.Name(part))
                return -1;
            n.name += "." + part;
        }
        if (p.Symbol("(")) {
            if (!p.Symbol(")")) {
                do {
                    Statement::Native::Arg a;
                    if (p.Placeholder(a.parameter))
                        a.isParameter = true;
                    else if (!p.Literal(a.literal))
                        return -1;
                    n.args.push_back(std::move(a));
                } while (p.Symbol(","));
                if (!p.Symbol(")"))
                    return -1;
            }
        }
        if (!p.Symbol(";") || !p.Word("END"))
            return -1;
        return p.AtEnd() ? 1 : -1;
    }
    if (p.Word("COMMIT") || p.Word("ROLLBACK")) {
        // The condition has already consumed the word, whichever of the two it was, so it is read
        // again from the token list to tell them apart.
        n.op = AsciiUpper(tokens[NextSignificant(tokens, 0)].text) == "COMMIT" ? Op::Commit : Op::Rollback;
        p.Word("WORK");
        return p.AtEnd() ? 1 : -1;
    }
    // Blocks with declarations are refused here as syntax errors rather than being passed on to
    // SQLite.
    if (p.Word("DECLARE"))
        return -1;
    return 0;
}

// Returns the bit for a role name, or 0 for one that is not known; the caller turns 0 into an
// error. For Sybase, "create table" matches the CREATE prefix with its blank and counts as the
// resource role.
int RoleBit(const std::string &role, Dialect dialect) {
    // Sybase object permissions stand for the resource role.
    if (dialect == Dialect::Sybase && AsciiUpper(role).rfind("CREATE ", 0) == 0)
        return kRoleResource;
    if (role == "CONNECT")
        return kRoleConnect;
    if (role == "RESOURCE")
        return kRoleResource;
    if (role == "DBA")
        return kRoleDba;
    return 0;
}

// Counts the bytes that begin a UTF-8 character, which are those not of the form 10xxxxxx. An é
// stored as C3 A9 counts once. CHAR padding is measured this way, since padding by bytes would
// leave accented values too short.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The length the same UTF-8 text has in UTF-16. A lead byte of F0 or above starts a character
// outside the basic plane and counts as two units; the three bytes E2 82 AC of the euro sign count
// as one. Column sizes are given in this unit.
size_t Utf16Units(std::string_view s) {
    size_t n = 0;
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80)
            n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

// The type of an expression column, from its values or, without any, from its text.
template <class CellAt> Column TypeFromValues(size_t rows, CellAt cellAt, const std::string &expression) {
    // Each flag begins true and is cleared by the first value that does not fit, so it means
    // something only once any is set. NULLs are skipped and decide nothing. The values 1, 2.5 and
    // NULL give a number column, while 1 and a text fall through to Varchar.
    Column c;
    bool any = false;
    bool numbers = true;
    bool dates = true;
    bool blobs = true;
    size_t longest = 0;
    for (size_t r = 0; r < rows; ++r) {
        const CellView v = cellAt(r);
        if (v.IsNull())
            continue;
        any = true;
        const bool isNumber = v.type == Value::Type::Integer || v.type == Value::Type::Real;
        numbers = numbers && isNumber;
        blobs = blobs && v.type == Value::Type::Blob;
        DateTime d;
        dates = dates && v.type == Value::Type::Text && ParseDateText(std::string(v.bytes), d);
        if (v.type == Value::Type::Text)
            longest = std::max(longest, Utf16Units(v.bytes));
    }
    // Without values the text decides. Numbers are the default: the statement may run again with
    // rows (MAX of a key over an empty table) and the client keeps its first description.
    const std::string u = AsciiUpper(expression);
    // Consulted only when no value is present. UPPER(NAME) is then described as text, ZT_SYSDATE()
    // as a date, and MAX(ID) falls to the numeric default.
    bool textual = u == "NULL" || u.empty() || u[0] == '\'' || u.find("||") != std::string::npos ||
                   u.find("ZT_CONCAT(") != std::string::npos;
    for (const char *fn : {"UPPER(", "LOWER(", "NLS_UPPER(", "NLS_LOWER(", "TO_CHAR(", "SUBSTR(", "TRIM(", "LTRIM(",
                           "RTRIM(", "REPLACE("})
        textual = textual || u.rfind(fn, 0) == 0;
    const bool datelike =
        u.rfind("TO_DATE(", 0) == 0 || u.rfind("ZT_SYSDATE(", 0) == 0 || u.rfind("ZT_SYSTIMESTAMP(", 0) == 0;
    const bool numericText = !textual && !datelike;
    if ((any && numbers) || (!any && numericText)) {
        c.type = ColumnType::Number;
        c.precision = 0;
        c.scale = -127;
        c.size = 22;
    } else if ((any && dates) || (!any && datelike)) {
        c.type = ColumnType::Date;
        c.size = 7;
    } else if (any && blobs) {
        c.type = ColumnType::Blob;
        c.size = 4000;
    } else {
        // The widest text the server computes; later runs of the statement may return longer values.
        c.type = ColumnType::Varchar;
        c.size = static_cast<int32_t>(std::max<size_t>(longest, 4000));
    }
    return c;
}

// Splits a procedure body at the semicolons outside literals.
std::vector<std::string> SplitStatements(const std::string &body) {
    std::vector<std::string> out;
    std::string current;
    // The tokenizer delivers a literal as one token, so the semicolon in 'a;b' does not split.
    // Comments are copied along with the statement they stand in.
    for (const Token &t : Tokenize(body)) {
        if (t.kind == TokenKind::Symbol && t.text == ";") {
            out.push_back(current);
            current.clear();
        } else {
            current += t.text;
        }
    }
    out.push_back(current);
    // Parts made up of only blanks and comments are dropped, such as the one after a final
    // semicolon. They would otherwise reach Prepare, which reports an error for a text without a
    // statement.
    std::vector<std::string> nonEmpty;
    for (std::string &s : out)
        if (NextSignificant(Tokenize(s), 0) < Tokenize(s).size())
            nonEmpty.push_back(std::move(s));
    return nonEmpty;
}

// Numbers use a point as the decimal mark; text and blob bytes are returned unchanged. NULL
// becomes an empty string, so callers that must tell the two apart have to test for NULL first.
std::string ValueText(const Value &v) {
    switch (v.type) {
    case Value::Type::Integer:
        return FormatInteger(v.integer);
    case Value::Type::Real:
        return FormatNumber(v.real, -1, '.');
    case Value::Type::Text:
    case Value::Type::Blob:
        return v.bytes;
    default:
        return std::string();
    }
}

// What the text alone decides about a statement the engine hands to SQLite: the same text in the
// same dialect always gives the same kind, placeholders and rewrite, so these are kept per text
// rather than worked out again for every execution. Texts the engine runs itself are not kept
// (they may carry passwords).
struct Rewritten {
    StatementInfo info;
    RewrittenSql sql;
};

// Shared by the whole process, so both operations take the lock. Entries are handed out as shared
// pointers to const data: a caller can go on using one after the table has been cleared, and
// nobody can alter it for the others.
class RewriteMemo {
public:
    std::shared_ptr<const Rewritten> Find(Dialect dialect, std::string_view sql) {
        std::lock_guard<std::mutex> guard(lock_);
        const auto it = entries_.find(Key(dialect, sql));
        return it == entries_.end() ? nullptr : it->second;
    }
    // Texts above the size limit are simply not kept and get rewritten on each Prepare. When the
    // table is full it is emptied as a whole, which needs no record of use and costs one rewrite
    // per text that comes back.
    void Keep(Dialect dialect, std::string_view sql, std::shared_ptr<const Rewritten> rewritten) {
        if (sql.size() > kMaxText)
            return;
        std::lock_guard<std::mutex> guard(lock_);
        if (entries_.size() >= kMaxEntries)
            entries_.clear();
        entries_[Key(dialect, sql)] = std::move(rewritten);
    }

private:
    static constexpr size_t kMaxText = 16 * 1024;
    static constexpr size_t kMaxEntries = 4096;
    // One leading digit stands for the dialect, so the same text prepared under two dialects has
    // two entries and cannot pick up the other one's rewrite.
    static std::string Key(Dialect dialect, std::string_view sql) {
        std::string key(1, static_cast<char>('0' + static_cast<int>(dialect)));
        key.append(sql);
        return key;
    }
    std::mutex lock_;
    std::unordered_map<std::string, std::shared_ptr<const Rewritten>> entries_;
};

RewriteMemo &Memo() {
    // A function-local static is built on first use, and C++ guarantees that this happens once
    // even when threads race for it.
    static RewriteMemo memo;
    return memo;
}

} // namespace

Statement::~Statement() {
    // Ending the stream comes first: it resets the statement, clears its bindings and removes this
    // object's raw pointer from the connection's list, which would otherwise dangle. Only then is
    // the prepared statement handed to the connection under its rewritten text, or finalized when
    // the connection has no database any more.
    EndStream();
    if (stmt_ && conn_ && conn_->db)
        conn_->KeepStatement(sql_.sql, stmt_);
    else if (stmt_)
        sqlite3_finalize(stmt_);
}

// Returns null with error filled in on failure. Binds are not needed yet: a missing one is
// reported at execution.
std::unique_ptr<Statement> Statement::Prepare(const std::shared_ptr<Connection> &conn, std::string_view sql,
                                              Error &error) {
    error = Error();
    if (!conn->connected) {
        error = conn->Make(ErrorKind::NotConnected);
        return nullptr;
    }
    std::unique_ptr<Statement> st(new Statement());
    st->conn_ = conn;
    // A hit skips tokenizing, native parsing and rewriting, since only texts meant for SQLite are
    // ever stored in the memo.
    std::shared_ptr<const Rewritten> rewritten = Memo().Find(conn->dialect, sql);
    if (!rewritten) {
        const std::vector<Token> tokens = Tokenize(sql);
        const StatementInfo info = DescribeTokens(tokens);
        st->kind_ = info.kind;
        st->parameters_ = info.parameters;

        auto native = std::make_unique<Native>();
        const int nativeResult = ParseNative(tokens, *native, conn->dialect);
        if (nativeResult < 0) {
            // No statement text in the message: it may hold a password.
            error = conn->Make(ErrorKind::Syntax, "missing or invalid option");
            return nullptr;
        }
        // Commands the engine runs itself leave before the memo is written, which keeps CREATE
        // USER texts and their passwords out of it. They have no stmt_, and Execute recognizes
        // them by native_.
        if (nativeResult > 0) {
            st->native_ = std::move(native);
            return st;
        }
        rewritten = std::make_shared<const Rewritten>(Rewritten{info, RewriteDialect(tokens, conn->dialect)});
        Memo().Keep(conn->dialect, sql, rewritten);
    }
    const StatementInfo &info = rewritten->info;
    st->kind_ = info.kind;
    st->parameters_ = info.parameters;
    // From here on the rewritten text is the identity of the statement: it is the key for kept
    // statements both here and in the destructor.
    st->sql_ = rewritten->sql;
    // A text prepared before in the session was one statement then.
    if ((st->stmt_ = conn->TakeKeptStatement(st->sql_.sql)) != nullptr)
        return st;
    // The flag tells SQLite that the statement will live long, which fits statements that are kept
    // for reuse. SQLite compiles only the first statement of the text and sets tail to what
    // follows it.
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v3(conn->db, st->sql_.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st->stmt_, &tail);
    if (rc != SQLITE_OK) {
        error = conn->FromSqlite(rc, info.kind);
        return nullptr;
    }
    // SQLite reports success with a null statement when the text holds nothing but blanks or
    // comments.
    if (!st->stmt_) {
        error = conn->Make(ErrorKind::Syntax);
        return nullptr;
    }
    // One statement per call: a second one is refused rather than run.
    for (const Token &t : Tokenize(tail ? tail : "")) {
        if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment &&
            !(t.kind == TokenKind::Symbol && t.text == ";")) {
            error = conn->Make(ErrorKind::Syntax, "SQL command not properly ended");
            return nullptr;
        }
    }
    return st;
}

Error Statement::Bind(std::string_view name, const Value &value) {
    // The name may come with or without its colon and in any case: :id and ID both become the key
    // ID. A name that does not occur in the statement is refused rather than ignored.
    if (!name.empty() && name[0] == ':')
        name.remove_prefix(1);
    const std::string key = AsciiUpper(name);
    if (std::find(parameters_.begin(), parameters_.end(), key) == parameters_.end())
        return conn_->Make(ErrorKind::UnknownBindName);
    // An empty text or blob is bound as NULL, matching the way empty results are returned as NULL.
    Value v = value;
    if ((v.type == Value::Type::Text || v.type == Value::Type::Blob) && v.bytes.empty())
        v = Value::Null();
    // Binding a name again replaces its value. Values survive Execute, so a statement can run
    // again with only the changed ones bound anew; ClearBinds is what removes them.
    for (auto &b : binds_) {
        if (b.first == key) {
            b.second = std::move(v);
            return Error();
        }
    }
    binds_.emplace_back(key, std::move(v));
    return Error();
}

void Statement::ClearBinds() {
    binds_.clear();
}

// The pointer goes into binds_ and holds only until the next Bind or ClearBinds. Null means that
// nothing was bound, which differs from a bound NULL value.
const Value *Statement::FindBind(const std::string &name) const {
    for (const auto &b : binds_)
        if (b.first == name)
            return &b.second;
    return nullptr;
}

const std::vector<Row> &Statement::Rows() const {
    // A caller asking for all rows needs the rest of an open stream in memory first. The
    // const_cast is there because this accessor is const while loading the rest changes the
    // object.
    if (streaming_)
        const_cast<Statement *>(this)->Settle();
    // The row list is made from the compact cells on first demand and then reused, so callers
    // using Next and Current never pay for it. For built-in commands rowsMade_ is already true and
    // rows_ is itself the result.
    if (!rowsMade_) {
        rows_.clear();
        rows_.reserve(RowCount());
        for (size_t r = 0; r < RowCount(); ++r) {
            Row row;
            row.reserve(width_);
            for (size_t c = 0; c < width_; ++c)
                row.push_back(Cell(r, c).ToValue());
            rows_.push_back(std::move(row));
        }
        rowsMade_ = true;
    }
    return rows_;
}

size_t Statement::RowCount() const {
    // Counts only the rows held in memory. While a stream is open, more may follow. In compact
    // form 768 cells at a width of 3 are 256 rows; a width of zero gives 0 and avoids the
    // division.
    if (!compact_)
        return rows_.size();
    return width_ ? cells_.size() / width_ : 0;
}

// Does no range check. Views of text point into bytes_ or rows_ and become invalid when those
// change, for instance through Execute or the loading of a stream.
CellView Statement::Cell(size_t row, size_t column) const {
    CellView v;
    if (!compact_) {
        const Value &x = rows_[row][column];
        v.type = x.type;
        v.integer = x.integer;
        v.real = x.real;
        v.bytes = x.bytes;
        return v;
    }
    const StoredCell &c = cells_[row * width_ + column];
    v.type = c.type;
    switch (c.type) {
    case Value::Type::Integer:
        v.integer = c.number;
        break;
    case Value::Type::Real:
        // The 64-bit cell field holds the bit pattern of the double, put there by ReadCell.
        // Copying the bytes restores it exactly, where a conversion would lose the fraction.
        std::memcpy(&v.real, &c.number, sizeof v.real);
        break;
    case Value::Type::Text:
    case Value::Type::Blob:
        v.bytes = std::string_view(bytes_.data() + c.number, c.size);
        break;
    default:
        break;
    }
    return v;
}

Error Statement::Execute(bool commitOnSuccess, bool stream) {
    // An open stream still has the statement in mid-run, and SQLite refuses to bind values to a
    // statement that has been stepped and not reset.
    EndStream();
    next_ = 0;
    rowsAffected_ = 0;
    columns_.clear();
    rows_.clear();
    // With rows_ empty and compact_ off, this state already describes an empty result, which is
    // what commands without rows leave behind. ExecuteSql switches to the compact form later.
    rowsMade_ = true;
    compact_ = false;
    width_ = 0;
    cells_.clear();
    bytes_.clear();
    outValues_.clear();
    hasReturnStatus_ = false;
    returnStatus_ = 0;
    notices_.clear();
    if (!conn_->connected)
        return conn_->Make(ErrorKind::NotConnected);
    ErrorKind injected;
    if (TakeInjectedFailure(Operation::Execute, injected))
        return conn_->Fail(injected);
    if (native_) {
        // Built-in commands may commit, roll back or change tables, so open streams on the
        // connection are dealt with before the command runs.
        conn_->SettleStreams();
        return ExecuteNative(commitOnSuccess);
    }
    return ExecuteSql(commitOnSuccess, stream);
}

// A stream needs a description that does not depend on the values, and nothing of the statement
// may change the database while its rows are read.
bool Statement::CanStream(bool commitOnSuccess) const {
    const Connection &c = *conn_;
    // Refuses statements that write, lock, read the session table or would have to commit an open
    // transaction after the first block. Stored functions rule it out as well, as do sequence
    // calls, found by name in the rewritten text.
    if (kind_ != StatementKind::Select || sql_.forUpdate || sql_.readsSessions || !sqlite3_stmt_readonly(stmt_) ||
        (commitOnSuccess && c.inTransaction) || !c.storedFunctions.empty())
        return false;
    if (sql_.sql.find("zt_nextval(") != std::string::npos || sql_.sql.find("zt_currval(") != std::string::npos)
        return false;
    // SQLite reports a declared type only for columns that come straight from a table. An
    // expression has none, and its type would have to be derived from all values, which a stream
    // has not seen yet.
    const int count = sqlite3_column_count(stmt_);
    for (int i = 0; i < count; ++i)
        if (!sqlite3_column_decltype(stmt_, i))
            return false;
    return count > 0;
}

Error Statement::ExecuteSql(bool commitOnSuccess, bool stream) {
    Connection &c = *conn_;
    Error err;
    const bool streams = stream && CanStream(commitOnSuccess);
    // Statements that may change data or end the transaction must not run under half-read results.
    // Plain reads leave other streams alone.
    if (!streams && (!sqlite3_stmt_readonly(stmt_) || sql_.forUpdate || sql_.implicitCommit || sql_.readsSessions))
        c.SettleStreams();
    if (sql_.readsSessions)
        err = c.RefreshSessions();
    // A statement with an implicit commit ends the open transaction before it runs, so earlier
    // work stays committed even if the statement itself then fails.
    if (!err.Failed() && sql_.implicitCommit)
        err = c.CommitWork();
    // FOR UPDATE counts as writing although SQLite sees a read. An INSERT without commitOnSuccess
    // therefore opens a transaction, and with it SQLite's own autocommit suffices; a FOR UPDATE
    // query opens one in both cases.
    const bool writes = !sqlite3_stmt_readonly(stmt_) || sql_.forUpdate;
    // A single statement that commits at once needs no transaction of its own.
    if (!err.Failed() && writes && !c.inTransaction && !sql_.implicitCommit && (!commitOnSuccess || sql_.forUpdate))
        err = c.Begin(sql_.sql);
    if (err.Failed())
        return err;
    // A writing statement on its own holds the write lock while it runs.
    const bool single = writes && !c.inTransaction;
    if (single)
        c.NoteWriteStart(sql_.sql);

    // SQLite numbers parameters from 1, and a name comes back with its leading mark, which name +
    // 1 skips. A parameter without a name can't be matched and counts as missing.
    const int count = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= count; ++i) {
        const char *name = sqlite3_bind_parameter_name(stmt_, i);
        const Value *v = name ? FindBind(AsciiUpper(name + 1)) : nullptr;
        if (!v) {
            sqlite3_clear_bindings(stmt_);
            return c.Make(ErrorKind::MissingBind);
        }
        BindValue(stmt_, i, *v);
    }
    // The schema may have changed since the statement was prepared: SQLite prepares it again at
    // its first step, so the columns are counted after it.
    int rc = sqlite3_step(stmt_);
    const int columns = sqlite3_column_count(stmt_);
    compact_ = true;
    rowsMade_ = false;
    width_ = static_cast<size_t>(columns);
    // A stream reads a first block of rows at once: a small result is read whole, and the
    // description of a large one still holds the values of its first rows.
    constexpr size_t kFirstRows = 256;
    // Counted only for streams, because the increment stands behind the && below. Other statements
    // run through to the end and keep all their rows.
    size_t stored = 0;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt_)) {
        for (int i = 0; i < columns; ++i)
            cells_.push_back(ReadCell(i));
        // At row 256 the method returns with the statement still open, and the next step fetches
        // row 257. A result of 255 rows is read whole, while one of exactly 256 still becomes a
        // stream whose next step finds the end. Nothing is left to commit here, as CanStream
        // refuses a commit inside a transaction.
        if (streams && ++stored == kFirstRows) {
            BuildColumns();
            padded_.assign(width_, std::string());
            streaming_ = true;
            c.streams.push_back(this);
            return Error();
        }
    }
    if (rc != SQLITE_DONE)
        err = c.FromSqlite(rc, kind_);
    // The error was taken from SQLite before this point. The reset ends the statement's hold on
    // the database, which a commit further down needs, and clearing the bindings releases the
    // values and leaves none behind for a later run.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (single)
        c.NoteWriteEnd("statement");
    if (c.inTransaction && sqlite3_get_autocommit(c.db)) {
        c.inTransaction = false; // SQLite gave up the whole transaction
        c.trancount = 0;
        c.NoteWriteEnd("lost");
    }
    // A failed statement takes its sequence steps with it; the server keeps them.
    if (!c.sequenceSteps.empty())
        c.KeepSequenceSteps();
    if (err.Failed()) {
        cells_.clear();
        bytes_.clear();
        return err;
    }
    if (sql_.implicitCommit)
        c.ForgetKeptStatements();
    // sqlite3_changes64 keeps the count of the last INSERT, UPDATE or DELETE, so after any other
    // kind of statement it would report a number that belongs to earlier work.
    if (kind_ == StatementKind::Insert || kind_ == StatementKind::Update || kind_ == StatementKind::Delete)
        rowsAffected_ = sqlite3_changes64(c.db);
    if (columns > 0)
        BuildColumns();
    if (commitOnSuccess)
        err = c.CommitWork();
    return err;
}

// Numbers are stored in the cell itself, text and blobs as an offset and a length into bytes_.
// With 10 bytes already stored, the value abc gets number 10 and size 3. Offsets stay right when
// the buffer grows and moves, which pointers would not.
Statement::StoredCell Statement::ReadCell(int i) {
    StoredCell cell;
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        cell.type = Value::Type::Integer;
        cell.number = sqlite3_column_int64(stmt_, i);
        break;
    case SQLITE_FLOAT: {
        cell.type = Value::Type::Real;
        const double d = sqlite3_column_double(stmt_, i);
        std::memcpy(&cell.number, &d, sizeof d);
        break;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const bool text = sqlite3_column_type(stmt_, i) == SQLITE_TEXT;
        const char *p = text ? reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i))
                             : static_cast<const char *>(sqlite3_column_blob(stmt_, i));
        // The length is asked for after the text or blob pointer: fetching the text may convert
        // the value, and the length must describe the converted form.
        const int n = sqlite3_column_bytes(stmt_, i);
        cell.type = text ? Value::Type::Text : Value::Type::Blob;
        cell.number = static_cast<int64_t>(bytes_.size());
        cell.size = static_cast<uint32_t>(n);
        // SQLite returns a null pointer for a blob of length zero, so nothing is appended then.
        if (n > 0)
            bytes_.append(p, static_cast<size_t>(n));
        break;
    }
    default:
        break;
    }
    return cell;
}

// The server's empty string is NULL; CHAR values are blank-padded to the declared length.
void Statement::FinishCell(StoredCell &cell, const Column &col) {
    if ((cell.type == Value::Type::Text || cell.type == Value::Type::Blob) && cell.size == 0) {
        cell.type = Value::Type::Null;
        return;
    }
    if (cell.type != Value::Type::Text || col.type != ColumnType::Char)
        return;
    // Appends the blanks directly to the end of the buffer, so it may be called only for the cell
    // just read. For a CHAR(5) column, ab gets three blanks and the size is recalculated from the
    // buffer end to 5.
    const std::string_view text(bytes_.data() + cell.number, cell.size);
    const size_t points = CodePoints(text);
    if (points < static_cast<size_t>(col.size))
        bytes_.append(static_cast<size_t>(col.size) - points, ' ');
    cell.size = static_cast<uint32_t>(bytes_.size() - static_cast<size_t>(cell.number));
}

bool Statement::Next(Error &error) {
    error = Error();
    // next_ is the number of rows handed out, with 0 meaning before the first. Stored rows are
    // passed by counting alone; SQLite is stepped only once they are used up.
    if (next_ < RowCount()) {
        ++next_;
        return true;
    }
    if (!streaming_)
        return false;
    // The flag makes Settle return at once if it is reached while this step is still running,
    // since a second step inside the first would disturb it.
    stepping_ = true;
    const int rc = sqlite3_step(stmt_);
    stepping_ = false;
    if (rc == SQLITE_ROW) {
        ++next_;
        return true;
    }
    // The error is collected before EndStream, because that resets the statement. Afterwards
    // streaming_ is off, and further calls return false without an error.
    if (rc != SQLITE_DONE)
        error = conn_->FromSqlite(rc, kind_);
    EndStream();
    return false;
}

CellView Statement::Current(size_t column) const {
    // Before the first Next there is no current row, and an empty view is returned. A text view is
    // only good until the row moves on or the result is changed, so callers keeping a value must
    // copy it.
    if (next_ == 0)
        return CellView();
    // A stored row (compact: width_ cells a row, compared without dividing: this runs per value).
    const bool stored = compact_ ? next_ * width_ <= cells_.size() : next_ <= rows_.size();
    // At a width of 3 with 768 cells, row 256 gives 768 and is stored, while row 257 gives 771 and
    // has to be read from the open statement.
    if (stored || !streaming_)
        return stored ? Cell(next_ - 1, column) : CellView();
    // A row past the first block, read where SQLite holds it: one call of the statement per
    // value, the rest on the value itself (the statement's calls each take the database's lock).
    CellView v;
    sqlite3_value *value = sqlite3_column_value(stmt_, static_cast<int>(column));
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        v.type = Value::Type::Integer;
        v.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        v.type = Value::Type::Real;
        v.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(value));
        const int n = sqlite3_value_bytes(value);
        // An empty text leaves the view at its default, just as the stored rows have their empty
        // texts turned into NULL.
        if (n <= 0)
            break;
        v.type = Value::Type::Text;
        v.bytes = std::string_view(p, static_cast<size_t>(n));
        const Column &col = columns_[column];
        if (col.type == ColumnType::Char) {
            const size_t points = CodePoints(v.bytes);
            if (points < static_cast<size_t>(col.size)) {
                // Each column has its own padding buffer, so views of several CHAR columns in one
                // row can be used side by side. The next padded value of the same column
                // overwrites it.
                std::string &pad = padded_[column];
                pad.assign(v.bytes);
                pad.append(static_cast<size_t>(col.size) - points, ' ');
                v.bytes = pad;
            }
        }
        break;
    }
    case SQLITE_BLOB: {
        const void *p = sqlite3_value_blob(value);
        const int n = sqlite3_value_bytes(value);
        if (n <= 0)
            break;
        v.type = Value::Type::Blob;
        v.bytes = std::string_view(static_cast<const char *>(p), static_cast<size_t>(n));
        break;
    }
    default:
        break;
    }
    return v;
}

void Statement::Close() {
    EndStream();
    // Moves the position past the stored rows, so Next finds nothing more, while a position
    // already beyond them is kept.
    next_ = std::max(next_, RowCount());
}

void Statement::EndStream() {
    // Makes repeated calls harmless. The destructor, Execute, Close, Next and Settle all call this
    // without asking whether a stream is open.
    if (!streaming_)
        return;
    streaming_ = false;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    // The connection holds raw pointers to its streaming statements, so the entry must be gone
    // before this object is destroyed or stops being a stream.
    auto &streams = conn_->streams;
    streams.erase(std::remove(streams.begin(), streams.end(), this), streams.end());
    Connection &c = *conn_;
    // A failed step can make SQLite roll back the whole transaction, after which it is in
    // autocommit mode again. The connection's own flags have to follow, or later writes would
    // believe that a transaction is still open.
    if (c.inTransaction && c.db && sqlite3_get_autocommit(c.db)) {
        c.inTransaction = false;
        c.trancount = 0;
        c.NoteWriteEnd("lost");
    }
}

void Statement::Settle() {
    if (!streaming_ || stepping_)
        return;
    // The rows fetched past the first block are gone; the current one stays readable.
    if (next_ > RowCount()) {
        // With 256 stored rows and row 300 current, this adds that row as number 257 and sets
        // next_ to 257. Current then finds it among the stored cells, and the rows from 301 on are
        // appended behind it.
        for (size_t i = 0; i < width_; ++i) {
            cells_.push_back(ReadCell(static_cast<int>(i)));
            FinishCell(cells_.back(), columns_[i]);
        }
        next_ = RowCount();
    }
    int rc;
    stepping_ = true;
    // The column description already exists by now, so each value is adapted to it by FinishCell
    // right after being read, and the columns are not widened any further.
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW)
        for (size_t i = 0; i < width_; ++i) {
            cells_.push_back(ReadCell(static_cast<int>(i)));
            FinishCell(cells_.back(), columns_[i]);
        }
    stepping_ = false;
    // A failure of the rest ends the result where it happened.
    EndStream();
    // A row list made earlier would lack the rows just loaded, so it is built anew on the next
    // request.
    rowsMade_ = false;
}

// Runs after the first block or after the whole result has been read, as it takes both the types
// of expressions and the needed sizes from the stored cells. It also finishes those cells; rows
// read later go through FinishCell or the padding in Current.
void Statement::BuildColumns() {
    const int count = sqlite3_column_count(stmt_);
    for (int i = 0; i < count; ++i) {
        const char *name = sqlite3_column_name(stmt_, i);
        const char *declared = sqlite3_column_decltype(stmt_, i);
        Column col;
        const size_t column = static_cast<size_t>(i);
        const size_t rows = RowCount();
        // Columns taken straight from a table carry their declared type. For an expression the
        // type comes from the values, or from the column name, which for an expression without an
        // alias is normally its text.
        if (declared) {
            col = ParseDeclaredType(declared);
        } else {
            col = TypeFromValues(
                rows, [&](size_t r) { return Cell(r, column); }, name ? name : "");
        }
        // The Oracle server shows unquoted names in upper case.
        col.name = name ? name : "";
        if (conn_->dialect == Dialect::Oracle)
            col.name = AsciiUpper(col.name);
        for (size_t r = 0; r < rows; ++r) {
            StoredCell &cell = cells_[r * width_ + column];
            if ((cell.type == Value::Type::Text || cell.type == Value::Type::Blob) && cell.size == 0) {
                cell.type = Value::Type::Null;
                continue;
            }
            if (cell.type != Value::Type::Text)
                continue;
            std::string_view text(bytes_.data() + cell.number, cell.size);
            if (col.type == ColumnType::Char && CodePoints(text) < static_cast<size_t>(col.size)) {
                // The padded value goes to the end of the buffer.
                const size_t pad = static_cast<size_t>(col.size) - CodePoints(text);
                // Copied into a string first, since text points into bytes_ and appending may move
                // that buffer. Unlike in FinishCell, other values may lie behind this one, so it
                // can't be extended in place; its old bytes stay in the buffer unused.
                const std::string padded = std::string(text) + std::string(pad, ' ');
                cell.number = static_cast<int64_t>(bytes_.size());
                cell.size = static_cast<uint32_t>(padded.size());
                bytes_ += padded;
                text = std::string_view(bytes_.data() + cell.number, cell.size);
            }
            // SQLite does not enforce declared lengths; the description must still hold every value
            // (a text no longer in bytes than the size holds no more units either).
            if ((col.type == ColumnType::Varchar || col.type == ColumnType::Char) &&
                text.size() > static_cast<size_t>(std::max(col.size, 0)))
                col.size = std::max<int32_t>(col.size, static_cast<int32_t>(Utf16Units(text)));
        }
        columns_.push_back(std::move(col));
    }
}

Error Statement::ExecuteNative(bool commitOnSuccess) {
    using Op = Native::Op;
    Connection &c = *conn_;
    const Native &n = *native_;
    // Sybase commands have their own rules for transactions and results. GRANT and REVOKE go on
    // below and share the code of the Oracle dialect.
    if (c.dialect == Dialect::Sybase && n.op != Op::Grant && n.op != Op::Revoke)
        return ExecuteSybase(commitOnSuccess);
    if (n.op == Op::Commit)
        return c.CommitWork();
    if (n.op == Op::Rollback)
        return c.RollbackWork();
    if (n.op == Op::Call) {
        // Arguments are collected in call order, placeholders through their binds, before the
        // procedure starts, so a missing bind is reported without any of its statements having
        // run.
        std::vector<Value> args;
        for (const Native::Arg &a : n.args) {
            if (!a.isParameter) {
                args.push_back(a.literal);
                continue;
            }
            const Value *v = FindBind(a.parameter);
            if (!v)
                return c.Make(ErrorKind::MissingBind);
            args.push_back(*v);
        }
        Error err = CallProcedure(args);
        if (!err.Failed() && commitOnSuccess)
            err = c.CommitWork();
        return err;
    }

    // Administration statements are DDL: the open transaction is committed first.
    Error err = c.CommitWork();
    if (err.Failed())
        return err;
    const bool dba = (c.roles & kRoleDba) != 0;
    std::vector<Row> rows;
    // True only when a row was found, so a failed query looks like a missing name. That is why
    // callers check the error as well: those needing a free name test err beside the result, and
    // those needing an existing one look at err before reporting it as unknown.
    auto exists = [&](const char *sql, const std::string &name, Error &e) {
        rows.clear();
        e = c.RunInternal(sql, {Value::Text(name)}, &rows);
        return !rows.empty();
    };
    switch (n.op) {
    case Op::CreateUser:
        if (!dba)
            return c.Make(ErrorKind::InsufficientPrivileges);
        if (exists("SELECT 1 FROM zt_users WHERE name = ?1", n.name, err) || err.Failed())
            return err.Failed() ? err : c.Make(ErrorKind::UserExists);
        return c.RunInternal("INSERT INTO zt_users(name, password, roles) VALUES(?1, ?2, 0)",
                             {Value::Text(n.name), Value::Text(HashPassword(n.password, PasswordIterations()))});
    // Users may change their own password without the DBA role; any other account needs it.
    case Op::AlterUser:
        if (!dba && n.name != c.user)
            return c.Make(ErrorKind::InsufficientPrivileges);
        if (!exists("SELECT 1 FROM zt_users WHERE name = ?1", n.name, err))
            return err.Failed() ? err : c.Make(ErrorKind::NoSuchUser);
        return c.RunInternal("UPDATE zt_users SET password = ?2 WHERE name = ?1",
                             {Value::Text(n.name), Value::Text(HashPassword(n.password, PasswordIterations()))});
    case Op::DropUser:
        if (!dba)
            return c.Make(ErrorKind::InsufficientPrivileges);
        if (!exists("SELECT 1 FROM zt_users WHERE name = ?1", n.name, err))
            return err.Failed() ? err : c.Make(ErrorKind::NoSuchUser);
        // A user with an open session on this database can't be dropped.
        for (const SessionInfo &s : ListSessions(c.path))
            if (s.user == n.name)
                return c.Make(ErrorKind::UserConnected);
        return c.RunInternal("DELETE FROM zt_users WHERE name = ?1", {Value::Text(n.name)});
    case Op::Grant:
    case Op::Revoke: {
        if (!dba)
            return c.Make(ErrorKind::InsufficientPrivileges);
        // All role names are resolved to one mask before a user is read, so a misspelt role fails
        // the statement without any change.
        int bits = 0;
        for (const std::string &r : n.roles) {
            if (!RoleBit(r, c.dialect))
                return c.Make(ErrorKind::NoSuchRole, r);
            bits |= RoleBit(r, c.dialect);
        }
        // The first loop only reads and checks, the second one writes. An unknown second user
        // therefore fails the statement before the first user is altered.
        std::vector<int> current;
        for (const std::string &u : n.users) {
            rows.clear();
            err = c.RunInternal("SELECT roles FROM zt_users WHERE name = ?1", {Value::Text(u)}, &rows);
            if (err.Failed())
                return err;
            if (rows.empty())
                return c.Make(ErrorKind::NoSuchUser);
            current.push_back(static_cast<int>(rows[0][0].integer));
            // Revoking a role the user does not hold fails the whole statement (Sybase ignores it).
            if (n.op == Op::Revoke && c.dialect == Dialect::Oracle && (current.back() & bits) != bits)
                return c.Make(ErrorKind::RoleNotGranted);
        }
        for (size_t k = 0; k < n.users.size() && !err.Failed(); ++k) {
            // Granting adds bits and leaves the others alone; revoking removes only the named
            // ones. A user with CONNECT and RESOURCE who loses RESOURCE keeps CONNECT.
            const int roles = n.op == Op::Grant ? (current[k] | bits) : (current[k] & ~bits);
            err = c.RunInternal("UPDATE zt_users SET roles = ?2 WHERE name = ?1",
                                {Value::Text(n.users[k]), Value::Int(roles)});
        }
        return err;
    }
    case Op::CreateSequence:
        if (!(c.roles & (kRoleDba | kRoleResource)))
            return c.Make(ErrorKind::InsufficientPrivileges);
        // Also taken when the lookup itself failed, in which case that error is passed on. START
        // WITH 10 INCREMENT BY 5 stores 5 below, so the first step gives 10; the subtraction is
        // unsigned, so extreme values wrap.
        if (exists("SELECT 1 FROM zt_sequences WHERE name = ?1", n.name, err) || err.Failed())
            return err.Failed() ? err : c.Make(ErrorKind::NameInUse);
        // The stored value is the last one handed out.
        return c.RunInternal(
            "INSERT INTO zt_sequences(name, value, increment) VALUES(?1, ?2, ?3)",
            {Value::Text(n.name),
             Value::Int(static_cast<int64_t>(static_cast<uint64_t>(n.start) - static_cast<uint64_t>(n.increment))),
             Value::Int(n.increment)});
    case Op::DropSequence:
        if (!(c.roles & (kRoleDba | kRoleResource)))
            return c.Make(ErrorKind::InsufficientPrivileges);
        if (!exists("SELECT 1 FROM zt_sequences WHERE name = ?1", n.name, err))
            return err.Failed() ? err : c.Make(ErrorKind::NoSuchSequence);
        return c.RunInternal("DELETE FROM zt_sequences WHERE name = ?1", {Value::Text(n.name)});
    default:
        return Error();
    }
}

// Handles the two built-in names directly and otherwise runs the stored body statement by
// statement. Nothing is committed here: the caller does that after the whole call has succeeded.
Error Statement::CallProcedure(const std::vector<Value> &args) {
    Connection &c = *conn_;
    const std::string name = AsciiUpper(native_->name);
    if (name == "ZT_SETUSER" || name == "ZT_SETMODULE") {
        if (args.size() != 1)
            return c.Make(ErrorKind::NoSuchProcedure, "wrong number or types of arguments in call to " + name);
        if (name == "ZT_SETUSER")
            SetSessionClientInfo(c.sessionId, ValueText(args[0]));
        else
            SetSessionModule(c.sessionId, ValueText(args[0]));
        return Error();
    }
    std::vector<Row> found;
    Error err = c.RunInternal("SELECT body FROM zt_procedures WHERE name = ?1", {Value::Text(name)}, &found);
    if (err.Failed())
        return err;
    if (found.empty())
        return c.Make(ErrorKind::NoSuchProcedure, name);
    std::vector<Column> lastColumns;
    std::vector<Row> lastRows;
    for (const std::string &part : SplitStatements(found[0][0].bytes)) {
        std::unique_ptr<Statement> sub = Statement::Prepare(conn_, part, err);
        if (!sub)
            return err;
        // Placeholders in a body are numbers counted from 1, so :2 takes args[1]. A name that
        // isn't purely digits, or a number beyond the arguments, is reported as a missing bind.
        for (const std::string &p : sub->Parameters()) {
            const size_t k = std::strtoul(p.c_str(), nullptr, 10);
            if (k < 1 || k > args.size() || p.find_first_not_of("0123456789") != std::string::npos)
                return c.Make(ErrorKind::MissingBind);
            sub->Bind(p, args[k - 1]);
        }
        // Run without a commit, so that one failing statement does not leave the earlier ones of
        // the body committed by this call.
        err = sub->Execute(false);
        if (err.Failed())
            return err;
        if (sub->Kind() == StatementKind::Select) {
            // Copied because sub is destroyed at the end of each pass. Only the result of the last
            // SELECT survives.
            lastColumns = sub->Columns();
            lastRows = sub->Rows();
        }
    }
    // A result column named P<k> is the output of argument k.
    for (size_t j = 0; j < lastColumns.size(); ++j) {
        // For a call with :OUT as its second argument, a column P2 in the last SELECT delivers the
        // value of OUT. Only the first row counts, no row gives NULL, and columns that point at a
        // literal argument are skipped.
        const std::string &col = lastColumns[j].name;
        if (col.size() < 2 || col[0] != 'P' || col.find_first_not_of("0123456789", 1) != std::string::npos)
            continue;
        const size_t k = std::strtoul(col.c_str() + 1, nullptr, 10);
        if (k < 1 || k > native_->args.size() || !native_->args[k - 1].isParameter)
            continue;
        outValues_.emplace_back(native_->args[k - 1].parameter, lastRows.empty() ? Value::Null() : lastRows[0][j]);
    }
    return Error();
}

namespace {

// "name", "name.ext" or the path of the session's database file.
bool IsDatabaseName(const std::string &name, const std::string &path) {
    const size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = file.rfind('.');
    const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    return name == file || name == stem || ResolveDatabasePath(name) == path;
}

// Builds a result column from a type text through the same parser that reads the declared types of
// tables, so built-in results are described like table columns.
Column DeclaredColumn(const char *name, const char *type) {
    Column c = ParseDeclaredType(type);
    c.name = name;
    return c;
}

} // namespace

Error Statement::ExecuteSybase(bool commitOnSuccess) {
    using Op = Native::Op;
    Connection &c = *conn_;
    const Native &n = *native_;
    switch (n.op) {
    case Op::BeginTran: {
        // The level is raised only after Begin has succeeded. After two BEGIN TRAN the first
        // COMMIT lowers it from 2 to 1, and the second one does the real commit.
        Error err = c.Begin("BEGIN TRANSACTION");
        if (!err.Failed())
            ++c.trancount;
        return err;
    }
    case Op::CommitTran:
        // Only the outermost COMMIT commits; one without a transaction does nothing.
        if (c.trancount > 1) {
            --c.trancount;
            return Error();
        }
        return c.CommitWork();
    case Op::RollbackTran:
        // Rolls back at whatever level it is called; there is no lowering by one as with COMMIT.
        return c.RollbackWork();
    case Op::Use: {
        // A session stays on the one database it was opened with. Naming that database succeeds
        // and leaves a notice with the usual message, while any other name is an error.
        if (!IsDatabaseName(n.name, c.path))
            return c.Make(ErrorKind::NoSuchDatabase, n.name);
        Error notice;
        notice.native = 5701;
        notice.severity = 10;
        notice.message = "Changed database context to '" + n.name + "'.";
        notices_.push_back(notice);
        return Error();
    }
    case Op::Set:
        return Error();
    case Op::SybaseCall: {
        std::vector<Value> args;
        for (const Native::Arg &a : n.args)
            args.push_back(a.literal);
        // Set before the call, so a status is reported for failed calls too.
        hasReturnStatus_ = true;
        Error err = CallSybase(args);
        // Outside a transaction a procedure's work commits, or goes, as a whole.
        if (commitOnSuccess && c.trancount == 0)
            err.Failed() ? static_cast<void>(c.RollbackWork()) : static_cast<void>(err = c.CommitWork());
        // The error may come from the call or from the commit just above; in both cases a partial
        // result is dropped. An error of the rollback is ignored so that the original one reaches
        // the client.
        if (err.Failed()) {
            columns_.clear();
            rows_.clear();
            returnStatus_ = -6;
        }
        return err;
    }
    default:
        return c.Make(ErrorKind::Syntax);
    }
}

// Runs each statement of the body in order without committing and stops at the first failure. Body
// placeholders are argument numbers from 1. The outputs receive the last SELECT, and without one
// they stay as the caller passed them.
Error Statement::RunStoredBody(const std::string &body, const std::vector<Value> &args, std::vector<Column> &columns,
                               std::vector<Row> &rows) {
    Error err;
    for (const std::string &part : SplitStatements(body)) {
        std::unique_ptr<Statement> sub = Statement::Prepare(conn_, part, err);
        if (!sub)
            return err;
        for (const std::string &p : sub->Parameters()) {
            const size_t k = std::strtoul(p.c_str(), nullptr, 10);
            if (k < 1 || k > args.size() || p.find_first_not_of("0123456789") != std::string::npos)
                return conn_->Make(ErrorKind::MissingBind);
            sub->Bind(p, args[k - 1]);
        }
        err = sub->Execute(false);
        if (err.Failed())
            return err;
        if (sub->Kind() == StatementKind::Select) {
            columns = sub->Columns();
            rows = sub->Rows();
        }
    }
    return err;
}

// Built-in procedures are matched in any letter case before the stored ones are searched, so a
// stored procedure with the name of a built-in is never reached.
Error Statement::CallSybase(const std::vector<Value> &args) {
    Connection &c = *conn_;
    const std::string key = AsciiUpper(native_->name);
    const bool dba = (c.roles & kRoleDba) != 0;
    // An omitted argument and NULL both read as an empty string; given tells whether a real value
    // is there.
    auto text = [&](size_t i) { return i < args.size() && !args[i].IsNull() ? ValueText(args[i]) : std::string(); };
    auto given = [&](size_t i) { return i < args.size() && !args[i].IsNull(); };
    std::vector<Row> found;
    // Leaves the row it found in found, with the password hash in column 0 and the roles in column
    // 1. Later code reads both from there, and the next call overwrites them.
    auto exists = [&](const std::string &login, Error &e) {
        found.clear();
        e = c.RunInternal("SELECT password, roles FROM zt_users WHERE name = ?1", {Value::Text(login)}, &found);
        return !found.empty();
    };
    Error err;

    if (key == "ZT_SETUSER" || key == "ZT_SETMODULE") {
        if (args.size() != 1)
            return c.Make(ErrorKind::NoSuchProcedure, "wrong number of arguments in call to " + native_->name);
        if (key == "ZT_SETUSER")
            SetSessionClientInfo(c.sessionId, ValueText(args[0]));
        else
            SetSessionModule(c.sessionId, ValueText(args[0]));
        return Error();
    }
    if (key == "SP_PASSWORD") {
        // sp_password caller_password, new_password [, login]
        const std::string target = given(2) ? text(2) : c.user;
        if (target != c.user && !dba)
            return c.Make(ErrorKind::InsufficientPrivileges);
        // The first argument is checked against the caller's own password, even when an
        // administrator changes another account. This must come before the lookup of the target,
        // which replaces the row in found.
        if (!exists(c.user, err) || !VerifyPassword(text(0), found[0][0].bytes))
            return err.Failed() ? err : c.Make(ErrorKind::InvalidLogin, "the caller's password is wrong");
        // The minimum of six is counted in bytes, not characters.
        if (text(1).size() < 6)
            return c.Make(ErrorKind::PasswordTooShort);
        if (!exists(target, err))
            return err.Failed() ? err : c.Make(ErrorKind::NoSuchUser);
        return c.RunInternal("UPDATE zt_users SET password = ?2 WHERE name = ?1",
                             {Value::Text(target), Value::Text(HashPassword(text(1), PasswordIterations()))});
    }
    if (key == "SP_WHO") {
        columns_ = {DeclaredColumn("spid", "int"),
                    DeclaredColumn("status", "varchar(12)"),
                    DeclaredColumn("loginame", "varchar(30)"),
                    DeclaredColumn("hostname", "varchar(30)"),
                    DeclaredColumn("program_name", "varchar(30)"),
                    DeclaredColumn("cmd", "varchar(16)")};
        // Rows go straight into rows_, which Execute has prepared as the plain form of a result. A
        // first argument limits the list to one login, compared with its exact case.
        for (const SessionInfo &si : ListSessions(c.path)) {
            if (given(0) && si.user != text(0))
                continue;
            const bool own = si.id == c.sessionId;
            rows_.push_back({Value::Int(si.id), Value::Text(own ? "running" : "sleeping"), Value::Text(si.user),
                             si.host.empty() ? Value::Null() : Value::Text(si.host),
                             si.module.empty() ? Value::Null() : Value::Text(si.module),
                             Value::Text(own ? "SELECT" : "AWAITING COMMAND")});
        }
        return Error();
    }
    if (key == "SP_ADDLOGIN" || key == "SP_DROPLOGIN" || key == "SP_ADDUSER" || key == "SP_DROPUSER" ||
        key == "SP_ROLE") {
        if (!dba)
            return c.Make(ErrorKind::InsufficientPrivileges);
        // sp_role names the login in its third argument, after the action and the role; the other
        // procedures name it first.
        const std::string login = text(key == "SP_ROLE" ? 2 : 0);
        const bool known = exists(login, err);
        // Checked before known is used, because a failed query also leaves it false and would be
        // reported as an unknown user.
        if (err.Failed())
            return err;
        if (key == "SP_ADDLOGIN") {
            if (login.empty())
                return c.Make(ErrorKind::Syntax);
            if (known)
                return c.Make(ErrorKind::UserExists);
            if (text(1).size() < 6)
                return c.Make(ErrorKind::PasswordTooShort);
            // A new login starts with the connect role only; further rights come through sp_role
            // or GRANT.
            return c.RunInternal("INSERT INTO zt_users(name, password, roles) VALUES(?1, ?2, ?3)",
                                 {Value::Text(login), Value::Text(HashPassword(text(1), PasswordIterations())),
                                  Value::Int(kRoleConnect)});
        }
        if (!known)
            return c.Make(ErrorKind::NoSuchUser);
        if (key == "SP_DROPLOGIN") {
            for (const SessionInfo &si : ListSessions(c.path))
                if (si.user == login)
                    return c.Make(ErrorKind::UserConnected);
            return c.RunInternal("DELETE FROM zt_users WHERE name = ?1", {Value::Text(login)});
        }
        if (key == "SP_ROLE") {
            const std::string action = AsciiUpper(text(0));
            const std::string role = AsciiUpper(text(1));
            // Both accepted role names stand for the same administrator bit, so granting either
            // sets it and revoking either removes it.
            if ((action != "GRANT" && action != "REVOKE") || (role != "SA_ROLE" && role != "SSO_ROLE"))
                return c.Make(ErrorKind::NoSuchRole, text(1));
            const int roles = static_cast<int>(found[0][1].integer);
            return c.RunInternal(
                "UPDATE zt_users SET roles = ?2 WHERE name = ?1",
                {Value::Text(login), Value::Int(action == "GRANT" ? (roles | kRoleDba) : (roles & ~kRoleDba))});
        }
        return Error(); // database users follow the logins
    }

    // The name is passed as written and compared without regard to ASCII case by the collation,
    // since Sybase names keep their case.
    found.clear();
    err = c.RunInternal("SELECT body FROM zt_procedures WHERE name = ?1 COLLATE NOCASE", {Value::Text(native_->name)},
                        &found);
    if (err.Failed())
        return err;
    if (found.empty())
        return c.Make(ErrorKind::NoSuchProcedure, native_->name);
    // The body's result goes into locals first, because it may turn out to be only a return
    // status, which must not appear to the client as rows.
    std::vector<Column> columns;
    std::vector<Row> rows;
    err = RunStoredBody(found[0][0].bytes, args, columns, rows);
    if (err.Failed())
        return err;
    // A last select with a column RETURN_STATUS gives the return status; any other is the result.
    for (size_t j = 0; j < columns.size(); ++j) {
        if (AsciiUpper(columns[j].name) == "RETURN_STATUS") {
            // The status comes from the first row and is 0 when there is none. The select is then
            // used up: columns_ and rows_ stay empty.
            returnStatus_ = rows.empty() ? 0 : static_cast<int32_t>(rows[0][j].integer);
            return Error();
        }
    }
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    return Error();
}

} // namespace psql
