// The stand-in Oracle client: the published entry points over the engine core.
#include "platform/oci/OciHandles.h"

#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_set>

using namespace oci;

namespace poci {

namespace {

std::unordered_set<const Handle *> &LiveSet() {
    static std::unordered_set<const Handle *> live;
    return live;
}

bool gRefuseUtf16 = false;

// Errors of the client library itself.
constexpr int32_t kFetchOutOfSequence = 1002;
constexpr int32_t kNotInSelectList = 1007;
constexpr int32_t kUnsupportedConversion = 1460;
constexpr int32_t kIllegalAttribute = 24315;
constexpr int32_t kZeroIterations = 24333;
constexpr int32_t kNoDescriptor = 24334;
constexpr int32_t kNotPrepared = 24337;
constexpr int32_t kNotExecuted = 24338;
constexpr int32_t kCallbackError = 24343;
constexpr int32_t kTruncatedOrNull = 24345;
constexpr int32_t kInvalidHandleType = 32102;
constexpr int32_t kInvalidLob = 22275;

// Runs an entry point under the client's lock; nothing thrown may cross the C interface.
template <class Fn> sword Guarded(Fn &&fn) {
    std::lock_guard<std::recursive_mutex> lock(ApiMutex());
    try {
        return fn();
    } catch (...) {
        return OCI_ERROR;
    }
}

void Own(Env *env, Handle *child) {
    env->children.push_back(child);
}

void Disown(Env *env, Handle *child) {
    auto &c = env->children;
    c.erase(std::remove(c.begin(), c.end(), child), c.end());
}

std::string FromClient(const Env &env, const void *p, size_t bytes) {
    if (!p || bytes == 0)
        return std::string();
    if (env.utf16) {
        std::u16string s(bytes / 2, u'\0');
        std::memcpy(s.data(), p, s.size() * 2);
        return psql::Utf16ToUtf8(s);
    }
    return psql::Cp1252ToUtf8(std::string_view(static_cast<const char *>(p), bytes));
}

std::string ToClient(const Env &env, std::string_view utf8) {
    if (env.utf16) {
        const std::u16string u = psql::Utf8ToUtf16(utf8);
        return std::string(reinterpret_cast<const char *>(u.data()), u.size() * 2);
    }
    return psql::Utf8ToCp1252(utf8);
}

psql::Error ClientError(int32_t code, const char *text) {
    psql::Error e;
    e.kind = psql::ErrorKind::Other;
    e.native = code;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", static_cast<int>(code));
    e.message = std::string(prefix) + text;
    return e;
}

void FreeStmtParts(Stmt &s) {
    s.binds.clear();
    s.defines.clear();
    s.params.clear();
    s.core.reset();
    s.coreSession = 0;
    s.executed = false;
    s.ended = false;
    s.nextRow = 0;
    s.rowCount = 0;
    s.rowsFetched = 0;
    s.rowPending = false;
    s.pendingError = psql::Error();
}

void FreeChild(Handle *h) {
    switch (h->type) {
    case OCI_HTYPE_ERROR:
        delete static_cast<ErrorHandle *>(h);
        break;
    case OCI_HTYPE_SVCCTX:
        delete static_cast<SvcCtx *>(h); // ends the session: open work is rolled back
        break;
    case OCI_HTYPE_STMT:
        delete static_cast<Stmt *>(h);
        break;
    default:
        delete h;
        break;
    }
}

// --- value conversion -------------------------------------------------------------------------

int ScaleOf(const psql::Column *col) {
    if (col && col->type == psql::ColumnType::Number && col->precision > 0 && col->scale >= 0)
        return col->scale;
    return -1;
}

bool IsNumeric(const psql::Column *col) {
    return col && (col->type == psql::ColumnType::Number || col->type == psql::ColumnType::Float);
}

std::string HexUpper(const std::string &bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        out += kDigits[static_cast<unsigned char>(c) >> 4];
        out += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

// The server's text of a value: numbers in its number format with the session's decimal mark.
std::string TextOf(const psql::Value &v, const psql::Column *col) {
    const char sep = psql::DecimalSeparator();
    switch (v.type) {
    case psql::Value::Type::Integer:
        return psql::FormatInteger(v.integer);
    case psql::Value::Type::Real:
        return psql::FormatNumber(v.real, ScaleOf(col), sep);
    case psql::Value::Type::Blob:
        return HexUpper(v.bytes);
    case psql::Value::Type::Text:
        if (IsNumeric(col)) {
            double d = 0;
            bool isInt = false;
            int64_t iv = 0;
            if (psql::ParseNumber(v.bytes, sep, d, isInt, iv))
                return isInt ? psql::FormatInteger(iv) : psql::FormatNumber(d, ScaleOf(col), sep);
        }
        return v.bytes;
    default:
        return std::string();
    }
}

bool NumberOf(const psql::Value &v, double &d, bool &isInt, int64_t &iv) {
    switch (v.type) {
    case psql::Value::Type::Integer:
        iv = v.integer;
        d = static_cast<double>(v.integer);
        isInt = true;
        return true;
    case psql::Value::Type::Real:
        d = v.real;
        isInt = false;
        return true;
    case psql::Value::Type::Text:
        return psql::ParseNumber(v.bytes, psql::DecimalSeparator(), d, isInt, iv);
    default:
        return false;
    }
}

bool IsCharType(ub2 dty) {
    return dty == SQLT_CHR || dty == SQLT_STR || dty == SQLT_AFC;
}

// The bytes of a long value as the client receives them.
std::string LongBytes(const Env &env, const psql::Value &v, const psql::Column *col, ub2 dty) {
    if (dty == SQLT_LBI || dty == SQLT_BIN)
        return v.type == psql::Value::Type::Blob || v.type == psql::Value::Type::Text ? v.bytes : TextOf(v, col);
    return ToClient(env, TextOf(v, col));
}

enum class Outcome { Ok, Null, Truncated, Overflow };

// Copies text already in the client's character set into a buffer of `cap` bytes.
void CopyChars(const Env &env, std::string_view bytes, ub2 dty, unsigned char *out, ub4 cap, Outcome &outcome,
               ub4 &length, ub4 &full) {
    const ub4 unit = env.utf16 && IsCharType(dty) ? 2 : 1;
    const ub4 terminator = dty == SQLT_STR ? unit : 0;
    ub4 room = cap >= terminator ? cap - terminator : 0;
    room -= room % unit;
    ub4 n = static_cast<ub4>(std::min<size_t>(bytes.size(), room));
    if (n < bytes.size())
        outcome = Outcome::Truncated;
    if (out && n)
        std::memcpy(out, bytes.data(), n);
    if (out && terminator && cap >= n + terminator)
        std::memset(out + n, 0, terminator);
    length = n / unit;
    full = static_cast<ub4>(bytes.size() / unit);
}

bool IsAscii(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

// Writes one value into a client buffer of `cap` bytes. `length` is what the client is told;
// `full` the length before truncation. Failed conversions fail the statement.
psql::Error WriteValue(const Env &env, const psql::Value &v, const psql::Column *col, ub2 dty, void *buf, ub4 cap,
                       Outcome &outcome, ub4 &length, ub4 &full) {
    outcome = Outcome::Ok;
    length = 0;
    full = 0;
    if (v.IsNull()) {
        outcome = Outcome::Null;
        return psql::Error();
    }
    auto *out = static_cast<unsigned char *>(buf);
    switch (dty) {
    case SQLT_CHR:
    case SQLT_AFC:
    case SQLT_STR:
    case SQLT_LNG:
    case SQLT_BIN:
    case SQLT_LBI: {
        const std::string bytes = IsCharType(dty) ? ToClient(env, TextOf(v, col)) : LongBytes(env, v, col, dty);
        CopyChars(env, bytes, dty, out, cap, outcome, length, full);
        return psql::Error();
    }
    case SQLT_INT: {
        double d = 0;
        bool isInt = false;
        int64_t iv = 0;
        if (!NumberOf(v, d, isInt, iv))
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::InvalidNumber);
        if (!isInt) {
            d = std::round(d);
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) {
                outcome = Outcome::Overflow;
                return psql::Error();
            }
            iv = static_cast<int64_t>(d);
        }
        if (cap != 1 && cap != 2 && cap != 4 && cap != 8)
            return ClientError(kUnsupportedConversion, "unimplemented or unreasonable conversion requested");
        const int64_t lo = cap == 8 ? std::numeric_limits<int64_t>::min() : -(int64_t{1} << (cap * 8 - 1));
        const int64_t hi = cap == 8 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (cap * 8 - 1)) - 1;
        if (iv < lo || iv > hi) {
            outcome = Outcome::Overflow;
            return psql::Error();
        }
        if (cap == 1) {
            const int8_t x = static_cast<int8_t>(iv);
            std::memcpy(out, &x, 1);
        } else if (cap == 2) {
            const int16_t x = static_cast<int16_t>(iv);
            std::memcpy(out, &x, 2);
        } else if (cap == 4) {
            const int32_t x = static_cast<int32_t>(iv);
            std::memcpy(out, &x, 4);
        } else {
            std::memcpy(out, &iv, 8);
        }
        length = full = cap;
        return psql::Error();
    }
    case SQLT_FLT: {
        double d = 0;
        bool isInt = false;
        int64_t iv = 0;
        if (!NumberOf(v, d, isInt, iv))
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::InvalidNumber);
        if (cap == 8) {
            std::memcpy(out, &d, 8);
        } else if (cap == 4) {
            const float f = static_cast<float>(d);
            std::memcpy(out, &f, 4);
        } else {
            return ClientError(kUnsupportedConversion, "unimplemented or unreasonable conversion requested");
        }
        length = full = cap;
        return psql::Error();
    }
    case SQLT_DAT: {
        psql::DateTime d;
        if (v.type != psql::Value::Type::Text || !psql::ParseDateText(v.bytes, d))
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::InvalidDate);
        if (cap < 7)
            return ClientError(kUnsupportedConversion, "unimplemented or unreasonable conversion requested");
        out[0] = static_cast<unsigned char>(d.year / 100 + 100);
        out[1] = static_cast<unsigned char>(d.year % 100 + 100);
        out[2] = static_cast<unsigned char>(d.month);
        out[3] = static_cast<unsigned char>(d.day);
        out[4] = static_cast<unsigned char>(d.hour + 1);
        out[5] = static_cast<unsigned char>(d.minute + 1);
        out[6] = static_cast<unsigned char>(d.second + 1);
        length = full = 7;
        return psql::Error();
    }
    default:
        return ClientError(kUnsupportedConversion, "unimplemented or unreasonable conversion requested");
    }
}

