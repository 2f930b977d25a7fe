#include "db/SQLAccess.h"

#include "base/core/container/ZTStrArr.h"
#include "base/core/misc/ZTSqlQuoteText.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLOutParam.h"
#include "db/ZTDb.h"
#include "platform/sys/Memory.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr int16_t kMaxBinds = 32767;

const char *TraceName(int32_t type) {
    switch (type) {
    case SQL_BIND_UNDEFINED:
        return "undefined";
    case SQL_BIND_SHORT:
        return "(short)";
    case SQL_BIND_INT:
        return "(int32)";
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        return "(double)";
    case SQL_BIND_STRING:
        return "(string)";
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
        return "(datetime)";
    case SQL_BIND_BLOB:
        return "(blob)";
    case SQL_BIND_MEMO:
        return "(memo)";
    case SQL_BIND_NULL:
        return "NULL";
    case SQL_BIND_NUMBER:
        return "(number)";
    case SQL_BIND_WSTRING:
        return "(wstring)";
    default:
        return "";
    }
}

// "%f" without trailing zeros and without a trailing point.
std::string DoubleText(double value) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%f", value);
    std::string text(buf);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

void AssignBytes(ZTString &out, const std::string &bytes) {
    size_t n = bytes.size() > ZTStringMaxLength ? ZTStringMaxLength : bytes.size();
    out.AssignCount(bytes.data(), static_cast<uint16_t>(n));
}

// Administration texts are put into statements as they are, so nothing that could end a
// token or the statement may pass: quotes, semicolons, white space and other control
// characters, list and expression punctuation, and comment openers.
bool IsSafeAdminText(const char *text) {
    for (const char *p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c <= ' ' || c == 0x7F || c == '\'' || c == '"' || c == ';' || c == ',' || c == '(' || c == ')' || c == '=')
            return false;
        if ((c == '-' && p[1] == '-') || (c == '/' && p[1] == '*') || (c == '*' && p[1] == '/'))
            return false;
    }
    return true;
}

// What a password may hold where a command puts it only as a quoted literal or a quoted name:
// every printable character, quotes included, since the quoting doubles them; white space and
// control characters stay out as before.
bool IsPrintablePassword(const char *text) {
    for (const char *p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c <= ' ' || c == 0x7F)
            return false;
    }
    return true;
}

// Whether a row of the command puts argument number in as it is (":n").
bool UsesArgument(const CmdSequ &command, int32_t number) {
    for (int32_t r = 0; r < command.GetCount(); ++r) {
        const ZTString &text = command.GetAt(r).text;
        const char *t = text.GetText();
        const uint16_t n = text.GetLength();
        for (uint16_t i = 0; i < n; ++i) {
            if (t[i] != ':')
                continue;
            if (i + 1 < n && t[i + 1] == ':') {
                ++i;
                continue;
            }
            int32_t found = 0;
            while (i + 1 < n && t[i + 1] >= '0' && t[i + 1] <= '9') {
                if (found < 100000)
                    found = found * 10 + (t[i + 1] - '0');
                ++i;
            }
            if (found == number)
                return true;
        }
    }
    return false;
}

// A password as a quoted name (the form of the account statements that take no literal): the
// text between double quotes, each double quote doubled. Empty for an empty password.
int32_t QuotedPasswordName(const ZTString &password, ZTString &out) {
    out.Empty();
    if (password.IsEmpty())
        return 0;
    std::string name("\"");
    for (uint16_t i = 0; i < password.GetLength(); ++i) {
        const char c = static_cast<char>(password.GetAt(i));
        if (c == '\0')
            return ZTErr::STRINGRW_BADCHARACTER;
        name += c;
        if (c == '"')
            name += '"';
    }
    name += '"';
    // A cut name would end early.
    if (name.size() > ZTStringMaxLength)
        return ZTErr::ALLOCERR;
    AssignBytes(out, name);
    return 0;
}

// A password as a string literal of the dialect commands, or null when empty. The current
// password never passed the check for special characters (it is the one the login took), so
// its quotes are doubled by the one quoting function, which also refuses a zero byte.
int32_t QuotedPassword(const ZTString &password, ZTString &out) {
    out.Empty();
    if (password.IsEmpty()) {
        out = ZTString("null");
        return 0;
    }
    ZTString doubled;
    if (const int32_t rc = ZTSqlQuoteText(password, 1, doubled))
        return rc;
    ZTString literal("'");
    literal.Append(doubled);
    literal.AppendChar('\'');
    // A cut literal would end early.
    if (literal.GetLength() != doubled.GetLength() + 2)
        return ZTErr::ALLOCERR;
    out = literal;
    return 0;
}

