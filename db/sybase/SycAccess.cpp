/*
 * Runs SQL text and procedure calls through Sybase Client-Library and hands back their rows.
 * Compile or LoadCommand parses the text, Execute writes the bind values into it as literals and
 * sends it, and DoExec walks the results up to the first set of rows. DescribeColumns binds the
 * columns to one buffer, which each Fetch fills again and the GetValue methods convert from. The
 * calls share m_command, which can be null after a broken connection, and the flags
 * m_resultsPending and m_rowCurrent, which say what is still open on it. Most outcomes are also
 * left in m_lastError.
 */
#include "db/sybase/SycAccess.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLReader.h"
#include "db/sybase/HexWriter.h"
#include "db/sybase/OutBindArr.h"
#include "db/sybase/SycDB.h"
#include "db/sybase/SycDBWin.h"
#include "platform/sys/Memory.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// The statement text being built: it may be far longer than an 8-bit string holds (blob
// literals), so it grows in a block of its own.
class SycText {
public:
    SycText() = default;
    ~SycText() { psys::Free(m_data); }
    SycText(const SycText &) = delete;
    SycText &operator=(const SycText &) = delete;

    // Copies n bytes and keeps the text zero-terminated, which Send relies on. When memory runs
    // out the text stays as it was.
    int32_t Append(const char *text, size_t n) {
        if (!Reserve(n))
            return ZTErr::ALLOCERR;
        std::memcpy(m_data + m_length, text, n);
        m_length += n;
        m_data[m_length] = '\0';
        return 0;
    }
    int32_t Append(const char *text) { return Append(text, std::strlen(text)); }
    int32_t Append(const ZTString &text) { return Append(text.GetText(), text.GetLength()); }
    // Room for n more bytes and the terminator.
    bool Reserve(size_t n) {
        if (m_length + n + 1 <= m_capacity)
            return true;
        // Doubles from 256 until text and terminator fit: 300 bytes into an empty text need 301,
        // so the block becomes 512. Doubling keeps the number of copies low when a statement grows
        // by many small pieces.
        size_t capacity = m_capacity ? m_capacity : 256;
        while (capacity < m_length + n + 1)
            capacity *= 2;
        // The result goes to a local first, so that on failure m_data still holds the old block
        // and the destructor can free it.
        auto *grown = static_cast<char *>(psys::Realloc(m_data, capacity));
        if (!grown)
            return false;
        m_data = grown;
        m_capacity = capacity;
        return true;
    }
    // For a caller that writes into the block itself: Reserve first, write at most that many bytes
    // here, then call Grow with the number written.
    char *End() { return m_data + m_length; }
    void Grow(size_t n) {
        m_length += n;
        m_data[m_length] = '\0';
    }
    // Hands the block over; the caller frees it with psys::Free.
    char *Release() {
        // An empty text still yields a block holding an empty string, so null from here means that
        // memory ran out.
        if (!m_data) {
            if (!Reserve(0))
                return nullptr;
            m_data[0] = '\0';
        }
        char *data = m_data;
        // Ownership leaves the object here; without the null the destructor would free the block a
        // second time.
        m_data = nullptr;
        m_length = m_capacity = 0;
        return data;
    }

private:
    char *m_data = nullptr;
    size_t m_length = 0;
    size_t m_capacity = 0;
};

namespace {

// A value as a string literal. Only single quotes are special to the server (doubled); a zero
// byte would end the statement inside the literal, so such a value is refused.
int32_t AppendQuoted(SycText &out, const ZTString &value, bool open, bool close) {
    if (std::memchr(value.GetText(), '\0', value.GetLength()))
        return ZTErr::SQL_TYPMIS;
    // The open and close flags let a caller spread one literal over several calls, as the memo
    // case of AppendLiteral does with its pieces.
    int32_t rc = open ? out.Append("'", 1) : 0;
    const char *p = value.GetText();
    const char *end = p + value.GetLength();
    while (rc == 0 && p < end) {
        const char *quote = static_cast<const char *>(std::memchr(p, '\'', static_cast<size_t>(end - p)));
        // Each round copies up to and including a quote and then adds a second one. For O'Brien
        // the first round writes O' and another quote, the next writes Brien, which gives
        // 'O''Brien'.
        const char *stop = quote ? quote + 1 : end;
        rc = out.Append(p, static_cast<size_t>(stop - p));
        if (rc == 0 && quote)
            rc = out.Append("'", 1);
        p = stop;
    }
    if (rc == 0 && close)
        rc = out.Append("'", 1);
    return rc;
}

// Indexed by the numeric GetValue methods: 0 for int16_t, 1 for int32_t, 2 for double.
const char *const kTypeNames[] = {"GetValue( short )", "GetValue( zt_int32 )", "GetValue( double )"};

// Client-library datatypes as the records hold them.
enum : int32_t {
    kChar = CS_CHAR_TYPE,
    kText = CS_TEXT_TYPE,
    kImage = CS_IMAGE_TYPE,
    kSmall = CS_SMALLINT_TYPE,
    kInt = CS_INT_TYPE,
    kFloat = CS_FLOAT_TYPE,
    kDateTime = CS_DATETIME_TYPE,
};

int16_t ReadSmall(const OutBind &rec) {
    int16_t v;
    std::memcpy(&v, rec.data, sizeof v);
    return v;
}

// Copied for the same alignment reason as in ReadSmall.
int32_t ReadInt(const OutBind &rec) {
    int32_t v;
    std::memcpy(&v, rec.data, sizeof v);
    return v;
}

double ReadFloat(const OutBind &rec) {
    double v;
    std::memcpy(&v, rec.data, sizeof v);
    return v;
}

// The text of a double without trailing zeros and point.
ZTString DoubleText(double value) {
    ZTString text = ZTStringFromDouble(value, nullptr);
    // Zeros are trimmed just when there is a point, or 100 would turn into 1. With a point, 2.500
    // becomes 2.5 and 3.000 first becomes 3. and then 3.
    if (text.FindChar('.') != ZTString::npos) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return text;
}

} // namespace

// A constructor cannot return a code, so the outcome of attaching is left in m_lastError.
// CheckReconnect tries again later if there is no command handle.
SycAccess::SycAccess(SycDB *connection) : SQLAccess(connection), m_conn(connection) {
    m_lastError = m_conn->AttachCursor(this);
}

// The connection is still used here, so it must outlive its cursors.
SycAccess::~SycAccess() {
    FreeStatement();
    psys::Free(m_readBuffer);
    psys::Free(m_scratch);
    delete m_columns;
    m_conn->DetachCursor(this);
}

