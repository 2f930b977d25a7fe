/*
 * Copies one table row by row from a source cursor to a target cursor. CopyTable prepares the
 * select, the optional count, transaction and delete, then leaves the rows to RunRowLoop, which
 * takes each one through FetchRow, PrepareRow and InsertRow. Failures in that loop go to
 * HandleError, where the flags decide between going on and stopping with the code. Both cursors
 * must be set before CopyTable runs. The error handler is held only during a traced copy, so an
 * InsertRow called on its own sets no error text.
 */
#include "db/ZTDataSetCopy.h"

#include "base/core/misc/ZTLineWrapper.h"
#include "base/core/misc/ZTProgressThrottle.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "db/ZTDbValue.h"
#include "db/ZTKeyMgr.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/FileStream.h"
#include "platform/sys/FileSystem.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int16_t kInsertTemplate = 3;
constexpr char16_t kCounterPad = 0xFFA0;
// A fetch that fails this often in a row with the same code is not moving past a bad row.
constexpr int32_t kMaxRepeatedFetchFailures = 1000;

// No further row can come from a cursor whose connection is gone.
bool ConnectionLost(SQLAccess *cursor, int32_t code) {
    // These codes settle the question by themselves; for other codes the connection's own state is
    // asked below.
    switch (code) {
    case ZTErr::SQL_DISCON:
    case ZTErr::SQL_NOSRV:
    case ZTErr::ZTNET_CONNBROKEN:
    case ZTErr::ZTNET_DISCON:
    case ZTErr::ZTNET_CLOSED:
        return true;
    default:
        break;
    }
    // A cursor without a connection object counts as not lost; the repeat limit in RunRowLoop then
    // ends a fetch that keeps failing.
    const ZTDb *db = cursor->GetConnection();
    return db && !db->IsConnected();
}

const char *TableOf(const ZTDataSet2 &row) {
    const char *name = row.TableName();
    return name ? name : "";
}

bool Given(const char *text) {
    return text && *text;
}

// Placeholders of the row in a wide text, expanded over its UTF-8 form.
ZTWString ExpandForRow(const ZTWString &text, const ZTDataSet2 &row) {
    ZTString expanded;
    ExpandStatementPlaceholders(expanded, row, ZTWStringToUTF8(text).GetText());
    return ZTWStringFromUTF8(expanded);
}

ZTWString Wide(const char *text) {
    return ZTStringToWide(text, ZTCodePageMerged);
}

ZTWString Wide(const ZTString &text) {
    return ZTStringToWide(text, ZTCodePageMerged);
}

ZTWString DecimalText(int32_t value) {
    // The longest value, -2147483648, takes 11 characters and the terminator, so 16 are enough.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return Wide(digits);
}

// UTF-8 of one log line; surrogate pairs become one character.
std::string Utf8Line(const ZTWString &line) {
    std::string out;
    ZTString piece;
    for (int32_t i = 0, n = line.GetLength(); i < n; ++i) {
        uint32_t unit = line.GetAt(i);
        // The test of i + 1 keeps the look-ahead inside the line. A high half without a low half
        // after it is passed on as a single unit.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < n && line.GetAt(i + 1) >= 0xDC00 && line.GetAt(i + 1) < 0xE000) {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (line.GetAt(i + 1) - 0xDC00u);
            ++i;
        }
        piece.Empty();
        ZTAppendUTF8CodePoint(unit, piece);
        out.append(piece.GetText(), piece.GetLength());
    }
    return out;
}

} // namespace

ZTDataSetCopy::~ZTDataSetCopy() = default;

void ZTDataSetCopy::SetCursors(SQLAccess *targetCursor, SQLAccess *sourceCursor) {
    target = targetCursor;
    source = sourceCursor;
}

// --- the hooks ---

int32_t ZTDataSetCopy::PrepareRow(ZTDataSet2 &, int32_t &) {
    return 0;
}

int32_t ZTDataSetCopy::FetchRow(SQLAccess *cursor, ZTDataSet2 &row) {
    return FetchIntoDataSet(row, cursor);
}

int32_t ZTDataSetCopy::BindRow(SQLAccess *cursor, ZTDataSet2 &row) {
    return BindAllColumns(row, cursor, 0, -1);
}