// Password changes hand the scripts the user, then both passwords as given, then both as
// literals, then both as quoted names.
int32_t AddPasswordArgs(ZTStrArr &args, const ZTString &user, const ZTString &current, const ZTString &fresh) {
    ZTString quotedCurrent, quotedFresh, nameCurrent, nameFresh;
    if (const int32_t rc = QuotedPassword(current, quotedCurrent))
        return rc;
    if (const int32_t rc = QuotedPassword(fresh, quotedFresh))
        return rc;
    if (const int32_t rc = QuotedPasswordName(current, nameCurrent))
        return rc;
    if (const int32_t rc = QuotedPasswordName(fresh, nameFresh))
        return rc;
    args.Add(user);
    args.Add(current);
    args.Add(fresh);
    args.Add(quotedCurrent);
    args.Add(quotedFresh);
    args.Add(nameCurrent);
    args.Add(nameFresh);
    return args.GetCount() == 7 ? 0 : ZTErr::ALLOCERR;
}

// The trace line of an account operation names the user it is about.
ZTString AccountLine(const char *operation, const ZTString &user) {
    ZTString line(operation);
    line.Append(user);
    return line;
}

// The trace level with the statement texts and bind values switched off while secrets run.
class HiddenTextScope {
public:
    explicit HiddenTextScope(bool hide) : m_saved(ZTDb::GetTraceLevel()), m_hide(hide) {
        if (hide)
            ZTDb::SetTraceLevel(static_cast<uint16_t>((m_saved & ~ZTDb::kTraceSql) | ZTDb::kTraceNoBinds));
    }
    ~HiddenTextScope() {
        if (m_hide)
            ZTDb::SetTraceLevel(m_saved);
    }
    HiddenTextScope(const HiddenTextScope &) = delete;
    HiddenTextScope &operator=(const HiddenTextScope &) = delete;

private:
    uint16_t m_saved;
    bool m_hide;
};

} // namespace

SQLAccess::SQLAccess(ZTDb *connection) : m_db(connection) {}

SQLAccess::~SQLAccess() {
    FreeBinds();
}

void SQLAccess::FreeBinds() {
    if (m_binds) {
        for (int16_t i = 0; i < m_bindCapacity; ++i)
            ReleaseRecord(m_binds[i]);
        for (int16_t i = 0; i < m_bindCapacity; ++i)
            m_binds[i].~SQLBindRec();
        psys::Free(m_binds);
    }
    m_binds = nullptr;
    m_bindCapacity = 0;
    m_bindsUsed = 0;
}

// --- slots with a base behaviour ---

int32_t SQLAccess::NumberToText(ZTString &out, const ZTString &number) {
    out = number;
    return 0;
}

ZTString &SQLAccess::DateBindTraceText(ZTString &out, const ZTString &stored) {
    bool printable = true;
    for (uint16_t i = 0; i < stored.GetLength(); ++i)
        if (stored.GetAt(i) < ' ')
            printable = false;
    std::string text;
    if (printable) {
        text = "\"";
        text.append(stored.GetText(), stored.GetLength());
        text += '"';
    } else {
        static const char kHex[] = "0123456789ABCDEF";
        text = "0x";
        for (uint16_t i = 0; i < stored.GetLength(); ++i) {
            text += kHex[stored.GetAt(i) >> 4];
            text += kHex[stored.GetAt(i) & 0x0F];
        }
    }
    AssignBytes(out, text);
    return out;
}

int32_t SQLAccess::ExecuteDirect(const char *sql) {
    const uint16_t saved = ZTDb::GetTraceLevel();
    ZTDb::SetTraceLevel(static_cast<uint16_t>(saved & ~ZTDb::kTraceOps));
    int32_t rc = Compile(sql);
    if (rc == 0)
        rc = Execute(0);
    ZTDb::SetTraceLevel(saved);
    return m_lastError = rc;
}

int32_t SQLAccess::SetName(const char *) {
    return NotImplemented("SetName()");
}

int32_t SQLAccess::Compile(const ZTWString &sql) {
    ZTString text;
    ToDbText(text, sql);
    return Compile(text.GetText());
}

ZTString &SQLAccess::GetColumnName(ZTString &out, int16_t) {
    out.Empty();
    return out;
}

ZTWString &SQLAccess::GetColumnName(ZTWString &out, int16_t column) {
    ZTString name;
    GetColumnName(name, column);
    out = ZTStringToWide(name, ZTCodePageWestern);
    return out;
}