// WriteValue for a value of a result row. Integers and text go straight into the client's buffer
// (ASCII text needs no conversion in 8-bit mode); the rest takes the general way.
psql::Error WriteCell(const Env &env, const psql::CellView &v, const psql::Column &col, ub2 dty, void *buf, ub4 cap,
                      Outcome &outcome, ub4 &length, ub4 &full) {
    if (IsCharType(dty) &&
        (v.type == psql::Value::Type::Integer || (v.type == psql::Value::Type::Text && !IsNumeric(&col)))) {
        outcome = Outcome::Ok;
        char digits[24];
        std::string_view text = v.bytes;
        if (v.type == psql::Value::Type::Integer)
            text = std::string_view(
                digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, v.integer).ptr - digits));
        if (!env.utf16 && IsAscii(text)) {
            CopyChars(env, text, dty, static_cast<unsigned char *>(buf), cap, outcome, length, full);
        } else {
            const std::string converted = ToClient(env, text);
            CopyChars(env, converted, dty, static_cast<unsigned char *>(buf), cap, outcome, length, full);
        }
        return psql::Error();
    }
    if (v.type == psql::Value::Type::Text || v.type == psql::Value::Type::Blob)
        return WriteValue(env, v.ToValue(), &col, dty, buf, cap, outcome, length, full);
    psql::Value plain;
    plain.type = v.type;
    plain.integer = v.integer;
    plain.real = v.real;
    return WriteValue(env, plain, &col, dty, buf, cap, outcome, length, full);
}

// Stores the outcome in the client's indicator, length and return code; fails where the client
// gave no place for a NULL or a truncation.
psql::Error Report(Outcome outcome, ub4 length, ub4 full, sb2 *ind, ub2 *len, ub2 *rcode, bool &info) {
    switch (outcome) {
    case Outcome::Ok:
        if (ind)
            *ind = 0;
        if (len)
            *len = static_cast<ub2>(std::min<ub4>(length, 0xFFFF));
        if (rcode)
            *rcode = 0;
        return psql::Error();
    case Outcome::Null:
        if (!ind)
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::ColumnNull);
        *ind = -1;
        if (len)
            *len = 0;
        if (rcode)
            *rcode = 1405;
        return psql::Error();
    case Outcome::Truncated:
        if (!ind && !rcode)
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::ColumnTruncated);
        if (ind)
            *ind = static_cast<sb2>(std::min<ub4>(full, 32767));
        if (len)
            *len = static_cast<ub2>(std::min<ub4>(length, 0xFFFF));
        if (rcode)
            *rcode = 1406;
        info = true;
        return psql::Error();
    case Outcome::Overflow:
        if (!rcode)
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::ColumnOverflow);
        if (ind)
            *ind = 0;
        if (len)
            *len = 0;
        *rcode = 1455;
        info = true;
        return psql::Error();
    }
    return psql::Error();
}

