/*
 * Turns integer keys, and the key values of row objects, into chunks of SQL condition text. The
 * list builders produce their whole output in one call, while the key iterator keeps a position
 * per column and yields one combination of chunks per call. One template builds the 8-bit and the
 * wide row lists, with a form class supplying the string type and the value text. An iterator is
 * filled with AddKeyColumn first and then read with NextKeyCondition until IsKeyIterDone;
 * ClearKeyIterator makes it ready for new columns.
 */
#include "db/SQLKeyIterator.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTSqlQuoteText.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/Memory.h"

namespace {

// The strings drop what does not fit (their size limit or exhausted memory); a cut SQL text
// would select something else, so a short append is an error.
int32_t AppendChecked(ZTString &to, const ZTString &text) {
    // The expected length must be taken before Append changes the target.
    const int32_t expected = to.GetLength() + text.GetLength();
    to.Append(text);
    return to.GetLength() == expected ? 0 : ZTErr::ALLOCERR;
}

int32_t AppendChecked(ZTWString &to, const ZTWString &text) {
    // The sum is made in 64 bits because two int32_t lengths can exceed int32_t; the comparison
    // then simply fails.
    const int64_t expected = int64_t{to.GetLength()} + text.GetLength();
    to.Append(text);
    return to.GetLength() == expected ? 0 : ZTErr::ALLOCERR;
}

// A text key as a literal by the one quoting function: a zero byte, where a driver would end
// the statement, is refused (0x700A6).
int32_t QuoteSqlTextA(const ZTString &text, ZTString &out) {
    ZTString doubled;
    if (const int32_t rc = ZTSqlQuoteText(text, 1, doubled)) {
        // A refused text leaves out empty, so no half-built literal remains.
        out.Empty();
        return rc;
    }
    out = ZTString("'");
    return AppendChecked(out, doubled) == 0 ? AppendChecked(out, ZTString("'")) : ZTErr::ALLOCERR;
}

// The same rule for wide text; a literal the string could not hold whole is an error too.
int32_t QuoteSqlTextW(const ZTWString &text, ZTWString &out) {
    // Counting the quotes gives the exact length of the finished literal: O'Neil has 6 units and 1
    // quote, so 'O''Neil' must have 6 + 1 + 2 = 9.
    int64_t quotes = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) == u'\0') {
            out = ZTWString();
            return ZTErr::STRINGRW_BADCHARACTER;
        }
        quotes += text.GetAt(i) == u'\'' ? 1 : 0;
    }
    out = QuoteSqlText(text);
    return out.GetLength() == text.GetLength() + quotes + 2 ? 0 : ZTErr::ALLOCERR;
}

// Decides which column values become quoted literals; the text of any other type goes into the
// list just as the row returns it.
bool IsTextType(int32_t type) {
    return type == SQL_BIND_STRING || type == SQL_BIND_WSTRING;
}

// The 8-bit and the wide builders differ only in their strings and value texts.
struct NarrowForm {
    using Text = ZTString;
    using Array = ZTStrArr;
    static Text Lit(const char *s) { return Text(s); }
    static int32_t Value(const ZTDataSet2 &row, int32_t column, Text &out) {
        const Text text = row.GetText(column);
        if (!IsTextType(row.ColumnType(column))) {
            out = text;
            return 0;
        }
        return QuoteSqlTextA(text, out);
    }
};

struct WideForm {
    using Text = ZTWString;
    using Array = ZTWStrArr;
    static Text Lit(const char *s) { return ZTStringToWide(s, ZTCodePageWestern); }
    static int32_t Value(const ZTDataSet2 &row, int32_t column, Text &out) {
        const Text text = row.GetWText(column);
        if (!IsTextType(row.ColumnType(column))) {
            out = text;
            return 0;
        }
        return QuoteSqlTextW(text, out);
    }
};

