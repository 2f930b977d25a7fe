#include "db/remote/RemoteAccess.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ChunkList.h"
#include "base/core/stream/ChunkReader.h"
#include "base/core/stream/ChunkWriter.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "db/SQLOutParam.h"
#include "db/remote/RemoteDb.h"
#include "db/remote/RemoteProtocol.h"
#include "db/remote/_RemResponse.h"
#include "platform/sys/Memory.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// Shortest text of a double that reads back to the same value, without an exponent.
std::string DoubleText(double value) {
    if (!std::isfinite(value))
        value = 0.0;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

// The UTF-8 of an 8-bit value as the server receives it: through the outgoing conversion with
// force, then code page 0.
std::string WireUtf8(const ZTDb &db, const ZTString &text) {
    ZTString converted;
    db.ConvertToDb(converted, text, 1);
    return RemoteUtf8FromCodePage(converted.GetText(), converted.GetLength());
}

} // namespace

RemoteAccess::RemoteAccess(RemoteDb *connection) : SQLAccess(connection), m_conn(connection) {}

RemoteAccess::~RemoteAccess() {
    FreeColumns();
    m_conn->UngetCursor(this);
}

void *RemoteAccess::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void RemoteAccess::operator delete(void *block) noexcept {
    psys::Free(block);
}

void RemoteAccess::LogError(int32_t code) {
    if (!m_silent)
        LogErrorWithBinds(code, m_operation);
}

int32_t RemoteAccess::DateToText(ZTString &out, const ZTDatum &date) {
    out = date.FormatIso(true);
    return 0;
}

SQLAccess *RemoteAccess::NewCursor() {
    SQLAccess *cursor = m_conn->GetCursor();
    if (!cursor)
        m_lastError = m_conn->GetLastError();
    return cursor;
}

// --- columns ---

int32_t RemoteAccess::AllocColumns(int16_t count) {
    FreeColumns();
    if (count <= 0)
        return 0;
    auto *columns = static_cast<RemoteColumn *>(psys::Alloc(sizeof(RemoteColumn) * static_cast<size_t>(count)));
    if (!columns)
        return ZTErr::ALLOCERR;
    for (int16_t i = 0; i < count; ++i)
        ::new (&columns[i]) RemoteColumn();
    m_columns = columns;
    m_columnCount = count;
    return 0;
}

void RemoteAccess::FreeColumns() {
    if (m_columns) {
        for (int16_t i = 0; i < m_columnCount; ++i)
            m_columns[i].~RemoteColumn();
        psys::Free(m_columns);
    }
    m_columns = nullptr;
    m_columnCount = 0;
}

int32_t RemoteAccess::OutParamWireType(int32_t kind, int32_t &length) {
    length = 0;
    switch (kind) {
    case SQL_BIND_SHORT:
        length = 6;
        return REMOTE_WIRE_INT16;
    case SQL_BIND_INT:
        length = 11;
        return REMOTE_WIRE_INT32;
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        length = 24;
        return REMOTE_WIRE_DOUBLE;
    case SQL_BIND_STRING:
    case SQL_BIND_WSTRING:
        length = 2001;
        return REMOTE_WIRE_VARCHAR;
    case SQL_BIND_DATE:
        return REMOTE_WIRE_DATE;
    case SQL_BIND_TIME:
        return REMOTE_WIRE_TIME;
    case SQL_BIND_DATETIME:
        return REMOTE_WIRE_DATETIME;
    case SQL_BIND_BLOB:
        return REMOTE_WIRE_LONGBINARY;
    case SQL_BIND_MEMO:
        return REMOTE_WIRE_LONGCHAR;
    case SQL_BIND_NUMBER:
        length = 48;
        return REMOTE_WIRE_DECIMAL;
    default:
        return 0;
    }
}

int32_t RemoteAccess::ColumnTypeOfWire(int32_t wire, int16_t scale) {
    switch (wire) {
    case REMOTE_WIRE_INT64:
        return SQL_BIND_NUMBER;
    case REMOTE_WIRE_INT32:
        return SQL_BIND_INT;
    case REMOTE_WIRE_INT16:
    case REMOTE_WIRE_INT8:
        return SQL_BIND_SHORT;
    case REMOTE_WIRE_CHAR:
    case REMOTE_WIRE_VARCHAR:
        return SQL_BIND_STRING;
    case REMOTE_WIRE_LONGCHAR:
        return SQL_BIND_MEMO;
    case REMOTE_WIRE_DECIMAL:
        return scale < 0 ? SQL_BIND_DOUBLE : SQL_BIND_NUMBER;
    case REMOTE_WIRE_BINARY:
    case REMOTE_WIRE_VARBINARY:
    case REMOTE_WIRE_LONGBINARY:
        return SQL_BIND_BLOB;
    case REMOTE_WIRE_DATE:
        return SQL_BIND_DATE;
    case REMOTE_WIRE_TIME:
        return SQL_BIND_TIME;
    case REMOTE_WIRE_DATETIME:
        return SQL_BIND_DATETIME;
    case REMOTE_WIRE_FLOAT:
    case REMOTE_WIRE_DOUBLE:
        return SQL_BIND_DOUBLE;
    default:
        return SQL_BIND_UNDEFINED;
    }
}