// Hands a long value to a piece callback, one buffer the callback offers at a time.
template <class Call> psql::Error DeliverPieces(const std::string &bytes, bool isNull, Call call) {
    size_t offset = 0;
    bool first = true;
    for (;;) {
        void *buf = nullptr;
        ub4 *alen = nullptr;
        ub1 piece = first ? OCI_FIRST_PIECE : OCI_NEXT_PIECE;
        void *ind = nullptr;
        ub2 *rcode = nullptr;
        if (call(&buf, &alen, &piece, &ind, &rcode) != OCI_CONTINUE || !alen)
            return ClientError(kCallbackError, "user defined callback error");
        if (isNull) {
            *alen = 0;
            if (ind)
                *static_cast<sb2 *>(ind) = -1;
            if (rcode)
                *rcode = 1405;
            return psql::Error();
        }
        const ub4 cap = *alen;
        const size_t n = std::min<size_t>(cap, bytes.size() - offset);
        if (n > 0 && !buf)
            return ClientError(kCallbackError, "user defined callback error");
        if (n > 0)
            std::memcpy(buf, bytes.data() + offset, n);
        *alen = static_cast<ub4>(n);
        if (ind)
            *static_cast<sb2 *>(ind) = 0;
        if (rcode)
            *rcode = 0;
        offset += n;
        first = false;
        if (offset >= bytes.size())
            return psql::Error();
        if (cap == 0)
            return ClientError(kCallbackError, "user defined callback error");
    }
}

// --- binds --------------------------------------------------------------------------------------

psql::Error BadConversion() {
    return ClientError(kUnsupportedConversion, "unimplemented or unreasonable conversion requested");
}

// The value of a bind as the client's buffer holds it at execution time.
psql::Error ReadBind(const Env &env, Bind &b, psql::Value &out) {
    out = psql::Value::Null();
    std::string data;
    bool isNull = false;
    if ((b.mode & OCI_DATA_AT_EXEC) && b.inCallback) {
        // Data at execution: gather the pieces the caller supplies.
        for (int guard = 0; guard < 1000000; ++guard) {
            void *buf = nullptr;
            ub4 alen = 0;
            ub1 piece = OCI_ONE_PIECE;
            void *ind = nullptr;
            if (b.inCallback(b.inContext, reinterpret_cast<OCIBind *>(static_cast<Handle *>(&b)), 0, 0, &buf, &alen,
                             &piece, &ind) != OCI_CONTINUE)
                return ClientError(kCallbackError, "user defined callback error");
            if (ind && *static_cast<sb2 *>(ind) == -1)
                isNull = true;
            if (buf && alen)
                data.append(static_cast<const char *>(buf), alen);
            if (piece == OCI_ONE_PIECE || piece == OCI_LAST_PIECE || alen == 0)
                break;
        }
        if (isNull || data.empty())
            return psql::Error();
    } else {
        // A zero actual length is an empty input: how output-only parameters arrive.
        if ((b.ind && *b.ind == -1) || !b.value || (b.alen && *b.alen == 0))
            return psql::Error();
        const auto *p = static_cast<const char *>(b.value);
        const size_t size = b.size > 0 ? static_cast<size_t>(b.size) : 0;
        switch (b.dty) {
        case SQLT_STR:
            if (env.utf16) {
                size_t units = 0;
                while (units < size / 2 && (p[2 * units] || p[2 * units + 1]))
                    ++units;
                data.assign(p, units * 2);
            } else {
                data.assign(p, strnlen(p, size));
            }
            break;
        case SQLT_CHR:
        case SQLT_AFC:
        case SQLT_LNG:
        case SQLT_BIN:
        case SQLT_LBI:
            data.assign(p, b.alen && b.dty != SQLT_LNG && b.dty != SQLT_LBI ? std::min<size_t>(*b.alen, size) : size);
            break;
        default:
            data.assign(p, size);
            break;
        }
    }
    switch (b.dty) {
    case SQLT_CHR:
    case SQLT_AFC:
    case SQLT_STR:
    case SQLT_LNG:
        out = psql::Value::Text(FromClient(env, data.data(), data.size()));
        return psql::Error();
    case SQLT_BIN:
    case SQLT_LBI:
        out = psql::Value::Blob(data);
        return psql::Error();
    case SQLT_INT:
        if (data.size() == 1) {
            out = psql::Value::Int(static_cast<int8_t>(data[0]));
        } else if (data.size() == 2) {
            int16_t x;
            std::memcpy(&x, data.data(), 2);
            out = psql::Value::Int(x);
        } else if (data.size() == 4) {
            int32_t x;
            std::memcpy(&x, data.data(), 4);
            out = psql::Value::Int(x);
        } else if (data.size() == 8) {
            int64_t x;
            std::memcpy(&x, data.data(), 8);
            out = psql::Value::Int(x);
        } else {
            return BadConversion();
        }
        return psql::Error();
    case SQLT_FLT:
        if (data.size() == 8) {
            double x;
            std::memcpy(&x, data.data(), 8);
            out = psql::Value::Float(x);
        } else if (data.size() == 4) {
            float x;
            std::memcpy(&x, data.data(), 4);
            out = psql::Value::Float(x);
        } else {
            return BadConversion();
        }
        return psql::Error();
    case SQLT_DAT: {
        if (data.size() < 7)
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::InvalidDate);
        const auto *d = reinterpret_cast<const unsigned char *>(data.data());
        psql::DateTime t{(d[0] - 100) * 100 + (d[1] - 100), d[2], d[3], d[4] - 1, d[5] - 1, d[6] - 1};
        if (!psql::IsValidDate(t))
            return psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::InvalidDate);
        out = psql::Value::Text(psql::FormatDateText(t));
        return psql::Error();
    }
    default:
        return BadConversion();
    }
}

// Writes the output value of a procedure argument into its bind.
psql::Error WriteOut(const Env &env, Bind &b, const psql::Value &v, bool &info) {
    if ((b.mode & OCI_DATA_AT_EXEC) && b.outCallback) {
        const std::string bytes = v.IsNull() ? std::string() : LongBytes(env, v, nullptr, b.dty);
        OCIBind *handle = reinterpret_cast<OCIBind *>(static_cast<Handle *>(&b));
        return DeliverPieces(bytes, v.IsNull(), [&](void **buf, ub4 **alen, ub1 *piece, void **ind, ub2 **rcode) {
            return b.outCallback(b.outContext, handle, 0, 0, buf, alen, piece, ind, rcode);
        });
    }
    Outcome outcome;
    ub4 length = 0;
    ub4 full = 0;
    psql::Error err =
        WriteValue(env, v, nullptr, b.dty, b.value, b.size > 0 ? static_cast<ub4>(b.size) : 0, outcome, length, full);
    if (err.Failed())
        return err;
    return Report(outcome, length, full, b.ind, b.alen, b.rcode, info);
}

// --- fetch --------------------------------------------------------------------------------------