// The file is opened and closed again on each call, so no handle stays open between entries. When
// it cannot be opened the text is dropped without a code, and the copy goes on.
void ZTDataSetCopy::WriteLog(const ZTWString &text) {
    if (logPath.IsEmpty())
        return;
    const ZTWString wide = Wide(logPath);
    const std::u16string path(wide.GetText(), static_cast<size_t>(wide.GetLength()));
    // A new log starts with the byte-order mark that a UTF-8 text file gets on this system.
    psys::FileStatus status;
    // Must be found out before Open, because mode "ab" creates a missing file. A status that
    // cannot be read counts as a new file.
    const bool fresh = psys::ReadFileStatus(path, status) != 0 || status.size == 0;
    psys::LocalFile file;
    if (file.Open(path, "ab") != 0)
        return;
    if (fresh)
        file.Write("\xEF\xBB\xBF", 3);
    ZTLineWrapper lines;
    lines.SetText(text);
    int32_t more = 0;
    // The body runs before the test, so even an empty text writes what NextLine gives for it.
    do {
        const std::string line = Utf8Line(lines.NextLine(more));
        file.Write(line.data(), line.size());
    } while (more);
    file.Close();
}

void ZTDataSetCopy::Log(const ZTWString &text) {
    WriteLog(text);
}

// The text counts within the table, while the percentage covers the whole run when grandTotal is
// set. Example: done 5 and total 120 show two pad characters, then 5/120, at 4 percent; with
// rowsBefore 300 and grandTotal 1000 the percentage is 305 * 100 / 1000 = 30. Without a receiver
// the result is 0, so nothing can cancel.
int32_t ZTDataSetCopy::Progress(int32_t done, int32_t total) {
    if (!progress && !notify)
        return 0;
    ZTWString text = progressText;
    const ZTWString doneText = DecimalText(done);
    // Padding to the width of the total keeps the counter's length steady while it grows. A total
    // of 0 has width 1 and adds no padding.
    const int32_t width = DecimalText(total).GetLength();
    for (int32_t k = doneText.GetLength(); k < width; ++k)
        text.AppendChar(kCounterPad);
    text.Append(doneText);
    if (total > 0) {
        text.AppendChar(u'/');
        text.Append(DecimalText(total));
    }
    int64_t part = done;
    int64_t whole = total;
    if (grandTotal != 0) {
        part += rowsBefore;
        whole = grandTotal;
    }
    // Stays 0 when the whole is unknown, which also avoids a division by zero. Above 10000000 the
    // whole is divided first: 30000000 of 40000000 gives 30000000 / 400000 = 75. That divisor is
    // at least 1, since a whole up to 100 takes the other branch.
    int64_t percent = 0;
    if (whole > 0)
        percent = (part <= 10000000 || whole <= 100) ? part * 100 / whole : part / (whole / 100);
    const ZTString narrow = ZTWideToString(text, ZTCodePageMerged);
    // Only one receiver is told: progress goes before notify when both are set.
    if (progress)
        return progress->Report(narrow.GetText(), static_cast<int32_t>(percent));
    return notify->Update(narrow.GetText(), static_cast<int16_t>(percent));
}

// The error is logged whether or not the copy goes on. The message text comes from the error
// handler, which exists only while tracing; otherwise the line ends with the bare number, as in
// "Error no. 123". The read and write flags are separate, so a copy may tolerate one kind of
// failure and stop at the other.
int32_t ZTDataSetCopy::HandleError(ZTDataSet2 &row, int32_t code, int32_t isWrite) {
    ZTString detail(TableOf(row));
    detail.Append(" (");
    detail.Append(row.DescribeKey());
    detail.Append(") :");
    ZTWString text(isWrite ? u"Error when writing to table " : u"Error when reading for table ");
    text.Append(Wide(detail));
    ZTString message;
    if (m_errHand && m_errHand->GetMessage(code, message, nullptr) == 0 && !message.IsEmpty()) {
        text.Append(Wide(message));
    } else {
        text.Append(u"Error no. ");
        text.Append(DecimalText(code));
    }
    if (m_errHand)
        m_errHand->SetErrorText(detail, code);
    Log(text);
    const int32_t goOn = isWrite ? (flags & kContinueOnWrite) : (flags & kContinueOnRead);
    return goOn ? 0 : code;
}