// The first matching row fixes the class and the key columns, then each row of that class becomes
// one entry. Two key columns with the rows 1, 2 and 3, 4 give "( ( 1, 2 ), ( 3, 4 ) )"; one key
// column with 1 and 3 gives "( 1, 3 )".
template <class Form> int32_t BuildRowInListsT(const ZTObjArr &rows, typename Form::Array &out, int32_t classId) {
    using Text = typename Form::Text;
    out.SetSize(0);
    const ZTDataSet2 *first = nullptr;
    for (int32_t i = 0; i < rows.GetCount() && !first; ++i) {
        // The cast gives null for an empty slot or an object of another type, and such elements
        // are passed over here and in the main loop.
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i));
        if (row && (classId == 0 || row->GetClassId() == classId))
            first = row;
    }
    if (!first)
        return 0;
    // From here on classId is a real class, so the column indexes taken from the first row are
    // applied to rows of that same class.
    if (classId == 0)
        classId = first->GetClassId();

    ZTKeyArr columns;
    int32_t rc = 0;
    for (int32_t c = 0; rc == 0 && c < first->ColumnCount(); ++c)
        if (first->ColumnFlags(c) & ZTCOL_KEY)
            rc = columns.Add(c);
    // Without key columns a row is identified by the values of all its columns.
    if (rc == 0 && columns.GetCount() == 0)
        for (int32_t c = 0; rc == 0 && c < first->ColumnCount(); ++c)
            rc = columns.Add(c);
    const int32_t keyCount = columns.GetCount();

    Text chunk;
    int32_t entries = 0;
    // Ends the current chunk, hands it to out and starts an empty one; entries returns to 0 so
    // that the next row opens a new "( ".
    auto closeChunk = [&]() {
        int32_t r = AppendChecked(chunk, Form::Lit(" )"));
        if (r == 0)
            r = out.Add(chunk);
        chunk = Text();
        entries = 0;
        return r;
    };
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i));
        if (!row || row->GetClassId() != classId)
            continue;
        // The check comes before the row is added, so a full chunk is closed only when another row
        // follows. With one key column, row 1001 closes the chunk of 1000 and opens the second.
        if (entries > 0 && entries + keyCount > kSqlInListChunk)
            rc = closeChunk();
        if (rc)
            break;
        Text entry;
        if (keyCount > 1)
            entry = Form::Lit("( ");
        for (int32_t k = 0; rc == 0 && k < keyCount; ++k) {
            if (k > 0)
                rc = AppendChecked(entry, Form::Lit(", "));
            Text value;
            if (rc == 0)
                rc = Form::Value(*row, columns.GetAt(k), value);
            if (rc == 0)
                rc = AppendChecked(entry, value);
        }
        if (rc == 0 && keyCount > 1)
            rc = AppendChecked(entry, Form::Lit(" )"));
        // The entry is finished before the separator is written, and the first entry of a chunk
        // brings the opening parenthesis instead of a comma.
        if (rc == 0)
            rc = AppendChecked(chunk, Form::Lit(entries == 0 ? "( " : ", "));
        if (rc == 0)
            rc = AppendChecked(chunk, entry);
        ++entries;
    }
    // The last, partly filled chunk is still open here; when no row matched, nothing is added.
    if (rc == 0 && entries > 0)
        rc = closeChunk();
    // A partial set of lists would silently leave out rows, so the output is all or nothing.
    if (rc)
        out.SetSize(0);
    return rc;
}

} // namespace

ZTWString QuoteSqlText(const ZTWString &text) {
    // Does not check whether the appends fitted; QuoteSqlTextW does that afterwards by comparing
    // lengths.
    ZTWString quoted(u"'");
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (unit == u'\'')
            quoted.AppendChar(u'\'');
        quoted.AppendChar(unit);
    }
    quoted.AppendChar(u'\'');
    return quoted;
}

int32_t BuildIntInLists(const ZTKeyArr &keys, ZTStrArr &out) {
    out.SetSize(0);
    int32_t rc = 0;
    // 2500 keys give three lists, starting at 0, 1000 and 2000, the last with 500 keys. The keys
    // stay in the order given.
    for (int32_t start = 0; rc == 0 && start < keys.GetCount(); start += kSqlInListChunk) {
        const int32_t end = start + kSqlInListChunk < keys.GetCount() ? start + kSqlInListChunk : keys.GetCount();
        ZTString chunk("(");
        for (int32_t i = start; rc == 0 && i < end; ++i) {
            rc = AppendChecked(chunk, ZTString(i == start ? " " : ", "));
            if (rc == 0)
                rc = AppendChecked(chunk, ZTStringFromLong(keys.GetAt(i)));
        }
        if (rc == 0)
            rc = AppendChecked(chunk, ZTString(" )"));
        if (rc == 0)
            rc = out.Add(chunk);
    }
    if (rc)
        out.SetSize(0);
    return rc;
}