// --- statements ---

int32_t RemoteAccess::CheckNotBusy() {
    const bool unread = m_stmtKind == SQL_KIND_SELECT && m_rowsRead < m_rowsInBlock;
    if (m_rowCurrent || m_fetchOutstanding || m_moreOnServer || unread) {
        FinishSelect();
        return ZTErr::SQL_RESPENDING;
    }
    return 0;
}

int32_t RemoteAccess::PrepareStatement() {
    FinishSelect();
    FreeColumns();
    if (m_command) {
        SetStatementKind(0);
        return SetBindCount(-1);
    }
    SetStatementKind(ClassifyStatement(m_statement));
    int32_t rc = m_binds.Parse(m_statement);
    if (rc)
        return rc;
    m_statement = m_binds.GetText();
    const int32_t highest = m_binds.MaxNumber();
    if (highest > 0x7FFF)
        return ZTErr::SQL_BNDOFL;
    if (GetBindCount() == highest)
        ClearBinds();
    else
        rc = SetBindCount(static_cast<int16_t>(highest));
    return rc;
}

int32_t RemoteAccess::CompileWide(const ZTWString &text) {
    m_lastError = CheckNotBusy();
    if (m_lastError) {
        LogError(m_lastError);
        return m_lastError;
    }
    if (m_command || text != m_statement) {
        m_command = 0;
        m_statement = text;
        if (TraceOn(ZTDb::kTraceSql)) {
            ZTString line;
            ToDbText(line, m_statement);
            m_conn->Trace(line.GetText(), nullptr);
        }
        m_lastError = PrepareStatement();
        if (m_lastError) {
            m_statement.Empty();
            LogError(m_lastError);
        }
    }
    return m_lastError;
}

int32_t RemoteAccess::Compile(const char *sql) {
    SetOperation("Compile");
    m_bindText.Empty();
    if (TraceOn(ZTDb::kTraceOps))
        m_conn->Trace("Compile()", nullptr);
    const size_t length = sql ? std::strlen(sql) : 0;
    if (length > ZTStringMaxLength) {
        m_lastError = ZTErr::ALLOCERR;
        LogError(m_lastError);
        return m_lastError;
    }
    ZTString text(sql ? sql : "", static_cast<uint16_t>(length));
    if (!m_conn->IsWideMode())
        m_conn->ConvertToDb(text, text, 1);
    return CompileWide(ZTStringToWide(text, ZTCodePageWestern));
}

int32_t RemoteAccess::Compile(const ZTWString &sql) {
    SetOperation("Compile");
    m_bindText.Empty();
    if (TraceOn(ZTDb::kTraceOps))
        m_conn->Trace("Compile()", nullptr);
    if (m_conn->IsWideMode())
        return CompileWide(sql);
    ZTString text;
    ToDbText(text, sql);
    m_conn->ConvertToDb(text, text, 1);
    return CompileWide(ZTStringToWide(text, ZTCodePageWestern));
}

int32_t RemoteAccess::LoadCommand(const char *procedure) {
    SetOperation("LoadCommand");
    m_bindText.Empty();
    const ZTString name(procedure ? procedure : "");
    if (TraceOn(ZTDb::kTraceOps)) {
        ZTString line("LoadCommand( ");
        line.Append(name);
        line.Append(" )");
        m_conn->Trace(line.GetText(), nullptr);
    }
    m_lastError = CheckNotBusy();
    if (m_lastError == 0) {
        m_command = 1;
        m_statement = ZTStringToWide(name, ZTCodePageWestern);
        m_lastError = PrepareStatement();
        if (m_lastError)
            m_statement.Empty();
    }
    if (m_lastError)
        LogError(m_lastError);
    return m_lastError;
}

