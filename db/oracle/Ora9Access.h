// The Oracle cursor: one statement handle of its connection, obtained lazily; compiles SQL
// text and stored-procedure calls, binds the numbered :n values, executes, describes and
// defines the result columns, fetches row by row with long values in pieces, converts column
// values, and reads back the output parameters of procedure calls.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLAccess.h"
#include "platform/oci/OciApi.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Ora9DB;
struct Ora9Column;

// Value buffers of the binds of one execution (blocks from psys::Alloc).
class _OBinArr : public ZTPtrArr {};

class Ora9Access : public SQLAccess {
public:
    // Size of the long-text buffer and of the memo line buffer.
    static constexpr int32_t kLongTextSize = 65524;
    static constexpr int32_t kMemoLineSize = 1024;

    explicit Ora9Access(Ora9DB *connection);
    ~Ora9Access() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t DateToText(ZTString &out, const ZTDatum &date) override;
    ZTString &DateBindTraceText(ZTString &out, const ZTString &stored) override;
    SQLAccess *NewCursor() override;
    int32_t Compile(const ZTWString &sql) override;
    int32_t Compile(const char *sql) override;
    int32_t LoadCommand(const char *procedure) override;
    int32_t Execute(int32_t quiet = 0) override;
    int32_t Fetch(int32_t reserved = 0) override;
    int16_t GetColumnCount() override;
    int32_t GetColumnType(int16_t column) override;
    int32_t GetColumnLength(int16_t column) override;
    int16_t GetColumnScale(int16_t column) override;
    ZTString &GetColumnName(ZTString &out, int16_t column) override;
    ZTWString &GetColumnName(ZTWString &out, int16_t column) override;
    int32_t GetValue(int16_t column, ZTNumber &out) override;
    int32_t GetValue(int16_t column, ZTMemo &out) override;
    int32_t GetValue(int16_t column, ZTBlob &out) override;
    int32_t GetValue(int16_t column, ZTDatum &out) override;
    int32_t GetValue(int16_t column, ZTWString &out) override;
    int32_t GetValue(int16_t column, ZTString &out) override;
    int32_t GetValue(int16_t column, char *out, int32_t size) override;
    int32_t GetValue(int16_t column, double &out) override;
    int32_t GetValue(int16_t column, int32_t &out) override;
    int32_t GetValue(int16_t column, int16_t &out) override;
    int32_t IsNull(int16_t column) override;
    int32_t IsDone() override;
    int32_t BeginWork() override;
    int32_t Commit() override;
    int32_t Rollback() override;
    int32_t EndSelect() override;
    int32_t IsAutoCommit() override;
    int32_t RowsAffected() override;
    ZTString &GetBindText(ZTString &out) override;

    // The anonymous block that calls a stored procedure with n arguments :p1 .. :pn.
    static ZTString BuildCallText(const ZTString &procedure, int32_t argumentCount);
    // The largest :n outside quoted parts of a statement, 0 when there is none.
    static int16_t HighestBindNumber(const ZTString &sql);

private:
    friend class Ora9DB;

    void SetOperation(const char *name) { m_operation = name; }
    int32_t CheckStatus(sword status);
    void ReportError(int32_t code);
    void AbortStatement();
    int32_t EnsureStatement();
    int32_t CheckPendingSelect();
    void ReleaseBindBuffers();
    void ReleaseResults();
    void Reset();
    int32_t SetProcedureName(const char *name);
    // Compile with the text already in the client's form (UTF-8 in wide mode).
    // wide: the same text in UTF-16 where the caller has it, so that it is not converted again.
    int32_t CompileText(const ZTString &text, const ZTWString *wide = nullptr);
    int32_t Prepare(const ZTWString *wide = nullptr);
    int32_t PrepareCall();
    int32_t BindValue(int16_t position);
    // Keeps a bind buffer until the execution is over; deletes it when the list refuses it.
    int32_t KeepBindBuffer(void *buffer);
    // The connection has freed the statement handle: nothing of the statement is left.
    void StatementReleased();
    // A prepared statement other than a select or a call, put aside with its handle when the
    // cursor compiles another text, so that compiling its text again prepares nothing: the
    // row writes of a save alternate between a few texts.
    struct KeptStatement {
        ZTString text;
        OCIStmt *stmt = nullptr;
        int16_t binds = 0;
        int32_t kind = 0;
    };
    static constexpr size_t kKeptStatements = 8;
    // Puts the current statement aside when it can run again as it is (the oldest kept one is
    // freed beyond the limit); the cursor is then without a handle.
    void KeepCurrentStatement();
    // Takes the kept statement of the text back as the current one; false when none is kept.
    bool TakeKeptStatement(const ZTString &text);
    // Frees the kept handles (the connection frees its statements, or the cursor ends).
    void FreeKeptStatements();
    // Cancels the rows of a pending select and lets the connection count it out.
    void CancelSelect();