// Fills element `index` of a define's arrays (values `size` bytes apart, as without a skip).
psql::Error FillDefine(const Env &env, Define &d, ub4 index, const psql::CellView &cell, const psql::Column &col,
                       bool &info) {
    sb2 *ind = d.ind ? d.ind + index : nullptr;
    ub2 *rcode = d.rcode ? d.rcode + index : nullptr;
    if ((d.mode & OCI_DYNAMIC_FETCH) && d.callback) {
        const psql::Value v = cell.ToValue();
        const std::string bytes = v.IsNull() ? std::string() : LongBytes(env, v, &col, d.dty);
        OCIDefine *handle = reinterpret_cast<OCIDefine *>(static_cast<Handle *>(&d));
        psql::Error err =
            DeliverPieces(bytes, v.IsNull(), [&](void **buf, ub4 **alen, ub1 *piece, void **pieceInd, ub2 **pieceCode) {
                return d.callback(d.context, handle, index, buf, alen, piece, pieceInd, pieceCode);
            });
        if (!err.Failed()) {
            if (ind)
                *ind = v.IsNull() ? -1 : 0;
            if (rcode)
                *rcode = v.IsNull() ? 1405 : 0;
        }
        return err;
    }
    Outcome outcome;
    ub4 length = 0;
    ub4 full = 0;
    const ub4 cap = d.size > 0 ? static_cast<ub4>(d.size) : 0;
    void *value = d.value ? static_cast<char *>(d.value) + static_cast<size_t>(index) * cap : nullptr;
    psql::Error err = WriteCell(env, cell, col, d.dty, value, cap, outcome, length, full);
    if (err.Failed())
        return err;
    return Report(outcome, length, full, ind, d.rlen ? d.rlen + index : nullptr, rcode, info);
}

// What a define needs for every row, worked out once per fetch call.
struct DefinePlan {
    enum class Kind { General, Text, Integer8 };
    Define *define = nullptr;
    const psql::Column *column = nullptr; // null: beyond the select list
    size_t index = 0;
    Kind kind = Kind::General;
    bool numeric = false;
    char *values = nullptr;
    ub4 cap = 0;
};

DefinePlan PlanDefine(const Env &env, Define &d, const std::vector<psql::Column> &cols) {
    DefinePlan p;
    p.define = &d;
    if (d.position < 1 || d.position > cols.size())
        return p;
    p.index = d.position - 1;
    p.column = &cols[p.index];
    p.numeric = IsNumeric(p.column);
    p.values = static_cast<char *>(d.value);
    p.cap = d.size > 0 ? static_cast<ub4>(d.size) : 0;
    if ((d.mode & OCI_DYNAMIC_FETCH) || !p.values || p.cap == 0)
        return p;
    if (d.dty == SQLT_INT && p.cap == 8)
        p.kind = DefinePlan::Kind::Integer8;
    else if (d.dty == SQLT_CHR && !env.utf16)
        p.kind = DefinePlan::Kind::Text;
    return p;
}

// The common cases of a row's value written without the general conversions: NULL, an integer
// as text or as an 8-byte integer, and ASCII text of a text column in 8-bit mode. False when the
// value needs the general way (which also reports truncations).
bool FastCell(const DefinePlan &p, ub4 index, const psql::CellView &v) {
    const Define &d = *p.define;
    if (v.type == psql::Value::Type::Null) {
        if (!d.ind || (d.mode & OCI_DYNAMIC_FETCH))
            return false;
        d.ind[index] = -1;
        if (d.rlen)
            d.rlen[index] = 0;
        if (d.rcode)
            d.rcode[index] = 1405;
        return true;
    }
    char *out = p.values + static_cast<size_t>(index) * p.cap;
    size_t length = 0;
    switch (p.kind) {
    case DefinePlan::Kind::Integer8:
        if (v.type != psql::Value::Type::Integer)
            return false;
        std::memcpy(out, &v.integer, 8);
        length = 8;
        break;
    case DefinePlan::Kind::Text:
        if (v.type == psql::Value::Type::Integer) {
            char digits[24];
            const char *end = std::to_chars(digits, digits + sizeof digits, v.integer).ptr;
            length = static_cast<size_t>(end - digits);
            if (length > p.cap)
                return false;
            std::memcpy(out, digits, length);
        } else if (v.type == psql::Value::Type::Text && !p.numeric && v.bytes.size() <= p.cap &&
                   v.bytes.size() <= 0xFFFF && IsAscii(v.bytes)) {
            length = v.bytes.size();
            std::memcpy(out, v.bytes.data(), length);
        } else {
            return false;
        }
        break;
    default:
        return false;
    }
    if (d.ind)
        d.ind[index] = 0;
    if (d.rlen)
        d.rlen[index] = static_cast<ub2>(length);
    if (d.rcode)
        d.rcode[index] = 0;
    return true;
}

// Fetches up to `nrows` rows into the defines' arrays. Fewer rows than asked for at the end of
// the rows give OCI_NO_DATA; the count is OCI_ATTR_ROWS_FETCHED. A row that fails behind rows
// already filled is left for the next call, which reports its error.
sword FetchRows(Stmt &s, ErrorHandle *e, ub4 nrows) {
    const auto &cols = s.core->Columns();
    std::vector<DefinePlan> plan;
    plan.reserve(s.defines.size());
    for (const auto &d : s.defines)
        plan.push_back(PlanDefine(*s.env, *d, cols));
    s.rowsFetched = 0;
    bool info = false;
    for (ub4 i = 0; i < nrows; ++i) {
        if (!s.rowPending) {
            psql::Error failed;
            if (s.pendingError.Failed())
                std::swap(failed, s.pendingError);
            if (failed.Failed() || !s.core->Next(failed)) {
                if (failed.Failed() && i > 0) {
                    s.pendingError = failed;
                    break;
                }
                s.ended = true;
                if (failed.Failed())
                    return Fail(e, failed);
                return OCI_NO_DATA;
            }
            s.rowPending = true;
        }
        psql::Error err;
        for (const DefinePlan &p : plan) {
            if (!p.column) {
                err = ClientError(kNotInSelectList, "variable not in select list");
                break;
            }
            const psql::CellView cell = s.core->Current(p.index);
            if (FastCell(p, i, cell))
                continue;
            err = FillDefine(*s.env, *p.define, i, cell, *p.column, info);
            if (err.Failed())
                break;
        }
        if (err.Failed() && i > 0)
            break;
        s.rowPending = false;
        if (err.Failed())
            return Fail(e, err);
        ++s.rowsFetched;
        ++s.nextRow;
        ++s.rowCount;
    }
    if (info) {
        if (e)
            e->records = {{kTruncatedOrNull, "ORA-24345: A Truncation or null fetch error occurred"}};
        return OCI_SUCCESS_WITH_INFO;
    }
    return OCI_SUCCESS;
}

ub2 DescribedType(const psql::Column &c) {
    switch (c.type) {
    case psql::ColumnType::Varchar:
        return TYPE_VARCHAR2;
    case psql::ColumnType::Char:
        return TYPE_CHAR;
    case psql::ColumnType::Number:
    case psql::ColumnType::Float:
        return TYPE_NUMBER;
    case psql::ColumnType::Date:
        return TYPE_DATE;
    case psql::ColumnType::Timestamp:
        return TYPE_TIMESTAMP;
    case psql::ColumnType::Clob:
        return TYPE_CLOB;
    case psql::ColumnType::Blob:
        return TYPE_BLOB;
    case psql::ColumnType::Long:
        return TYPE_LONG;
    case psql::ColumnType::LongRaw:
        return TYPE_LONG_RAW;
    case psql::ColumnType::Raw:
        return TYPE_RAW;
    }
    return TYPE_VARCHAR2;
}

