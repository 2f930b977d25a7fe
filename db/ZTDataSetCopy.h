// Copies the rows of one table, selected on a source cursor, into the same table through a
// target cursor, row by row: optionally after deleting the target's rows, inside a transaction
// of its own, with new keys for rows without one, skipping duplicate keys, with progress
// reports, cancellation and a log file. The two cursors may belong to one connection or to two.
// A subclass may change or skip rows (PrepareRow) or write one source row several times.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/NonCopyable.h"
#include "db/ZTColumnOverride.h"

#include <cstdint>

class SQLAccess;
class SubErrHand;
class ZTDataSet2;
class ZTDbValue;
class ZTNotify;
class ZTProgressThrottle;

class ZTDataSetCopy : public zentavia::NonCopyable {
public:
    // Option bits of `flags`.
    static constexpr int32_t kDeleteFirst = 0x01;     // "DELETE FROM %T" on the target first
    static constexpr int32_t kSkipDuplicates = 0x02;  // log a duplicate key and go on
    static constexpr int32_t kOwnTransaction = 0x04;  // one transaction when the target has none
    static constexpr int32_t kTrace = 0x08;           // deleted count and select to the log
    static constexpr int32_t kProgress = 0x10;        // count first and report progress
    static constexpr int32_t kContinueOnRead = 0x20;  // go on after a row that cannot be read
    static constexpr int32_t kContinueOnWrite = 0x40; // go on after a row that cannot be written

    ZTDataSetCopy() = default;
    ~ZTDataSetCopy() override; // slot 0

    // Slot 1: 0 writes the row, 1 skips it, another code is a read error; setting again has
    // the same source row written once more.
    virtual int32_t PrepareRow(ZTDataSet2 &row, int32_t &again);
    // Slot 2: the next source row into the row object; 1 at the end of the data.
    virtual int32_t FetchRow(SQLAccess *cursor, ZTDataSet2 &row);
    // Slot 3: every column of the row to the insert statement's positions, in column order.
    virtual int32_t BindRow(SQLAccess *cursor, ZTDataSet2 &row);
    // Slot 4: appends the text to the log file as UTF-8 lines.
    virtual void WriteLog(const ZTWString &text);
    // Slot 5
    virtual void Log(const ZTWString &text);
    // Slot 6: shows progress; non-zero asks to cancel.
    virtual int32_t Progress(int32_t done, int32_t total);
    // Slot 7: logs the error; 0 goes on, else the code stops the copy.
    virtual int32_t HandleError(ZTDataSet2 &row, int32_t code, int32_t isWrite);

    void SetCursors(SQLAccess *targetCursor, SQLAccess *sourceCursor);

    // Copies the table that `row` stands for; `row` receives each row. written (when given)
    // gets the number of rows written, 0 when a failure leaves the target's transaction open.
    int32_t CopyTable(ZTDataSet2 &row, int32_t *written, const ZTColumnOverride *overrides = nullptr,
                      const char *fromClause = nullptr, const char *extraColumns = nullptr,
                      const char *selectPrefix = nullptr, const ZTDbValue *bindValues = nullptr, int16_t bindCount = 0);
    // Inserts one row, with a new key when its own key column holds 0 (unless keepKeys).
    int32_t InsertRow(SQLAccess *cursor, ZTDataSet2 &row);

    // Set by the owner before a copy; cursors and receivers are not owned.
    SQLAccess *target = nullptr;
    SQLAccess *source = nullptr;
    int32_t flags = 0;
    ZTProgressThrottle *progress = nullptr;
    ZTNotify *notify = nullptr;
    int32_t progressInterval = 10; // rows read between reports
    int32_t rowsBefore = 0;        // rows of the tables copied earlier in the run
    int32_t grandTotal = 0;        // rows of the whole run; 0: progress per table
    ZTWString progressText;        // may hold placeholders of the row
    ZTWString duplicateText;       // may hold placeholders of the row
    ZTString logPath;              // empty: no log file
    int32_t keepKeys = 0;

private:
    ZTString BuildSelect(const ZTDataSet2 &row, const ZTColumnOverride *overrides, const char *fromClause,
                         const char *extraColumns, const char *selectPrefix) const;
    int32_t CountRows(const ZTDataSet2 &row, const char *fromClause, const char *selectPrefix,
                      const ZTDbValue *bindValues, int16_t bindCount, int32_t &count);
    int32_t BindValues(SQLAccess *cursor, const ZTDbValue *bindValues, int16_t bindCount);
    int32_t RunRowLoop(ZTDataSet2 &row, int32_t count, int32_t &read, int32_t &writtenRows);
    void TraceLine(const ZTString &text);

    SubErrHand *m_errHand = nullptr; // only while tracing
    ZTWString m_duplicateExpanded;   // the duplicate text expanded for the current table
};