int32_t RemoteAccess::WriteParameter(ZTWriter &writer, int16_t position, uint8_t callFlags) {
    const SQLBindRec *rec = GetBind(position);
    if (!rec || rec->type == SQL_BIND_UNDEFINED)
        return ZTErr::SQL_BNDNUL;
    if (rec->type > SQL_BIND_WSTRING || rec->type < 0)
        return ZTErr::SQL_TYPMIS;
    const auto number = static_cast<uint16_t>(position + 1);

    if (rec->type == SQL_BIND_OUTPARAM) {
        const auto *target = static_cast<const SQLOutParam *>(rec->value.p);
        int32_t length = 0;
        const int32_t wire = target ? OutParamWireType(target->GetKind(), length) : 0;
        if (!wire)
            return ZTErr::DB_TYPEUNDEF;
        int32_t rc = RemoteWriteInt16(writer, static_cast<int16_t>(number));
        if (rc == 0)
            rc = RemoteWriteInt16(writer, static_cast<int16_t>(wire));
        if (rc == 0)
            rc = RemoteWriteInt8(writer, static_cast<int8_t>(REMOTE_PARAM_OUT));
        return rc;
    }

    bool isNull = rec->isNull != 0 || rec->type == SQL_BIND_NULL;
    int32_t wire = 0;
    std::string text;                // UTF-8 of character values
    std::vector<std::string> pieces; // pieces of long character values
    bool longText = false;
    ChunkList blobBytes;
    uint32_t blobSize = 0;
    ZTDatum date;

    switch (rec->type) {
    case SQL_BIND_SHORT:
        wire = REMOTE_WIRE_INT16;
        break;
    case SQL_BIND_INT:
        wire = REMOTE_WIRE_INT32;
        break;
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        wire = REMOTE_WIRE_DOUBLE;
        break;
    case SQL_BIND_STRING:
        wire = REMOTE_WIRE_VARCHAR;
        if (!isNull) {
            text = WireUtf8(*m_conn, rec->text);
            // Too long for one string field: it travels in pieces instead.
            longText = text.size() > kRemoteMaxStringBytes;
        }
        break;
    case SQL_BIND_WSTRING:
        wire = REMOTE_WIRE_VARCHAR;
        if (!isNull) {
            text = RemoteUtf8FromUnits(rec->wtext.GetText(), static_cast<size_t>(rec->wtext.GetLength()));
            longText = rec->wtext.GetLength() > kRemoteMaxPiece || text.size() > kRemoteMaxStringBytes;
        }
        break;
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
        wire = rec->type == SQL_BIND_DATE   ? REMOTE_WIRE_DATE
               : rec->type == SQL_BIND_TIME ? REMOTE_WIRE_TIME
                                            : REMOTE_WIRE_DATETIME;
        if (!isNull) {
            // The bind holds the UTC text of DateToText; it is read back as local time.
            const int32_t rc = date.ParseIso(rec->text);
            if (rc)
                return rc;
            date.LocalToUtc();
        }
        break;
    case SQL_BIND_BLOB: {
        wire = REMOTE_WIRE_LONGBINARY;
        auto *blob = static_cast<ZTBlob *>(rec->value.p);
        if (!blob) {
            isNull = true;
        } else if (!isNull) {
            ChunkWriter chunkWriter(&blobBytes);
            int32_t rc = chunkWriter.Open();
            if (rc == 0 && !blob->IsEmpty())
                rc = blob->Write(chunkWriter);
            const int32_t closed = chunkWriter.Close();
            if (rc == 0)
                rc = closed;
            if (rc)
                return rc;
            blobSize = blobBytes.GetTotalSize();
        }
        break;
    }
    case SQL_BIND_MEMO: {
        wire = REMOTE_WIRE_LONGCHAR;
        const auto *memo = static_cast<const ZTMemo *>(rec->value.p);
        if (!memo) {
            isNull = true;
        } else if (!isNull) {
            for (uint16_t i = 0; i < memo->GetCount(); ++i) {
                std::string line = WireUtf8(*m_conn, memo->GetPiece(i));
                // A line whose UTF-8 outgrows a string field goes as several texts.
                while (line.size() > kRemoteMaxStringBytes) {
                    const size_t cut = RemoteUtf8Cut(line, kRemoteMaxStringBytes);
                    pieces.push_back(line.substr(0, cut));
                    line.erase(0, cut);
                }
                pieces.push_back(std::move(line));
            }
        }
        break;
    }
    case SQL_BIND_NULL:
        wire = REMOTE_WIRE_CHAR;
        isNull = true;
        break;
    case SQL_BIND_NUMBER:
        wire = REMOTE_WIRE_DECIMAL;
        break;
    default:
        return ZTErr::SQL_TYPMIS;
    }
    if (longText)
        wire = REMOTE_WIRE_LONGCHAR;

    uint8_t flags = callFlags;
    if (isNull)
        flags |= REMOTE_PARAM_NULL;
    int32_t rc = RemoteWriteInt16(writer, static_cast<int16_t>(number));
    if (rc == 0)
        rc = RemoteWriteInt16(writer, static_cast<int16_t>(wire));
    if (rc == 0)
        rc = RemoteWriteInt8(writer, static_cast<int8_t>(flags));
    if (rc || isNull)
        return rc;

    switch (rec->type) {
    case SQL_BIND_SHORT:
        return RemoteWriteInt16(writer, rec->value.s);
    case SQL_BIND_INT:
        return RemoteWriteInt32(writer, rec->value.i);
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        return RemoteWriteString(writer, DoubleText(rec->value.d));
    case SQL_BIND_STRING:
    case SQL_BIND_WSTRING:
        return longText ? RemoteWriteLongUtf8(writer, text) : RemoteWriteString(writer, text);
    case SQL_BIND_DATE:
        return RemoteWriteInt32(writer, date.GetDayNumber() - kRemoteEpochDays);
    case SQL_BIND_TIME:
        return RemoteWriteInt32(writer, static_cast<int32_t>(date.GetTime() * 1000u));
    case SQL_BIND_DATETIME:
        rc = RemoteWriteInt32(writer, date.GetDayNumber() - kRemoteEpochDays);
        if (rc == 0)
            rc = RemoteWriteInt32(writer, static_cast<int32_t>(date.GetTime() * 1000u));
        if (rc == 0)
            rc = RemoteWriteInt32(writer, 0);
        return rc;
    case SQL_BIND_BLOB: {
        rc = RemoteWriteInt32(writer, static_cast<int32_t>(blobSize));
        ChunkReader reader(&blobBytes);
        uint8_t block[16384];
        for (uint32_t done = 0; rc == 0 && done < blobSize;) {
            const int16_t got = reader.Read(block, static_cast<int16_t>(sizeof block - 1));
            if (got <= 0) {
                rc = ZTErr::SQL_BLSTRUCT;
                break;
            }
            rc = writer.Write(block, static_cast<uint16_t>(got));
            done += static_cast<uint32_t>(got);
        }
        return rc;
    }
    case SQL_BIND_MEMO:
        rc = RemoteWriteInt32(writer, static_cast<int32_t>(pieces.size()));
        for (size_t i = 0; rc == 0 && i < pieces.size(); ++i)
            rc = RemoteWriteString(writer, pieces[i]);
        return rc;
    case SQL_BIND_NUMBER: {
        // An empty number is no decimal number; it stands for zero.
        const std::string digits = rec->text.IsEmpty() ? std::string("0") : std::string(rec->text.GetText());
        return RemoteWriteString(writer, RemoteUtf8FromCodePage(digits.data(), digits.size()));
    }
    default:
        return ZTErr::SQL_TYPMIS;
    }
}