// --- copying ---

void ZTDataSetCopy::TraceLine(const ZTString &text) {
    if (m_errHand)
        m_errHand->WriteLogA(text);
}

ZTString ZTDataSetCopy::BuildSelect(const ZTDataSet2 &row, const ZTColumnOverride *overrides, const char *fromClause,
                                    const char *extraColumns, const char *selectPrefix) const {
    std::string sql = "SELECT ";
    if (Given(selectPrefix))
        sql.append(selectPrefix).append(" ");
    if (overrides) {
        for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i) {
            if (i > 0)
                sql += ", ";
            const ZTString name = row.ColumnName(i);
            const ZTColumnOverride *hit = nullptr;
            // The list ends with an entry whose name is null. Names are compared with case, and
            // the first match wins.
            for (const ZTColumnOverride *o = overrides; o->name; ++o)
                if (std::strcmp(o->name, name.GetText()) == 0) {
                    hit = o;
                    break;
                }
            if (!hit)
                sql.append(name.GetText(), name.GetLength());
            else
                sql += Given(hit->expression) ? hit->expression : "NULL";
        }
        sql += " ";
    } else {
        sql += "%I ";
    }
    if (Given(extraColumns))
        sql.append(", ").append(extraColumns).append(" ");
    sql += Given(fromClause) ? fromClause : "FROM %T";
    return ZTString(sql.c_str());
}

// Positions start at 0. A null array binds nothing, whatever the count says, and the first failing
// value ends the loop with its code.
int32_t ZTDataSetCopy::BindValues(SQLAccess *cursor, const ZTDbValue *bindValues, int16_t bindCount) {
    for (int16_t i = 0; bindValues && i < bindCount; ++i)
        if (int32_t rc = bindValues[i].Bind(i, cursor))
            return rc;
    return 0;
}

// Runs on the source cursor, the one that CopyTable's select needs next, so EndSelect is called on
// failures too. The bind values are bound here and once more for the select, as both statements
// use the same from clause.
int32_t ZTDataSetCopy::CountRows(const ZTDataSet2 &row, const char *fromClause, const char *selectPrefix,
                                 const ZTDbValue *bindValues, int16_t bindCount, int32_t &count) {
    count = 0;
    std::string sql = "SELECT ";
    if (Given(selectPrefix))
        sql.append(selectPrefix).append(" ");
    sql += "count(*) ";
    sql += Given(fromClause) ? fromClause : "FROM %T";
    int32_t rc = CompileForDataSet(row, source, ZTString(sql.c_str()));
    if (rc == 0)
        rc = BindValues(source, bindValues, bindCount);
    if (rc == 0)
        rc = source->Execute(0);
    if (rc == 0)
        rc = source->Fetch(0);
    if (rc == 0)
        rc = source->GetValue(0, count);
    source->EndSelect();
    // A code of 1 is not an error here and must not reach the caller, which stops at any non-zero
    // code.
    return rc == 1 ? 0 : rc;
}