void *SycAccess::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void SycAccess::operator delete(void *block) noexcept {
    psys::Free(block);
}

// --- statements ---

int32_t SycAccess::CheckReconnect() {
    // With a handle at hand nothing is done except clearing m_lastError, so callers can put this
    // in front of each statement.
    if (m_command)
        return m_lastError = 0;
    // Rows and pending results belonged to the handle that is gone; keeping the flags would make
    // later calls cancel or read results that the new handle does not have.
    m_rowCurrent = 0;
    m_resultsPending = 0;
    TraceIf(ZTDb::kTraceOps, "automatic Reconnect");
    // Inside a transaction a new connection would run the rest of the work on its own.
    if (m_conn->IsTransactionLost())
        return m_lastError = ZTErr::SQL_DISCON;
    return m_lastError = m_conn->AttachCursor(this);
}

// Logs the code and drops whatever the command still has open, so that the next statement can
// start on it. It does not set m_lastError; the callers do that themselves.
void SycAccess::ReportError(int32_t code) {
    m_conn->LogError(code, nullptr);
    // After a broken connection there may be no handle left to cancel on.
    if (m_resultsPending && m_command)
        m_conn->ct_cancel(nullptr, m_command, CS_CANCEL_ALL);
    m_resultsPending = 0;
    m_rowCurrent = 0;
}

// The pointer is set to null, so repeated calls do no harm; Execute, Fetch and EndSelect may each
// come here for the same text.
void SycAccess::FreeStatement() {
    psys::Free(m_statementText);
    m_statementText = nullptr;
}

// Common part of Compile and LoadCommand: classifies and parses the text and sets the number of
// binds. Nothing is sent to the server yet.
int32_t SycAccess::PrepareStatement(const char *text) {
    TraceIf(ZTDb::kTraceSql, text);
    psys::Free(m_scratch);
    m_scratch = nullptr;
    SetStatementKind(ClassifyStatement(text));
    int32_t rc = m_parsed.ParseText(text, m_conn);
    if (rc)
        return m_lastError = rc;
    // A procedure call carries no numbered places for its arguments, so no count can be taken from
    // the text and -1 is passed. Other statements get as many binds as their highest number,
    // capped at 32767 because the count is an int16_t.
    if (m_isProcedure)
        rc = SetBindCount(-1);
    else if (GetBindCount() != m_parsed.MaxNumber())
        rc = SetBindCount(static_cast<int16_t>(m_parsed.MaxNumber() > 32767 ? 32767 : m_parsed.MaxNumber()));
    return m_lastError = rc;
}

// A null text is parsed as an empty one.
int32_t SycAccess::Compile(const char *sql) {
    m_lastError = 0;
    TraceIf(ZTDb::kTraceOps, "Compile Text");
    // A compiled statement is never a procedure call, whatever this cursor ran before.
    m_isProcedure = 0;
    // The parse applies the outgoing value conversion (once).
    return PrepareStatement(sql ? sql : "");
}

// Prepares a call whose arguments are added by BuildStatement. For a procedure p_add the prepared
// text is "EXECUTE p_add " with a blank at the end, which separates the name from the first
// argument; with the binds 5 and x the text sent is EXECUTE p_add 5, 'x'.
int32_t SycAccess::LoadCommand(const char *procedure) {
    ZTString text("LoadCommand ");
    text.Append(procedure ? procedure : "");
    TraceIf(ZTDb::kTraceOps, text.GetText());
    SetStatementKind(0);
    m_isProcedure = 1;
    ZTString call("EXECUTE ");
    call.Append(procedure ? procedure : "");
    call.AppendChar(' ');
    return PrepareStatement(call.GetText());
}

// Writes one bind, counted from 0, as a literal at the end of the statement. On an error the text
// may already hold part of the literal, so BuildStatement gives up the whole text then.
int32_t SycAccess::AppendLiteral(int16_t position, SycText &out) {
    if (position >= GetBindCount())
        return ZTErr::SQL_BNDOFL;
    const SQLBindRec *rec = GetBind(position);
    if (!rec)
        return ZTErr::SQL_BNDOFL;
    // Tested before the type, so a NULL bind never has its value or pointer looked at.
    if (rec->isNull)
        return out.Append("NULL", 4);
    char number[64];
    switch (rec->type) {
    case SQL_BIND_SHORT:
        std::snprintf(number, sizeof number, "%d", static_cast<int>(rec->value.s));
        return out.Append(number);
    case SQL_BIND_INT:
        std::snprintf(number, sizeof number, "%ld", static_cast<long>(rec->value.i));
        return out.Append(number);
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        // Infinity and NaN would be printed as words, which are not numbers in SQL.
        if (!std::isfinite(rec->value.d))
            return ZTErr::SQL_TYPMIS;
        std::snprintf(number, sizeof number, "%f", rec->value.d);
        return out.Append(number);
    // Converted before quoting, so that quotes are looked for in the very bytes that are sent.
    case SQL_BIND_STRING: {
        ZTString converted;
        m_conn->ConvertToDb(converted, rec->text, 0);
        return AppendQuoted(out, converted, true, true);
    }
    // Goes in as it stands, without quotes being added. The text therefore has to be a complete
    // literal already, such as the quoted one DateToText produces.
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
        return out.Append(rec->text);
    case SQL_BIND_BLOB: {
        // A blob becomes a hexadecimal literal with two digits for each byte: the bytes 01 AB FF
        // give 0x01ABFF. A null or empty blob becomes null, as 0x without digits is not used here.
        auto *blob = static_cast<ZTBlob *>(rec->value.p);
        if (!blob || blob->IsEmpty())
            return out.Append("null", 4);
        const int32_t length = blob->GetLength();
        if (length < 0 || length > kLongValueSize)
            return ZTErr::SQL_BLTOBIG;
        const size_t digits = static_cast<size_t>(length) * 2;
        int32_t rc = out.Append("0x", 2);
        if (rc == 0 && !out.Reserve(digits))
            rc = ZTErr::ALLOCERR;
        if (rc)
            return rc;
        // The digits go straight into the reserved end of the statement. The limit is exactly the
        // reserved space, so a blob that writes more bytes than GetLength announced gets an error
        // from the writer. Grow comes after success, so digits of a failed write are not counted
        // as text.
        HexWriter writer(out.End(), static_cast<uint32_t>(digits));
        rc = blob->Write(writer);
        if (rc == 0)
            out.Grow(writer.GetCount());
        return rc;
    }
    case SQL_BIND_MEMO: {
        // All pieces end up in one literal: the quotes are written here and the pieces are
        // appended without any. A null memo gives an empty literal, ''.
        auto *memo = static_cast<ZTMemo *>(rec->value.p);
        if (memo && memo->GetTotalLength() > static_cast<uint32_t>(kLongValueSize))
            return ZTErr::SQL_BLTOBIG;
        int32_t rc = out.Append("'", 1);
        for (uint16_t i = 0; memo && rc == 0 && i < memo->GetCount(); ++i) {
            ZTString converted;
            m_conn->ConvertToDb(converted, memo->GetPiece(i), 1);
            rc = AppendQuoted(out, converted, false, false);
        }
        return rc ? rc : out.Append("'", 1);
    }
    case SQL_BIND_NUMBER:
        return AppendQuoted(out, rec->text, true, true);
    // Values are sent as text inside the statement, so there is no place the server could write a
    // result back to.
    case SQL_BIND_OUTPARAM:
        return ZTErr::SQL_NOOUTPARAM;
    default:
        return ZTErr::SQL_BNDNUL;
    }
}

