// Column descriptions and typed values of the remote cursor.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "db/remote/RemoteAccess.h"
#include "db/remote/RemoteDb.h"
#include "db/remote/RemoteProtocol.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsNumberType(int32_t type) {
    return type == SQL_BIND_FLOAT || type == SQL_BIND_DOUBLE || type == SQL_BIND_NUMBER;
}

bool IsIntegerType(int32_t type) {
    return type == SQL_BIND_SHORT || type == SQL_BIND_INT;
}

bool IsCharType(int32_t type) {
    return type == SQL_BIND_STRING || type == SQL_BIND_WSTRING;
}

bool IsDateType(int32_t type) {
    return type == SQL_BIND_DATE || type == SQL_BIND_TIME || type == SQL_BIND_DATETIME;
}

ZTString Cut(const std::string &text) {
    const size_t n = text.size() > ZTStringMaxLength ? ZTStringMaxLength : text.size();
    return ZTString(text.data(), static_cast<uint16_t>(n));
}

// Copies at most size characters and a terminator.
void CopyToBuffer(const char *text, size_t length, char *out, int32_t size) {
    const size_t room = size > 0 ? static_cast<size_t>(size) : 0;
    const size_t n = length < room ? length : room;
    std::memcpy(out, text, n);
    out[n] = 0;
}

} // namespace

// --- descriptions ---

int16_t RemoteAccess::GetColumnCount() {
    return m_columnCount;
}

int32_t RemoteAccess::GetColumnType(int16_t column) {
    return column >= 0 && column < m_columnCount ? m_columns[column].type : SQL_BIND_UNDEFINED;
}

int32_t RemoteAccess::GetColumnLength(int16_t column) {
    if (column < 0 || column >= m_columnCount)
        return 0;
    const RemoteColumn &c = m_columns[column];
    if (!m_rowCurrent)
        return c.length;
    if (IsCharType(c.type))
        return CharText(c.text, 0).GetLength();
    if (c.type == SQL_BIND_BLOB)
        return static_cast<int32_t>(c.binary.GetSize());
    if (c.type == SQL_BIND_MEMO) {
        int32_t total = 0;
        for (uint16_t i = 0; i < c.memo.GetCount(); ++i)
            total += CharText(c.memo.GetPiece(i), 1).GetLength();
        return total;
    }
    return c.length;
}

int16_t RemoteAccess::GetColumnScale(int16_t column) {
    return column >= 0 && column < m_columnCount ? m_columns[column].scale : 0;
}

ZTString &RemoteAccess::GetColumnName(ZTString &out, int16_t column) {
    out.Empty();
    if (column >= 0 && column < m_columnCount)
        ToDbTextFromUtf8(out, m_columns[column].name);
    return out;
}

ZTWString &RemoteAccess::GetColumnName(ZTWString &out, int16_t column) {
    out.Empty();
    if (column >= 0 && column < m_columnCount)
        out = ZTWStringFromUTF8(m_columns[column].name);
    return out;
}

int32_t RemoteAccess::IsNull(int16_t column) {
    return column >= 0 && column < m_columnCount ? m_columns[column].isNull : 0;
}

// --- value helpers ---

ZTString RemoteAccess::CharText(const ZTString &utf8, int32_t force) const {
    ZTString text;
    ToDbTextFromUtf8(text, utf8);
    ZTString converted;
    m_conn->ConvertFromDb(converted, text, force);
    return converted;
}

ZTString RemoteAccess::MemoText(const RemoteColumn &column, int32_t room, bool &cut) const {
    std::string text;
    cut = false;
    for (uint16_t i = 0; i < column.memo.GetCount(); ++i) {
        const ZTString line = CharText(column.memo.GetPiece(i), 1);
        text.append(line.GetText(), line.GetLength());
        if (text.size() > static_cast<size_t>(room)) {
            text.resize(static_cast<size_t>(room));
            cut = true;
            break;
        }
    }
    return Cut(text);
}