    // Result side.
    int32_t AllocColumns(int16_t count);
    void FreeColumns();
    int32_t DescribeColumns();
    int32_t DefineColumns();
    // The arrays' next row becomes the columns' current values; fetches more when none is left.
    int32_t FetchFromArrays();
    void ServeArrayRow(int32_t row);
    int32_t DefineOutParams();
    int32_t ReadOutParams();
    // The frame every GetValue shares: operation name, trace, the column's return code. A NULL
    // value sets isNull and gives 0: the output stays reset.
    int32_t BeginGetValue(const char *operation, int16_t column, Ora9Column *&record, bool &isNull);
    int32_t EndGetValue(int32_t rc);
    int32_t CheckColumnCode(const Ora9Column &column);
    int32_t ColumnText(Ora9Column &column, ZTString &out);
    int32_t ColumnWText(Ora9Column &column, ZTWString &out);
    int32_t ColumnToBuffer(Ora9Column &column, int32_t size, char *buffer);
    int32_t ColumnNumber(Ora9Column &column, ZTNumber &out);
    int32_t ColumnInt(Ora9Column &column, int32_t &out);
    int32_t ColumnDate(const Ora9Column &column, ZTDatum &out);
    int32_t ColumnMemo(Ora9Column &column, ZTMemo &out);
    int32_t ColumnBlob(Ora9Column &column, ZTBlob &out);
    int32_t ColumnDouble(Ora9Column &column, double &out);
    // The integer of a SQLT_INT value (2 or 4 bytes).
    // The 2-, 4- or 8-byte value of an integer column; the 32-bit form SQL_TYPMIS when it does
    // not fit.
    int32_t ColumnInteger64(const Ora9Column &column, int64_t &out) const;
    int32_t ColumnInteger(const Ora9Column &column, int32_t &out) const;
    bool IsWide() const;

    static bool HasMarker(const ZTString &text, int32_t number);
    ZTString m_statement;
    Ora9Column *m_columns = nullptr;
    int16_t m_columnCount = 0;
    char *m_rowBuffer = nullptr;
    int32_t m_rowSize = 0;
    // Rows are fetched m_arrayRows at a time into arrays of values (1: row by row, as a select with
    // long values is); the cursor hands them out one per Fetch.
    int32_t m_arrayRows = 1;
    int32_t m_arrayCount = 0;         // rows in the arrays
    int32_t m_arrayNext = 0;          // the next of them to hand out
    int32_t m_clientEnded = 0;        // the client has no rows beyond those in the arrays
    sb2 *m_arrayIndicators = nullptr; // per column m_arrayRows indicators, then lengths, then codes
    _OBinArr m_bindBuffers;
    // Null indicators of the binds of the current execution, kept among the bind buffers.
    sb2 *m_indicators = nullptr;
    int32_t m_rowCurrent = 0;
    int32_t m_procedureCall = 0;
    Ora9DB *m_conn = nullptr;
    OCIStmt *m_stmt = nullptr;
    int32_t m_rowsAffected = 0;
    int32_t m_rowsFetched = 0;
    int32_t m_endOfData = 0;
    int32_t m_prepared = 0;
    char *m_longText = nullptr;
    char *m_memoLine = nullptr;
    int32_t m_quiet = 0;
    const char *m_operation = ""; // a literal: set on every call, copied only for a report
    ZTString m_bindText;
    int32_t m_selectPending = 0;
    std::vector<KeptStatement> m_kept; // the most recently used last
};