int32_t BuildInConditions(const char *column, const ZTKeyArr &keys, ZTStrArr &out, int32_t orNull) {
    ZTStrArr chunks;
    int32_t rc = BuildIntInLists(keys, chunks);
    // If the lists could not be built, rc skips the loop below and out stays empty.
    out.SetSize(0);
    const ZTString name(column ? column : "");
    const int32_t count = chunks.GetCount();
    for (int32_t i = 0; rc == 0 && i < count; ++i) {
        ZTString condition(name);
        const bool last = i == count - 1;
        // A remainder of 1 means the last chunk holds just the final key: with 2001 keys the third
        // condition is "column = key". With 2000 keys the remainder is 0 and the last chunk is a
        // full IN list.
        if (last && keys.GetCount() % kSqlInListChunk == 1) {
            rc = AppendChecked(condition, ZTString(" = "));
            if (rc == 0)
                rc = AppendChecked(condition, ZTStringFromLong(keys.GetAt(keys.GetCount() - 1)));
        } else {
            rc = AppendChecked(condition, ZTString(" IN "));
            if (rc == 0)
                rc = AppendChecked(condition, chunks.GetAt(i));
        }
        // Key 0 is looked for in the whole list, not just in the last chunk, so NULL is accepted
        // by exactly one condition even when 0 sits in an earlier chunk. The parentheses keep the
        // OR together when the condition is joined to others by AND.
        if (rc == 0 && last && orNull && keys.Find(0) >= 0) {
            ZTString wrapped("( ");
            rc = AppendChecked(wrapped, condition);
            if (rc == 0)
                rc = AppendChecked(wrapped, ZTString(" OR "));
            if (rc == 0)
                rc = AppendChecked(wrapped, name);
            if (rc == 0)
                rc = AppendChecked(wrapped, ZTString(" IS NULL )"));
            condition = wrapped;
        }
        if (rc == 0)
            rc = out.Add(condition);
    }
    if (rc)
        out.SetSize(0);
    return rc;
}

int32_t BuildRowInLists(const ZTObjArr &rows, ZTStrArr &out, int32_t classId) {
    return BuildRowInListsT<NarrowForm>(rows, out, classId);
}

int32_t BuildRowInListsW(const ZTObjArr &rows, ZTWStrArr &out, int32_t classId) {
    return BuildRowInListsT<WideForm>(rows, out, classId);
}

// --- key iterator ---------------------------------------------------------------------------

_SQLKeyIterArr::~_SQLKeyIterArr() {
    DeleteColumns();
}

void _SQLKeyIterArr::SetSize(int32_t n) {
    // The old columns are deleted whatever n is, even when the array grows.
    DeleteColumns();
    ZTPtrArr::SetSize(n);
}

void _SQLKeyIterArr::DeleteColumns() {
    for (int32_t i = 0; i < m_count; ++i) {
        // The cast gives delete the real type, so the column's destructor and its own operator
        // delete run.
        delete static_cast<SQLKeyIterColumn *>(m_items[i]);
        m_items[i] = nullptr;
    }
    // With the count at 0 a second call finds nothing to delete.
    m_count = 0;
}

SQLKeyIterator::~SQLKeyIterator() {
    ClearKeyIterator(*this);
}