int32_t RemoteAccess::BuildRequest(int32_t &sentCount) {
    sentCount = 0;
    int32_t outputs = 0;
    const int16_t bindCount = GetBindCount();
    if (!m_command) {
        for (int32_t i = 0; i < m_binds.GetCount(); ++i) {
            const int32_t n = m_binds.NumberAt(i);
            if (n <= 0)
                continue;
            const SQLBindRec *rec = GetBind(static_cast<int16_t>(n - 1));
            if (!rec || rec->type == SQL_BIND_UNDEFINED)
                return ZTErr::SQL_BNDNUL;
        }
    } else {
        FreeColumns();
        for (int16_t p = 0; p < bindCount; ++p) {
            const SQLBindRec *rec = GetBind(p);
            if (!rec || rec->type == SQL_BIND_UNDEFINED)
                return ZTErr::SQL_BNDNUL;
            if (rec->type == SQL_BIND_OUTPARAM)
                ++outputs;
        }
        if (outputs > 0) {
            int32_t rc = AllocColumns(static_cast<int16_t>(outputs));
            if (rc)
                return rc;
            m_outputMode = 1;
            int16_t k = 0;
            for (int16_t p = 0; p < bindCount; ++p) {
                const SQLBindRec *rec = GetBind(p);
                if (rec->type != SQL_BIND_OUTPARAM)
                    continue;
                RemoteColumn &column = m_columns[k++];
                column.target = static_cast<SQLOutParam *>(rec->value.p);
                column.name = "p";
                column.name.Append(ZTStringFromShort(p));
                column.type = column.target ? column.target->GetKind() : 0;
                column.wire = OutParamWireType(column.type, column.length);
                if (!column.wire)
                    return ZTErr::DB_TYPEUNDEF;
                column.scale = 0;
            }
        }
    }

    uint16_t flags = REMOTE_EXEC_ALWAYS;
    if (m_columns)
        flags |= REMOTE_EXEC_HOLDS_COLUMNS;

    uint16_t sub;
    std::string statement = RemoteUtf8FromUnits(m_statement.GetText(), static_cast<size_t>(m_statement.GetLength()));
    if (m_command)
        sub = m_outputMode ? REMOTE_SUB_CALLOUT : REMOTE_SUB_CALL;
    else if (m_statement.GetLength() > kRemoteMaxShortStatement || statement.size() > kRemoteMaxStringBytes)
        sub = REMOTE_SUB_EXECUTELONG;
    else
        sub = REMOTE_SUB_EXECUTE;

    ZTWriter *writer = nullptr;
    int32_t rc = m_conn->StartStatementRequest(writer, m_id, this);
    if (rc == 0)
        rc = RemoteWriteInt32(*writer, m_id);
    if (rc == 0)
        rc = RemoteWriteInt16(*writer, static_cast<int16_t>(sub));
    if (rc == 0)
        rc = sub == REMOTE_SUB_EXECUTELONG
                 ? RemoteWriteLongText(*writer, m_statement.GetText(), static_cast<size_t>(m_statement.GetLength()))
                 : RemoteWriteString(*writer, statement);
    const int32_t count = m_command ? bindCount : m_binds.DistinctCount();
    if (rc == 0)
        rc = RemoteWriteInt16(*writer, static_cast<int16_t>(count));
    if (rc == 0)
        rc = RemoteWriteInt16(*writer, static_cast<int16_t>(flags));
    const uint8_t callFlags = m_command && outputs > 0 ? REMOTE_PARAM_HASOUT : 0;
    for (int16_t p = 0; rc == 0 && p < bindCount; ++p) {
        if (!m_command && !m_binds.HasNumber(p + 1))
            continue;
        const SQLBindRec *rec = GetBind(p);
        rc = WriteParameter(*writer, p, rec && rec->type == SQL_BIND_OUTPARAM ? 0 : callFlags);
        ++sentCount;
    }
    return rc;
}