// Puts the parsed text and the bind values together in m_statementText. The caller must have freed
// the previous text, since the pointer is simply overwritten.
int32_t SycAccess::BuildStatement() {
    SycText text;
    int32_t rc = 0;
    if (m_isProcedure) {
        ZTString head;
        ToDbText(head, m_parsed.GetText());
        // The head comes first, then one literal for each bind in order, separated by commas.
        rc = text.Append(head);
        for (int16_t i = 0; rc == 0 && i < GetBindCount(); ++i) {
            if (i > 0)
                rc = text.Append(", ", 2);
            if (rc == 0)
                rc = AppendLiteral(i, text);
        }
    } else {
        for (int32_t i = 0; rc == 0 && i < m_parsed.GetCount(); ++i) {
            ZTString segment;
            ToDbText(segment, m_parsed.SegmentText(i));
            rc = text.Append(segment);
            // Numbers count from 1 and binds from 0; a number of 0 or less means that no value
            // follows the segment. The segments "where a = " with 1 and " and b = " with 2 take
            // binds 0 and 1. A number that occurs twice writes the same bind twice.
            const int32_t number = m_parsed.NumberAt(i);
            if (rc == 0 && number > 0)
                rc = number - 1 >= GetBindCount() ? ZTErr::SQL_BNDOFL
                                                  : AppendLiteral(static_cast<int16_t>(number - 1), text);
        }
    }
    // Done on success and on failure, so values must be bound anew before each Execute.
    ClearBinds();
    if (rc)
        return rc;
    m_statementText = text.Release();
    return m_statementText ? 0 : ZTErr::ALLOCERR;
}

// Sends a zero-terminated text and processes its results up to the first rows. It runs the
// statement at most twice, the second time after SQL_DISCON on the first attempt when
// CheckReconnect succeeds. If the transaction was lost, CheckReconnect refuses and the first error
// is returned.
int32_t SycAccess::Send(const char *text) {
    int32_t rc = 0;
    for (int i = 0;; ++i) {
        // The command handle takes no new command while results of an earlier one are outstanding.
        if (m_resultsPending) {
            m_conn->ct_cancel(nullptr, m_command, CS_CANCEL_ALL);
            m_resultsPending = 0;
        }
        if (m_conn->ct_command(m_command, CS_LANG_CMD, const_cast<char *>(text), CS_NULLTERM, CS_UNUSED) == CS_SUCCEED)
            rc = DoExec();
        else
            rc = m_conn->FailedCall(m_command);
        // A broken connection is taken up again and the statement sent once more.
        if (rc == ZTErr::SQL_DISCON && i == 0 && CheckReconnect() == 0)
            continue;
        return rc;
    }
}

// Sends the text as given, without parsing it or filling in binds. The text is not kept in
// m_statementText and stays with the caller.
int32_t SycAccess::ExecuteDirect(const char *sql) {
    int32_t rc = CheckReconnect();
    if (rc == 0) {
        m_rowCurrent = 0;
        ClearClientError();
        SetStatementKind(ClassifyStatement(sql));
        rc = Send(sql ? sql : "");
    }
    if (rc)
        ReportError(rc);
    return m_lastError = rc;
}

int32_t SycAccess::Execute(int32_t) {
    m_conn->SetOperation("Execute");
    if (TraceOn(ZTDb::kTraceSql))
        TraceBinds();
    TraceIf(ZTDb::kTraceOps, "Execute");
    FreeStatement();
    m_columnCount = 0;
    // Means that no count is known; DoExec replaces it when the server reports one.
    m_rowsAffected = -1;
    int32_t rc = CheckReconnect();
    if (rc == 0) {
        m_rowCurrent = 0;
        ClearClientError();
        rc = BuildStatement();
    } else {
        // BuildStatement would have cleared the binds; this keeps the same rule when it is not
        // reached.
        ClearBinds();
    }
    if (rc == 0)
        rc = Send(m_statementText);
    // The text is kept while rows are being read and freed by Fetch at their end or by EndSelect.
    // The kind is asked for after Send because DoExec sets it to select as soon as rows arrive, so
    // a procedure that returns rows is treated alike.
    if (GetStatementKind() != SQL_KIND_SELECT || rc)
        FreeStatement();
    if (rc) {
        ReportError(rc);
        return m_lastError = rc;
    }
    if (TraceOn(ZTDb::kTraceRows)) {
        ZTString line;
        TraceIf(ZTDb::kTraceRows, RowCountText(line).GetText());
    }
    return m_lastError = 0;
}