int32_t SQLAccess::GetValue(int16_t column, ZTWString &out) {
    TraceIf(ZTDb::kTraceGetValue, "GetValue( WString )");
    out.Empty();
    ZTString text;
    int32_t rc = GetValue(column, text);
    if (rc == 0)
        out = ZTStringToWide(text, ZTCodePageWestern);
    return rc;
}

int32_t SQLAccess::IsNull(int16_t) {
    return 0;
}

int32_t SQLAccess::Read(void *, int32_t) {
    // A byte count is expected here: the code goes into the last error only.
    NotImplemented("Read()");
    return -1;
}

int32_t SQLAccess::WriteText(const ZTString &data) {
    return Write(data.GetText(), data.GetLength());
}

int32_t SQLAccess::Write(const void *, int32_t) {
    return NotImplemented("Write()");
}

int32_t SQLAccess::RowsAffected() {
    return -1;
}

int32_t SQLAccess::GetCurrentDate(ZTDatum &out) {
    if (!m_db) {
        out.SetNow();
        return m_lastError = 0;
    }
    return m_lastError = m_db->GetCurrentDate(this, out);
}

ZTString &SQLAccess::GetBindText(ZTString &out) {
    out.Empty();
    return out;
}

// --- binds ---

int32_t SQLAccess::SetBindCount(int16_t n) {
    FreeBinds();
    m_lastError = 0;
    m_bindLimit = n;
    if (n > 0) {
        void *block = psys::Alloc(sizeof(SQLBindRec) * static_cast<size_t>(n));
        if (!block) {
            m_bindLimit = 0;
            return m_lastError = ZTErr::ALLOCERR;
        }
        m_binds = static_cast<SQLBindRec *>(block);
        for (int16_t i = 0; i < n; ++i)
            ::new (static_cast<void *>(m_binds + i)) SQLBindRec();
        m_bindCapacity = n;
    }
    return m_lastError;
}

void SQLAccess::ClearBinds() {
    for (int16_t i = 0; i < m_bindCapacity; ++i)
        ReleaseRecord(m_binds[i]);
    m_bindsUsed = 0;
}

int16_t SQLAccess::GetBindCount() const {
    if (m_bindLimit > 0)
        return m_bindLimit;
    return m_bindLimit < 0 ? m_bindsUsed : int16_t(0);
}

int32_t SQLAccess::EnsureBind(int16_t position) {
    m_lastError = 0;
    if (position < 0)
        return m_lastError = ZTErr::SQL_BNDOFL;
    if (m_bindLimit < 0) {
        if (position >= m_bindCapacity) {
            int32_t wanted = int32_t{position} + 5;
            if (wanted > kMaxBinds)
                wanted = kMaxBinds;
            if (position >= wanted)
                return m_lastError = ZTErr::SQL_BNDOFL;
            void *block = psys::Alloc(sizeof(SQLBindRec) * static_cast<size_t>(wanted));
            if (!block) {
                FreeBinds();
                m_bindLimit = 0;
                return m_lastError = ZTErr::ALLOCERR;
            }
            auto *grown = static_cast<SQLBindRec *>(block);
            for (int32_t i = 0; i < wanted; ++i)
                ::new (static_cast<void *>(grown + i)) SQLBindRec();
            for (int16_t i = 0; i < m_bindCapacity; ++i) {
                grown[i].type = m_binds[i].type;
                grown[i].isNull = m_binds[i].isNull;
                grown[i].text = m_binds[i].text;
                grown[i].wtext = m_binds[i].wtext;
                grown[i].value = m_binds[i].value;
                // Moved: the value stays bound through the grown record.
                m_binds[i].type = SQL_BIND_UNDEFINED;
            }
            const int16_t used = m_bindsUsed;
            FreeBinds();
            m_binds = grown;
            m_bindCapacity = static_cast<int16_t>(wanted);
            m_bindsUsed = used;
        }
    } else if (position >= m_bindLimit) {
        return m_lastError = ZTErr::SQL_BNDOFL;
    }
    if (position + 1 > m_bindsUsed)
        m_bindsUsed = static_cast<int16_t>(position + 1);
    return 0;
}

// A record that cannot be had leaves its error in lastError; a filled one binds without error.
template <class Fill> static int32_t FillBind(SQLBindRec *rec, const int32_t &lastError, Fill fill) {
    if (!rec)
        return lastError;
    fill(*rec);
    return 0;
}

SQLBindRec *SQLAccess::GetBind(int16_t position) const {
    return position >= 0 && position < m_bindCapacity ? &m_binds[position] : nullptr;
}

SQLBindRec *SQLAccess::PrepareRecord(int16_t position) {
    if (EnsureBind(position))
        return nullptr;
    SQLBindRec *rec = &m_binds[position];
    ReleaseRecord(*rec);
    return rec;
}