ub2 StatementType(psql::StatementKind kind) {
    switch (kind) {
    case psql::StatementKind::Select:
        return OCI_STMT_SELECT;
    case psql::StatementKind::Update:
        return OCI_STMT_UPDATE;
    case psql::StatementKind::Delete:
        return OCI_STMT_DELETE;
    case psql::StatementKind::Insert:
        return OCI_STMT_INSERT;
    case psql::StatementKind::Create:
        return OCI_STMT_CREATE;
    case psql::StatementKind::Drop:
        return OCI_STMT_DROP;
    case psql::StatementKind::Alter:
        return OCI_STMT_ALTER;
    case psql::StatementKind::Block:
        return OCI_STMT_BEGIN;
    default:
        return 0;
    }
}

void UpdateParams(Stmt &s) {
    const auto &cols = s.core->Columns();
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i >= s.params.size())
            s.params.push_back(std::make_unique<Param>(&s));
        s.params[i]->column = cols[i];
        s.params[i]->clientName = ToClient(*s.env, cols[i].name);
    }
}

template <class T> void Put(void *dst, T value) {
    std::memcpy(dst, &value, sizeof value);
}

} // namespace

// --- handles ----------------------------------------------------------------------------------------

Handle::Handle(ub4 t) : type(t) {
    LiveSet().insert(this);
}

Handle::~Handle() {
    LiveSet().erase(this);
}

Env::~Env() {
    // Statements first: they may refer to a service context of this environment.
    for (ub4 kind : {OCI_HTYPE_STMT, OCI_HTYPE_SVCCTX, OCI_HTYPE_ERROR}) {
        for (Handle *h : std::vector<Handle *>(children)) {
            if (h->type == kind) {
                Disown(this, h);
                FreeChild(h);
            }
        }
    }
    for (Handle *h : children)
        FreeChild(h);
    children.clear();
}

std::recursive_mutex &ApiMutex() {
    static std::recursive_mutex m;
    return m;
}

bool IsLive(const Handle *h) {
    return LiveSet().count(h) != 0;
}

sword Fail(ErrorHandle *err, int32_t code, const std::string &text) {
    if (err) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", static_cast<int>(code));
        err->records = {{code, prefix + text}};
    }
    return OCI_ERROR;
}

sword Fail(ErrorHandle *err, const psql::Error &e) {
    if (err)
        err->records = {{e.native, e.message}};
    return OCI_ERROR;
}

void SetRefuseUtf16(bool on) {
    std::lock_guard<std::recursive_mutex> lock(ApiMutex());
    gRefuseUtf16 = on;
}

} // namespace poci

using namespace poci;

namespace {

ErrorHandle *Err(OCIError *e) {
    return Get<ErrorHandle>(e, OCI_HTYPE_ERROR);
}

// Starts a call on an error handle: its records are those of this call only.
ErrorHandle *Begin(OCIError *e) {
    ErrorHandle *h = Err(e);
    if (h)
        h->records.clear();
    return h;
}

void *GiveMemory(Handle *h, size_t bytes, void **usrmempp) {
    if (bytes && usrmempp) {
        h->userMemory.assign(bytes, '\0');
        *usrmempp = h->userMemory.data();
    }
    return h;
}

} // namespace

sword OCIEnvCreate(OCIEnv **envp, ub4 mode, const void *, void *(*)(void *, size_t), void *(*)(void *, void *, size_t),
                   void (*)(void *, void *), size_t xtramem_sz, void **usrmempp) {
    return Guarded([&]() -> sword {
        if (!envp)
            return OCI_INVALID_HANDLE;
        *envp = nullptr;
        if ((mode & OCI_UTF16) && gRefuseUtf16)
            return OCI_ERROR;
        auto *env = new Env();
        env->utf16 = (mode & OCI_UTF16) != 0;
        GiveMemory(env, xtramem_sz, usrmempp);
        *envp = reinterpret_cast<OCIEnv *>(static_cast<Handle *>(env));
        return OCI_SUCCESS;
    });
}

sword OCITerminate(ub4) {
    return OCI_SUCCESS;
}

sword OCIHandleAlloc(const void *parenth, void **hndlpp, ub4 type, size_t xtramem_sz, void **usrmempp) {
    return Guarded([&]() -> sword {
        Env *env = Get<Env>(parenth, OCI_HTYPE_ENV);
        if (!env || !hndlpp)
            return OCI_INVALID_HANDLE;
        env->records.clear();
        Handle *h = nullptr;
        if (type == OCI_HTYPE_ERROR) {
            h = new ErrorHandle(env);
        } else if (type == OCI_HTYPE_STMT) {
            h = new Stmt(env);
        } else {
            env->records = {{kInvalidHandleType, "ORA-32102: invalid OCI handle type for this client"}};
            return OCI_ERROR;
        }
        Own(env, h);
        *hndlpp = GiveMemory(h, xtramem_sz, usrmempp);
        return OCI_SUCCESS;
    });
}

sword OCIHandleFree(void *hndlp, ub4 type) {
    return Guarded([&]() -> sword {
        auto *h = static_cast<Handle *>(hndlp);
        if (!hndlp || !IsLive(h) || h->type != type)
            return OCI_INVALID_HANDLE;
        switch (type) {
        case OCI_HTYPE_ENV:
            delete static_cast<Env *>(h);
            return OCI_SUCCESS;
        case OCI_HTYPE_ERROR:
            Disown(static_cast<ErrorHandle *>(h)->env, h);
            break;
        case OCI_HTYPE_SVCCTX:
            Disown(static_cast<SvcCtx *>(h)->env, h);
            break;
        case OCI_HTYPE_STMT:
            Disown(static_cast<Stmt *>(h)->env, h);
            break;
        default:
            return OCI_INVALID_HANDLE; // binds, defines and parameters belong to their statement
        }
        FreeChild(h);
        return OCI_SUCCESS;
    });
}

sword OCIDescriptorAlloc(const void *parenth, void **descpp, ub4 type, size_t xtramem_sz, void **usrmempp) {
    return Guarded([&]() -> sword {
        Env *env = Get<Env>(parenth, OCI_HTYPE_ENV);
        if (!env || !descpp || type < OCI_DTYPE_LOB || type == OCI_DTYPE_PARAM || type > 99)
            return OCI_INVALID_HANDLE;
        auto *d = new Descriptor(env, type);
        Own(env, d);
        *descpp = GiveMemory(d, xtramem_sz, usrmempp);
        return OCI_SUCCESS;
    });
}