// Sends the command and goes through its results until rows arrive, an error shows up or the
// results end. With rows it returns while the later results are still pending; Fetch works through
// those after the last row.
int32_t SycAccess::DoExec() {
    m_conn->SetOperation("DoExec");
    m_columnCount = 0;
    if (m_conn->ct_send(m_command) != CS_SUCCEED)
        return m_conn->FailedCall(m_command);
    m_resultsPending = 1;
    int32_t rc = 0;
    for (;;) {
        CS_INT type = 0;
        const CS_RETCODE result = m_conn->ct_results(m_command, &type);
        // Cleared before the error check, so that ReportError does not cancel a command that has
        // already finished.
        if (result == CS_END_RESULTS)
            m_resultsPending = 0;
        rc = m_conn->CheckError(m_command);
        if (rc || result == CS_END_RESULTS)
            return rc;
        // A failure without a message still ends the results.
        if (result != CS_SUCCEED)
            return ZTErr::DB_SYBERR;
        // The column count is an int16_t elsewhere, hence the clamp to 0 through 32767. The number
        // of affected rows becomes 0, as no command has finished yet.
        if (type == CS_ROW_RESULT) {
            SetStatementKind(SQL_KIND_SELECT);
            m_rowsAffected = 0;
            CS_INT count = 0;
            m_conn->ct_res_info(m_command, CS_NUMDATA, &count, CS_UNUSED, nullptr);
            m_columnCount = static_cast<int16_t>(count < 0 ? 0 : (count > 32767 ? 32767 : count));
            return DescribeColumns();
        }
        if (type == CS_STATUS_RESULT) {
            rc = ReadStatus();
            if (rc)
                return rc;
        } else if (type == CS_CMD_DONE) {
            m_columnCount = 0;
            CS_INT count = -1;
            m_conn->ct_res_info(m_command, CS_ROW_COUNT, &count, CS_UNUSED, nullptr);
            // A command without a count reports -1 and leaves the earlier number alone: an update
            // of 3 rows followed by such a command still gives 3.
            if (count != -1)
                m_rowsAffected = count;
        }
    }
}

// Reads a procedure's return status as if it were a row with one column. This replaces the column
// records of any rows read before, so their values can no longer be fetched afterwards.
int32_t SycAccess::ReadStatus() {
    m_columnCount = 1;
    int32_t rc = DescribeColumns();
    if (rc)
        return rc;
    if (m_conn->ct_fetch(m_command, CS_UNUSED, CS_UNUSED, CS_UNUSED, nullptr) == CS_SUCCEED) {
        int32_t status = 0;
        // Set just while the status is read, so that callers do not take it for a row of their
        // own.
        m_rowCurrent = 1;
        GetValue(0, status);
        m_rowCurrent = 0;
        // A failed procedure that sent no message of its own.
        if (status != 0 && GetClientError().severity == 0)
            RecordClientError(-1, 16, nullptr);
    }
    // The outcome is taken before the remaining rows are drained. Draining is needed because
    // ct_results cannot go on to the next result while rows of this one are unread.
    rc = m_conn->CheckError(nullptr);
    while (m_conn->ct_fetch(m_command, CS_UNUSED, CS_UNUSED, CS_UNUSED, nullptr) == CS_SUCCEED) {
    }
    // Hides the status column from the column getters.
    m_columnCount = 0;
    return rc;
}

// Works in three passes, because the addresses to bind are known only when all lengths are: it
// describes every column, then allocates one buffer, then binds each column to its place. Column
// types are reduced to the few kinds that the getters can convert. On failure no columns remain.
int32_t SycAccess::DescribeColumns() {
    m_resultsPending = 1;
    if (!m_columns)
        m_columns = new OutBindArr;
    // The operator new of OutBindArr is noexcept, so it can return null.
    if (!m_columns)
        return ZTErr::ALLOCERR;
    m_columns->Reset(m_columnCount);
    m_streamImages = 1;
    int32_t rc = 0;
    // Client-Library reads a column in pieces only if no bound column follows it. The images are
    // therefore streamed when they are the last columns: int, image streams, while image, int sets
    // m_streamImages to 0 and reserves kLongValueSize for each image.
    bool imageSeen = false;
    for (int16_t i = 1; rc == 0 && i <= m_columnCount; ++i) {
        CS_DATAFMT d{};
        if (m_conn->ct_describe(m_command, i, &d) != CS_SUCCEED) {
            rc = m_conn->FailedCall(m_command);
            break;
        }
        // The defaults serve the types without a case below: the library converts them to text of
        // up to 255 characters and a terminator.
        int32_t type = kChar;
        int32_t length = 256;
        switch (d.datatype) {
        case CS_CHAR_TYPE:
            // One byte more for the terminator that CS_FMT_NULLTERM adds; a char(10) reserves 11.
            length = d.maxlength + 1;
            break;
        case CS_BINARY_TYPE:
            if (d.status & CS_TIMESTAMP) {
                type = kDateTime;
                length = 8;
            }
            break;
        case CS_TEXT_TYPE:
            type = kText;
            length = kLongValueSize;
            break;
        case CS_IMAGE_TYPE:
            type = kImage;
            length = kLongValueSize;
            break;
        // Widened to a smallint, so the getters need no case for one-byte integers.
        case CS_TINYINT_TYPE:
            type = kSmall;
            length = 2;
            break;
        case CS_SMALLINT_TYPE:
        case CS_INT_TYPE:
        case CS_FLOAT_TYPE:
        case CS_DATETIME_TYPE:
            type = d.datatype;
            length = d.maxlength;
            break;
        // All of these are read as an 8-byte double, which is why the integer getters also accept
        // kFloat.
        case CS_REAL_TYPE:
        case CS_MONEY_TYPE:
        case CS_MONEY4_TYPE:
        case CS_NUMERIC_TYPE:
        case CS_DECIMAL_TYPE:
            type = kFloat;
            length = 8;
            break;
        case CS_DATETIME4_TYPE:
            type = kDateTime;
            length = 8;
            break;
        default:
            break;
        }
        if (type == kImage)
            imageSeen = true;
        else if (imageSeen)
            m_streamImages = 0;
        // A length outside the valid range counts as no name, and the record's name stays null.
        const CS_INT nameLength = d.namelen > 0 && d.namelen < CS_MAX_NAME ? d.namelen : 0;
        rc = m_columns->AddColumn(type, length, d.scale, d.precision, d.name, nameLength);
    }
    if (rc == 0 && m_streamImages)
        for (int32_t i = 0; i < m_columns->GetCount(); ++i)
            if (m_columns->At(i).type == kImage)
                m_columns->At(i).length = 0; // read in pieces
    if (rc == 0)
        rc = m_columns->AllocateBuffers();
    // Length 0 marks a column to be streamed: it got no place in the buffer and must stay unbound
    // for ct_get_data.
    for (int32_t i = 0; rc == 0 && i < m_columns->GetCount(); ++i) {
        OutBind &rec = m_columns->At(i);
        if (rec.length <= 0)
            continue;
        CS_DATAFMT b{};
        b.datatype = rec.bindType;
        // Text is terminated by the library, and copiedLength then includes the terminator;
        // ColumnString and the memo getter count on both.
        b.format = rec.bindType == kChar || rec.bindType == kText ? CS_FMT_NULLTERM : CS_FMT_UNUSED;
        b.maxlength = rec.length;
        b.count = 1;
        // Client-Library numbers columns from 1. It keeps these addresses and writes to them on
        // every ct_fetch, so the records and the buffer must neither move nor be freed while rows
        // are being read.
        if (m_conn->ct_bind(m_command, i + 1, &b, rec.data, &rec.copiedLength, &rec.indicator) != CS_SUCCEED)
            rc = m_conn->FailedCall(m_command);
    }
    if (rc) {
        m_columnCount = 0;
        m_columns->Reset(0);
    }
    return rc;
}