int32_t AddKeyColumn(SQLKeyIterator &it, const ZTWString &column, const ZTKeyArr &keys) {
    if (keys.GetCount() == 0)
        return 0;
    if (!it.columns) {
        it.columns = psys::New<_SQLKeyIterArr>();
        if (!it.columns)
            return ZTErr::ALLOCERR;
    }
    auto *entry = new SQLKeyIterColumn;
    // This test can succeed because the class's operator new is noexcept and may return null.
    if (!entry)
        return ZTErr::ALLOCERR;
    entry->name = column;
    int32_t rc = entry->keys.CopyFrom(keys);
    // The sort works on the entry's own list; the caller's keys are const and keep their order.
    if (rc == 0)
        entry->keys.Sort();
    if (rc == 0)
        rc = it.columns->Add(entry);
    // The array owns the entry only once Add has succeeded; until then it must be deleted here.
    if (rc)
        delete entry;
    return rc;
}

bool IsKeyIterDone(const SQLKeyIterator &it) {
    if (it.done || !it.columns)
        return true;
    for (int32_t i = 0; i < it.columns->GetCount(); ++i)
        if (it.columns->GetColumn(i)->keys.GetCount() > 0)
            return false;
    return true;
}

// With 450 keys in a and 300 in b there are 3 * 2 = 6 conditions: a's first 200 keys with b's
// first 200, the same keys of a with b's last 100, then a's next 200 with b's first 200, and so
// on.
int32_t NextKeyCondition(SQLKeyIterator &it, ZTWString &out) {
    out.Empty();
    if (IsKeyIterDone(it))
        return 1;
    it.started = 1;
    const int32_t n = it.columns->GetCount();
    int32_t rc = 0;
    bool firstColumn = true;
    for (int32_t c = 0; rc == 0 && c < n; ++c) {
        const SQLKeyIterColumn &column = *it.columns->GetColumn(c);
        const int32_t count = column.keys.GetCount();
        if (count == 0)
            continue;
        const int32_t end = column.position + kSqlKeyIterChunk < count ? column.position + kSqlKeyIterChunk : count;
        if (!firstColumn)
            rc = AppendChecked(out, ZTWString(u" AND "));
        firstColumn = false;
        if (rc == 0)
            rc = AppendChecked(out, column.name);
        // A chunk of one key, such as the third of 401 keys, is written as "name = key" and gets
        // no closing parenthesis below.
        if (rc == 0)
            rc = AppendChecked(out, ZTWString(end - column.position == 1 ? u" = " : u" IN ( "));
        for (int32_t k = column.position; rc == 0 && k < end; ++k) {
            if (k > column.position)
                rc = AppendChecked(out, ZTWString(u", "));
            if (rc == 0)
                rc = AppendChecked(out, ZTWStringFromLong(column.keys.GetAt(k)));
        }
        if (rc == 0 && end - column.position > 1)
            rc = AppendChecked(out, ZTWString(u" )"));
    }
    // Returning before the positions move means that a failed call has not used up its
    // combination.
    if (rc) {
        out.Empty();
        return rc;
    }
    // The odometer: the last column moves fastest.
    for (int32_t c = n - 1;; --c) {
        // Every column has wrapped round to its start, so the combination just written was the
        // last.
        if (c < 0) {
            it.done = 1;
            break;
        }
        SQLKeyIterColumn &column = *it.columns->GetColumn(c);
        if (column.keys.GetCount() == 0)
            continue;
        // For 450 keys the position runs 0, 200, 400; the next step, 600, is past the end, so it
        // returns to 0 and the column to the left moves on.
        column.position += kSqlKeyIterChunk;
        if (column.position < column.keys.GetCount())
            break;
        column.position = 0;
    }
    return 0;
}

int32_t NextKeyCondition(SQLKeyIterator &it, ZTString &out) {
    ZTWString wide;
    const int32_t rc = NextKeyCondition(it, wide);
    if (rc) {
        out.Empty();
        return rc;
    }
    out = ZTWideToString(wide, ZTCodePageMerged);
    // The conversion must give one byte per wide unit; any other length counts as a failure.
    if (out.GetLength() != wide.GetLength()) {
        out.Empty();
        return ZTErr::ALLOCERR;
    }
    return 0;
}

void ClearKeyIterator(SQLKeyIterator &it) {
    psys::Delete(it.columns);
    // The destructor calls this function again, so the pointer must not keep the deleted array.
    it.columns = nullptr;
    it.started = 0;
    it.done = 0;
}