int32_t RemoteAccess::Execute(int32_t quiet) {
    m_silent = quiet;
    m_outputMode = 0;
    m_lastError = CheckNotBusy();
    if (m_lastError == 0) {
        m_rowsAffected = -1;
        m_fetchOutstanding = 0;
        m_moreOnServer = 0;
        m_rowCurrent = 0;
    }
    if (TraceOn(ZTDb::kTraceSql))
        TraceBinds();
    FormatBinds(m_bindText);
    if (TraceOn(ZTDb::kTraceOps))
        m_conn->Trace("Execute()", nullptr);
    SetOperation("Execute");
    int32_t permission = IsAutoCommit();

    if (m_lastError == 0) {
        int32_t sent = 0;
        m_lastError = BuildRequest(sent);
    }
    ClearBinds();
    if (m_lastError == 0)
        m_lastError = m_conn->SendPending(&permission);
    if (m_lastError == 0)
        m_lastError = ReadResultHeader(&permission);
    m_outputMode = 0;

    if (m_lastError) {
        LogError(m_lastError);
    } else if (TraceOn(ZTDb::kTraceRows)) {
        ZTString line;
        RowCountText(line);
        m_conn->Trace(line.GetText(), nullptr);
    }
    if (m_lastError || m_stmtKind != SQL_KIND_SELECT)
        m_bindText.Empty();
    m_silent = 0;
    return m_lastError;
}

int32_t RemoteAccess::ReadResultHeader(int32_t *token) {
    m_rowsAffected = -1;
    m_rowCurrent = 0;
    m_fetchOutstanding = 0;
    m_moreOnServer = 0;
    m_response = nullptr;
    int32_t rc = m_conn->ReceiveFor(m_id, &m_response, token ? *token : 0);
    if (rc)
        return rc;
    uint8_t kind = 0;
    int32_t count = 0;
    int16_t flags = 0;
    rc = RemoteReadUInt8(*m_response, kind);
    if (rc == 0)
        rc = RemoteReadInt32(*m_response, count);
    if (rc == 0)
        rc = RemoteReadInt16(*m_response, flags);
    if (rc)
        return rc;
    const bool descriptions = (flags & REMOTE_RESULT_NO_COLUMNS) == 0;
    if (m_command) {
        if ((m_outputMode != 0) != (kind != 0))
            return ZTErr::DB_PROTOERR;
        if (m_outputMode && descriptions)
            return ZTErr::DB_PROTOERR;
    }
    if (kind == 0) {
        m_rowsAffected = count;
        FreeColumns();
        if (m_stmtKind == SQL_KIND_SELECT)
            SetStatementKind(SQL_KIND_OTHER);
        return 0;
    }

    SetStatementKind(SQL_KIND_SELECT);
    m_rowsInBlock = 0;
    m_rowsRead = 0;
    if (!m_outputMode) {
        if (count < 0 || count > 0x7FFF)
            return ZTErr::DB_PROTOERR;
        if (count != m_columnCount || descriptions)
            FreeColumns();
        if (!descriptions && !m_columns)
            return ZTErr::DB_PROTOERR;
        if (descriptions) {
            rc = AllocColumns(static_cast<int16_t>(count));
            for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
                RemoteColumn &column = m_columns[i];
                std::string name;
                int16_t wire = 0, length = 0, precision = 0, scale = 0;
                rc = RemoteReadString(*m_response, name);
                if (rc == 0)
                    rc = RemoteReadInt16(*m_response, wire);
                if (rc == 0 && (wire == REMOTE_WIRE_CHAR || wire == REMOTE_WIRE_VARCHAR))
                    rc = RemoteReadInt16(*m_response, length);
                if (rc == 0 && wire == REMOTE_WIRE_DECIMAL) {
                    rc = RemoteReadInt16(*m_response, precision);
                    if (rc == 0)
                        rc = RemoteReadInt16(*m_response, scale);
                }
                if (rc)
                    break;
                column.name = ZTString(name.data(), static_cast<uint16_t>(RemoteUtf8Cut(name, ZTStringMaxLength)));
                column.wire = wire;
                column.scale = wire == REMOTE_WIRE_DECIMAL ? scale : 0;
                column.type = ColumnTypeOfWire(wire, column.scale);
                switch (wire) {
                case REMOTE_WIRE_CHAR:
                case REMOTE_WIRE_VARCHAR:
                    column.length = length;
                    break;
                case REMOTE_WIRE_DECIMAL:
                    column.length = precision > 0 ? precision : 48;
                    break;
                case REMOTE_WIRE_INT64:
                case REMOTE_WIRE_FLOAT:
                case REMOTE_WIRE_DOUBLE:
                    column.length = 24;
                    break;
                case REMOTE_WIRE_INT32:
                    column.length = 11;
                    break;
                case REMOTE_WIRE_INT16:
                case REMOTE_WIRE_INT8:
                    column.length = 6;
                    break;
                case REMOTE_WIRE_DATE:
                case REMOTE_WIRE_TIME:
                case REMOTE_WIRE_DATETIME:
                    column.length = 19;
                    break;
                default:
                    column.length = 0;
                    break;
                }
            }
            if (rc)
                return rc;
        }
    }
    if (flags & REMOTE_RESULT_ROWS) {
        rc = ReceiveRows(false);
        if (rc == 0 && m_moreOnServer)
            rc = RequestFetch();
    } else {
        rc = RequestFetch();
    }
    if (rc == 0 && m_outputMode)
        rc = ReadOutputRow();
    return rc;
}

