// The remote cursor: compiles SQL or loads a stored procedure, binds :n values, and turns each
// step into a STATEMENT request of its connection. Rows arrive in blocks; while the caller reads
// one block the cursor has already asked for the next.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTMemo.h"
#include "db/SQBindText.h"
#include "db/SQLAccess.h"
#include "db/remote/RemoteColumn.h"

#include <cstddef>
#include <cstdint>

class RemoteDb;
class SQLOutParam;
class _RemResponse;

class RemoteAccess : public SQLAccess {
public:
    // Room of the text form of memo and blob columns.
    static constexpr int32_t kLongTextRoom = 65522;

    explicit RemoteAccess(RemoteDb *connection);
    // Releases the cursor id on the server.
    ~RemoteAccess() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t DateToText(ZTString &out, const ZTDatum &date) override;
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

    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    int32_t IsSilent() const { return m_silent; }
    // The wire type of an output parameter of the given descriptor kind, 0 when it has none;
    // length receives the column length.
    static int32_t OutParamWireType(int32_t kind, int32_t &length);
    // The client column type of a wire type and scale.
    static int32_t ColumnTypeOfWire(int32_t wire, int16_t scale);

private:
    void SetOperation(const char *name) { m_operation = name; }
    // A STATEMENT request of this cursor without further body (FETCH, END SELECT), sent without
    // reconnect; the answer is collected later.
    int32_t SendSubCommand(int32_t subCommand);
    // BEGIN, COMMIT or ROLLBACK on the connection, traced and logged alike.
    int32_t RunTransactionStep(const char *traceText, const char *operation, int32_t (RemoteDb::*step)());
    void LogError(int32_t code);
    int32_t CheckNotBusy();
    int32_t PrepareStatement();
    int32_t CompileWide(const ZTWString &text);
    int32_t BuildRequest(int32_t &usedCount);
    int32_t WriteParameter(ZTWriter &writer, int16_t position, uint8_t callFlags);
    int32_t ReadResultHeader(int32_t *token);
    int32_t RequestFetch();
    int32_t ReceiveRows(bool receive);
    int32_t ReadRow();
    int32_t ReadColumnValue(RemoteColumn &column);
    // The typed getters' frame of the base goes by the same name.
    using SQLAccess::ReadColumnValue;
    int32_t ReadOutputRow();
    void FinishSelect();
    int32_t AllocColumns(int16_t count);
    void FreeColumns();

    // The frame every GetValue shares: operation name, trace, range and row checks.
    int32_t BeginGetValue(const char *operation, const char *closing, int16_t column, RemoteColumn *&out,
                          int32_t size = -1);
    int32_t EndGetValue(int32_t rc);
    int32_t ColumnString(const RemoteColumn &column, ZTString &out);
    int32_t ColumnWString(const RemoteColumn &column, ZTWString &out);
    int32_t ColumnWholeNumber(const RemoteColumn &column, int64_t &out) const;
    // BeginGetValue in the form of the typed getters' frame: the column and its NULL state.
    int32_t ValueColumn(const char *operation, const char *closing, int16_t column, RemoteColumn *&out, bool &isNull);
    // The whole number of an integer or number column.
    int32_t ColumnWhole(const RemoteColumn &column, int64_t &out) const;
    // GetValue of an integer type: integer and number columns within the type's range.
    template <class T> int32_t GetWholeValue(int16_t column, const char *name, const char *closing, T &out);
    void ColumnDatum(const RemoteColumn &column, ZTDatum &out) const;
    // 8-bit form of a character value: UTF-8 to the code page, then the value conversion.
    ZTString CharText(const ZTString &utf8, int32_t force) const;
    // The memo lines as one text, cut at `room` characters.
    ZTString MemoText(const RemoteColumn &column, int32_t room, bool &cut) const;
    ZTString BlobHex(const RemoteColumn &column, int32_t room, bool &cut) const;

    RemoteDb *m_conn;
    int32_t m_id = 0;
    int32_t m_command = 0;
    ZTWString m_statement;
    SQBindText m_binds;
    int32_t m_rowsAffected = -1;
    int32_t m_fetchOutstanding = 0;
    int32_t m_rowCurrent = 0;
    int32_t m_moreOnServer = 0;
    _RemResponse *m_response = nullptr;
    int16_t m_columnCount = 0;
    int32_t m_rowsInBlock = 0;
    int32_t m_rowsRead = 0;
    int32_t m_outputMode = 0;
    int32_t m_silent = 0;
    ZTString m_operation;
    ZTString m_bindText;
    RemoteColumn *m_columns = nullptr;
};