namespace {

ZTBindMark *MarkOf(const SQLBindRec &rec) {
    if (!rec.value.p)
        return nullptr;
    if (rec.type == SQL_BIND_BLOB)
        return &static_cast<ZTBlob *>(rec.value.p)->BindMark();
    if (rec.type == SQL_BIND_MEMO)
        return &static_cast<ZTMemo *>(rec.value.p)->BindMark();
    return nullptr;
}

bool HoldsValue(const SQLBindRec &rec, const void *value) {
    return (rec.type == SQL_BIND_BLOB || rec.type == SQL_BIND_MEMO) && rec.value.p == value;
}

} // namespace

void SQLAccess::ReleaseRecord(SQLBindRec &rec) {
    ZTBindMark *mark = MarkOf(rec);
    const void *value = rec.value.p;
    rec.Reset();
    if (!mark)
        return;
    for (int16_t i = 0; i < m_bindCapacity; ++i)
        if (HoldsValue(m_binds[i], value))
            return;
    mark->Release(&m_boundValues);
}

void SQLAccess::ForgetBound(const void *value) {
    for (int16_t i = 0; i < m_bindCapacity; ++i)
        if (HoldsValue(m_binds[i], value))
            m_binds[i].Reset();
}

int32_t SQLAccess::BindShort(int16_t position, int16_t value, int32_t nullIfZero) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_SHORT;
        rec.value.s = value;
        rec.isNull = nullIfZero && value == 0;
    });
}

int32_t SQLAccess::BindInt(int16_t position, int32_t value, int32_t nullIfZero) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_INT;
        rec.value.i = value;
        rec.isNull = nullIfZero && value == 0;
    });
}

int32_t SQLAccess::BindDouble(int16_t position, double value, int32_t nullIfZero) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_DOUBLE;
        rec.value.d = value;
        rec.isNull = nullIfZero && value == 0.0;
    });
}

int32_t SQLAccess::BindString(int16_t position, const ZTString &value, int32_t nullIfEmpty) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_STRING;
        rec.text = value;
        rec.isNull = nullIfEmpty && value.IsEmpty();
    });
}

int32_t SQLAccess::BindWString(int16_t position, const ZTWString &value, int32_t nullIfEmpty) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        if (m_db && m_db->IsWideMode()) {
            rec.type = SQL_BIND_WSTRING;
            rec.wtext = value;
        } else {
            rec.type = SQL_BIND_STRING;
            ToDbText(rec.text, value);
        }
        rec.isNull = nullIfEmpty && value.IsEmpty();
    });
}

int32_t SQLAccess::BindDatum(int16_t position, const ZTDatum &value, int32_t nullIfNull) {
    SQLBindRec *rec = PrepareRecord(position);
    if (!rec)
        return m_lastError;
    rec->type = SQL_BIND_DATETIME;
    if (nullIfNull && value.IsNull()) {
        rec->isNull = 1;
        return 0;
    }
    int32_t rc = DateToText(rec->text, value);
    if (rc)
        rec->Reset(); // left unbound, so the execution cannot send a wrong date
    return m_lastError = rc;
}

int32_t SQLAccess::BindBlob(int16_t position, ZTBlob *value, int32_t nullIfEmpty) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_BLOB;
        rec.value.p = value;
        rec.isNull = !value || (nullIfEmpty && value->IsEmpty());
        if (value)
            value->BindMark().Hold(&m_boundValues, value);
    });
}

int32_t SQLAccess::BindMemo(int16_t position, ZTMemo *value, int32_t nullIfEmpty) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_MEMO;
        rec.value.p = value;
        rec.isNull = !value || (nullIfEmpty && value->GetCount() == 0);
        if (value)
            value->BindMark().Hold(&m_boundValues, value);
    });
}

int32_t SQLAccess::BindNumber(int16_t position, const ZTNumber &value, int32_t nullIfEmpty) {
    SQLBindRec *rec = PrepareRecord(position);
    if (!rec)
        return m_lastError;
    rec->type = SQL_BIND_NUMBER;
    rec->isNull = nullIfEmpty && value.IsEmpty();
    int32_t rc = NumberToText(rec->text, value.GetText());
    if (rc)
        rec->Reset();
    return m_lastError = rc;
}

int32_t SQLAccess::BindOutParam(int16_t position, SQLOutParam *target) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_OUTPARAM;
        rec.value.p = target;
    });
}

int32_t SQLAccess::BindNull(int16_t position) {
    return FillBind(PrepareRecord(position), m_lastError, [&](SQLBindRec &rec) {
        rec.type = SQL_BIND_NULL;
        rec.isNull = 1;
    });
}