int32_t RemoteAccess::RequestFetch() {
    if (TraceOn(ZTDb::kTraceFetch))
        m_conn->Trace("Request fetch", nullptr);
    m_moreOnServer = 0;
    const int32_t rc = SendSubCommand(REMOTE_SUB_FETCH);
    if (rc == 0)
        m_fetchOutstanding = 1;
    return rc;
}

int32_t RemoteAccess::SendSubCommand(int32_t subCommand) {
    ZTWriter *writer = nullptr;
    int32_t rc = m_conn->StartStatementRequest(writer, m_id, this);
    if (rc == 0)
        rc = RemoteWriteInt32(*writer, m_id);
    if (rc == 0)
        rc = RemoteWriteInt16(*writer, static_cast<int16_t>(subCommand));
    if (rc == 0)
        rc = m_conn->SendPending(nullptr);
    return rc;
}

int32_t RemoteAccess::ReceiveRows(bool receive) {
    m_rowsRead = 0;
    m_rowsInBlock = 0;
    m_fetchOutstanding = 0;
    m_rowCurrent = 0;
    m_moreOnServer = 0;
    int32_t rc = 0;
    if (receive) {
        m_response = nullptr;
        rc = m_conn->ReceiveFor(m_id, &m_response, 0);
        if (rc)
            return rc;
    }
    if (!m_response)
        return ZTErr::DB_PROTOERR;
    uint32_t count = 0;
    uint8_t end = 0;
    rc = RemoteReadUInt32(*m_response, count);
    if (rc == 0)
        rc = RemoteReadUInt8(*m_response, end);
    if (rc)
        return rc;
    if (count > 0x7FFFFFFF)
        return ZTErr::DB_PROTOERR;
    m_rowsInBlock = static_cast<int32_t>(count);
    if (TraceOn(ZTDb::kTraceFetch)) {
        ZTString line("Received ");
        line.Append(ZTStringFromLong(m_rowsInBlock));
        line.Append(" rows");
        if (end)
            line.Append(", ENDFETCH");
        line.Append(" from remote DB");
        m_conn->Trace(line.GetText(), nullptr);
    }
    if (!end)
        m_moreOnServer = 1;
    return 0;
}

int32_t RemoteAccess::Fetch(int32_t) {
    m_lastError = 0;
    if (!m_outputMode) {
        SetOperation("Fetch()");
        if (TraceOn(ZTDb::kTraceFetch))
            m_conn->Trace("Fetch()", nullptr);
    }
    int32_t rc = 0;
    if (m_stmtKind != SQL_KIND_SELECT) {
        rc = ZTErr::SQL_NOFETCH;
    } else {
        if (m_rowsRead >= m_rowsInBlock) {
            if (m_moreOnServer)
                rc = RequestFetch();
            else if (!m_fetchOutstanding)
                rc = 1;
            if (rc == 0) {
                rc = ReceiveRows(true);
                if (rc == 0 && m_rowsInBlock == 0)
                    rc = 1;
            }
        }
        // One block ahead: the next block is on its way while this one is read.
        if (rc == 0 && m_moreOnServer)
            rc = RequestFetch();
        if (rc == 0)
            rc = ReadRow();
    }
    if (rc) {
        m_rowCurrent = 0;
        if (rc == 1) {
            if (!m_outputMode && TraceOn(ZTDb::kTraceFetch))
                m_conn->Trace("ENDFETCH reached", nullptr);
            m_bindText.Empty();
        } else {
            LogError(rc);
        }
    }
    return m_lastError = rc;
}