// read counts fetched rows and writtenRows successful inserts, so the two may differ: of 10 rows,
// with 2 skipped and 1 written twice, read is 10 and writtenRows 9. Returns 0 only at the end of
// the data.
int32_t ZTDataSetCopy::RunRowLoop(ZTDataSet2 &row, int32_t count, int32_t &read, int32_t &writtenRows) {
    // Without a sensible interval only the first and the last report are made.
    const int32_t interval = progressInterval > 0 ? progressInterval : 0;
    int32_t lastFailure = 0;
    int32_t repeated = 0;
    for (;;) {
        int32_t rc = FetchRow(source, row);
        if (rc == 1)
            return 0;
        if (rc) {
            // Counts equal codes in a row: failures A, A, B give 1, 2, 1. A successful fetch sets
            // it back to 0.
            repeated = rc == lastFailure ? repeated + 1 : 1;
            lastFailure = rc;
            // Kept because HandleError's result replaces rc, and the checks below still need the
            // fetch's own code.
            const int32_t code = rc;
            if ((rc = HandleError(row, rc, 0)) != 0)
                return rc;
            // Skipping a bad row must not turn into skipping forever.
            if (ConnectionLost(source, code) || repeated >= kMaxRepeatedFetchFailures)
                return code;
            continue;
        }
        lastFailure = 0;
        repeated = 0;
        ++read;
        for (;;) {
            // Reset on each pass, so PrepareRow has to ask for every further repetition itself.
            int32_t again = 0;
            bool failed = false;
            rc = PrepareRow(row, again);
            // A skipped row is not inserted, but a repetition asked for in the same call still
            // takes place.
            if (rc == 1) {
                rc = 0;
            } else if (rc) {
                failed = true;
                rc = HandleError(row, rc, 0);
            } else {
                const int32_t inserted = InsertRow(target, row);
                if (inserted == 0) {
                    // Only this branch counts a row as written. A skipped duplicate is logged and
                    // leaves rc at 0, so it does not stop the copy.
                    ++writtenRows;
                } else if (inserted == ZTErr::SQL_NOUNIQ && (flags & kSkipDuplicates)) {
                    ZTWString text = m_duplicateExpanded;
                    text.Append(u" (");
                    text.Append(Wide(row.DescribeKey()));
                    text.AppendChar(u')');
                    Log(text);
                } else {
                    failed = true;
                    rc = HandleError(row, inserted, 1);
                }
            }
            if (rc)
                return rc;
            // A failed pass ends the work on this row even when PrepareRow asked for a repetition;
            // otherwise a tolerated error could come back without end.
            if (failed || !again)
                break;
            // The same source row once more, as it came from the server.
            if ((rc = ReadAllColumns(row, source)) != 0) {
                // When this error is tolerated, the remaining repetitions are given up and the
                // loop moves to the next source row.
                if ((rc = HandleError(row, rc, 0)) != 0)
                    return rc;
                break;
            }
        }
        // With an interval of 10 this reports after rows 10, 20 and so on. Failed fetches do not
        // raise read and never get here.
        if ((flags & kProgress) && interval > 0 && read % interval == 0 && Progress(read, count))
            return ZTErr::CMDCANC;
    }
}

