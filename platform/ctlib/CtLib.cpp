// The stand-in client library: connections on engine sessions, language commands, the results
// loop with bound and piecewise columns, cancels, and the message callbacks.
#include "platform/ctlib/CtClient.h"

#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>

namespace pct {

// Implements the client calls on top of engine sessions. ct_init, ct_con_alloc and ct_connect lead
// to an open session; ct_command stores a text, ct_send runs it to completion and queues Result
// objects on the command, and ct_results steps through them so that ct_describe, ct_bind, ct_fetch
// and ct_get_data can read the one in hand. Calls that do any work run under this one recursive
// mutex through Guarded. Connection and command handles are looked up in a set of live addresses
// before use. A statement that the engine rejects shows up as a queued result and a callback, not
// as a failed ct_send.
std::recursive_mutex &ApiMutex() {
    static std::recursive_mutex m;
    return m;
}

namespace {

// Holds the addresses of connections and commands. Contexts are not in it; they are recognised by
// their magic number in IsContext.
std::set<const void *> &Live() {
    static std::set<const void *> live;
    return live;
}

// Client messages of misuse: layer 1 (user API), origin 1, severity 1.
constexpr CS_INT kApiMessage = (1 << 24) | (1 << 16) | (1 << 8);
// The server name is unknown: layer 3, origin 1, severity 4, number 12.
constexpr CS_INT kServerNotFound = (3 << 24) | (1 << 16) | (4 << 8) | 12;

// Wraps the body of an entry point. No exception may pass into the calling C code, so whatever is
// thrown, including a failure to take the lock, becomes CS_MEM_ERROR. The lock is recursive
// because message callbacks run while it is held and may call the library again on the same
// thread.
template <class Fn> CS_RETCODE Guarded(Fn &&fn) {
    try {
        std::lock_guard<std::recursive_mutex> lock(ApiMutex());
        return fn();
    } catch (...) {
        return CS_MEM_ERROR;
    }
}

// Size is the whole buffer and must be at least 1, since one byte is kept for the terminator. With
// size 5, "server" is stored as "serv" and length becomes 4; the cut is not reported.
void CopyText(CS_CHAR *dest, CS_INT size, CS_INT &length, const std::string &text) {
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(dest, text.data(), n);
    dest[n] = '\0';
    length = static_cast<CS_INT>(n);
}

// The connection's own callback takes precedence over the context's, and without either the
// message is dropped. The call that raised it still returns its own failure code, so a client
// without callbacks sees only that.
void RaiseClient(CS_CONTEXT *context, CS_CONNECTION *connection, CS_INT number, CS_INT severity,
                 const std::string &text) {
    CS_CLIENTMSG_FUNC cb = connection && connection->clientCallback ? connection->clientCallback
                                                                    : (context ? context->clientCallback : nullptr);
    if (!cb)
        return;
    CS_CLIENTMSG msg{};
    msg.severity = severity;
    msg.msgnumber = number;
    CopyText(msg.msgstring, CS_MAX_MSG, msg.msgstringlen, text);
    cb(context, connection, &msg);
}

// The code goes into the low byte of the message number, which kApiMessage leaves zero: code 24
// gives 16843008 + 24 = 16843032. With a null command there is no connection or context to find a
// callback in, so nothing is raised.
void RaiseApiError(CS_COMMAND *cmd, CS_INT code, const std::string &text) {
    CS_CONNECTION *c = cmd ? cmd->connection : nullptr;
    RaiseClient(c ? c->context : nullptr, c, kApiMessage | code, 1, text);
}

void RaiseServer(CS_CONNECTION *connection, const psql::Error &e) {
    CS_CONTEXT *context = connection ? connection->context : nullptr;
    CS_SERVERMSG_FUNC cb = connection && connection->serverCallback ? connection->serverCallback
                                                                    : (context ? context->serverCallback : nullptr);
    if (!cb)
        return;
    CS_SERVERMSG msg{};
    msg.msgnumber = e.native;
    msg.state = 1;
    msg.severity = e.severity;
    // The engine's text is UTF-8 and the client's is code page 1252. Converting before CopyText
    // cuts the text means that a cut cannot split a multi-byte character.
    CopyText(msg.text, CS_MAX_MSG, msg.textlen, psql::Utf8ToCp1252(e.message));
    CopyText(msg.svrname, CS_MAX_NAME, msg.svrnlen, "VESK");
    msg.line = 1;
    cb(context, connection, &msg);
}

// Marks the connection dead before the callback runs, so a call made from inside the callback
// already finds it unusable. The mark stays until CloseConnection or a successful ct_connect
// clears it.
void RaiseLost(CS_CONNECTION *connection) {
    connection->dead = true;
    const psql::Error e = psql::MakeError(psql::Dialect::Sybase, psql::ErrorKind::LostSession);
    RaiseClient(connection->context, connection, e.native, e.severity, e.message);
}

// A connection that was never opened, or was closed, has no session and so fails this test just
// like a broken one. Callers answer both cases with RaiseLost.
bool Usable(CS_CONNECTION *c) {
    return c && !c->dead && c->session && c->session->IsConnected();
}

// Returns the command to the state before a send. The text and hasText are left alone, because
// ct_send calls this just before it runs that text. Clearing the bindings also forgets the
// client's buffer addresses, so nothing is written to them afterwards.
void ResetResults(CS_COMMAND *cmd) {
    cmd->active = false;
    cmd->results.clear();
    cmd->next = 0;
    cmd->current = -1;
    cmd->row = 0;
    cmd->rowCurrent = false;
    cmd->bindings.clear();
    cmd->dataItem = 0;
    cmd->dataOffset = 0;
}

std::string Lower(std::string s) {
    for (char &ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool StartsWith(const std::string &s, const char *prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The datatype a column is described with: from the type in the table's definition, else from
// the engine's description and the values.
ColumnInfo Describe(const psql::Column &col, const std::vector<psql::Row> &rows, size_t index) {
    ColumnInfo info;
    info.name = psql::Utf8ToCp1252(col.name);
    // Matching on prefixes lets a length stay in the declared type: "numeric(10,2)" is taken by
    // the "numeric" test. The first match wins, so a new type whose name begins with a prefix
    // listed here must be tested before it. A declared type that no test matches is described as
    // CS_CHAR_TYPE.
    const std::string t = Lower(col.declaredType);
    // A column without a known size is still described with length 1, so a client that allocates
    // by maxlength does not ask for zero bytes.
    const CS_INT size = std::max<CS_INT>(col.size, 1);
    auto set = [&](CS_INT type, CS_INT length) {
        info.datatype = type;
        info.maxlength = length;
    };
    if (StartsWith(t, "timestamp")) {
        set(CS_BINARY_TYPE, 8);
        info.status = CS_TIMESTAMP;
    } else if (StartsWith(t, "varbinary") || StartsWith(t, "binary")) {
        set(CS_BINARY_TYPE, size);
    } else if (StartsWith(t, "image")) {
        set(CS_IMAGE_TYPE, std::numeric_limits<CS_INT>::max());
    } else if (StartsWith(t, "text") || StartsWith(t, "unitext")) {
        set(CS_TEXT_TYPE, std::numeric_limits<CS_INT>::max());
    } else if (StartsWith(t, "tinyint")) {
        set(CS_TINYINT_TYPE, 1);
    } else if (StartsWith(t, "smallint")) {
        set(CS_SMALLINT_TYPE, 2);
    } else if (StartsWith(t, "bigint")) {
        set(CS_BIGINT_TYPE, 8);
    } else if (StartsWith(t, "int")) {
        set(CS_INT_TYPE, 4);
    } else if (StartsWith(t, "real")) {
        set(CS_REAL_TYPE, 4);
    } else if (StartsWith(t, "float") || StartsWith(t, "double")) {
        set(CS_FLOAT_TYPE, 8);
    } else if (StartsWith(t, "smallmoney")) {
        set(CS_MONEY4_TYPE, 4);
    } else if (StartsWith(t, "money")) {
        set(CS_MONEY_TYPE, 8);
    } else if (StartsWith(t, "numeric") || StartsWith(t, "decimal")) {
        set(StartsWith(t, "numeric") ? CS_NUMERIC_TYPE : CS_DECIMAL_TYPE, 35);
        info.precision = col.precision;
        // A negative scale is reported as 0.
        info.scale = col.scale < 0 ? 0 : col.scale;
    } else if (StartsWith(t, "number")) {
        // A file shared with the Oracle stand-in holds Oracle-declared columns; the server
        // describes them as what Sybase would have made of them.
        set(CS_NUMERIC_TYPE, 35);
        info.precision = col.precision;
        info.scale = col.scale < 0 ? 0 : col.scale;
    } else if (t == "date") {
        set(CS_DATETIME_TYPE, 8);
    } else if (StartsWith(t, "smalldatetime")) {
        set(CS_DATETIME4_TYPE, 4);
    } else if (StartsWith(t, "datetime")) {
        set(CS_DATETIME_TYPE, 8);
    } else if (StartsWith(t, "bit")) {
        set(CS_BIT_TYPE, 1);
    } else if (!t.empty() || col.type == psql::ColumnType::Varchar || col.type == psql::ColumnType::Char) {
        set(CS_CHAR_TYPE, size);
    } else if (col.type == psql::ColumnType::Number || col.type == psql::ColumnType::Float) {
        // An expression: an integer when every value is one that fits.
        bool integers = col.type == psql::ColumnType::Number;
        // One value decides for the whole column, because a column has a single datatype: the
        // values 1, 2 and 3000000000 make it CS_FLOAT_TYPE, as the last exceeds 2147483647. Nulls
        // do not count against integers, and a Number column without rows stays CS_INT_TYPE.
        for (const psql::Row &r : rows) {
            const psql::Value &v = r[index];
            if (v.type == psql::Value::Type::Real ||
                (v.type == psql::Value::Type::Integer &&
                 (v.integer > std::numeric_limits<int32_t>::max() || v.integer < std::numeric_limits<int32_t>::min())))
                integers = false;
        }
        integers ? set(CS_INT_TYPE, 4) : set(CS_FLOAT_TYPE, 8);
    } else if (col.type == psql::ColumnType::Date || col.type == psql::ColumnType::Timestamp) {
        set(CS_DATETIME_TYPE, 8);
    } else if (col.type == psql::ColumnType::Blob || col.type == psql::ColumnType::LongRaw ||
               col.type == psql::ColumnType::Raw) {
        set(CS_IMAGE_TYPE, std::numeric_limits<CS_INT>::max());
    } else {
        set(CS_TEXT_TYPE, std::numeric_limits<CS_INT>::max());
    }
    return info;
}

// Writes two digits for each byte, high half first: the bytes 10 and 255 become "0AFF". The loop
// variable is unsigned so that bytes above 127 give a valid index.
std::string Hex(const std::string &bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// A value as the server sends it for a character or binary bind.
std::string ValueBytes(const psql::Value &v, bool binaryTarget) {
    // Numbers are sent as text even for a binary target. Null has no case of its own and gives an
    // empty string, so a caller that must tell null from empty has to test IsNull first, as
    // Convert does.
    switch (v.type) {
    case psql::Value::Type::Integer:
        return psql::FormatInteger(v.integer);
    case psql::Value::Type::Real: {
        char text[40];
        // Fifteen significant digits hide the noise of binary fractions, so 0.1 is sent as "0.1".
        // The format always uses few enough characters for the buffer.
        std::snprintf(text, sizeof text, "%.15g", v.real);
        return text;
    }
    case psql::Value::Type::Text:
        return psql::Utf8ToCp1252(v.bytes);
    case psql::Value::Type::Blob:
        // Blob bytes go unchanged to a binary target; a character target gets them as hex digits,
        // twice as long.
        return binaryTarget ? v.bytes : Hex(v.bytes);
    default:
        return std::string();
    }
}

// Returns false when the value cannot be used as a number: null, a blob, a text that does not
// parse, or a real that is infinite or not a number. Text is parsed with a point as the decimal
// sign, whatever the locale.
bool NumberOf(const psql::Value &v, double &out, bool &integral) {
    integral = false;
    if (v.type == psql::Value::Type::Integer) {
        out = static_cast<double>(v.integer);
        integral = true;
        return true;
    }
    if (v.type == psql::Value::Type::Real) {
        out = v.real;
        return std::isfinite(out);
    }
    if (v.type == psql::Value::Type::Text) {
        int64_t i = 0;
        return psql::ParseNumber(v.bytes, '.', out, integral, i);
    }
    return false;
}

// Writes one value into its bind target; false for a truncated or unconvertible value.
bool Convert(const psql::Value &v, const Binding &b, CS_INT textSize) {
    // Both output addresses are optional in ct_bind. Pointing the references at locals when they
    // are missing lets the rest write to them without a test each time.
    CS_INT ignoredCopied = 0;
    CS_SMALLINT ignoredIndicator = 0;
    CS_INT &copied = b.copied ? *b.copied : ignoredCopied;
    CS_SMALLINT &indicator = b.indicator ? *b.indicator : ignoredIndicator;
    const CS_DATAFMT &f = b.format;
    auto *out = static_cast<char *>(b.buffer);
    copied = 0;
    indicator = 0;
    const bool chars = f.datatype == CS_CHAR_TYPE || f.datatype == CS_TEXT_TYPE;
    // Null counts as a successful conversion and is told only by the indicator -1. A character
    // buffer is emptied as well, but targets of other types keep the value of the previous row, so
    // the client must look at the indicator.
    if (v.IsNull()) {
        indicator = -1;
        if (chars && f.maxlength > 0)
            out[0] = '\0';
        return true;
    }
    if (chars || f.datatype == CS_BINARY_TYPE || f.datatype == CS_IMAGE_TYPE) {
        std::string bytes = ValueBytes(v, !chars);
        // The text size limit is applied before the check for room, so this cut is not reported as
        // truncation: with a limit of 10, a text of 50 bytes and a buffer of 100 give 10 bytes,
        // indicator 0 and success.
        if (f.datatype == CS_TEXT_TYPE || f.datatype == CS_IMAGE_TYPE)
            bytes.resize(std::min(bytes.size(), static_cast<size_t>(std::max<CS_INT>(textSize, 0))));
        const bool terminate = chars && f.format == CS_FMT_NULLTERM;
        // One byte is set aside for the terminator. With maxlength 5 and CS_FMT_NULLTERM, "abcdef"
        // has room for 4: the buffer gets "abcd" and a terminator, copied is 5, the indicator is 6
        // and the result is false.
        const size_t room = f.maxlength > 0 ? static_cast<size_t>(f.maxlength) - (terminate ? 1 : 0) : 0;
        const size_t n = std::min(bytes.size(), room);
        std::memcpy(out, bytes.data(), n);
        if (terminate)
            out[n] = '\0';
        copied = static_cast<CS_INT>(n + (terminate ? 1 : 0));
        if (n < bytes.size()) {
            // For a truncated value the indicator carries the full length, capped at 32767 because
            // it is a 16-bit number.
            indicator = static_cast<CS_SMALLINT>(std::min<size_t>(bytes.size(), 0x7fff));
            return false;
        }
        return true;
    }
    if (f.datatype == CS_DATETIME_TYPE) {
        CS_DATETIME dt{};
        psql::DateTime d;
        if (v.type == psql::Value::Type::Text && psql::ParseDateText(v.bytes, d)) {
            dt.dtdays = DaysFromCivil(d.year, d.month, d.day);
            // Time is counted in 1/300 of a second since midnight, so 01:00:10 is 3610 * 300 =
            // 1083000. Just the hour, minute and second are used.
            dt.dttime = ((d.hour * 60 + d.minute) * 60 + d.second) * 300;
        } else if (v.type == psql::Value::Type::Blob && v.bytes.size() == sizeof dt) {
            // A blob of exactly the structure's size is taken as a ready CS_DATETIME and copied as
            // it is.
            std::memcpy(&dt, v.bytes.data(), sizeof dt);
        } else {
            indicator = 1;
            return false;
        }
        std::memcpy(out, &dt, sizeof dt);
        copied = sizeof dt;
        return true;
    }
    double number = 0;
    bool integral = false;
    if (!NumberOf(v, number, integral)) {
        indicator = 1;
        return false;
    }
    switch (f.datatype) {
    case CS_TINYINT_TYPE:
    case CS_SMALLINT_TYPE:
    case CS_INT_TYPE: {
        // The bounds are compared as doubles before the cast, since casting a double that is out
        // of range to an integer type is undefined in C++.
        const double lo = f.datatype == CS_TINYINT_TYPE ? 0 : (f.datatype == CS_SMALLINT_TYPE ? -32768 : -2147483648.0);
        const double hi = f.datatype == CS_TINYINT_TYPE ? 255 : (f.datatype == CS_SMALLINT_TYPE ? 32767 : 2147483647.0);
        // The fraction is cut off, not rounded, and before the range check: 255.9 fits a
        // CS_TINYINT_TYPE as 255, while 256 fails with indicator 1.
        const double whole = std::trunc(number);
        if (whole < lo || whole > hi) {
            indicator = 1;
            return false;
        }
        if (f.datatype == CS_TINYINT_TYPE) {
            const auto x = static_cast<CS_TINYINT>(whole);
            // The value goes through memcpy because the client's buffer need not be aligned for
            // its type.
            std::memcpy(out, &x, sizeof x);
            copied = sizeof x;
        } else if (f.datatype == CS_SMALLINT_TYPE) {
            const auto x = static_cast<CS_SMALLINT>(whole);
            std::memcpy(out, &x, sizeof x);
            copied = sizeof x;
        } else {
            const auto x = static_cast<CS_INT>(whole);
            std::memcpy(out, &x, sizeof x);
            copied = sizeof x;
        }
        return true;
    }
    case CS_REAL_TYPE: {
        const auto x = static_cast<float>(number);
        std::memcpy(out, &x, sizeof x);
        copied = sizeof x;
        return true;
    }
    case CS_FLOAT_TYPE:
        std::memcpy(out, &number, sizeof number);
        copied = sizeof number;
        return true;
    default:
        // A target type without a case here counts as unconvertible, whatever the value. Such a
        // column can be read by binding it as characters.
        indicator = 1;
        return false;
    }
}

// The engine's statement is gone once ct_send returns, so the Result has to carry both the column
// descriptions and the rows that later calls read. Describe is given all rows because the datatype
// of an expression depends on them.
Result RowResult(const psql::Statement &st) {
    Result r;
    r.type = CS_ROW_RESULT;
    for (size_t i = 0; i < st.Columns().size(); ++i)
        r.columns.push_back(Describe(st.Columns()[i], st.Rows(), i));
    r.rows = st.Rows();
    return r;
}

Result Done(CS_INT rowCount) {
    Result r;
    r.type = CS_CMD_DONE;
    r.rowCount = rowCount;
    return r;
}

// Gives null before the first ct_results and again after a reset, when current is -1. Callers use
// this to refuse reads without a result in hand.
const Result *Current(const CS_COMMAND *cmd) {
    return cmd->current >= 0 && static_cast<size_t>(cmd->current) < cmd->results.size()
               ? &cmd->results[static_cast<size_t>(cmd->current)]
               : nullptr;
}

// Turns a null or already dropped handle into null. The address is only looked up, never followed,
// so callers can test a stale pointer this way before they touch its fields.
CS_COMMAND *Command(CS_COMMAND *cmd) {
    return IsLive(cmd) ? cmd : nullptr;
}

CS_CONNECTION *Connection(CS_CONNECTION *c) {
    return IsLive(c) ? c : nullptr;
}

// Ends the session but keeps the handle, its commands and its login properties, so ct_connect can
// open it again. Clearing dead here lets a broken connection start afresh.
void CloseConnection(CS_CONNECTION *c) {
    for (CS_COMMAND *cmd : c->commands)
        ResetResults(cmd);
    c->session.reset();
    c->dead = false;
}

void DropConnection(CS_CONNECTION *c) {
    CloseConnection(c);
    for (CS_COMMAND *cmd : c->commands) {
        // Each address leaves the live set before its memory is freed, so the set never lists a
        // freed handle.
        RemoveLive(cmd);
        delete cmd;
    }
    c->commands.clear();
    // Takes the connection off its context's list. The loop in ct_exit drops the last entry until
    // the list is empty and would not end without this.
    if (c->context && c->context->client) {
        auto &list = c->context->client->connections;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }
    RemoveLive(c);
    delete c;
}

} // namespace

void AddLive(const void *handle) {
    Live().insert(handle);
}

void RemoveLive(const void *handle) {
    Live().erase(handle);
}

bool IsLive(const void *handle) {
    return handle && Live().count(handle) != 0;
}

} // namespace pct

using namespace pct;

CS_RETCODE ct_init(CS_CONTEXT *context, CS_INT version) {
    return Guarded([&] {
        if (!IsContext(context) || version != CS_CURRENT_VERSION)
            return CS_FAIL;
        // A second ct_init on the same context keeps the existing state and with it the
        // connections in use.
        if (!context->client)
            context->client = new ContextState;
        context->initialised = true;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_exit(CS_CONTEXT *context, CS_INT option) {
    return Guarded([&] {
        if (!IsContext(context) || !context->client)
            return CS_FAIL;
        ContextState *state = context->client;
        bool open = false;
        // A connection counts as open while it holds a session, even a broken one. Allocated
        // connections that were never opened or were closed do not stop the exit and are dropped
        // below.
        for (CS_CONNECTION *c : state->connections)
            open = open || c->session;
        if (open && option != CS_FORCE_EXIT) {
            RaiseClient(context, nullptr, kApiMessage | 20, 1,
                        "ct_exit(): user api layer: external error: Connections are still open.");
            return CS_FAIL;
        }
        while (!state->connections.empty())
            DropConnection(state->connections.back());
        delete state;
        // Clearing the pointer makes a second ct_exit fail instead of freeing the state twice, and
        // lets ct_init build a new state on the same context.
        context->client = nullptr;
        context->initialised = false;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_callback(CS_CONTEXT *context, CS_CONNECTION *connection, CS_INT action, CS_INT type, CS_VOID *func) {
    return Guarded([&] {
        connection = Connection(connection);
        if (!connection && !IsContext(context))
            return CS_FAIL;
        if (type != CS_CLIENTMSG_CB && type != CS_SERVERMSG_CB)
            return CS_FAIL;
        if (action == CS_SET) {
            if (type == CS_CLIENTMSG_CB)
                (connection ? connection->clientCallback : context->clientCallback) =
                    reinterpret_cast<CS_CLIENTMSG_FUNC>(func);
            else
                (connection ? connection->serverCallback : context->serverCallback) =
                    reinterpret_cast<CS_SERVERMSG_FUNC>(func);
            return CS_SUCCEED;
        }
        if (action == CS_GET && func) {
            void *current =
                type == CS_CLIENTMSG_CB
                    ? reinterpret_cast<void *>(connection ? connection->clientCallback : context->clientCallback)
                    : reinterpret_cast<void *>(connection ? connection->serverCallback : context->serverCallback);
            // For CS_GET, func is the address of a variable that receives the callback pointer,
            // not a function.
            std::memcpy(func, &current, sizeof current);
            return CS_SUCCEED;
        }
        return CS_FAIL;
    });
}

CS_RETCODE ct_config(CS_CONTEXT *, CS_INT, CS_INT, CS_VOID *, CS_INT, CS_INT *) {
    return CS_FAIL;
}

// The output is set to null before the context is checked, so after a failure the client does not
// hold a stale handle. The context must have been through ct_init, which creates the list that
// owns the connection.
CS_RETCODE ct_con_alloc(CS_CONTEXT *context, CS_CONNECTION **connection) {
    return Guarded([&] {
        if (!connection)
            return CS_FAIL;
        *connection = nullptr;
        if (!IsContext(context) || !context->client)
            return CS_FAIL;
        auto *c = new CS_CONNECTION;
        c->context = context;
        context->client->connections.push_back(c);
        AddLive(c);
        *connection = c;
        return CS_SUCCEED;
    });
}

// Stores the login properties that ct_connect reads. Changing one while the connection is open has
// no effect on that session and counts from the next ct_connect.
CS_RETCODE ct_con_props(CS_CONNECTION *connection, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                        CS_INT *outlen) {
    return Guarded([&] {
        CS_CONNECTION *c = Connection(connection);
        if (!c || !buffer)
            return CS_FAIL;
        std::string *field = nullptr;
        switch (property) {
        case CS_USERNAME:
            field = &c->user;
            break;
        case CS_PASSWORD:
            field = &c->password;
            break;
        case CS_APPNAME:
            field = &c->appName;
            break;
        case CS_HOSTNAME:
            field = &c->hostName;
            break;
        default:
            return CS_FAIL;
        }
        if (action == CS_SET) {
            const auto *text = static_cast<const char *>(buffer);
            if (buflen == CS_NULLTERM)
                field->assign(text);
            else if (buflen >= 0)
                field->assign(text, static_cast<size_t>(buflen));
            else
                return CS_FAIL;
            return CS_SUCCEED;
        }
        // The password can be set but not read back; asking for it ends in CS_FAIL. The reported
        // length is that of the whole property, so a client can notice a cut: "reports" read into
        // 5 bytes gives "repo" and the length 7.
        if (action == CS_GET && property != CS_PASSWORD && buflen > 0) {
            const size_t n = std::min(field->size(), static_cast<size_t>(buflen - 1));
            std::memcpy(buffer, field->data(), n);
            static_cast<char *>(buffer)[n] = '\0';
            if (outlen)
                *outlen = static_cast<CS_INT>(field->size());
            return CS_SUCCEED;
        }
        return CS_FAIL;
    });
}

CS_RETCODE ct_connect(CS_CONNECTION *connection, CS_CHAR *server_name, CS_INT snamelen) {
    return Guarded([&] {
        CS_CONNECTION *c = Connection(connection);
        if (!c)
            return CS_FAIL;
        // This tests for a session, not a working one, so after a lost connection the client must
        // call ct_close before it connects again.
        if (c->session) {
            RaiseClient(c->context, c, kApiMessage | 21, 1,
                        "ct_connect(): user api layer: external error: The connection is already open.");
            return CS_FAIL;
        }
        std::string server;
        if (server_name && snamelen == CS_NULLTERM)
            server = server_name;
        else if (server_name && snamelen > 0)
            server.assign(server_name, static_cast<size_t>(snamelen));
        // A null, empty or zero-length name falls back to the default server. If that is empty
        // too, no session is tried and the error keeps its initial kind, which ends in the message
        // for an unknown server.
        if (server.empty())
            server = DefaultServer();
        psql::Error err;
        std::unique_ptr<psql::Session> session =
            server.empty() ? nullptr : psql::Session::Open(server, c->user, c->password, psql::Dialect::Sybase, err);
        if (!session) {
            switch (err.kind) {
            case psql::ErrorKind::None:
            case psql::ErrorKind::NoSuchDatabase:
                RaiseClient(c->context, c, kServerNotFound, 4,
                            "ct_connect(): directory service layer: internal directory control layer error: "
                            "Requested server name not found.");
                break;
            case psql::ErrorKind::LostSession:
            case psql::ErrorKind::NotConnected:
                RaiseClient(c->context, c, err.native, err.severity, err.message);
                break;
            default:
                // The server was reached but refused the login, so the client gets two messages:
                // first the server's own reason, then the general failure from the client library.
                RaiseServer(c, err);
                RaiseClient(c->context, c, CS_MSG_LOGIN_FAILED, 4,
                            "ct_connect(): protocol specific layer: external error: The attempt to connect to the "
                            "server failed.");
                break;
            }
            return CS_FAIL;
        }
        c->session = std::move(session);
        c->dead = false;
        // The application and host names are handed over after the session opens, because they are
        // filed under its Id.
        psql::SetSessionModule(c->session->Id(), c->appName);
        psql::SetSessionHost(c->session->Id(), c->hostName);
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_options(CS_CONNECTION *connection, CS_INT action, CS_INT option, CS_VOID *param, CS_INT, CS_INT *outlen) {
    return Guarded([&] {
        CS_CONNECTION *c = Connection(connection);
        if (!c || option != CS_OPT_TEXTSIZE || !param)
            return CS_FAIL;
        if (action == CS_SET) {
            // The value is taken as given. Negative sizes are treated as 0 where the limit is
            // applied, in Convert and ct_get_data.
            std::memcpy(&c->textSize, param, sizeof c->textSize);
            return CS_SUCCEED;
        }
        if (action == CS_GET) {
            std::memcpy(param, &c->textSize, sizeof c->textSize);
            if (outlen)
                *outlen = sizeof c->textSize;
            return CS_SUCCEED;
        }
        return CS_FAIL;
    });
}

CS_RETCODE ct_close(CS_CONNECTION *connection, CS_INT) {
    return Guarded([&] {
        CS_CONNECTION *c = Connection(connection);
        if (!c)
            return CS_FAIL;
        CloseConnection(c);
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_con_drop(CS_CONNECTION *connection) {
    return Guarded([&] {
        CS_CONNECTION *c = Connection(connection);
        if (!c)
            return CS_FAIL;
        DropConnection(c);
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_cmd_alloc(CS_CONNECTION *connection, CS_COMMAND **cmdptr) {
    return Guarded([&] {
        if (!cmdptr)
            return CS_FAIL;
        *cmdptr = nullptr;
        CS_CONNECTION *c = Connection(connection);
        if (!c)
            return CS_FAIL;
        // A command can be allocated only on an open connection. The output was set to null above,
        // so it stays null when this fails.
        if (!Usable(c)) {
            RaiseLost(c);
            return CS_FAIL;
        }
        auto *cmd = new CS_COMMAND;
        cmd->connection = c;
        c->commands.push_back(cmd);
        AddLive(cmd);
        *cmdptr = cmd;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_cmd_drop(CS_COMMAND *cmd) {
    return Guarded([&] {
        cmd = Command(cmd);
        if (!cmd)
            return CS_FAIL;
        // The command leaves its connection's list first; otherwise DropConnection would later
        // delete it a second time.
        auto &list = cmd->connection->commands;
        list.erase(std::remove(list.begin(), list.end(), cmd), list.end());
        RemoveLive(cmd);
        delete cmd;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_cmd_props(CS_COMMAND *, CS_INT, CS_INT, CS_VOID *, CS_INT, CS_INT *) {
    return CS_FAIL;
}

CS_RETCODE ct_command(CS_COMMAND *cmd, CS_INT type, CS_CHAR *buffer, CS_INT buflen, CS_INT) {
    return Guarded([&] {
        cmd = Command(cmd);
        if (!cmd || !buffer)
            return CS_FAIL;
        if (type != CS_LANG_CMD) {
            RaiseApiError(cmd, 22, "ct_command(): user api layer: external error: Only language commands are known.");
            return CS_FAIL;
        }
        // A new text discards the results still pending from the previous send, along with their
        // bindings.
        ResetResults(cmd);
        if (buflen == CS_NULLTERM)
            cmd->text.assign(buffer);
        else if (buflen >= 0)
            cmd->text.assign(buffer, static_cast<size_t>(buflen));
        else
            return CS_FAIL;
        cmd->hasText = true;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_send(CS_COMMAND *cmd) {
    return Guarded([&] {
        cmd = Command(cmd);
        if (!cmd)
            return CS_FAIL;
        if (!cmd->hasText) {
            RaiseApiError(cmd, 23, "ct_send(): user api layer: external error: No command to send.");
            return CS_FAIL;
        }
        CS_CONNECTION *c = cmd->connection;
        ResetResults(cmd);
        if (!Usable(c)) {
            RaiseLost(c);
            return CS_FAIL;
        }
        // The text is logged before it runs and in the client's own bytes, so statements that fail
        // are in the log too. Those refused above for want of a connection are not.
        LogStatement(cmd->text);
        psql::Error err;
        std::unique_ptr<psql::Statement> st = c->session->Prepare(psql::Cp1252ToUtf8(cmd->text), err);
        // Outside BEGIN TRANSACTION every statement commits by itself.
        if (st)
            err = st->Execute(!c->session->InTransaction());
        // A lost connection is tested before other errors because it fails the send itself. Any
        // other error still makes ct_send succeed and is queued as a CS_CMD_FAIL result, whose
        // message is raised when ct_results reaches it.
        if (!c->session->IsConnected() || err.kind == psql::ErrorKind::LostSession ||
            err.kind == psql::ErrorKind::NotConnected) {
            RaiseLost(c);
            return CS_FAIL;
        }
        cmd->active = true;
        // The text is used up by a send. Sending again without a new ct_command raises "No command
        // to send."
        cmd->hasText = false;
        if (err.Failed()) {
            Result r;
            r.type = CS_CMD_FAIL;
            r.messages.push_back(err);
            cmd->results.push_back(std::move(r));
            return CS_SUCCEED;
        }
        // A procedure that returns rows yields CS_ROW_RESULT, CS_STATUS_RESULT and CS_CMD_DONE in
        // that order; without columns the first is left out. The status is a result of one row and
        // one integer column, so the client fetches it like any other. The final count is -1,
        // meaning none.
        if (st->HasReturnStatus()) {
            if (!st->Columns().empty())
                cmd->results.push_back(RowResult(*st));
            Result status;
            status.type = CS_STATUS_RESULT;
            ColumnInfo col;
            col.datatype = CS_INT_TYPE;
            col.maxlength = 4;
            status.columns.push_back(col);
            status.rows.push_back({psql::Value::Int(st->ReturnStatus())});
            cmd->results.push_back(std::move(status));
            cmd->results.push_back(Done(-1));
        } else if (!st->Columns().empty() || st->Kind() == psql::StatementKind::Select) {
            cmd->results.push_back(RowResult(*st));
            // A select that finds nothing still gives a row result, with no rows, and a count of
            // 0. With three rows the count is 3.
            cmd->results.push_back(Done(static_cast<CS_INT>(st->Rows().size())));
        } else {
            Result ok;
            ok.type = CS_CMD_SUCCEED;
            cmd->results.push_back(std::move(ok));
            const psql::StatementKind k = st->Kind();
            const bool counts = k == psql::StatementKind::Insert || k == psql::StatementKind::Update ||
                                k == psql::StatementKind::Delete;
            cmd->results.push_back(Done(counts ? static_cast<CS_INT>(st->RowsAffected()) : -1));
        }
        // Notices go on the first result, so the client gets them at its first ct_results. Each
        // branch above has queued at least one result, which front() needs.
        for (const psql::Error &notice : st->Notices())
            cmd->results.front().messages.push_back(notice);
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_results(CS_COMMAND *cmd, CS_INT *result_type) {
    return Guarded([&] {
        cmd = Command(cmd);
        if (!cmd || !result_type)
            return CS_FAIL;
        if (!cmd->active) {
            RaiseApiError(cmd, 24, "ct_results(): user api layer: external error: No results are pending.");
            return CS_FAIL;
        }
        if (!Usable(cmd->connection)) {
            RaiseLost(cmd->connection);
            return CS_FAIL;
        }
        // Reaching the end resets the command, so CS_END_RESULTS is returned once; a further call
        // finds it inactive and raises "No results are pending."
        if (cmd->next >= cmd->results.size()) {
            ResetResults(cmd);
            return CS_END_RESULTS;
        }
        cmd->current = static_cast<int>(cmd->next++);
        const Result &r = cmd->results[static_cast<size_t>(cmd->current)];
        cmd->row = 0;
        cmd->rowCurrent = false;
        // Every result starts with one empty binding per column. Bindings never carry over, so the
        // client has to call ct_bind after each ct_results.
        cmd->bindings.assign(r.columns.size(), Binding());
        cmd->dataItem = 0;
        cmd->dataOffset = 0;
        for (const psql::Error &m : r.messages)
            RaiseServer(cmd->connection, m);
        *result_type = r.type;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_res_info(CS_COMMAND *cmd, CS_INT type, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) {
    return Guarded([&] {
        cmd = Command(cmd);
        const Result *r = cmd ? Current(cmd) : nullptr;
        if (!r || !buffer || (buflen != CS_UNUSED && buflen < static_cast<CS_INT>(sizeof(CS_INT))))
            return CS_FAIL;
        // Just two questions are answered: the number of columns and the row count. ct_send puts
        // the count on the CS_CMD_DONE result, so the client asks for it there and not on the row
        // result.
        CS_INT value;
        if (type == CS_NUMDATA)
            value = static_cast<CS_INT>(r->columns.size());
        else if (type == CS_ROW_COUNT)
            value = r->rowCount;
        else
            return CS_FAIL;
        std::memcpy(buffer, &value, sizeof value);
        if (outlen)
            *outlen = sizeof value;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_describe(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt) {
    return Guarded([&] {
        cmd = Command(cmd);
        const Result *r = cmd ? Current(cmd) : nullptr;
        // Items are counted from 1, so item 1 is columns[0] and item 0 is refused.
        if (!r || !datafmt || item < 1 || static_cast<size_t>(item) > r->columns.size())
            return CS_FAIL;
        const ColumnInfo &col = r->columns[static_cast<size_t>(item - 1)];
        *datafmt = CS_DATAFMT{};
        CopyText(datafmt->name, CS_MAX_NAME, datafmt->namelen, col.name);
        datafmt->datatype = col.datatype;
        datafmt->format = CS_FMT_UNUSED;
        datafmt->maxlength = col.maxlength;
        datafmt->scale = col.scale;
        datafmt->precision = col.precision;
        datafmt->status = col.status;
        datafmt->count = 1;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_bind(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT *copied,
                   CS_SMALLINT *indicator) {
    return Guarded([&] {
        cmd = Command(cmd);
        const Result *r = cmd ? Current(cmd) : nullptr;
        if (!r || !datafmt || !buffer || item < 1 || static_cast<size_t>(item) > cmd->bindings.size())
            return CS_FAIL;
        Binding &b = cmd->bindings[static_cast<size_t>(item - 1)];
        b.bound = true;
        b.format = *datafmt;
        // Only the addresses are kept, and each ct_fetch writes through them. They must stay valid
        // until the bindings are replaced or cleared by ct_results, ct_cancel, a new ct_command or
        // ct_send, or the closing of the connection.
        b.buffer = buffer;
        b.copied = copied;
        b.indicator = indicator;
        return CS_SUCCEED;
    });
}

CS_RETCODE ct_fetch(CS_COMMAND *cmd, CS_INT, CS_INT, CS_INT, CS_INT *rows_read) {
    return Guarded([&] {
        if (rows_read)
            *rows_read = 0;
        cmd = Command(cmd);
        const Result *r = cmd ? Current(cmd) : nullptr;
        if (!r || (r->type != CS_ROW_RESULT && r->type != CS_STATUS_RESULT)) {
            RaiseApiError(cmd, 25, "ct_fetch(): user api layer: external error: No rows to fetch.");
            return CS_FAIL;
        }
        if (!Usable(cmd->connection)) {
            RaiseLost(cmd->connection);
            return CS_FAIL;
        }
        // The piecewise read starts over on each row. Without this, reading the same item on the
        // next row would go on from the old offset.
        cmd->dataItem = 0;
        cmd->dataOffset = 0;
        if (cmd->row >= r->rows.size()) {
            cmd->rowCurrent = false;
            return CS_END_DATA;
        }
        // The index moves on at once, so the row in hand is row - 1, which is where ct_get_data
        // looks. That holds only while rowCurrent is set.
        const psql::Row &values = r->rows[cmd->row++];
        cmd->rowCurrent = true;
        bool complete = true;
        // A column that fails does not stop the loop: the others are still filled and the row
        // counts as read. The client gets CS_ROW_FAIL with rows_read 1 and finds the column by its
        // indicator.
        for (size_t i = 0; i < cmd->bindings.size() && i < values.size(); ++i)
            if (cmd->bindings[i].bound && !Convert(values[i], cmd->bindings[i], cmd->connection->textSize))
                complete = false;
        if (rows_read)
            *rows_read = 1;
        return complete ? CS_SUCCEED : CS_ROW_FAIL;
    });
}

CS_RETCODE ct_get_data(CS_COMMAND *cmd, CS_INT item, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) {
    return Guarded([&] {
        if (outlen)
            *outlen = 0;
        cmd = Command(cmd);
        const Result *r = cmd ? Current(cmd) : nullptr;
        if (!r || !cmd->rowCurrent || item < 1 || static_cast<size_t>(item) > r->columns.size() || !buffer ||
            buflen < 0) {
            RaiseApiError(cmd, 26, "ct_get_data(): user api layer: external error: No column value to read.");
            return CS_FAIL;
        }
        if (!Usable(cmd->connection)) {
            RaiseLost(cmd->connection);
            return CS_FAIL;
        }
        const psql::Value &v = r->rows[cmd->row - 1][static_cast<size_t>(item - 1)];
        const CS_INT type = r->columns[static_cast<size_t>(item - 1)].datatype;
        // The value is built anew on each call and the offset says how much was handed out
        // already. The form must follow from the column and not from the call, or the offset would
        // not fit the next piece.
        std::string bytes = ValueBytes(v, type == CS_IMAGE_TYPE || type == CS_BINARY_TYPE);
        bytes.resize(std::min(bytes.size(), static_cast<size_t>(std::max<CS_INT>(cmd->connection->textSize, 0))));
        // Asking for another item starts it from the beginning, so going back to an earlier column
        // reads it again in full.
        if (item != cmd->dataItem) {
            cmd->dataItem = item;
            cmd->dataOffset = 0;
        }
        const size_t left = bytes.size() > cmd->dataOffset ? bytes.size() - cmd->dataOffset : 0;
        // With 10 bytes and a buflen of 4, three calls return 4, 4 and 2 bytes. The first two give
        // CS_SUCCEED, the third CS_END_ITEM, or CS_END_DATA for the last column. No terminator is
        // added. A null gives 0 bytes and the end code at once.
        const size_t n = std::min(left, static_cast<size_t>(buflen));
        std::memcpy(buffer, bytes.data() + cmd->dataOffset, n);
        cmd->dataOffset += n;
        if (outlen)
            *outlen = static_cast<CS_INT>(n);
        if (cmd->dataOffset < bytes.size())
            return CS_SUCCEED;
        return static_cast<size_t>(item) == r->columns.size() ? CS_END_DATA : CS_END_ITEM;
    });
}

CS_RETCODE ct_cancel(CS_CONNECTION *connection, CS_COMMAND *cmd, CS_INT) {
    return Guarded([&] {
        cmd = Command(cmd);
        // A live command decides the connection and limits the cancel to itself; without one, all
        // commands of the connection are reset. The kind of cancel makes no difference.
        CS_CONNECTION *c = cmd ? cmd->connection : Connection(connection);
        if (!c)
            return CS_FAIL;
        // An injected failure is used up only by a call with a valid handle, and the pending
        // results then stay as they were.
        if (TakeCancelFailure() || c->dead)
            return CS_FAIL;
        if (cmd) {
            // ct_send has already run the statement to its end, so cancelling only discards
            // results. It neither undoes the statement's changes nor ends an open transaction.
            ResetResults(cmd);
        } else {
            for (CS_COMMAND *each : c->commands)
                ResetResults(each);
        }
        return CS_SUCCEED;
    });
}

// Fails without raising a message, whatever the arguments, as do ct_param and ct_send_data below.
// Values therefore reach the server as part of the text given to ct_command.
CS_RETCODE ct_data_info(CS_COMMAND *, CS_INT, CS_INT, CS_IODESC *) {
    return CS_FAIL;
}

CS_RETCODE ct_param(CS_COMMAND *, CS_DATAFMT *, CS_VOID *, CS_INT, CS_SMALLINT) {
    return CS_FAIL;
}

CS_RETCODE ct_send_data(CS_COMMAND *, CS_VOID *, CS_INT) {
    return CS_FAIL;
}