int32_t RemoteAccess::ReadColumnValue(RemoteColumn &column) {
    _RemResponse &in = *m_response;
    uint8_t indicator = 0;
    int32_t rc = RemoteReadUInt8(in, indicator);
    if (rc)
        return rc;
    if (indicator == 1) {
        column.isNull = 1;
        return 0;
    }
    if (indicator != 0)
        return 0; // the empty value, not NULL
    switch (column.wire) {
    case REMOTE_WIRE_INT64: {
        int32_t high = 0;
        uint32_t low = 0;
        rc = RemoteReadInt32(in, high);
        if (rc == 0)
            rc = RemoteReadUInt32(in, low);
        if (rc == 0) {
            const auto value = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low);
            column.text = ZTStringFromInt64(value);
        }
        return rc;
    }
    case REMOTE_WIRE_INT32:
        return RemoteReadInt32(in, column.integer);
    case REMOTE_WIRE_INT16: {
        int16_t v = 0;
        rc = RemoteReadInt16(in, v);
        column.integer = v;
        return rc;
    }
    case REMOTE_WIRE_INT8: {
        int8_t v = 0;
        rc = RemoteReadInt8(in, v);
        column.integer = v;
        return rc;
    }
    case REMOTE_WIRE_CHAR:
    case REMOTE_WIRE_VARCHAR: {
        std::string bytes;
        rc = RemoteReadString(in, bytes);
        if (rc)
            return rc;
        const size_t keep = RemoteUtf8Cut(bytes, ZTStringMaxLength);
        // A value longer than an 8-bit string is kept cut and reported when it is read.
        column.truncated = keep < bytes.size();
        column.text = ZTString(bytes.data(), static_cast<uint16_t>(keep));
        if (column.wire == REMOTE_WIRE_CHAR && CharText(column.text, 0).GetLength() == column.length)
            column.text.TrimRight(' ');
        return 0;
    }
    case REMOTE_WIRE_LONGCHAR: {
        uint32_t count = 0;
        rc = RemoteReadUInt32(in, count);
        for (uint32_t i = 0; rc == 0 && i < count; ++i) {
            std::string bytes;
            rc = RemoteReadString(in, bytes);
            // A piece longer than a memo line is split, never cut.
            std::string_view rest(bytes);
            while (rc == 0 && !rest.empty()) {
                size_t keep = RemoteUtf8Cut(rest, ZTStringMaxLength);
                if (keep == 0)
                    keep = rest.size() < ZTStringMaxLength ? rest.size() : ZTStringMaxLength;
                rc = column.memo.Append(ZTString(rest.data(), static_cast<uint16_t>(keep)));
                rest.remove_prefix(keep);
            }
        }
        return rc;
    }
    case REMOTE_WIRE_DECIMAL:
    case REMOTE_WIRE_FLOAT:
    case REMOTE_WIRE_DOUBLE: {
        bool cut = false;
        rc = m_conn->ReadWireText(in, column.text, &cut);
        column.truncated = cut;
        return rc;
    }
    case REMOTE_WIRE_BINARY:
    case REMOTE_WIRE_VARBINARY:
    case REMOTE_WIRE_LONGBINARY: {
        uint32_t size = 0;
        rc = RemoteReadUInt32(in, size);
        if (rc || size == 0)
            return rc;
        rc = column.binary.SetLength(size);
        if (rc == 0 && column.binary.GetSize() != size)
            rc = ZTErr::ALLOCERR;
        if (rc == 0)
            rc = RemoteReadBytes(in, column.binary.GetData(), size);
        return rc;
    }
    case REMOTE_WIRE_DATE: {
        int32_t days = 0;
        rc = RemoteReadInt32(in, days);
        column.integer = static_cast<int32_t>(static_cast<uint32_t>(days) + kRemoteEpochDays);
        return rc;
    }
    case REMOTE_WIRE_TIME: {
        uint32_t ms = 0;
        rc = RemoteReadUInt32(in, ms);
        column.seconds = static_cast<int32_t>(ms / 1000);
        return rc;
    }
    case REMOTE_WIRE_DATETIME: {
        int32_t days = 0;
        uint32_t ms = 0;
        int32_t unused = 0;
        rc = RemoteReadInt32(in, days);
        if (rc == 0)
            rc = RemoteReadUInt32(in, ms);
        if (rc == 0)
            rc = RemoteReadInt32(in, unused);
        column.integer = static_cast<int32_t>(static_cast<uint32_t>(days) + kRemoteEpochDays);
        column.seconds = static_cast<int32_t>(ms / 1000);
        return rc;
    }
    default:
        return 0; // an unknown wire type carries its indicator only
    }
}