// --- rows ---

void SycAccess::ResetRead(int16_t column) {
    m_readAvailable = 0;
    m_readPosition = 0;
    m_readEnd = 0;
    // Counted from 1, as ct_get_data expects it; Fetch passes 0, which names no column.
    m_readColumn = column;
    m_reading = 0;
}

// Returns 0 when a row is ready, 1 when there are no more and an error code otherwise. The row's
// values overwrite those of the previous one in the bound buffer.
int32_t SycAccess::Fetch(int32_t) {
    ClearClientError();
    m_lastError = 0;
    m_rowCurrent = 0;
    TraceIf(ZTDb::kTraceFetch, "Fetch");
    m_conn->SetOperation("Fetch");
    ResetRead(0);
    if (!m_command) {
        // The handle went with a broken connection: the rows are lost, not at their end.
        ReportError(ZTErr::SQL_DISCON);
        return m_lastError = ZTErr::SQL_DISCON;
    }
    const CS_RETCODE r = m_conn->ct_fetch(m_command, CS_UNUSED, CS_UNUSED, CS_UNUSED, nullptr);
    // CS_ROW_FAIL still delivers a row. If a value was cut, the indicator of its column says so
    // and the getter for that column reports it.
    if (r == CS_SUCCEED || r == CS_ROW_FAIL) {
        m_rowCurrent = 1;
        return 0;
    }
    // Stays 1 if the rest of the results holds no error, and so becomes the answer for the end of
    // the rows.
    int32_t rc = 1;
    if (r == CS_END_DATA) {
        // The rest of the results: a procedure's status may follow its rows.
        for (;;) {
            CS_INT type = 0;
            const CS_RETCODE result = m_conn->ct_results(m_command, &type);
            if (result == CS_END_RESULTS)
                break;
            const int32_t err = m_conn->CheckError(m_command);
            if (err) {
                rc = err;
                break;
            }
            if (result != CS_SUCCEED)
                break;
            if (type == CS_STATUS_RESULT) {
                const int32_t status = ReadStatus();
                if (status) {
                    rc = status;
                    break;
                }
            }
        }
        // Reached on errors as well, so ReportError below finds nothing pending and does not
        // cancel.
        m_resultsPending = 0;
        FreeStatement();
        if (rc == 1) {
            TraceIf(ZTDb::kTraceFetch, "EndFetch");
            return m_lastError = 1;
        }
    } else {
        rc = m_conn->FailedCall(m_command);
    }
    ReportError(rc);
    return m_lastError = rc;
}

// Gives up the rows not yet read. The cancel is issued whether or not results are pending.
int32_t SycAccess::EndSelect() {
    ClearClientError();
    int32_t rc = CheckReconnect();
    if (rc == 0) {
        TraceIf(ZTDb::kTraceTrans, "EndSelect");
        m_rowCurrent = 0;
        // Cleared ahead of the cancel, so that a failure does not make ReportError cancel once
        // more.
        m_resultsPending = 0;
        m_conn->SetOperation("EndSelect");
        FreeStatement();
        if (m_conn->ct_cancel(nullptr, m_command, CS_CANCEL_ALL) != CS_SUCCEED)
            rc = m_conn->CheckError(m_command);
    }
    if (rc)
        ReportError(rc);
    return m_lastError = rc;
}

// Lets the library turn a date into text and returns it as a quoted literal that can go into a
// statement unchanged. The scratch block it needs is shared with GetValue for strings, so each
// call overwrites what the other left there.
int32_t SycAccess::DateToText(ZTString &out, const ZTDatum &date) {
    out.Empty();
    ClearClientError();
    int32_t rc = CheckReconnect();
    if (rc == 0 && !m_scratch) {
        m_scratch = static_cast<char *>(psys::Alloc(kScratchSize));
        if (!m_scratch)
            rc = ZTErr::ALLOCERR;
    }
    if (rc)
        return m_lastError = rc;
    CS_DATETIME value;
    value.dtdays = date.GetDayNumber();
    // A CS_DATETIME counts the time of day in units of 1/300 second: one o'clock is 3600 seconds
    // and gives 1080000. The day number is passed on unchanged.
    value.dttime = static_cast<CS_INT>(date.GetTime() * 300);
    CS_DATAFMT source{};
    source.datatype = CS_DATETIME_TYPE;
    source.maxlength = sizeof value;
    CS_DATAFMT target{};
    target.datatype = CS_CHAR_TYPE;
    target.format = CS_FMT_NULLTERM;
    target.maxlength = 100;
    CS_INT length = 0;
    if (m_conn->cs_convert(&source, &value, &target, m_scratch, &length) != CS_SUCCEED)
        return m_lastError = ZTErr::SQL_TYPMIS;
    // The conversion may fill 100 bytes; the byte behind them ends the text in any case, so
    // kScratchSize must be at least 101.
    m_scratch[100] = '\0';
    SycText literal;
    rc = AppendQuoted(literal, ZTString(m_scratch), true, true);
    if (rc == 0) {
        char *text = literal.Release();
        out = text ? text : "";
        psys::Free(text);
    }
    // A literal has at least its two quotes, so an empty result means that memory ran out on the
    // way.
    if (rc == 0 && out.IsEmpty())
        rc = ZTErr::ALLOCERR;
    return m_lastError = rc;
}

// The new cursor comes from the same connection, and the connection's error code explains a
// failure.
SQLAccess *SycAccess::NewCursor() {
    SQLAccess *cursor = m_conn->GetCursor();
    m_lastError = m_conn->GetLastError();
    return cursor;
}

int16_t SycAccess::GetColumnCount() {
    return m_columnCount;
}

// Translates the type of the record into the bind kinds of SQLAccess. A column outside the result
// gives 0.
int32_t SycAccess::GetColumnType(int16_t column) {
    if (!m_columns || column < 0 || column >= m_columnCount)
        return 0;
    switch (m_columns->At(column).type) {
    case kChar:
        return SQL_BIND_STRING;
    case kText:
        return SQL_BIND_MEMO;
    case kImage:
        return SQL_BIND_BLOB;
    case kSmall:
        return SQL_BIND_SHORT;
    case kInt:
        return SQL_BIND_INT;
    case kFloat:
        return SQL_BIND_DOUBLE;
    case kDateTime:
        return SQL_BIND_DATETIME;
    default:
        return 0;
    }
}