sword OCIDescriptorFree(void *descp, ub4 type) {
    return Guarded([&]() -> sword {
        auto *h = static_cast<Handle *>(descp);
        if (!descp || !IsLive(h) || h->type != type)
            return OCI_INVALID_HANDLE;
        if (type == OCI_DTYPE_PARAM) {
            // A column description belongs to its statement; freeing it early is allowed.
            Stmt *s = static_cast<Param *>(h)->stmt;
            for (auto &p : s->params)
                if (p.get() == h)
                    p = std::make_unique<Param>(s);
            return OCI_SUCCESS;
        }
        Disown(static_cast<Descriptor *>(h)->env, h);
        delete h;
        return OCI_SUCCESS;
    });
}

sword OCILogon(OCIEnv *envhp, OCIError *errhp, OCISvcCtx **svchp, const OraText *username, ub4 uname_len,
               const OraText *password, ub4 passwd_len, const OraText *dbname, ub4 dbname_len) {
    return Guarded([&]() -> sword {
        Env *env = Get<Env>(envhp, OCI_HTYPE_ENV);
        ErrorHandle *e = Begin(errhp);
        if (!env || !e || !svchp)
            return OCI_INVALID_HANDLE;
        *svchp = nullptr;
        const std::string user = FromClient(*env, username, uname_len);
        const std::string pass = FromClient(*env, password, passwd_len);
        const std::string db = FromClient(*env, dbname, dbname_len);
        psql::Error err;
        // Every entry point runs under the client's lock: a session is never used by two threads at once.
        std::unique_ptr<psql::Session> session =
            psql::Session::Open(db, user, pass, psql::Dialect::Oracle, err, /*oneThreadAtATime=*/true);
        if (!session)
            return Fail(e, err);
        auto *svc = new SvcCtx(env);
        svc->session = std::move(session);
        Own(env, svc);
        *svchp = reinterpret_cast<OCISvcCtx *>(static_cast<Handle *>(svc));
        return OCI_SUCCESS;
    });
}

sword OCILogoff(OCISvcCtx *svchp, OCIError *errhp) {
    return Guarded([&]() -> sword {
        SvcCtx *svc = Get<SvcCtx>(svchp, OCI_HTYPE_SVCCTX);
        Begin(errhp);
        if (!svc)
            return OCI_INVALID_HANDLE;
        Disown(svc->env, svc);
        FreeChild(svc);
        return OCI_SUCCESS;
    });
}

sword OCIErrorGet(void *hndlp, ub4 recordno, OraText *, sb4 *errcodep, OraText *bufp, ub4 bufsiz, ub4 type) {
    return Guarded([&]() -> sword {
        const std::vector<ErrorRecord> *records = nullptr;
        const Env *env = nullptr;
        if (type == OCI_HTYPE_ERROR) {
            ErrorHandle *e = Get<ErrorHandle>(hndlp, OCI_HTYPE_ERROR);
            if (e) {
                records = &e->records;
                env = e->env;
            }
        } else if (type == OCI_HTYPE_ENV) {
            Env *e = Get<Env>(hndlp, OCI_HTYPE_ENV);
            if (e) {
                records = &e->records;
                env = e;
            }
        }
        if (!records)
            return OCI_INVALID_HANDLE;
        if (recordno < 1 || recordno > records->size())
            return OCI_NO_DATA;
        const ErrorRecord &r = (*records)[recordno - 1];
        if (errcodep)
            *errcodep = r.code;
        if (bufp && bufsiz > 0) {
            const std::string text = ToClient(*env, r.message);
            const size_t unit = env->utf16 ? 2 : 1;
            if (bufsiz >= unit) {
                size_t n = std::min<size_t>(text.size(), bufsiz - unit);
                n -= n % unit;
                std::memcpy(bufp, text.data(), n);
                std::memset(bufp + n, 0, unit);
            }
        }
        return OCI_SUCCESS;
    });
}

sword OCITransCommit(OCISvcCtx *svchp, OCIError *errhp, ub4) {
    return Guarded([&]() -> sword {
        SvcCtx *svc = Get<SvcCtx>(svchp, OCI_HTYPE_SVCCTX);
        ErrorHandle *e = Begin(errhp);
        if (!svc || !e)
            return OCI_INVALID_HANDLE;
        const psql::Error err = svc->session->Commit();
        return err.Failed() ? Fail(e, err) : OCI_SUCCESS;
    });
}

sword OCITransRollback(OCISvcCtx *svchp, OCIError *errhp, ub4) {
    return Guarded([&]() -> sword {
        SvcCtx *svc = Get<SvcCtx>(svchp, OCI_HTYPE_SVCCTX);
        ErrorHandle *e = Begin(errhp);
        if (!svc || !e)
            return OCI_INVALID_HANDLE;
        const psql::Error err = svc->session->Rollback();
        return err.Failed() ? Fail(e, err) : OCI_SUCCESS;
    });
}

sword OCIAttrGet(const void *trgthndlp, ub4 trghndltyp, void *attributep, ub4 *sizep, ub4 attrtype, OCIError *errhp) {
    return Guarded([&]() -> sword {
        ErrorHandle *e = Begin(errhp);
        if (!attributep)
            return Fail(e, kIllegalAttribute, "illegal attribute type");
        if (trghndltyp == OCI_HTYPE_STMT) {
            Stmt *s = Get<Stmt>(trgthndlp, OCI_HTYPE_STMT);
            if (!s)
                return OCI_INVALID_HANDLE;
            switch (attrtype) {
            case OCI_ATTR_PARAM_COUNT:
                Put<ub4>(attributep, s->executed ? static_cast<ub4>(s->core->Columns().size()) : 0);
                return OCI_SUCCESS;
            case OCI_ATTR_STMT_TYPE:
                Put<ub2>(attributep, s->prepared ? StatementType(s->info.kind) : 0);
                return OCI_SUCCESS;
            case OCI_ATTR_ROW_COUNT:
                Put<ub4>(attributep, s->rowCount);
                return OCI_SUCCESS;
            case OCI_ATTR_ROWS_FETCHED:
                Put<ub4>(attributep, s->rowsFetched);
                return OCI_SUCCESS;
            case OCI_ATTR_PREFETCH_ROWS:
                Put<ub4>(attributep, s->prefetchRows);
                return OCI_SUCCESS;
            case OCI_ATTR_PREFETCH_MEMORY:
                Put<ub4>(attributep, s->prefetchMemory);
                return OCI_SUCCESS;
            default:
                return Fail(e, kIllegalAttribute, "illegal attribute type");
            }
        }
        if (trghndltyp == OCI_DTYPE_PARAM) {
            Param *p = Get<Param>(trgthndlp, OCI_DTYPE_PARAM);
            if (!p)
                return OCI_INVALID_HANDLE;
            const psql::Column &c = p->column;
            const bool number = c.type == psql::ColumnType::Number || c.type == psql::ColumnType::Float;
            switch (attrtype) {
            case OCI_ATTR_DATA_TYPE:
                Put<ub2>(attributep, DescribedType(c));
                return OCI_SUCCESS;
            case OCI_ATTR_DATA_SIZE:
                Put<ub2>(attributep, static_cast<ub2>(std::clamp<int32_t>(c.size, 0, 0xFFFF)));
                return OCI_SUCCESS;
            case OCI_ATTR_NAME:
                *static_cast<OraText **>(attributep) = reinterpret_cast<OraText *>(p->clientName.data());
                if (sizep)
                    *sizep = static_cast<ub4>(p->clientName.size());
                return OCI_SUCCESS;
            case OCI_ATTR_PRECISION:
                Put<sb2>(attributep, number ? c.precision : 0);
                return OCI_SUCCESS;
            case OCI_ATTR_SCALE:
                Put<sb1>(attributep, static_cast<sb1>(number ? c.scale : 0));
                return OCI_SUCCESS;
            default:
                return Fail(e, kIllegalAttribute, "illegal attribute type");
            }
        }
        return Fail(e, kIllegalAttribute, "illegal attribute type");
    });
}