// Each step runs only while rc is 0, whereas the restoring and closing steps after the last report
// run on failure as well. Their order matters: count, begin the transaction, delete, select, copy,
// commit.
int32_t ZTDataSetCopy::CopyTable(ZTDataSet2 &row, int32_t *written, const ZTColumnOverride *overrides,
                                 const char *fromClause, const char *extraColumns, const char *selectPrefix,
                                 const ZTDbValue *bindValues, int16_t bindCount) {
    const ZTWString rememberedText = progressText;
    m_errHand = (flags & kTrace) ? SubErrHand::GetInstance() : nullptr;
    int32_t rc = (target && source) ? 0 : ZTErr::ERR_SUBSYS;
    // A target that is not in auto-commit mode already has a transaction, which stays with the
    // caller: it is neither committed nor rolled back here.
    const bool ownTransaction = rc == 0 && (flags & kOwnTransaction) && target->IsAutoCommit();
    int32_t count = 0;
    int32_t read = 0;
    int32_t writtenRows = 0;

    const ZTString select = BuildSelect(row, overrides, fromClause, extraColumns, selectPrefix);
    // Expanded once per table; RunRowLoop only appends the key of each duplicate.
    if (rc == 0 && (flags & kSkipDuplicates))
        m_duplicateExpanded =
            ExpandForRow(duplicateText.GetLength() ? duplicateText : ZTWString(u"Duplicate entry in %T ignored"), row);

    // Counting comes before the delete, so cancelling at the first report leaves the target's rows
    // in place.
    if (rc == 0 && (flags & kProgress) && (progress || notify)) {
        rc = CountRows(row, fromClause, selectPrefix, bindValues, bindCount, count);
        if (rc == 0) {
            if (rememberedText.GetLength()) {
                progressText = ExpandForRow(rememberedText, row);
            } else {
                progressText = Wide(TableOf(row));
                progressText.Append(u" : ");
            }
            if (Progress(0, count))
                rc = ZTErr::CMDCANC;
        }
    }
    // Must come before the delete, so that a rollback also brings the deleted rows back.
    if (rc == 0 && ownTransaction)
        rc = target->BeginWork();
    if (rc == 0 && (flags & kDeleteFirst)) {
        rc = CompileForDataSet(row, target, ZTString("DELETE FROM %T"));
        if (rc == 0)
            rc = target->Execute(0);
        if (rc == 0 && m_errHand && target->RowsAffected() >= 0) {
            ZTString line;
            line.Format("ZTDataSetCopy: %d rows deleted from %s", target->RowsAffected(), TableOf(row));
            TraceLine(line);
        }
    }
    // Logs the select with its placeholders filled in; the cursor gets the unexpanded text, which
    // CompileForDataSet expands itself.
    if (rc == 0 && m_errHand) {
        ZTString expanded;
        ExpandStatementPlaceholders(expanded, row, select.GetText());
        ZTString line("ZTDataSetCopy command: ");
        line.Append(expanded);
        TraceLine(line);
    }
    if (rc == 0) {
        rc = CompileForDataSet(row, source, select);
        if (rc == 0)
            rc = BindValues(source, bindValues, bindCount);
        if (rc == 0)
            rc = source->Execute(0);
    }
    if (rc == 0)
        rc = RunRowLoop(row, count, read, writtenRows);
    // Reports the rows really read, also when the interval is 0. Cancelling here still counts: a
    // transaction begun above is rolled back.
    if (rc == 0 && (flags & kProgress) && Progress(read, count))
        rc = ZTErr::CMDCANC;
    // The next table starts from the owner's text again, whatever happened here.
    progressText = rememberedText;

    // Comes before the rollback because it asks whether the target is still in a transaction. In
    // auto-commit mode the rows already inserted stay, and so does their number.
    if (rc && source) {
        source->EndSelect();
        if (target && !target->IsAutoCommit())
            writtenRows = 0;
    }
    if (ownTransaction) {
        if (rc)
            target->Rollback();
        else
            rc = target->Commit();
    }
    // Adds the counted rows, also after a failure, so the next table's percentage starts behind
    // this one. Example: after a table of 300 rows in a run of 1000, the next starts at 30
    // percent. Without a count 0 is added.
    if (grandTotal != 0)
        rowsBefore += count;
    if (written)
        *written = writtenRows;
    m_errHand = nullptr;
    return rc;
}

// The key is generated in the row object before BindRow takes the values, so the caller's row
// holds the new key afterwards.
int32_t ZTDataSetCopy::InsertRow(SQLAccess *cursor, ZTDataSet2 &row) {
    bool generated = false;
    if (!keepKeys) {
        const int32_t rc = GenerateKeyIfZero(row, cursor);
        // A result of -1 goes on with the row's key as it is; other non-zero codes end the insert.
        if (rc != 0 && rc != -1)
            return rc;
        generated = rc == 0;
    }
    // Built after the key is generated, so the error text names the key that is really inserted.
    ZTString detail(TableOf(row));
    detail.Append(" ");
    detail.Append(row.DescribeKey());
    if (m_errHand)
        m_errHand->SetErrorText(detail, ZTErr::SQL_NOUNIQ);
    int32_t rc = CompileStatement(row, cursor, kInsertTemplate);
    if (rc == 0)
        rc = BindRow(cursor, row);
    if (rc == 0)
        rc = cursor->Execute(0);
    // Only a collision of a generated key says something about the counter; a duplicate key that
    // came with the row does not. The insert is not tried again, and the caller still gets
    // SQL_NOUNIQ.
    if (rc == ZTErr::SQL_NOUNIQ && generated) {
        // The counter lags behind the keys in the table: later rows get keys above them.
        if (ZTKeyMgr *mgr = GetKeyMgr(cursor)) {
            const ZTString column = row.ColumnName(FindOwnKeyColumn(row));
            (void)mgr->InitCounter(cursor, TableOf(row), column.GetText()); // a repair: the insert's code stands
        }
    }
    if (rc && m_errHand)
        m_errHand->SetErrorText(detail, rc);
    return rc;
}