int32_t RemoteAccess::ReadRow() {
    m_rowCurrent = 0;
    if (!m_response)
        return ZTErr::DB_PROTOERR;
    for (int16_t i = 0; i < m_columnCount; ++i)
        m_columns[i].Reset();
    int32_t rc = 0;
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        rc = ReadColumnValue(m_columns[i]);
        if (rc)
            m_columns[i].Reset();
    }
    if (rc == 0) {
        ++m_rowsRead;
        m_rowCurrent = 1;
        return 0;
    }
    if (m_fetchOutstanding) {
        FinishSelect();
    } else {
        m_moreOnServer = 0;
        m_rowsInBlock = 0;
        m_rowsRead = 0;
    }
    return rc;
}

int32_t RemoteAccess::ReadOutputRow() {
    int32_t rc = Fetch(0);
    SetStatementKind(SQL_KIND_OTHER);
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        RemoteColumn &column = m_columns[i];
        SQLOutParam *target = column.target;
        if (!target)
            continue;
        if (column.isNull) {
            target->SetNull(1);
            continue;
        }
        target->SetNull(0);
        void *value = target->GetTarget();
        if (!value)
            continue;
        int32_t got = 0;
        switch (target->GetKind()) {
        case SQL_BIND_SHORT:
            got = GetValue(i, *static_cast<int16_t *>(value));
            break;
        case SQL_BIND_INT:
            got = GetValue(i, *static_cast<int32_t *>(value));
            break;
        case SQL_BIND_DOUBLE:
            got = GetValue(i, *static_cast<double *>(value));
            break;
        case SQL_BIND_STRING:
            got = GetValue(i, *static_cast<ZTString *>(value));
            break;
        case SQL_BIND_DATE:
        case SQL_BIND_TIME:
        case SQL_BIND_DATETIME:
            got = GetValue(i, *static_cast<ZTDatum *>(value));
            break;
        case SQL_BIND_BLOB:
            got = GetValue(i, *static_cast<ZTBlob *>(value));
            break;
        case SQL_BIND_MEMO:
            got = GetValue(i, *static_cast<ZTMemo *>(value));
            break;
        case SQL_BIND_NUMBER:
            got = GetValue(i, *static_cast<ZTNumber *>(value));
            break;
        case SQL_BIND_WSTRING:
            got = GetValue(i, *static_cast<ZTWString *>(value));
            break;
        default:
            break;
        }
        if (got)
            rc = got;
    }
    FinishSelect();
    FreeColumns();
    return rc;
}

void RemoteAccess::FinishSelect() {
    if (m_fetchOutstanding)
        ReceiveRows(true);
    if (m_moreOnServer) {
        m_moreOnServer = 0;
        int32_t rc = SendSubCommand(REMOTE_SUB_ENDSELECT);
        if (rc == 0)
            rc = m_conn->ReceiveFor(m_id, nullptr, 0);
        if (rc)
            m_lastError = rc;
    }
    m_rowsRead = 0;
    m_rowsInBlock = 0;
    m_rowCurrent = 0;
    m_fetchOutstanding = 0;
    m_response = nullptr;
}

// --- transactions and state ---

int32_t RemoteAccess::IsDone() {
    return m_lastError == 1;
}

int32_t RemoteAccess::RunTransactionStep(const char *traceText, const char *operation, int32_t (RemoteDb::*step)()) {
    if (TraceOn(ZTDb::kTraceTrans))
        m_conn->Trace(traceText, nullptr);
    SetOperation(operation);
    m_lastError = (m_conn->*step)();
    if (m_lastError)
        LogError(m_lastError);
    return m_lastError;
}

int32_t RemoteAccess::BeginWork() {
    return RunTransactionStep("BeginWork", "BeginWork()", &RemoteDb::BeginWork);
}

int32_t RemoteAccess::Commit() {
    return RunTransactionStep("Commit", "Commit()", &RemoteDb::Commit);
}

int32_t RemoteAccess::Rollback() {
    return RunTransactionStep("RollBack", "RollBack()", &RemoteDb::Rollback);
}

int32_t RemoteAccess::EndSelect() {
    if (TraceOn(ZTDb::kTraceTrans))
        m_conn->Trace("EndSelect", nullptr);
    SetOperation("EndSelect()");
    m_lastError = 0;
    FinishSelect();
    if (m_lastError)
        LogError(m_lastError);
    return m_lastError;
}

int32_t RemoteAccess::IsAutoCommit() {
    return !m_conn->IsInTransaction();
}

int32_t RemoteAccess::RowsAffected() {
    return m_rowsAffected;
}

ZTString &RemoteAccess::GetBindText(ZTString &out) {
    ZTWString statement = m_statement;
    if (statement.GetLength() > 60000) {
        statement = statement.Mid(0, 60000);
        statement.Append(u"...");
    }
    ToDbText(out, statement);
    if (m_command)
        out.Append("()");
    if (!m_bindText.IsEmpty()) {
        out.Append("; Bind: ");
        out.Append(m_bindText);
    }
    return out;
}