sword OCIAttrSet(void *trgthndlp, ub4 trghndltyp, void *attributep, ub4, ub4 attrtype, OCIError *errhp) {
    return Guarded([&]() -> sword {
        ErrorHandle *e = Begin(errhp);
        Stmt *s = trghndltyp == OCI_HTYPE_STMT ? Get<Stmt>(trgthndlp, OCI_HTYPE_STMT) : nullptr;
        if (!s || !attributep)
            return Fail(e, kIllegalAttribute, "illegal attribute type");
        // Rows come from memory; the prefetch settings are kept but change nothing.
        if (attrtype == OCI_ATTR_PREFETCH_ROWS) {
            std::memcpy(&s->prefetchRows, attributep, sizeof(ub4));
            return OCI_SUCCESS;
        }
        if (attrtype == OCI_ATTR_PREFETCH_MEMORY) {
            std::memcpy(&s->prefetchMemory, attributep, sizeof(ub4));
            return OCI_SUCCESS;
        }
        return Fail(e, kIllegalAttribute, "illegal attribute type");
    });
}

sword OCIParamGet(const void *hndlp, ub4 htype, OCIError *errhp, void **parmdpp, ub4 pos) {
    return Guarded([&]() -> sword {
        ErrorHandle *e = Begin(errhp);
        Stmt *s = htype == OCI_HTYPE_STMT ? Get<Stmt>(hndlp, OCI_HTYPE_STMT) : nullptr;
        if (!s || !parmdpp)
            return OCI_INVALID_HANDLE;
        if (!s->executed || pos < 1 || pos > s->core->Columns().size())
            return Fail(e, kNoDescriptor, "no descriptor for this position");
        *parmdpp = static_cast<Handle *>(s->params[pos - 1].get());
        return OCI_SUCCESS;
    });
}

sword OCIStmtPrepare(OCIStmt *stmtp, OCIError *errhp, const OraText *stmt, ub4 stmt_len, ub4, ub4) {
    return Guarded([&]() -> sword {
        Stmt *s = Get<Stmt>(stmtp, OCI_HTYPE_STMT);
        ErrorHandle *e = Begin(errhp);
        if (!s || !e)
            return OCI_INVALID_HANDLE;
        FreeStmtParts(*s);
        s->prepared = false;
        psql::ErrorKind injected;
        if (psql::TakeInjectedFailure(psql::Operation::Prepare, injected))
            return Fail(e, psql::MakeError(psql::Dialect::Oracle, injected));
        // The server sees the text at execution; here the client learns its kind and placeholders.
        s->text = FromClient(*s->env, stmt, stmt_len);
        s->info = psql::DescribeStatement(s->text);
        s->prepared = true;
        return OCI_SUCCESS;
    });
}

sword OCIBindByName(OCIStmt *stmtp, OCIBind **bindp, OCIError *errhp, const OraText *placeholder, sb4 placeh_len,
                    void *valuep, sb4 value_sz, ub2 dty, void *indp, ub2 *alenp, ub2 *rcodep, ub4 maxarr_len, ub4 *,
                    ub4 mode) {
    return Guarded([&]() -> sword {
        Stmt *s = Get<Stmt>(stmtp, OCI_HTYPE_STMT);
        ErrorHandle *e = Begin(errhp);
        if (!s || !e || !bindp)
            return OCI_INVALID_HANDLE;
        if (!s->prepared)
            return Fail(e, kNotPrepared, "statement handle not prepared");
        static constexpr ub2 kTypes[] = {SQLT_CHR, SQLT_INT, SQLT_FLT, SQLT_STR, SQLT_LNG,
                                         SQLT_DAT, SQLT_BIN, SQLT_LBI, SQLT_AFC};
        if (maxarr_len > 0 || std::find(std::begin(kTypes), std::end(kTypes), dty) == std::end(kTypes))
            return Fail(e, BadConversion());
        std::string name =
            psql::AsciiUpper(FromClient(*s->env, placeholder, placeh_len > 0 ? static_cast<size_t>(placeh_len) : 0));
        if (!name.empty() && name[0] == ':')
            name.erase(0, 1);
        const auto &names = s->info.parameters;
        if (std::find(names.begin(), names.end(), name) == names.end())
            return Fail(e, psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::UnknownBindName));
        // Binding a name again replaces its earlier bind.
        Bind *b = nullptr;
        for (auto &existing : s->binds)
            if (existing->name == name)
                b = existing.get();
        if (!b) {
            s->binds.push_back(std::make_unique<Bind>(s));
            b = s->binds.back().get();
        }
        b->name = name;
        b->value = valuep;
        b->size = value_sz;
        b->dty = dty;
        b->ind = static_cast<sb2 *>(indp);
        b->alen = alenp;
        b->rcode = rcodep;
        b->mode = mode;
        b->inContext = nullptr;
        b->inCallback = nullptr;
        b->outContext = nullptr;
        b->outCallback = nullptr;
        *bindp = reinterpret_cast<OCIBind *>(static_cast<Handle *>(b));
        return OCI_SUCCESS;
    });
}

sword OCIBindDynamic(OCIBind *bindp, OCIError *errhp, void *ictxp, OCICallbackInBind icbfp, void *octxp,
                     OCICallbackOutBind ocbfp) {
    return Guarded([&]() -> sword {
        Bind *b = Get<Bind>(bindp, OCI_HTYPE_BIND);
        Begin(errhp);
        if (!b)
            return OCI_INVALID_HANDLE;
        b->inContext = ictxp;
        b->inCallback = icbfp;
        b->outContext = octxp;
        b->outCallback = ocbfp;
        return OCI_SUCCESS;
    });
}

