// The Sybase cursor: runs statements as language commands on a command handle of its connection.
// The values bound to :1, :2 ... are written into the statement text as literals; results come
// through the client library's results loop, columns bound to one shared buffer except image
// columns at the end of a select, which are read in pieces on demand. A cursor whose handle went
// with a broken connection attaches again before its next statement.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQBindText.h"
#include "db/SQLAccess.h"
#include "platform/ctlib/CtApi.h"

#include <cstddef>
#include <cstdint>

class OutBindArr;
class SycDB;
class SycText;
struct OutBind;

class SycAccess : public SQLAccess {
public:
    static constexpr int32_t kReadBufferSize = 0x8000;
    static constexpr int32_t kScratchSize = 65500;
    // Largest text, image and memo value; a blob literal must stay below it.
    static constexpr int32_t kLongValueSize = 65472;

    using SQLAccess::Compile;
    using SQLAccess::GetColumnName;
    using SQLAccess::GetValue;

    explicit SycAccess(SycDB *connection);
    ~SycAccess() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t DateToText(ZTString &out, const ZTDatum &date) override;
    int32_t ExecuteDirect(const char *sql) override;
    SQLAccess *NewCursor() override;
    int32_t Compile(const char *sql) override;
    int32_t LoadCommand(const char *procedure) override;
    int32_t Execute(int32_t quiet = 0) override;
    int32_t Fetch(int32_t reserved = 0) override;
    int16_t GetColumnCount() override;
    int32_t GetColumnType(int16_t column) override;
    int32_t GetColumnLength(int16_t column) override;
    int16_t GetColumnScale(int16_t column) override;
    ZTString &GetColumnName(ZTString &out, int16_t column) override;
    int32_t GetValue(int16_t column, ZTNumber &out) override;
    int32_t GetValue(int16_t column, ZTMemo &out) override;
    int32_t GetValue(int16_t column, ZTBlob &out) override;
    int32_t GetValue(int16_t column, ZTDatum &out) override;
    int32_t GetValue(int16_t column, ZTString &out) override;
    int32_t GetValue(int16_t column, char *out, int32_t size) override;
    int32_t GetValue(int16_t column, double &out) override;
    int32_t GetValue(int16_t column, int32_t &out) override;
    int32_t GetValue(int16_t column, int16_t &out) override;
    int32_t IsNull(int16_t column) override;
    int32_t Read(void *buffer, int32_t length) override;
    int32_t IsDone() override;
    int32_t BeginWork() override;
    int32_t Commit() override;
    int32_t Rollback() override;
    int32_t EndSelect() override;
    int32_t IsAutoCommit() override;
    int32_t RowsAffected() override;

    const SQBindText &GetParsedText() const { return m_parsed; }

private:
    friend class SycDB;

    int32_t CheckReconnect();
    void ReportError(int32_t code);
    int32_t PrepareStatement(const char *text);
    int32_t BuildStatement();
    // The literal of a bind position as written into a statement.
    int32_t AppendLiteral(int16_t position, SycText &out);
    // Sends the text (the statement built by Execute or a direct text), sending it once more after
    // a broken connection has been taken up again.
    int32_t Send(const char *text);
    int32_t DoExec();
    int32_t DescribeColumns();
    // A status result: a non-zero status without a message is an error of its own.
    int32_t ReadStatus();
    void FreeStatement();
    void ResetRead(int16_t column);
    // The frame of every GetValue: trace, operation name, column check.
    int32_t BeginGetValue(const char *operation, int16_t column, OutBind *&record);
    // BeginGetValue for a value read whole, as the typed getters' frame wants it: a cut value
    // is refused, a NULL one reported through isNull.
    int32_t ValueRecord(const char *operation, int16_t column, OutBind *&record, bool &isNull);
    int32_t EndGetValue(int32_t rc);
    int32_t TypeMismatch(const char *operation);
    int32_t ColumnString(OutBind &record, ZTString &out);
    int32_t ColumnBytes(int16_t column, OutBind &record, char *out, int32_t size);
    int32_t ColumnBlob(int16_t column, OutBind &record, ZTBlob &out);

    SycDB *m_conn = nullptr;
    CS_COMMAND *m_command = nullptr;
    SQBindText m_parsed;
    int32_t m_isProcedure = 0;
    int16_t m_columnCount = 0;
    int32_t m_rowsAffected = -1;
    int32_t m_rowCurrent = 0;
    int32_t m_streamImages = 0;
    OutBindArr *m_columns = nullptr;
    char *m_statementText = nullptr;
    char *m_readBuffer = nullptr;
    int32_t m_readAvailable = 0;
    int32_t m_readPosition = 0;
    int16_t m_readColumn = 0;
    int16_t m_readEnd = 0;
    int16_t m_reading = 0;
    int32_t m_resultsPending = 0;
    char *m_scratch = nullptr;
};