ZTString RemoteAccess::BlobHex(const RemoteColumn &column, int32_t room, bool &cut) const {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    cut = false;
    if (room <= 2)
        return ZTString();
    text = "0x";
    const uint8_t *data = column.binary.GetData();
    const uint32_t size = column.binary.GetSize();
    for (uint32_t i = 0; i < size; ++i) {
        if (text.size() + 2 >= static_cast<size_t>(room)) {
            cut = true;
            break;
        }
        text += kHex[data[i] >> 4];
        text += kHex[data[i] & 0x0F];
    }
    return Cut(text);
}

int32_t RemoteAccess::ColumnWholeNumber(const RemoteColumn &column, int64_t &out) const {
    out = 0;
    const char *text = column.text.GetText();
    const char *p = text;
    if (*p == '-' || *p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return ZTErr::SQL_TYPMIS;
    for (const char *q = p; *q; ++q)
        if (*q < '0' || *q > '9')
            return ZTErr::SQL_TYPMIS;
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return ZTErr::SQL_TYPMIS;
    out = value;
    return 0;
}

void RemoteAccess::ColumnDatum(const RemoteColumn &column, ZTDatum &out) const {
    if (column.isNull) {
        out.SetNull();
        return;
    }
    // Dates travel in UTC.
    if (out.SetDayNumber(column.integer, static_cast<uint32_t>(column.seconds)) == 0)
        out.UtcToLocal();
}

int32_t RemoteAccess::ColumnString(const RemoteColumn &column, ZTString &out) {
    out.Empty();
    if (column.isNull)
        return 0;
    bool cut = false;
    if (IsIntegerType(column.type)) {
        out = ZTStringFromLong(column.integer);
    } else if (IsNumberType(column.type)) {
        out = column.text;
    } else if (IsCharType(column.type)) {
        out = CharText(column.text, 0);
        cut = column.truncated != 0;
    } else if (IsDateType(column.type)) {
        ZTDatum date;
        ColumnDatum(column, date);
        out = date.GetText();
    } else if (column.type == SQL_BIND_BLOB) {
        out = BlobHex(column, kLongTextRoom, cut);
    } else if (column.type == SQL_BIND_MEMO) {
        out = MemoText(column, kLongTextRoom, cut);
    } else {
        return ZTErr::SQL_TYPMIS;
    }
    // A value that did not fit is handed out cut, and said so.
    return cut ? ZTErr::SQL_TRUNCATED : 0;
}

int32_t RemoteAccess::ColumnWString(const RemoteColumn &column, ZTWString &out) {
    out.Empty();
    if (column.isNull)
        return 0;
    const bool wide = m_conn->IsWideMode() != 0;
    if (IsIntegerType(column.type)) {
        out = ZTWStringFromLong(column.integer);
    } else if (IsNumberType(column.type)) {
        out = ZTWStringFromUTF8(column.text);
    } else if (IsCharType(column.type)) {
        if (wide) {
            const std::u16string units =
                RemoteUnitsFromUtf8(std::string_view(column.text.GetText(), column.text.GetLength()));
            out.AssignCount(units.data(), static_cast<int32_t>(units.size()));
        } else {
            out = ZTStringToWide(CharText(column.text, 0), ZTCodePageWestern);
        }
        return column.truncated ? ZTErr::SQL_TRUNCATED : 0;
    } else if (IsDateType(column.type)) {
        ZTDatum date;
        ColumnDatum(column, date);
        out = ZTStringToWide(date.GetText(), ZTCodePageWestern);
    } else if (column.type == SQL_BIND_BLOB) {
        static const char16_t kHex[] = u"0123456789ABCDEF";
        std::u16string text = u"0x";
        const uint8_t *data = column.binary.GetData();
        for (uint32_t i = 0; i < column.binary.GetSize(); ++i) {
            text += kHex[data[i] >> 4];
            text += kHex[data[i] & 0x0F];
        }
        out.AssignCount(text.data(), static_cast<int32_t>(text.size()));
    } else if (column.type == SQL_BIND_MEMO) {
        std::u16string text;
        for (uint16_t i = 0; i < column.memo.GetCount(); ++i) {
            const ZTString &line = column.memo.GetPiece(i);
            if (wide) {
                text += RemoteUnitsFromUtf8(std::string_view(line.GetText(), line.GetLength()));
            } else {
                const ZTWString w = ZTStringToWide(CharText(line, 1), ZTCodePageWestern);
                text.append(w.GetText(), static_cast<size_t>(w.GetLength()));
            }
        }
        out.AssignCount(text.data(), static_cast<int32_t>(text.size()));
    } else {
        return ZTErr::SQL_TYPMIS;
    }
    return 0;
}

// --- GetValue ---

int32_t RemoteAccess::BeginGetValue(const char *operation, const char *closing, int16_t column, RemoteColumn *&out,
                                    int32_t size) {
    out = nullptr;
    SetOperation(operation);
    m_lastError = 0;
    if (TraceOn(ZTDb::kTraceGetValue)) {
        ZTString line("GetValue( ");
        line.Append(ZTStringFromShort(column));
        if (size >= 0) {
            line.Append(", ");
            line.Append(ZTStringFromLong(size));
        }
        line.Append(closing);
        m_conn->Trace(line.GetText(), nullptr);
    }
    if (column < 0 || column >= m_columnCount)
        return ZTErr::SQL_OUTIDX;
    if (!m_rowCurrent)
        return ZTErr::SQL_NOFETCH;
    out = &m_columns[column];
    return 0;
}

int32_t RemoteAccess::EndGetValue(int32_t rc) {
    m_lastError = rc;
    if (rc)
        LogError(rc);
    return rc;
}

int32_t RemoteAccess::ValueColumn(const char *operation, const char *closing, int16_t column, RemoteColumn *&out,
                                  bool &isNull) {
    const int32_t rc = BeginGetValue(operation, closing, column, out);
    isNull = rc == 0 && out->isNull;
    return rc;
}

int32_t RemoteAccess::ColumnWhole(const RemoteColumn &column, int64_t &out) const {
    if (IsIntegerType(column.type)) {
        out = column.integer;
        return 0;
    }
    return IsNumberType(column.type) ? ColumnWholeNumber(column, out) : ZTErr::SQL_TYPMIS;
}

template <class T> int32_t RemoteAccess::GetWholeValue(int16_t column, const char *name, const char *closing, T &out) {
    return EndGetValue(
        ReadColumnValue([&](RemoteColumn *&c, bool &isNull) { return ValueColumn(name, closing, column, c, isNull); },
                        [&](RemoteColumn &c) {
                            int64_t value = 0;
                            const int32_t rc = ColumnWhole(c, value);
                            return rc ? rc : NarrowWhole(value, out);
                        },
                        [&] { out = 0; }));
}

int32_t RemoteAccess::GetValue(int16_t column, int16_t &out) {
    return GetWholeValue(column, "GetValue( short )", ", short )", out);
}

int32_t RemoteAccess::GetValue(int16_t column, int32_t &out) {
    return GetWholeValue(column, "GetValue( int32 )", ", int32 )", out);
}

int32_t RemoteAccess::GetValue(int16_t column, double &out) {
    return EndGetValue(ReadColumnValue(
        [&](RemoteColumn *&c, bool &isNull) {
            return ValueColumn("GetValue( double )", ", double )", column, c, isNull);
        },
        [&](RemoteColumn &c) {
            if (IsIntegerType(c.type)) {
                out = static_cast<double>(c.integer);
                return 0;
            }
            if (!IsNumberType(c.type))
                return ZTErr::SQL_TYPMIS;
            const char *text = c.text.GetText();
            char *end = nullptr;
            const double value = std::strtod(text, &end);
            while (end && *end == ' ')
                ++end;
            if (end == text || !end || *end)
                return ZTErr::SQL_TYPMIS;
            out = value;
            return 0;
        },
        [&] { out = 0.0; }));
}

int32_t RemoteAccess::GetValue(int16_t column, ZTNumber &out) {
    return EndGetValue(ReadColumnValue(
        [&](RemoteColumn *&c, bool &isNull) {
            return ValueColumn("GetValue( ZTNumber )", ", ZTNumber )", column, c, isNull);
        },
        [&](RemoteColumn &c) {
            if (IsIntegerType(c.type))
                return out.SetLong(c.integer);
            return IsNumberType(c.type) ? out.SetText(c.text) : ZTErr::SQL_TYPMIS;
        },
        [&] { out.Clear(); }));
}

int32_t RemoteAccess::GetValue(int16_t column, ZTDatum &out) {
    return EndGetValue(ReadColumnValue(
        [&](RemoteColumn *&c, bool &isNull) {
            return ValueColumn("GetValue( ZTDatum )", ", ZTDatum )", column, c, isNull);
        },
        [&](RemoteColumn &c) {
            if (!IsDateType(c.type))
                return ZTErr::SQL_TYPMIS;
            ColumnDatum(c, out);
            return 0;
        },
        [&] { out.SetNull(); }));
}

int32_t RemoteAccess::GetValue(int16_t column, ZTString &out) {
    out.Empty();
    RemoteColumn *c = nullptr;
    int32_t rc = BeginGetValue("GetValue( ZTString )", ", ZTString )", column, c);
    if (rc == 0)
        rc = ColumnString(*c, out);
    return EndGetValue(rc);
}

int32_t RemoteAccess::GetValue(int16_t column, ZTWString &out) {
    out.Empty();
    RemoteColumn *c = nullptr;
    int32_t rc = BeginGetValue("GetValue( ZTWString )", ", ZTWString )", column, c);
    if (rc == 0)
        rc = ColumnWString(*c, out);
    return EndGetValue(rc);
}

int32_t RemoteAccess::GetValue(int16_t column, char *out, int32_t size) {
    if (out)
        out[0] = 0;
    RemoteColumn *c = nullptr;
    int32_t rc = BeginGetValue("GetValue( char* )", ", char* )", column, c, size);
    if (rc == 0 && !out)
        rc = ZTErr::SQL_TYPMIS;
    if (rc || c->isNull)
        return EndGetValue(rc);
    bool cut = false;
    ZTString text;
    if (c->type == SQL_BIND_BLOB) {
        text = BlobHex(*c, size, cut);
        cut = false; // the caller's room decides
    } else if (c->type == SQL_BIND_MEMO) {
        text = MemoText(*c, size > 0 ? size : 0, cut);
        cut = false;
    } else {
        rc = ColumnString(*c, text);
    }
    if (rc == 0 || rc == ZTErr::SQL_TRUNCATED)
        CopyToBuffer(text.GetText(), text.GetLength(), out, size);
    return EndGetValue(rc);
}

int32_t RemoteAccess::GetValue(int16_t column, ZTMemo &out) {
    out.Clear();
    RemoteColumn *c = nullptr;
    int32_t rc = BeginGetValue("GetValue( ZTMemo )", ", ZTMemo )", column, c);
    if (rc || c->isNull)
        return EndGetValue(rc);
    if (IsCharType(c->type)) {
        rc = out.Append(CharText(c->text, 0));
        if (rc == 0 && c->truncated)
            rc = ZTErr::SQL_TRUNCATED;
    } else if (c->type == SQL_BIND_MEMO) {
        for (uint16_t i = 0; rc == 0 && i < c->memo.GetCount(); ++i)
            rc = out.Append(CharText(c->memo.GetPiece(i), 1));
    } else {
        rc = ZTErr::SQL_TYPMIS;
    }
    return EndGetValue(rc);
}

int32_t RemoteAccess::GetValue(int16_t column, ZTBlob &out) {
    RemoteColumn *c = nullptr;
    int32_t rc = BeginGetValue("GetValue( ZTBlob )", ", ZTBlob )", column, c);
    if (rc)
        return EndGetValue(rc);
    if (c->type != SQL_BIND_BLOB)
        return EndGetValue(ZTErr::SQL_TYPMIS);
    out.Clear();
    if (!c->isNull && c->binary.GetSize() > 0) {
        PtrReader reader(c->binary.GetData(), c->binary.GetSize());
        rc = out.Read(reader);
    }
    return EndGetValue(rc);
}