// --- texts ---

ZTString &SQLAccess::ToDbText(ZTString &out, const ZTWString &text) const {
    const int32_t codePage = m_db ? m_db->GetCodePage() : ZTCodePageMerged;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.GetLength()));
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        char16_t unit = text.GetAt(i);
        if (unit == 0)
            continue;
        uint8_t b = unit < 128 ? static_cast<uint8_t>(unit) : ZTUnitToCodePage(unit, codePage);
        if (b == 0)
            b = ZTUnitToCodePage(unit, ZTCodePageMerged);
        if (b != 0)
            bytes += static_cast<char>(b);
    }
    AssignBytes(out, bytes);
    return out;
}

ZTString &SQLAccess::ToDbTextFromUtf8(ZTString &out, const ZTString &utf8) const {
    return ToDbText(out, ZTWStringFromUTF8(utf8));
}

ZTString &SQLAccess::FormatBinds(ZTString &out) {
    const int32_t codePage = m_db ? m_db->GetCodePage() : ZTCodePageMerged;
    std::string text;
    const int16_t n = GetBindCount();
    for (int16_t i = 0; i < n; ++i) {
        if (i)
            text += ", ";
        const SQLBindRec *rec = GetBind(i);
        if (!rec) {
            text += TraceName(SQL_BIND_UNDEFINED);
            continue;
        }
        if (rec->type == SQL_BIND_OUTPARAM) {
            const auto *target = static_cast<const SQLOutParam *>(rec->value.p);
            text += "<OutParam>";
            text += TraceName(target ? target->GetKind() : SQL_BIND_UNDEFINED);
            continue;
        }
        if (rec->isNull && rec->type != SQL_BIND_UNDEFINED && rec->type != SQL_BIND_NULL) {
            text += "NULL";
            text += TraceName(rec->type);
            continue;
        }
        switch (rec->type) {
        case SQL_BIND_SHORT:
            text += std::to_string(rec->value.s);
            break;
        case SQL_BIND_INT:
            text += std::to_string(rec->value.i);
            break;
        case SQL_BIND_FLOAT:
        case SQL_BIND_DOUBLE:
            text += DoubleText(rec->value.d);
            break;
        case SQL_BIND_STRING:
            text += '"';
            text.append(rec->text.GetText(), rec->text.GetLength());
            text += '"';
            continue;
        case SQL_BIND_WSTRING: {
            ZTString narrow = ZTWideToString(rec->wtext, codePage);
            text += "L\"";
            text.append(narrow.GetText(), narrow.GetLength());
            text += '"';
            continue;
        }
        case SQL_BIND_DATE:
        case SQL_BIND_TIME:
        case SQL_BIND_DATETIME: {
            ZTString shown;
            DateBindTraceText(shown, rec->text);
            text.append(shown.GetText(), shown.GetLength());
            break;
        }
        case SQL_BIND_NUMBER:
            text.append(rec->text.GetText(), rec->text.GetLength());
            break;
        default:
            break; // blobs, memos, NULL and undefined positions: the name only
        }
        text += TraceName(rec->type);
    }
    AssignBytes(out, text);
    return out;
}

void SQLAccess::TraceBinds() {
    if (!m_db || GetBindCount() <= 0)
        return;
    ZTString binds;
    FormatBinds(binds);
    ZTString line("Bind: ");
    line.Append(binds);
    m_db->Trace(line.GetText(), nullptr);
}

ZTString &SQLAccess::RowCountText(ZTString &out) {
    switch (m_stmtKind) {
    case SQL_KIND_SELECT:
        out = "SELECT ";
        break;
    case SQL_KIND_INSERT:
        out = "INSERT ";
        break;
    case SQL_KIND_UPDATE:
        out = "UPDATE ";
        break;
    case SQL_KIND_DELETE:
        out = "DELETE ";
        break;
    default:
        out = "Command ";
        break;
    }
    const int32_t rows = m_stmtKind >= SQL_KIND_INSERT && m_stmtKind <= SQL_KIND_DELETE ? RowsAffected() : -1;
    if (rows >= 0) {
        out.Append(ZTStringFromLong(rows));
        out.Append(rows == 1 ? " row" : " rows");
    } else {
        out.Append("executed");
    }
    return out;
}

