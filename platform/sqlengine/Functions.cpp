// SQL functions of the server dialect that SQLite lacks or computes differently.
#include "platform/sqlengine/Connection.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/Statement.h"
#include "platform/sqlengine/TextCodec.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>

namespace psql {

namespace {

// Valid just for functions registered with the Connection as user data, as RegisterFunctions does.
// In FnStored the user data is a StoredFunction, so neither this nor RaiseError and Raise, which
// call it, may be used there.
Connection &Conn(sqlite3_context *ctx) {
    return *static_cast<Connection *>(sqlite3_user_data(ctx));
}

std::string ArgText(sqlite3_value *v) {
    // The text is fetched before the byte count because the fetch may convert the value, and the
    // count must be that of the converted text. SQL NULL comes back as an empty string, so callers
    // that must tell the two apart test the type first.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? std::string(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string();
}

Value ArgValue(sqlite3_value *v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Value::Int(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return Value::Float(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return Value::Text(ArgText(v));
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_value_blob(v));
        const int n = sqlite3_value_bytes(v);
        // SQLite returns a null pointer for a blob of length zero, so the pointer is used just
        // when there are bytes.
        return Value::Blob(n > 0 ? std::string(p, static_cast<size_t>(n)) : std::string());
    }
    default:
        return Value::Null();
    }
}

// The counterpart of ArgValue. SQLITE_TRANSIENT makes SQLite take its own copy, which is needed
// because the Value may be gone once the function returns.
void ResultValue(sqlite3_context *ctx, const Value &v) {
    switch (v.type) {
    case Value::Type::Integer:
        sqlite3_result_int64(ctx, v.integer);
        break;
    case Value::Type::Real:
        sqlite3_result_double(ctx, v.real);
        break;
    case Value::Type::Text:
        sqlite3_result_text64(ctx, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    case Value::Type::Blob:
        sqlite3_result_blob64(ctx, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_result_null(ctx);
        break;
    }
}

// Keeps the engine error for the statement's result and stops the statement.
void RaiseError(sqlite3_context *ctx, const Error &e) {
    // SQLite carries just the message text through a failed statement; the kind, native number and
    // severity would be lost without this copy on the connection.
    Conn(ctx).pendingError = e;
    sqlite3_result_error(ctx, e.message.c_str(), -1);
}

void Raise(sqlite3_context *ctx, ErrorKind kind) {
    RaiseError(ctx, Conn(ctx).Make(kind));
}

bool AnyNull(int argc, sqlite3_value **argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// Also serves the two-argument nls_upper, whose second argument is ignored; FnLower does the same
// for nls_lower.
void FnUpper(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = UpperCase(ArgText(argv[0]));
    sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void FnLower(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = LowerCase(ArgText(argv[0]));
    sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The remainder takes the sign of the dividend; a zero divisor gives the dividend.
void FnMod(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // The numeric type is used so that text such as '7' counts as an integer here. Integers are
    // kept apart from the double path to stay exact beyond 2^53.
    if (sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER &&
        sqlite3_value_numeric_type(argv[1]) == SQLITE_INTEGER) {
        const int64_t a = sqlite3_value_int64(argv[0]);
        const int64_t b = sqlite3_value_int64(argv[1]);
        // Dividing the smallest int64 by -1 overflows, so -1 is answered directly with 0, which is
        // the remainder for any dividend. Examples: mod(-7, 3) is -1 and mod(7, 0) is 7.
        sqlite3_result_int64(ctx, b == 0 ? a : (b == -1 ? 0 : a % b));
        return;
    }
    const double a = sqlite3_value_double(argv[0]);
    const double b = sqlite3_value_double(argv[1]);
    sqlite3_result_double(ctx, b == 0 ? a : std::fmod(a, b));
}

// The server's concatenation: NULL operands count as empty text, and an empty result is NULL.
void FnConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    std::string s;
    // Registered for any number of arguments. 'a', NULL, 'b' gives 'ab'; numbers are added in
    // SQLite's text form.
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            continue;
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
        if (p)
            s.append(p, static_cast<size_t>(sqlite3_value_bytes(argv[i])));
    }
    if (s.empty())
        return sqlite3_result_null(ctx);
    sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void FnNvl(sqlite3_context *ctx, int, sqlite3_value **argv) {
    // Passes the chosen argument on with its type, so nvl(NULL, 0) is the integer 0 and not a
    // text.
    sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

// Seconds by which the engine's clock is moved, read afresh at each call. Option text that does
// not begin with a number counts as 0.
int64_t ClockOffset() {
    return std::strtoll(GetOption("sysdate_offset").c_str(), nullptr, 10);
}

// Gives the stored date form, so the result compares directly with date columns. The resolution is
// whole seconds, also under the name zt_systimestamp.
void FnSysdate(sqlite3_context *ctx, int, sqlite3_value **) {
    const std::string s = FormatDateText(LocalNow(ClockOffset()));
    sqlite3_result_text(ctx, s.c_str(), -1, SQLITE_TRANSIENT);
}

void FnToDate(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    DateTime d;
    const std::string text = ArgText(argv[0]);
    // With one argument the text must be in the stored date form. With two, the moved clock
    // supplies the parts that the format leaves out, so they agree with zt_sysdate.
    const bool ok =
        argc > 1 ? ParseDateWithFormat(text, ArgText(argv[1]), LocalNow(ClockOffset()), d) : ParseDateText(text, d);
    // A bad date stops the statement here, whereas FnUfToDate answers NULL for it.
    if (!ok)
        return Raise(ctx, ErrorKind::InvalidDate);
    const std::string s = FormatDateText(d);
    sqlite3_result_text(ctx, s.c_str(), -1, SQLITE_TRANSIENT);
}

// The schema's user-field date: "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SSZ" into a comparable date;
// a field that holds no date gives NULL, so that one odd row does not stop a search.
void FnUfToDate(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    std::string text = ArgText(argv[0]);
    // ParseDateText refuses anything after the seconds, so the 'Z' has to go first. The time is
    // kept as written, with no shift to local time: "2024-01-31T08:00:00Z" becomes "2024-01-31
    // 08:00:00", and a bare date becomes midnight.
    if (!text.empty() && text.back() == 'Z')
        text.pop_back();
    DateTime d;
    if (!ParseDateText(text, d))
        return sqlite3_result_null(ctx);
    const std::string s = FormatDateText(d);
    sqlite3_result_text(ctx, s.c_str(), -1, SQLITE_TRANSIENT);
}

// The schema's price text to number ("12.50", "12,50", "-3"); NULL where the text is no number.
void FnTextToNumber(sqlite3_context *ctx, int, sqlite3_value **argv) {
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_result_value(ctx, argv[0]);
    default:
        break;
    }
    double value = 0;
    bool isInteger = false;
    int64_t integer = 0;
    // Both ',' and '.' are taken as decimal mark, so "12,50" and "12.50" give 12.5. Empty or blank
    // text has no digits and ends as NULL.
    if (!ParseNumber(ArgText(argv[0]), ',', value, isInteger, integer))
        return sqlite3_result_null(ctx);
    // Whole numbers are returned as integers, since a double would round those beyond 2^53.
    if (isInteger)
        sqlite3_result_int64(ctx, integer);
    else
        sqlite3_result_double(ctx, value);
}

// The format argument is used for text that holds a date; numbers ignore it.
void FnToChar(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    std::string s;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
        s = FormatInteger(sqlite3_value_int64(argv[0]));
        break;
    case SQLITE_FLOAT:
        // Scale -1 asks for as many digits as the value needs: 0.5 gives ".5", or ",5" where the
        // separator is a comma.
        s = FormatNumber(sqlite3_value_double(argv[0]), -1, DecimalSeparator());
        break;
    default: {
        s = ArgText(argv[0]);
        DateTime d;
        // Dates are ordinary text in the database, so the content decides: text that ParseDateText
        // accepts is rewritten by the format, and other text is returned unchanged.
        if (argc > 1 && sqlite3_value_type(argv[1]) != SQLITE_NULL && ParseDateText(s, d))
            s = FormatDateWithFormat(d, ArgText(argv[1]));
        break;
    }
    }
    sqlite3_result_text(ctx, s.c_str(), -1, SQLITE_TRANSIENT);
}

void FnNextval(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Connection &c = Conn(ctx);
    // Upper-cased here and in FnCurrval alike, because the name is both the key in zt_sequences
    // and the key in `currval`.
    const std::string name = AsciiUpper(ArgText(argv[0]));
    std::vector<Row> rows;
    // Steps and reads in a single statement, so no other step can come between. The row holds the
    // number last given out: value 10 with increment 5 stores and returns 15.
    const Error err = c.RunInternal("UPDATE zt_sequences SET value = value + increment WHERE name = ?1 RETURNING value",
                                    {Value::Text(name)}, &rows);
    if (err.Failed())
        return RaiseError(ctx, err);
    // No row came back, so the UPDATE matched no sequence of that name.
    if (rows.empty())
        return Raise(ctx, ErrorKind::NoSuchSequence);
    // Remembered per connection for FnCurrval, which does not look at the table and so is not
    // affected by steps made on other connections.
    c.currval[name] = rows[0][0].integer;
    c.NoteSequenceStep(name, rows[0][0].integer);
    sqlite3_result_int64(ctx, rows[0][0].integer);
}

void FnCurrval(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Connection &c = Conn(ctx);
    auto it = c.currval.find(AsciiUpper(ArgText(argv[0])));
    // Until FnNextval has run for this name on this connection there is no current value, even if
    // the sequence exists.
    if (it == c.currval.end())
        return Raise(ctx, ErrorKind::SequenceNotYetDefined);
    sqlite3_result_int64(ctx, it->second);
}

// A function stored in table zt_functions: its body is a SELECT whose first value is the result.
void FnStored(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    auto *f = static_cast<Connection::StoredFunction *>(sqlite3_user_data(ctx));
    // The user data is the StoredFunction, and its owner leads to the connection. shared_from_this
    // below requires that the connection is held by a shared_ptr.
    Connection &c = *f->owner;
    Error err;
    std::unique_ptr<Statement> st = Statement::Prepare(c.shared_from_this(), f->body, err);
    if (st) {
        for (const std::string &p : st->Parameters()) {
            // The parameters of the body are named by argument position: "2" takes argv[1]. A name
            // that does not start with a number reads as 0 and is refused like a position beyond
            // argc.
            const long k = std::strtol(p.c_str(), nullptr, 10);
            if (k < 1 || k > argc) {
                err = c.Make(ErrorKind::MissingBind);
                break;
            }
            st->Bind(p, ArgValue(argv[k - 1]));
        }
    }
    // Runs the body just when preparing and binding both succeeded. `st` is not tested again, so
    // this relies on Prepare setting `err` whenever it returns null.
    if (!err.Failed())
        err = st->Execute(false);
    // Does what RaiseError does, but through `c`, since the user data of this context is not a
    // Connection.
    if (err.Failed()) {
        c.pendingError = err;
        sqlite3_result_error(ctx, err.message.c_str(), -1);
        return;
    }
    const auto &rows = st->Rows();
    // No row gives NULL, and further rows or columns are ignored. The value is copied into SQLite
    // before `st` and its rows are destroyed.
    ResultValue(ctx, rows.empty() || rows[0].empty() ? Value::Null() : rows[0][0]);
}

} // namespace

// The database must be open and the dialect set before this runs. SQLite keeps the address of `c`,
// so the connection must not move or go away while its handle can still run statements. Names such
// as upper and lower replace SQLite's own functions of the same argument count.
void RegisterFunctions(Connection &c) {
    struct Fn {
        const char *name;
        int args;
        void (*fn)(sqlite3_context *, int, sqlite3_value **);
        bool deterministic;
    };
    // An argument count of -1 means any number; the same name with another count is a separate
    // registration. The clock and sequence functions must not be marked deterministic: SQLite may
    // compute such a call with constant arguments once and reuse it, and zt_nextval('S') would
    // then not step for each row.
    static constexpr Fn kFunctions[] = {
        {"upper", 1, FnUpper, true},
        {"nls_upper", 1, FnUpper, true},
        {"nls_upper", 2, FnUpper, true},
        {"lower", 1, FnLower, true},
        {"nls_lower", 1, FnLower, true},
        {"nls_lower", 2, FnLower, true},
        {"mod", 2, FnMod, true},
        {"nvl", 2, FnNvl, true},
        {"zt_concat", -1, FnConcat, true},
        {"zt_sysdate", 0, FnSysdate, false},
        {"zt_systimestamp", 0, FnSysdate, false},
        {"to_date", 1, FnToDate, true},
        {"to_date", 2, FnToDate, true},
        {"to_char", 1, FnToChar, true},
        {"to_char", 2, FnToChar, true},
        {"zt_uf_todate", 1, FnUfToDate, true},
        {"zt_tonumber", 1, FnTextToNumber, true},
        {"zt_nextval", 1, FnNextval, false},
        {"zt_currval", 1, FnCurrval, false},
    };
    static constexpr Fn kSybaseFunctions[] = {
        {"getdate", 0, FnSysdate, false},
        {"isnull", 2, FnNvl, true},
    };
    for (const Fn &f : kFunctions)
        sqlite3_create_function_v2(c.db, f.name, f.args, SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0), &c,
                                   f.fn, nullptr, nullptr, nullptr);
    if (c.dialect == Dialect::Sybase)
        for (const Fn &f : kSybaseFunctions)
            sqlite3_create_function_v2(c.db, f.name, f.args, SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0),
                                       &c, f.fn, nullptr, nullptr, nullptr);
}

// Makes each row of zt_functions callable from SQL through FnStored. The bodies are not prepared
// here, so a mistake in one shows when the function is called.
Error LoadStoredFunctions(Connection &c) {
    std::vector<Row> rows;
    Error err = c.RunInternal("SELECT name, arguments, body FROM zt_functions", {}, &rows);
    if (err.kind == ErrorKind::NoSuchTable)
        return Error(); // a database made without stored functions
    if (err.Failed())
        return err;
    for (const Row &r : rows) {
        auto f = std::make_unique<Connection::StoredFunction>();
        f->owner = &c;
        f->name = r[0].bytes;
        f->body = r[2].bytes;
        const int args = static_cast<int>(r[1].integer);
        // Registered without the deterministic flag, because a body may read tables whose rows
        // change between calls.
        if (sqlite3_create_function_v2(c.db, f->name.c_str(), args, SQLITE_UTF8, f.get(), FnStored, nullptr, nullptr,
                                       nullptr) == SQLITE_OK)
            c.storedFunctions.push_back(std::move(f));
    }
    return Error();
}

} // namespace psql