int32_t SycAccess::GetColumnLength(int16_t column) {
    if (!m_columns || column < 0 || column >= m_columnCount)
        return 0;
    const OutBind &rec = m_columns->At(column);
    // With a current row, text and image columns report the length the library delivered, which
    // for text includes the terminator. In other cases the reserved length is returned; a streamed
    // image has 0 for both.
    if (m_rowCurrent && (rec.type == kChar || rec.type == kText || rec.type == kImage))
        return rec.copiedLength;
    return rec.length;
}

int16_t SycAccess::GetColumnScale(int16_t) {
    return 0;
}

ZTString &SycAccess::GetColumnName(ZTString &out, int16_t column) {
    out.Empty();
    if (m_columns && column >= 0 && column < m_columnCount && m_columns->At(column).name)
        out = *m_columns->At(column).name;
    return out;
}

int32_t SycAccess::IsNull(int16_t column) {
    if (!m_columns || column < 0 || column >= m_columnCount)
        return 0;
    return m_columns->At(column).indicator < 0 ? 1 : 0;
}

// --- values ---

int32_t SycAccess::BeginGetValue(const char *operation, int16_t column, OutBind *&record) {
    TraceIf(ZTDb::kTraceGetValue, operation);
    m_lastError = 0;
    // Set before the range check, so a caller never sees an old pointer after SQL_OUTIDX.
    record = nullptr;
    if (!m_columns || column < 0 || column >= m_columnCount)
        return ZTErr::SQL_OUTIDX;
    record = &m_columns->At(column);
    return 0;
}

// Adds the indicator to the range check: above 0 becomes an error, below 0 sets isNull, and 0
// leaves a value to convert. The record may be read only when the result is 0.
int32_t SycAccess::ValueRecord(const char *operation, int16_t column, OutBind *&record, bool &isNull) {
    int32_t rc = BeginGetValue(operation, column, record);
    // A cut value is not passed off as the whole one.
    if (rc == 0 && record->indicator > 0)
        rc = ZTErr::SQL_TRUNCATED;
    isNull = rc == 0 && record->indicator < 0;
    return rc;
}

// Common way out of the getters: logs an error and leaves the code in m_lastError, which also
// clears it after success.
int32_t SycAccess::EndGetValue(int32_t rc) {
    if (rc)
        m_conn->LogError(rc, nullptr);
    return m_lastError = rc;
}

// Names the operation to the connection before EndGetValue logs the code.
int32_t SycAccess::TypeMismatch(const char *operation) {
    m_conn->SetOperation(operation);
    return ZTErr::SQL_TYPMIS;
}

// Makes a string from a text column, cut to ZTStringMaxLength and converted from the database's
// representation. The search for the terminator stops at the reserved length.
int32_t SycAccess::ColumnString(OutBind &rec, ZTString &out) {
    size_t n = rec.data ? strnlen(rec.data, static_cast<size_t>(rec.length)) : 0;
    if (n > ZTStringMaxLength)
        n = ZTStringMaxLength;
    ZTString value(rec.data ? rec.data : "", static_cast<uint16_t>(n));
    // Trailing blanks are dropped when the value fills its column, as padded char columns do. A
    // column of 10 reserves 11: ten characters copy 11 bytes and 12 >= 11, so they are trimmed.
    // "abc " copies 5, and 6 is below 11, so its blank is kept. A lone blank in a longer column is
    // taken as empty text.
    if (rec.copiedLength + 1 >= rec.length)
        value.TrimRight(' ');
    else if (value.GetLength() == 1 && value.GetAt(0) == ' ')
        value.Empty();
    m_conn->ConvertFromDb(out, value, 0);
    return 0;
}

// The three functions handed to ReadColumnValue find the record, convert a value and supply the
// result for NULL. The other getters built on it follow the same pattern.
int32_t SycAccess::GetValue(int16_t column, int16_t &out) {
    return EndGetValue(
        ReadColumnValue([&](OutBind *&rec, bool &isNull) { return ValueRecord(kTypeNames[0], column, rec, isNull); },
                        [&](OutBind &rec) {
                            // A numeric column (numeric(5), say) holds the short as a whole number.
                            if (rec.type == kSmall && rec.data)
                                out = ReadSmall(rec);
                            else if (rec.type == kInt && rec.data) {
                                // An int that NarrowWhole rejects, or a double that
                                // WholeFromDouble rejects, is reported as a type mismatch.
                                if (NarrowWhole(static_cast<int64_t>(ReadInt(rec)), out) != 0)
                                    return TypeMismatch(kTypeNames[0]);
                            } else if (rec.type != kFloat || !rec.data || WholeFromDouble(ReadFloat(rec), out) != 0)
                                return TypeMismatch(kTypeNames[0]);
                            return 0;
                        },
                        [&] { out = 0; }));
}

// Smallints are widened directly; a double has to pass WholeFromDouble first.
int32_t SycAccess::GetValue(int16_t column, int32_t &out) {
    return EndGetValue(
        ReadColumnValue([&](OutBind *&rec, bool &isNull) { return ValueRecord(kTypeNames[1], column, rec, isNull); },
                        [&](OutBind &rec) {
                            if (rec.type == kInt && rec.data)
                                out = ReadInt(rec);
                            else if (rec.type == kSmall && rec.data)
                                out = ReadSmall(rec);
                            else if (rec.type != kFloat || !rec.data || WholeFromDouble(ReadFloat(rec), out) != 0)
                                return TypeMismatch(kTypeNames[1]);
                            return 0;
                        },
                        [&] { out = 0; }));
}

// Every int32_t and int16_t has an exact double, so no range check is needed here.
int32_t SycAccess::GetValue(int16_t column, double &out) {
    return EndGetValue(
        ReadColumnValue([&](OutBind *&rec, bool &isNull) { return ValueRecord(kTypeNames[2], column, rec, isNull); },
                        [&](OutBind &rec) {
                            if (rec.type == kFloat && rec.data)
                                out = ReadFloat(rec);
                            else if (rec.type == kInt && rec.data)
                                out = ReadInt(rec);
                            else if (rec.type == kSmall && rec.data)
                                out = ReadSmall(rec);
                            else
                                return TypeMismatch(kTypeNames[2]);
                            return 0;
                        },
                        [&] { out = 0; }));
}