int32_t SQLAccess::ClassifyStatement(const char *sql) {
    if (!sql)
        return SQL_KIND_OTHER;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(sql);
    while (*p && *p < '!')
        ++p;
    char word[7] = {};
    for (int i = 0; i < 6 && p[i]; ++i)
        word[i] = static_cast<char>(p[i] >= 'a' && p[i] <= 'z' ? p[i] - 'a' + 'A' : p[i]);
    static const char *const kWords[] = {"SELECT", "INSERT", "UPDATE", "DELETE"};
    for (int k = 0; k < 4; ++k)
        if (std::strcmp(word, kWords[k]) == 0)
            return SQL_KIND_SELECT + k;
    return SQL_KIND_OTHER;
}

int32_t SQLAccess::ClassifyStatement(const ZTWString &sql) {
    ZTString text = ZTWideToString(sql.Mid(0, 50), ZTCodePageMerged);
    return ClassifyStatement(text.GetText());
}

// --- dialect commands ---

int32_t SQLAccess::ExpandArgs(const ZTString &text, const ZTStrArr &args, ZTString &out) {
    std::string sql;
    const char *t = text.GetText();
    const uint16_t n = text.GetLength();
    int32_t rc = 0;
    for (uint16_t i = 0; rc == 0 && i < n; ++i) {
        if (t[i] != ':') {
            sql += t[i];
            continue;
        }
        if (i + 1 < n && t[i + 1] == ':') {
            sql += ':';
            ++i;
            continue;
        }
        if (i + 1 >= n || t[i + 1] < '0' || t[i + 1] > '9') {
            rc = ZTErr::SQL_BNDUFL;
            break;
        }
        int32_t number = 0;
        while (i + 1 < n && t[i + 1] >= '0' && t[i + 1] <= '9') {
            if (number < 100000)
                number = number * 10 + (t[i + 1] - '0');
            ++i;
        }
        if (number < 1 || number > args.GetCount()) {
            rc = ZTErr::SQL_BNDOFL;
            break;
        }
        const ZTString &arg = args[number - 1];
        sql.append(arg.GetText(), arg.GetLength());
    }
    if (rc)
        out.Empty();
    else
        AssignBytes(out, sql);
    return rc;
}

int32_t SQLAccess::RunCommand(const CmdSequ *command, const ZTStrArr &args, int32_t hideText) {
    if (!command)
        return NotImplemented("RunCommand()");
    HiddenTextScope hidden(hideText != 0);
    int32_t remembered = 0;
    int32_t rc = 0;
    for (int32_t i = 0; i < command->GetCount(); ++i) {
        const CmdSequItem &row = command->GetAt(i);
        ZTString sql;
        rc = ExpandArgs(row.text, args, sql);
        if (rc == 0)
            rc = ExecuteDirect(sql.GetText());
        if (rc == 0)
            continue;
        if (row.flags != 0) {
            if (!remembered)
                remembered = rc;
            rc = 0;
            continue;
        }
        if (remembered)
            rc = remembered;
        break;
    }
    return m_lastError = rc;
}

int32_t SQLAccess::NotImplemented(const char *operation) {
    SubErrHand *handler = m_db ? m_db->GetErrorHandler() : SubErrHand::GetInstance();
    if (handler) {
        ZTString detail("SQLAccess::");
        detail.Append(operation ? operation : "");
        handler->SetErrorText(detail, ZTErr::SQL_NOTIMPL);
    }
    return m_lastError = ZTErr::SQL_NOTIMPL;
}

// --- user administration ---

int32_t SQLAccess::CheckAdminText(const char *text, bool) {
    if (text && !IsSafeAdminText(text))
        return m_lastError = ZTErr::PWSPCERR;
    return 0;
}

int32_t SQLAccess::CheckPasswordText(const char *password, const CmdSequ &command, int32_t firstRaw, int32_t lastRaw) {
    // A command that puts the password in as it is keeps the strict rule; the quoted forms take
    // quotes and the other punctuation.
    for (int32_t number = firstRaw; number <= lastRaw; ++number)
        if (UsesArgument(command, number))
            return CheckAdminText(password, false);
    if (password && !IsPrintablePassword(password))
        return m_lastError = ZTErr::PWSPCERR;
    return 0;
}

const CmdSequ *SQLAccess::AdminCommand(int32_t code, const char *operation) {
    const CmdSequ *cmd = m_db ? m_db->GetCommand(code) : nullptr;
    if (!cmd || cmd->GetCount() == 0) {
        NotImplemented(operation);
        return nullptr;
    }
    return cmd;
}

ZTString SQLAccess::AdminUser(const char *user) const {
    ZTString name(user ? user : "");
    if (m_db && m_db->IsUpperCaseUser())
        name.MakeUpper();
    return name;
}

