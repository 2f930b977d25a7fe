#include "platform/sqlengine/Statement.h"

#include "platform/sqlengine/Connection.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/PasswordHash.h"
#include "platform/sqlengine/TextCodec.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

namespace psql {

// Statements the engine carries out itself: user and sequence administration, procedure calls
// and transaction control.
struct Statement::Native {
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
        Rollback
    };
    struct Arg {
        bool isParameter = false;
        std::string parameter;
        Value literal;
    };

    Op op = Op::Commit;
    std::string name;
    std::string password;
    std::vector<std::string> roles;
    std::vector<std::string> users;
    int64_t start = 1;
    int64_t increment = 1;
    std::vector<Arg> args;
};

namespace {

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
    explicit NativeParser(const std::vector<Token> &tokens) {
        for (const Token &t : tokens)
            if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment)
                v_.push_back(&t);
    }

    bool Word(const char *upper) {
        if (i_ < v_.size() && v_[i_]->kind == TokenKind::Word && AsciiUpper(v_[i_]->text) == upper) {
            ++i_;
            return true;
        }
        return false;
    }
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
    // An unquoted name is upper-cased; a quoted one is taken as written.
    bool Name(std::string &out) {
        if (i_ >= v_.size())
            return false;
        const Token &t = *v_[i_];
        if (t.kind == TokenKind::Word && IsIdentifier(t.text)) {
            out = AsciiUpper(t.text);
        } else if (t.kind == TokenKind::QuotedName && t.text.size() > 2 && t.text.find('"', 1) == t.text.size() - 1) {
            out = t.text.substr(1, t.text.size() - 2);
        } else {
            return false;
        }
        ++i_;
        return true;
    }
    // Passwords keep their case.
    bool Password(std::string &out) {
        if (i_ >= v_.size())
            return false;
        const Token &t = *v_[i_];
        if (t.kind == TokenKind::Word && IsIdentifier(t.text))
            out = t.text;
        else if (t.kind == TokenKind::QuotedName && t.text.size() > 2 && t.text.find('"', 1) == t.text.size() - 1)
            out = t.text.substr(1, t.text.size() - 2);
        else
            return false;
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
        out = negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(iv)) : iv;
        ++i_;
        return true;
    }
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
            for (size_t k = 1; k + 1 < t.text.size(); ++k) {
                s += t.text[k];
                if (t.text[k] == '\'')
                    ++k;
            }
            out = s.empty() ? Value::Null() : Value::Text(s);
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
    bool AtEnd() {
        while (Symbol(";")) {
        }
        return i_ == v_.size();
    }

private:
    std::vector<const Token *> v_;
    size_t i_ = 0;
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

bool ParseNameList(NativeParser &p, std::vector<std::string> &names) {
    do {
        std::string n;
        if (!p.Name(n))
            return false;
        names.push_back(n);
    } while (p.Symbol(","));
    return true;
}