// Returns the code of SetDouble or SetLong as the outcome, so a failure inside ZTNumber reaches
// the caller too.
int32_t SycAccess::GetValue(int16_t column, ZTNumber &out) {
    return EndGetValue(ReadColumnValue(
        [&](OutBind *&rec, bool &isNull) { return ValueRecord("GetValue( ZTNumber& )", column, rec, isNull); },
        [&](OutBind &rec) {
            if (rec.type == kFloat && rec.data)
                return out.SetDouble(ReadFloat(rec));
            if (rec.type == kInt && rec.data)
                return out.SetLong(ReadInt(rec));
            if (rec.type == kSmall && rec.data)
                return out.SetLong(ReadSmall(rec));
            return TypeMismatch("GetValue( ZTNumber )");
        },
        [&] { out.Clear(); }));
}

int32_t SycAccess::GetValue(int16_t column, ZTDatum &out) {
    return EndGetValue(ReadColumnValue(
        [&](OutBind *&rec, bool &isNull) { return ValueRecord("GetValue( ZTDatum )", column, rec, isNull); },
        [&](OutBind &rec) {
            if (rec.type != kDateTime || !rec.data)
                return TypeMismatch("GetValue( ZTDatum )");
            CS_DATETIME value;
            std::memcpy(&value, rec.data, sizeof value);
            // The time is cut to whole seconds: 1080150 units are 3600.5 seconds and give 3600.
            // Negative times are refused before the cast, which would turn them into huge unsigned
            // numbers.
            if (value.dttime < 0 || out.SetDayNumber(value.dtdays, static_cast<uint32_t>(value.dttime / 300)) != 0)
                return TypeMismatch("GetValue( ZTDatum )");
            return 0;
        },
        [&] { out.SetNull(); }));
}

// Text columns are converted directly. Other types are first written into the scratch block by
// ColumnBytes, so an image ends up as hexadecimal digits cut to what kScratchSize allows.
int32_t SycAccess::GetValue(int16_t column, ZTString &out) {
    return EndGetValue(ReadColumnValue(
        [&](OutBind *&rec, bool &isNull) { return ValueRecord("GetValue( ZTString )", column, rec, isNull); },
        [&](OutBind &rec) {
            if (rec.type == kChar || rec.type == kText)
                return ColumnString(rec, out);
            if (!m_scratch)
                m_scratch = static_cast<char *>(psys::Alloc(kScratchSize));
            const int32_t rc = m_scratch ? ColumnBytes(column, rec, m_scratch, kScratchSize) : ZTErr::ALLOCERR;
            if (rc == 0)
                out = m_scratch;
            return rc;
        },
        [&] { out.Empty(); }));
}

// Writes a column of any kind as text into at most size bytes, terminator included. Text that is
// too long is cut. The caller has dealt with NULL and truncated columns beforehand.
int32_t SycAccess::ColumnBytes(int16_t column, OutBind &rec, char *out, int32_t size) {
    if (size <= 0)
        return 0;
    out[0] = '\0';
    ZTString text;
    switch (rec.type) {
    case kChar:
    case kText:
        ColumnString(rec, text);
        break;
    case kImage: {
        ZTBinary blob;
        // Without a place in the buffer the image is fetched from the server now; the read
        // position counts columns from 1.
        if (!rec.data) {
            ResetRead(static_cast<int16_t>(column + 1));
            SQLReader reader(this);
            const int32_t rc = blob.Read(reader);
            if (rc)
                return rc;
        } else {
            blob.SetData(rec.data, static_cast<uint32_t>(rec.copiedLength > 0 ? rec.copiedLength : 0));
        }
        // Three bytes go to 0x and the terminator, and each image byte takes two: a size of 10
        // leaves room for (10 - 3) / 2 = 3 bytes, which use 9. Below 3 the output stays an empty
        // string.
        const uint32_t fit = size >= 3 ? static_cast<uint32_t>(size - 3) / 2 : 0;
        const uint32_t n = blob.GetSize() < fit ? blob.GetSize() : fit;
        if (size >= 3) {
            std::memcpy(out, "0x", 2);
            // The limit matches the loop exactly, so WriteByte has no reason to fail and its
            // result is not looked at.
            HexWriter writer(out + 2, n * 2);
            for (uint32_t i = 0; i < n; ++i)
                writer.WriteByte(blob.GetData()[i]);
            out[2 + n * 2] = '\0';
        }
        return 0;
    }
    case kDateTime: {
        ZTDatum date;
        CS_DATETIME value;
        std::memcpy(&value, rec.data, sizeof value);
        if (value.dttime < 0 || date.SetDayNumber(value.dtdays, static_cast<uint32_t>(value.dttime / 300)) != 0)
            return TypeMismatch("GetValue( char* )");
        text = date.GetText();
        break;
    }
    case kInt:
        text = ZTStringFromLong(ReadInt(rec));
        break;
    case kSmall:
        text = ZTStringFromLong(ReadSmall(rec));
        break;
    case kFloat:
        text = DoubleText(ReadFloat(rec));
        break;
    default:
        return TypeMismatch("GetValue( char* )");
    }
    const size_t n =
        text.GetLength() < static_cast<size_t>(size - 1) ? text.GetLength() : static_cast<size_t>(size - 1);
    std::memcpy(out, text.GetText(), n);
    out[n] = '\0';
    return 0;
}

// The output is emptied first, so a NULL column gives success with an empty string and an error
// leaves no old text behind.
int32_t SycAccess::GetValue(int16_t column, char *out, int32_t size) {
    if (out && size > 0)
        out[0] = '\0';
    OutBind *rec;
    int32_t rc = BeginGetValue("GetValue( char* )", column, rec);
    if (rc == 0 && !out)
        rc = TypeMismatch("GetValue( char* )");
    else if (rc == 0 && rec->indicator > 0)
        rc = ZTErr::SQL_TRUNCATED;
    else if (rc == 0 && rec->indicator == 0)
        rc = ColumnBytes(column, *rec, out, size);
    return EndGetValue(rc);
}