ZTString SQLAccess::FramedIfAsked(const char *password) const {
    ZTString text(password ? password : "");
    if (m_db && m_db->IsPWCrypt() && !text.IsEmpty() && !ZTDb::IsFramedPassword(text)) {
        ZTString framed;
        ZTDb::FramePassword(framed, text);
        return framed;
    }
    return text;
}

int32_t SQLAccess::AddUser(const char *user, const char *password, int32_t rights) {
    if (CheckAdminText(user, true))
        return m_lastError;
    const ZTString name = AdminUser(user);
    TraceIf(ZTDb::kTraceOps, AccountLine("AddUser ", name).GetText());
    const CmdSequ *cmd = AdminCommand(103, "AddUser()");
    if (!cmd)
        return m_lastError;
    // The password as given is argument 2.
    if (CheckPasswordText(password, *cmd, 2, 2))
        return m_lastError;
    const ZTString pw = FramedIfAsked(password);
    ZTString quoted, quotedName;
    if (const int32_t rc = QuotedPassword(pw, quoted))
        return m_lastError = rc;
    if (const int32_t rc = QuotedPasswordName(pw, quotedName))
        return m_lastError = rc;
    ZTStrArr args;
    args.Add(name);
    args.Add(pw);
    args.Add(quoted);
    args.Add(m_db->GetDatabase());
    args.Add(quotedName);
    if (args.GetCount() != 5)
        return m_lastError = ZTErr::ALLOCERR;
    const int32_t held = RunCommand(cmd, args, 1);
    int32_t rc = ChangeRechte(user, rights);
    if (rc && held)
        rc = held;
    return m_lastError = rc;
}

int32_t SQLAccess::DelUser(const char *user) {
    if (CheckAdminText(user, true))
        return m_lastError;
    const ZTString name = AdminUser(user);
    TraceIf(ZTDb::kTraceOps, AccountLine("DelUser ", name).GetText());
    const CmdSequ *cmd = AdminCommand(109, "DelUser()");
    if (!cmd)
        return m_lastError;
    if (IsUserConnected(user) == 1)
        return m_lastError = ZTErr::SQL_USRACTIVE;
    ZTStrArr args;
    if (args.Add(name))
        return m_lastError = ZTErr::ALLOCERR;
    return RunCommand(cmd, args, 0);
}

int32_t SQLAccess::ChangePasswd(const char *newPassword) {
    const ZTString name = AdminUser(m_db ? m_db->GetUser().GetText() : "");
    TraceIf(ZTDb::kTraceOps, AccountLine("ChangePasswd ", name).GetText());
    const CmdSequ *cmd = AdminCommand(105, "ChangePasswd()");
    if (!cmd)
        return m_lastError;
    // The passwords as given are arguments 2 and 3.
    if (CheckPasswordText(newPassword, *cmd, 2, 3))
        return m_lastError;
    const ZTString current = FramedIfAsked(m_db->m_password.GetText());
    const ZTString fresh = FramedIfAsked(newPassword);
    ZTStrArr args;
    if (const int32_t added = AddPasswordArgs(args, name, current, fresh))
        return m_lastError = added;
    int32_t rc = RunCommand(cmd, args, 1);
    if (rc == 0)
        m_db->m_password = newPassword ? newPassword : "";
    return m_lastError = rc;
}

int32_t SQLAccess::ChangePasswd(const char *user, const char *newPassword) {
    if (CheckAdminText(user, true))
        return m_lastError;
    const ZTString name = AdminUser(user);
    TraceIf(ZTDb::kTraceOps, AccountLine("ChangePasswd ", name).GetText());
    const CmdSequ *cmd = AdminCommand(104, "ChangePasswd( <User> )");
    if (!cmd)
        return m_lastError;
    if (CheckPasswordText(newPassword, *cmd, 2, 3))
        return m_lastError;
    const ZTString current = FramedIfAsked(m_db->m_password.GetText());
    const ZTString fresh = FramedIfAsked(newPassword);
    ZTStrArr args;
    if (const int32_t added = AddPasswordArgs(args, name, current, fresh))
        return m_lastError = added;
    int32_t rc = RunCommand(cmd, args, 1);
    if (rc == 0 && name == AdminUser(m_db->GetUser().GetText()))
        m_db->m_password = newPassword ? newPassword : "";
    return m_lastError = rc;
}

int32_t SQLAccess::ChangeRechte(const char *user, int32_t rights) {
    if (CheckAdminText(user, true))
        return m_lastError;
    const ZTString name = AdminUser(user);
    TraceIf(ZTDb::kTraceOps, AccountLine("ChangeRechte ", name).GetText());
    const CmdSequ *cmd =
        rights >= 0 && rights <= 2 ? AdminCommand(106 + rights, "ChangeRechte()") : AdminCommand(-1, "ChangeRechte()");
    if (!cmd)
        return m_lastError;
    ZTStrArr args;
    if (args.Add(name))
        return m_lastError = ZTErr::ALLOCERR;
    return RunCommand(cmd, args, 0);
}