// 1: a native statement was parsed; 0: not a native statement; -1: a native statement with a syntax error.
int ParseNative(const std::vector<Token> &tokens, Statement::Native &n) {
    using Op = Statement::Native::Op;
    NativeParser p(tokens);
    if (p.PeekWord(0, "CREATE") && p.PeekWord(1, "USER")) {
        p.Word("CREATE");
        p.Word("USER");
        n.op = Op::CreateUser;
        if (!p.Name(n.name) || !p.Word("IDENTIFIED") || !p.Word("BY") || !p.Password(n.password))
            return -1;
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
        p.Word("CASCADE");
        return p.AtEnd() ? 1 : -1;
    }
    if (p.Word("GRANT")) {
        n.op = Op::Grant;
        if (!ParseRoles(p, "TO", n.roles) || !p.Word("TO") || !ParseNameList(p, n.users))
            return -1;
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
        while (!p.AtEnd()) {
            if (p.Word("START")) {
                if (!p.Word("WITH") || !p.Integer(n.start))
                    return -1;
            } else if (p.Word("INCREMENT")) {
                if (!p.Word("BY") || !p.Integer(n.increment) || n.increment == 0)
                    return -1;
            } else {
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
        n.op = AsciiUpper(tokens[NextSignificant(tokens, 0)].text) == "COMMIT" ? Op::Commit : Op::Rollback;
        p.Word("WORK");
        return p.AtEnd() ? 1 : -1;
    }
    if (p.Word("DECLARE"))
        return -1;
    return 0;
}

int RoleBit(const std::string &role) {
    if (role == "CONNECT")
        return kRoleConnect;
    if (role == "RESOURCE")
        return kRoleResource;
    if (role == "DBA")
        return kRoleDba;
    return 0;
}

size_t CodePoints(const std::string &s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

size_t Utf16Units(const std::string &s) {
    size_t n = 0;
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80)
            n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

// The type of an expression column, from its values or, without any, from its text.
Column TypeFromValues(const std::vector<Row> &rows, size_t i, const std::string &expression) {
    Column c;
    bool any = false;
    bool numbers = true;
    bool dates = true;
    bool blobs = true;
    size_t longest = 0;
    for (const Row &r : rows) {
        const Value &v = r[i];
        if (v.IsNull())
            continue;
        any = true;
        const bool isNumber = v.type == Value::Type::Integer || v.type == Value::Type::Real;
        numbers = numbers && isNumber;
        blobs = blobs && v.type == Value::Type::Blob;
        DateTime d;
        dates = dates && v.type == Value::Type::Text && ParseDateText(v.bytes, d);
        if (v.type == Value::Type::Text)
            longest = std::max(longest, Utf16Units(v.bytes));
    }
    // Without values the text decides. Numbers are the default: the statement may run again with
    // rows (MAX of a key over an empty table) and the client keeps its first description.
    const std::string u = AsciiUpper(expression);
    bool textual = u == "NULL" || u.empty() || u[0] == '\'' || u.find("||") != std::string::npos;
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
    for (const Token &t : Tokenize(body)) {
        if (t.kind == TokenKind::Symbol && t.text == ";") {
            out.push_back(current);
            current.clear();
        } else {
            current += t.text;
        }
    }
    out.push_back(current);
    std::vector<std::string> nonEmpty;
    for (std::string &s : out)
        if (NextSignificant(Tokenize(s), 0) < Tokenize(s).size())
            nonEmpty.push_back(std::move(s));
    return nonEmpty;
}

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

} // namespace

Statement::~Statement() {
    if (stmt_)
        sqlite3_finalize(stmt_);
}

std::unique_ptr<Statement> Statement::Prepare(const std::shared_ptr<Connection> &conn, std::string_view sql,
                                              Error &error) {
    error = Error();
    if (!conn->connected) {
        error = conn->Make(ErrorKind::NotConnected);
        return nullptr;
    }
    const std::vector<Token> tokens = Tokenize(sql);
    std::unique_ptr<Statement> st(new Statement());
    st->conn_ = conn;
    const StatementInfo info = DescribeTokens(tokens);
    st->kind_ = info.kind;
    st->parameters_ = info.parameters;

    auto native = std::make_unique<Native>();
    const int nativeResult = ParseNative(tokens, *native);
    if (nativeResult < 0) {
        // No statement text in the message: it may hold a password.
        error = conn->Make(ErrorKind::Syntax, "missing or invalid option");
        return nullptr;
    }
    if (nativeResult > 0) {
        st->native_ = std::move(native);
        return st;
    }

    st->sql_ = RewriteDialect(tokens, conn->dialect);
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v3(conn->db, st->sql_.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st->stmt_, &tail);
    if (rc != SQLITE_OK) {
        error = conn->FromSqlite(rc, info.kind);
        return nullptr;
    }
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
    if (!name.empty() && name[0] == ':')
        name.remove_prefix(1);
    const std::string key = AsciiUpper(name);
    if (std::find(parameters_.begin(), parameters_.end(), key) == parameters_.end())
        return conn_->Make(ErrorKind::UnknownBindName);
    Value v = value;
    if ((v.type == Value::Type::Text || v.type == Value::Type::Blob) && v.bytes.empty())
        v = Value::Null();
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

const Value *Statement::FindBind(const std::string &name) const {
    for (const auto &b : binds_)
        if (b.first == name)
            return &b.second;
    return nullptr;
}

Error Statement::Execute(bool commitOnSuccess) {
    rowsAffected_ = 0;
    columns_.clear();
    rows_.clear();
    outValues_.clear();
    if (!conn_->connected)
        return conn_->Make(ErrorKind::NotConnected);
    ErrorKind injected;
    if (TakeInjectedFailure(Operation::Execute, injected))
        return conn_->Fail(injected);
    return native_ ? ExecuteNative(commitOnSuccess) : ExecuteSql(commitOnSuccess);
}

Error Statement::ExecuteSql(bool commitOnSuccess) {
    Connection &c = *conn_;
    Error err;
    if (sql_.readsSessions)
        err = c.RefreshSessions();
    if (!err.Failed() && sql_.implicitCommit)
        err = c.CommitWork();
    const bool writes = !sqlite3_stmt_readonly(stmt_) || sql_.forUpdate;
    // A single statement that commits at once needs no transaction of its own.
    if (!err.Failed() && writes && !c.inTransaction && !sql_.implicitCommit && (!commitOnSuccess || sql_.forUpdate))
        err = c.Begin();
    if (err.Failed())
        return err;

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
    int rc;
    const int columns = sqlite3_column_count(stmt_);
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        Row r;
        r.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            r.push_back(ColumnValue(stmt_, i));
        rows_.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE)
        err = c.FromSqlite(rc, kind_);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (c.inTransaction && sqlite3_get_autocommit(c.db))
        c.inTransaction = false; // SQLite gave up the whole transaction
    if (err.Failed()) {
        rows_.clear();
        return err;
    }
    if (kind_ == StatementKind::Insert || kind_ == StatementKind::Update || kind_ == StatementKind::Delete)
        rowsAffected_ = sqlite3_changes64(c.db);
    if (columns > 0)
        BuildColumns();
    if (commitOnSuccess)
        err = c.CommitWork();
    return err;
}

void Statement::BuildColumns() {
    const int count = sqlite3_column_count(stmt_);
    for (int i = 0; i < count; ++i) {
        const char *name = sqlite3_column_name(stmt_, i);
        const char *declared = sqlite3_column_decltype(stmt_, i);
        Column col;
        if (declared) {
            col = ParseDeclaredType(declared);
        } else {
            col = TypeFromValues(rows_, static_cast<size_t>(i), name ? name : "");
        }
        // The server shows unquoted names in upper case.
        col.name = AsciiUpper(name ? name : "");
        for (Row &r : rows_) {
            Value &v = r[static_cast<size_t>(i)];
            if ((v.type == Value::Type::Text || v.type == Value::Type::Blob) && v.bytes.empty()) {
                v = Value::Null();
                continue;
            }
            if (v.type != Value::Type::Text)
                continue;
            if (col.type == ColumnType::Char && CodePoints(v.bytes) < static_cast<size_t>(col.size))
                v.bytes.append(static_cast<size_t>(col.size) - CodePoints(v.bytes), ' ');
            // SQLite does not enforce declared lengths; the description must still hold every value.
            if (col.type == ColumnType::Varchar || col.type == ColumnType::Char)
                col.size = std::max<int32_t>(col.size, static_cast<int32_t>(Utf16Units(v.bytes)));
        }
        columns_.push_back(std::move(col));
    }
}

Error Statement::ExecuteNative(bool commitOnSuccess) {
    using Op = Native::Op;
    Connection &c = *conn_;
    const Native &n = *native_;
    if (n.op == Op::Commit)
        return c.CommitWork();
    if (n.op == Op::Rollback)
        return c.RollbackWork();
    if (n.op == Op::Call) {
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
                             {Value::Text(n.name), Value::Text(HashPassword(n.password))});
    case Op::AlterUser:
        if (!dba && n.name != c.user)
            return c.Make(ErrorKind::InsufficientPrivileges);
        if (!exists("SELECT 1 FROM zt_users WHERE name = ?1", n.name, err))
            return err.Failed() ? err : c.Make(ErrorKind::NoSuchUser);
        return c.RunInternal("UPDATE zt_users SET password = ?2 WHERE name = ?1",
                             {Value::Text(n.name), Value::Text(HashPassword(n.password))});
    case Op::DropUser:
        if (!dba)
            return c.Make(ErrorKind::InsufficientPrivileges);
        if (!exists("SELECT 1 FROM zt_users WHERE name = ?1", n.name, err))
            return err.Failed() ? err : c.Make(ErrorKind::NoSuchUser);
        for (const SessionInfo &s : ListSessions(c.path))
            if (s.user == n.name)
                return c.Make(ErrorKind::UserConnected);
        return c.RunInternal("DELETE FROM zt_users WHERE name = ?1", {Value::Text(n.name)});
    case Op::Grant:
    case Op::Revoke: {
        if (!dba)
            return c.Make(ErrorKind::InsufficientPrivileges);
        int bits = 0;
        for (const std::string &r : n.roles) {
            if (!RoleBit(r))
                return c.Make(ErrorKind::NoSuchRole, r);
            bits |= RoleBit(r);
        }
        std::vector<int> current;
        for (const std::string &u : n.users) {
            rows.clear();
            err = c.RunInternal("SELECT roles FROM zt_users WHERE name = ?1", {Value::Text(u)}, &rows);
            if (err.Failed())
                return err;
            if (rows.empty())
                return c.Make(ErrorKind::NoSuchUser);
            current.push_back(static_cast<int>(rows[0][0].integer));
            // Revoking a role the user does not hold fails the whole statement.
            if (n.op == Op::Revoke && (current.back() & bits) != bits)
                return c.Make(ErrorKind::RoleNotGranted);
        }
        for (size_t k = 0; k < n.users.size() && !err.Failed(); ++k) {
            const int roles = n.op == Op::Grant ? (current[k] | bits) : (current[k] & ~bits);
            err = c.RunInternal("UPDATE zt_users SET roles = ?2 WHERE name = ?1",
                                {Value::Text(n.users[k]), Value::Int(roles)});
        }
        return err;
    }
    case Op::CreateSequence:
        if (!(c.roles & (kRoleDba | kRoleResource)))
            return c.Make(ErrorKind::InsufficientPrivileges);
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
        for (const std::string &p : sub->Parameters()) {
            const size_t k = std::strtoul(p.c_str(), nullptr, 10);
            if (k < 1 || k > args.size() || p.find_first_not_of("0123456789") != std::string::npos)
                return c.Make(ErrorKind::MissingBind);
            sub->Bind(p, args[k - 1]);
        }
        err = sub->Execute(false);
        if (err.Failed())
            return err;
        if (sub->Kind() == StatementKind::Select) {
            lastColumns = sub->Columns();
            lastRows = sub->Rows();
        }
    }
    // A result column named P<k> is the output of argument k.
    for (size_t j = 0; j < lastColumns.size(); ++j) {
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

} // namespace psql