// Splits a long text into pieces of at most 1024 bytes, converts each and appends it to the memo.
// A NULL column succeeds with an empty memo, whatever its type.
int32_t SycAccess::GetValue(int16_t column, ZTMemo &out) {
    out.Clear();
    OutBind *rec;
    int32_t rc = BeginGetValue("GetValue( ZTMemo )", column, rec);
    if (rc == 0 && rec->indicator >= 0 && rec->type != kText && rec->type != kChar)
        rc = TypeMismatch("GetValue( ZTMemo )");
    if (rc == 0 && rec->indicator >= 0 && rec->data) {
        // The delivered length includes the terminator, which is taken off here. The reserved
        // length is the upper bound, as a truncated value may report more than was stored.
        int32_t length = rec->copiedLength > 0 ? rec->copiedLength - 1 : 0;
        if (length > rec->length)
            length = rec->length;
        if (length == 1 && rec->data[0] == ' ')
            length = 0;
        int32_t pos = 0;
        while (rc == 0 && pos < length) {
            // A piece ends behind a run of control characters that follows other text.
            int32_t end = pos;
            // Becomes true at the first character from 32 up, so control characters at the start
            // of a piece do not end it. "ab\r\ncd" gives "ab\r\n" and "cd", while "\r\nab" stays
            // in one piece. Text of 2500 bytes without control characters gives 1024, 1024 and
            // 452.
            bool text = false;
            while (end < length && end - pos < 1024) {
                const auto c = static_cast<unsigned char>(rec->data[end]);
                if (c < 32 && text) {
                    while (end < length && end - pos < 1024 && static_cast<unsigned char>(rec->data[end]) < 32)
                        ++end;
                    break;
                }
                text = text || c >= 32;
                ++end;
            }
            if (std::memchr(rec->data + pos, '\0', static_cast<size_t>(end - pos))) {
                rc = ZTErr::ALLOCERR;
                break;
            }
            ZTString piece(rec->data + pos, static_cast<uint16_t>(end - pos));
            ZTString converted;
            m_conn->ConvertFromDb(converted, piece, 1);
            rc = out.Append(converted);
            pos = end;
        }
        // The part that did arrive remains in the memo, and the code tells that it is incomplete.
        if (rc == 0 && rec->indicator > 0)
            rc = ZTErr::SQL_BLTOBIG;
    }
    return EndGetValue(rc);
}

// A streamed image is pulled from the server through SQLReader; a bound one is read from the
// buffer that Fetch filled.
int32_t SycAccess::ColumnBlob(int16_t column, OutBind &rec, ZTBlob &out) {
    if (m_streamImages && !rec.data) {
        ResetRead(static_cast<int16_t>(column + 1));
        SQLReader reader(this);
        return out.Read(reader);
    }
    PtrReader reader(rec.data, static_cast<uint32_t>(rec.copiedLength > 0 ? rec.copiedLength : 0));
    const int32_t rc = out.Read(reader);
    // A failed read is reported in preference to the truncation.
    return rc ? rc : (rec.indicator > 0 ? ZTErr::SQL_BLTOBIG : 0);
}

// The type is tested even for NULL, so a column that is not an image is always refused, unlike in
// the memo getter.
int32_t SycAccess::GetValue(int16_t column, ZTBlob &out) {
    out.Clear();
    OutBind *rec;
    int32_t rc = BeginGetValue("GetValue( ZTBlob )", column, rec);
    if (rc == 0 && rec->type != kImage)
        rc = TypeMismatch("GetValue( ZTBlob )");
    else if (rc == 0 && rec->indicator >= 0)
        rc = ColumnBlob(column, *rec, out);
    return EndGetValue(rc);
}

// Delivers the next bytes of the column chosen by ResetRead, and -1 with m_lastError set on
// failure. Fewer bytes than asked for mean the end of the value. What is left in m_readBuffer
// serves the next call.
int32_t SycAccess::Read(void *buffer, int32_t length) {
    if (!m_readBuffer) {
        m_readBuffer = static_cast<char *>(psys::Alloc(kReadBufferSize));
        if (!m_readBuffer) {
            m_lastError = ZTErr::ALLOCERR;
            return -1;
        }
    }
    auto *out = static_cast<char *>(buffer);
    int32_t delivered = 0;
    m_reading = 1;
    while (delivered < length) {
        if (m_readPosition >= m_readAvailable) {
            if (m_readEnd)
                break;
            CS_INT got = 0;
            const CS_RETCODE r = m_conn->ct_get_data(m_command, m_readColumn, m_readBuffer, kReadBufferSize, &got);
            // The last bytes may arrive together with the end code, so the end is noted and the
            // bytes are still handed out before the loop stops.
            if (r == CS_END_ITEM || r == CS_END_DATA) {
                m_readEnd = 1;
            } else if (r != CS_SUCCEED) {
                m_lastError = m_conn->FailedCall(m_command);
                m_reading = 0;
                return -1;
            }
            m_readAvailable = got > 0 ? got : 0;
            m_readPosition = 0;
            // Without this, a success that brings no bytes would make the loop go round forever.
            if (m_readAvailable == 0 && !m_readEnd)
                m_readEnd = 1; // no progress: nothing more will come
            continue;
        }
        // Takes the smaller of what is buffered and what is still wanted: with 60 bytes buffered
        // and 100 asked for, it copies 60, refills and then copies up to 40.
        int32_t n = m_readAvailable - m_readPosition;
        if (n > length - delivered)
            n = length - delivered;
        std::memcpy(out + delivered, m_readBuffer + m_readPosition, static_cast<size_t>(n));
        m_readPosition += n;
        delivered += n;
    }
    m_reading = 0;
    return delivered;
}

// --- state and transactions ---

int32_t SycAccess::IsDone() {
    return !m_rowCurrent && m_lastError == 0 ? 1 : 0;
}

// The transaction belongs to the connection, so it also covers the other cursors on it; the same
// holds for Commit and Rollback.
int32_t SycAccess::BeginWork() {
    m_conn->SetOperation("BeginWork");
    TraceIf(ZTDb::kTraceTrans, "BeginWork");
    return m_lastError = m_conn->BeginWork();
}

int32_t SycAccess::Commit() {
    m_conn->SetOperation("Commit");
    TraceIf(ZTDb::kTraceTrans, "Commit");
    return m_lastError = m_conn->Commit();
}

int32_t SycAccess::Rollback() {
    m_conn->SetOperation("Rollback");
    TraceIf(ZTDb::kTraceTrans, "RollBack");
    return m_lastError = m_conn->Rollback();
}

// Follows from the connection's state: outside a transaction each statement stands for itself.
int32_t SycAccess::IsAutoCommit() {
    return m_conn->IsInTransaction() ? 0 : 1;
}

// Holds -1 after Execute as long as the server gave no count, and 0 once a result with rows has
// begun.
int32_t SycAccess::RowsAffected() {
    return m_rowsAffected;
}