int32_t SQLAccess::IsUserConnected(const char *user) {
    if (CheckAdminText(user, true))
        return 0;
    const ZTString name = AdminUser(user);
    TraceIf(ZTDb::kTraceOps, AccountLine("IsUserConnected ", name).GetText());
    const CmdSequ *cmd = m_db ? m_db->GetCommand(102) : nullptr;
    if (!cmd || cmd->GetCount() == 0) {
        ZTStrArr users;
        if (GetConnectedUsers(users)) {
            NotImplemented("IsUserConnected()");
            return 0;
        }
        m_lastError = 0;
        for (int32_t i = 0; i < users.GetCount(); ++i)
            if (users[i] == name)
                return 1;
        return 0;
    }
    ZTStrArr args;
    if (args.Add(name)) {
        m_lastError = ZTErr::ALLOCERR;
        return 0;
    }
    ZTString sql;
    int32_t rc = ExpandArgs(cmd->GetAt(0).text, args, sql);
    if (rc == 0)
        rc = ExecuteDirect(sql.GetText());
    if (rc) {
        m_lastError = rc;
        return 0;
    }
    rc = Fetch(0);
    if (rc == 1) {
        m_lastError = 0;
        return 0;
    }
    int32_t endRc = EndSelect();
    m_lastError = rc ? rc : endRc;
    return rc == 0 ? 1 : 0;
}

int32_t SQLAccess::GetConnectedUsers(ZTStrArr &out) {
    out.SetSize(0);
    const CmdSequ *cmd = AdminCommand(101, "GetConnectedUsers()");
    if (!cmd)
        return m_lastError;
    TraceIf(ZTDb::kTraceOps, "GetConnectedUsers");
    int32_t rc = ExecuteDirect(cmd->GetAt(0).text.GetText());
    if (rc)
        return m_lastError = rc;
    int16_t column = 0;
    if (cmd->GetAt(0).flags >= 0) {
        column = static_cast<int16_t>(cmd->GetAt(0).flags);
    } else if (cmd->GetCount() > 1) {
        const ZTString &wanted = cmd->GetAt(1).text;
        for (int16_t i = 0, n = GetColumnCount(); i < n; ++i) {
            ZTString colName;
            if (GetColumnName(colName, i) == wanted) {
                column = i;
                break;
            }
        }
    }
    while ((rc = Fetch(0)) == 0) {
        ZTString name;
        rc = GetValue(column, name);
        if (rc == 0)
            rc = out.Add(name);
        if (rc)
            break;
    }
    if (rc == 1)
        rc = 0;
    else
        EndSelect();
    return m_lastError = rc;
}

// --- connection values ---

int32_t SQLAccess::IsUpperCaseUser() const {
    return m_db ? m_db->IsUpperCaseUser() : 0;
}

const ZTString &SQLAccess::GetDbmsName() const {
    static const ZTString kEmpty;
    return m_db ? m_db->GetDbmsName() : kEmpty;
}

const ZTString &SQLAccess::GetUser() const {
    static const ZTString kEmpty;
    return m_db ? m_db->GetUser() : kEmpty;
}

ZTString &SQLAccess::GetLoginPassword(ZTString &out, int32_t framed) const {
    if (m_db)
        return m_db->GetLoginPassword(out, framed);
    out.Empty();
    return out;
}

void *SQLAccess::GetObject(int32_t key) const {
    return m_db ? m_db->GetObject(key) : nullptr;
}

ZTString &SQLAccess::GetUpperFunction(ZTString &out) const {
    out = m_db ? m_db->GetUpperFunction() : ZTString("upper");
    return out;
}

void SQLAccess::TraceIf(uint16_t bits, const char *text, const char *prefix) {
    if (m_db && (ZTDb::GetTraceLevel() & bits))
        m_db->Trace(text, prefix);
}

bool SQLAccess::TraceOn(uint16_t bits) {
    return ZTDb::TraceOn(bits);
}

void SQLAccess::LogErrorWithBinds(int32_t code, const ZTString &operation) {
    ZTString context(operation);
    ZTString binds;
    GetBindText(binds);
    if (!binds.IsEmpty() && !TraceOn(ZTDb::kTraceNoBinds)) {
        context.Append(" [");
        context.Append(binds);
        context.AppendChar(']');
    }
    if (m_db)
        m_db->LogError(code, context.GetText());
}