sword OCIStmtExecute(OCISvcCtx *svchp, OCIStmt *stmtp, OCIError *errhp, ub4 iters, ub4, const OCISnapshot *,
                     OCISnapshot *, ub4 mode) {
    return Guarded([&]() -> sword {
        SvcCtx *svc = Get<SvcCtx>(svchp, OCI_HTYPE_SVCCTX);
        Stmt *s = Get<Stmt>(stmtp, OCI_HTYPE_STMT);
        ErrorHandle *e = Begin(errhp);
        if (!svc || !s || !e)
            return OCI_INVALID_HANDLE;
        if (!s->prepared)
            return Fail(e, kNotPrepared, "statement handle not prepared");
        const bool select = s->info.kind == psql::StatementKind::Select;
        if (!select && iters == 0)
            return Fail(e, kZeroIterations, "zero iteration count");
        if (iters > 1)
            return Fail(e, BadConversion()); // array binds are not offered
        s->executed = false;
        s->ended = false;
        s->nextRow = 0;
        s->rowCount = 0;
        s->rowsFetched = 0;
        s->rowPending = false;
        s->pendingError = psql::Error();
        psql::Session &session = *svc->session;
        if (!session.IsConnected())
            return Fail(e, psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::NotConnected));
        psql::Error err;
        if (!s->core || s->coreSession != session.Id()) {
            s->core = session.Prepare(s->text, err);
            if (!s->core)
                return Fail(e, err);
            s->coreSession = session.Id();
        }
        s->svc = svc;
        s->core->ClearBinds();
        for (const auto &b : s->binds) {
            psql::Value v;
            err = ReadBind(*s->env, *b, v);
            if (!err.Failed())
                err = s->core->Bind(b->name, v);
            if (err.Failed())
                return Fail(e, err);
        }
        // A select's rows are read from the database as they are fetched.
        err = s->core->Execute((mode & OCI_COMMIT_ON_SUCCESS) != 0, select);
        if (err.Failed())
            return Fail(e, err);
        if (select) {
            s->executed = true;
            UpdateParams(*s);
            return iters >= 1 ? FetchRows(*s, e, 1) : OCI_SUCCESS;
        }
        s->rowCount = static_cast<ub4>(std::clamp<int64_t>(s->core->RowsAffected(), 0, 0xFFFFFFFF));
        bool info = false;
        for (const auto &[name, value] : s->core->OutValues()) {
            for (const auto &b : s->binds) {
                if (b->name != name)
                    continue;
                err = WriteOut(*s->env, *b, value, info);
                if (err.Failed())
                    return Fail(e, err);
            }
        }
        return info ? OCI_SUCCESS_WITH_INFO : OCI_SUCCESS;
    });
}

sword OCIDefineByPos(OCIStmt *stmtp, OCIDefine **defnp, OCIError *errhp, ub4 position, void *valuep, sb4 value_sz,
                     ub2 dty, void *indp, ub2 *rlenp, ub2 *rcodep, ub4 mode) {
    return Guarded([&]() -> sword {
        Stmt *s = Get<Stmt>(stmtp, OCI_HTYPE_STMT);
        ErrorHandle *e = Begin(errhp);
        if (!s || !e || !defnp)
            return OCI_INVALID_HANDLE;
        if (position < 1 || (s->executed && position > s->core->Columns().size()))
            return Fail(e, kNotInSelectList, "variable not in select list");
        static constexpr ub2 kTypes[] = {SQLT_CHR, SQLT_INT, SQLT_FLT, SQLT_STR, SQLT_LNG,
                                         SQLT_DAT, SQLT_BIN, SQLT_LBI, SQLT_AFC};
        if (std::find(std::begin(kTypes), std::end(kTypes), dty) == std::end(kTypes))
            return Fail(e, BadConversion());
        // A handle of this statement passed in is reused, as is the define of the same position.
        Define *d = nullptr;
        Define *given = Get<Define>(*defnp, OCI_HTYPE_DEFINE);
        for (auto &existing : s->defines)
            if (existing.get() == given || existing->position == position)
                d = existing.get();
        if (d && d->position != position) {
            for (auto &existing : s->defines)
                if (existing.get() != d && existing->position == position)
                    existing->position = 0;
            s->defines.erase(
                std::remove_if(s->defines.begin(), s->defines.end(), [](const auto &x) { return x->position == 0; }),
                s->defines.end());
        }
        if (!d) {
            s->defines.push_back(std::make_unique<Define>(s));
            d = s->defines.back().get();
        }
        d->position = position;
        d->value = valuep;
        d->size = value_sz;
        d->dty = dty;
        d->ind = static_cast<sb2 *>(indp);
        d->rlen = rlenp;
        d->rcode = rcodep;
        d->mode = mode;
        d->context = nullptr;
        d->callback = nullptr;
        *defnp = reinterpret_cast<OCIDefine *>(static_cast<Handle *>(d));
        return OCI_SUCCESS;
    });
}

sword OCIDefineDynamic(OCIDefine *defnp, OCIError *errhp, void *octxp, OCICallbackDefine ocbfp) {
    return Guarded([&]() -> sword {
        Define *d = Get<Define>(defnp, OCI_HTYPE_DEFINE);
        Begin(errhp);
        if (!d)
            return OCI_INVALID_HANDLE;
        d->context = octxp;
        d->callback = ocbfp;
        return OCI_SUCCESS;
    });
}

sword OCIStmtFetch(OCIStmt *stmtp, OCIError *errhp, ub4 nrows, ub2 orientation, ub4) {
    return Guarded([&]() -> sword {
        Stmt *s = Get<Stmt>(stmtp, OCI_HTYPE_STMT);
        ErrorHandle *e = Begin(errhp);
        if (!s || !e)
            return OCI_INVALID_HANDLE;
        if (!s->executed)
            return Fail(e, kNotExecuted, "statement handle not executed");
        psql::ErrorKind injected;
        if (psql::TakeInjectedFailure(psql::Operation::Fetch, injected)) {
            SvcCtx *svc = IsLive(s->svc) ? s->svc : nullptr;
            if (svc && svc->session->Id() == s->coreSession)
                return Fail(e, svc->session->Fail(injected));
            return Fail(e, psql::MakeError(psql::Dialect::Oracle, injected));
        }
        s->rowsFetched = 0;
        if (nrows == 0) {
            // Cancels the rest of the rows.
            s->ended = true;
            s->rowPending = false;
            s->pendingError = psql::Error();
            s->core->Close();
            return OCI_SUCCESS;
        }
        if (s->ended || (orientation != OCI_FETCH_NEXT && orientation != OCI_DEFAULT))
            return Fail(e, kFetchOutOfSequence, "fetch out of sequence");
        return FetchRows(*s, e, nrows);
    });
}

sword OCIBreak(void *hndlp, OCIError *errhp) {
    return Guarded([&]() -> sword {
        Begin(errhp);
        // Nothing runs in the background here: there is nothing to interrupt.
        return IsLive(static_cast<Handle *>(hndlp)) ? OCI_SUCCESS : OCI_INVALID_HANDLE;
    });
}

sword OCILobGetLength(OCISvcCtx *, OCIError *errhp, OCILobLocator *, ub4 *) {
    return Guarded([&]() -> sword { return Fail(Begin(errhp), kInvalidLob, "invalid LOB locator specified"); });
}

sword OCILobRead(OCISvcCtx *, OCIError *errhp, OCILobLocator *, ub4 *, ub4, void *, ub4, void *, OCICallbackLobRead,
                 ub2, ub1) {
    return Guarded([&]() -> sword { return Fail(Begin(errhp), kInvalidLob, "invalid LOB locator specified"); });
}
