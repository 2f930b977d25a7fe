/*
 * Runs the managers' SQL statements and turns their rows into objects, keys or numbers. A
 * statement is expanded, compiled, bound and executed by Run, and its result code is handed on to
 * a row loop, which fetches nothing on an error, ends the select and turns end of data into 0.
 * List loaders cut their keys into chunks and run one statement for each. Functions given the same
 * manager work on the cursor from its GetAccess, so one select must be finished before the next
 * starts. Writers also remove cached rows that a statement may have made stale.
 */
#include "managers/sql/SqlIdioms.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/KeyNameData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTFetchAllRows.h"
#include "db/ZTStmtTemplate.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kEndOfData = 1;             // fetch result when no row is left
constexpr size_t kMaxStatementLength = 65535; // an 8-bit string's 16-bit length

struct DataSetDeleter {
    void operator()(ZTDataSet2 *p) const { delete p; }
};
using DataSetPtr = std::unique_ptr<ZTDataSet2, DataSetDeleter>;

// Expand, compile, bind and execute one own statement.
int32_t Run(SQLAccess *cursor, const ZTDataSet2 &row, const ZTString &sql, SqlBinds binds) {
    // A failing step skips the later ones and its code is returned. The select is not ended here;
    // that is left to the caller, which receives the code.
    int32_t rc = CompileForDataSet(row, cursor, sql);
    if (rc == 0)
        rc = SqlBindAll(cursor, binds);
    if (rc == 0)
        rc = cursor->Execute(0);
    return rc;
}

// Column 0 of the first row after a statement ran (rc its result so far) into value; the select
// is ended on every path, and no row is success with value untouched.
template <class T> int32_t ReadFirstValue(SQLAccess *cursor, int32_t rc, T &value) {
    // Read into a local, so that a failing fetch or read leaves the caller's value as it was.
    T read = 0;
    if (rc == 0)
        rc = cursor->Fetch(0);
    if (rc == 0)
        rc = cursor->GetValue(0, read);
    cursor->EndSelect();
    if (rc == 0)
        value = read;
    return rc == kEndOfData ? 0 : rc;
}

// Whether the first key column of a row holds nothing.
bool FirstKeyIsEmpty(const ZTDataSet2 &row) {
    // A row without columns, or with no address for its first one, counts as empty too. SqlLoadOne
    // uses the answer to recognise a row that was not found.
    if (row.ColumnCount() == 0)
        return true;
    const void *p = row.ColumnAddress(0);
    if (!p)
        return true;
    switch (row.ColumnType(0)) {
    case SQL_BIND_SHORT:
        return *static_cast<const int16_t *>(p) == 0;
    case SQL_BIND_INT:
        return *static_cast<const int32_t *>(p) == 0;
    case SQL_BIND_WSTRING:
        return static_cast<const ZTWString *>(p)->IsEmpty();
    case SQL_BIND_STRING:
        return static_cast<const ZTString *>(p)->IsEmpty();
    // Other column types have no value that stands for empty, so such a key counts as present.
    default:
        return false;
    }
}

// The fetch loop of the list loaders: a new object of row's class per result row.
int32_t FetchRowsOwned(SQLAccess *cursor, const ZTDataSet2 &model, ZTObjArr &out) {
    for (;;) {
        // A new object is made before it is known whether a row is left. At the end of the data
        // the surplus one is freed by DataSetPtr.
        DataSetPtr element(model.NewInstance());
        if (!element)
            return ZTErr::ALLOCERR;
        // The loop is left with a non-zero code even when all went well: 1 at the end of the data,
        // which RunChunks turns into 0.
        int32_t rc = FetchIntoDataSet(*element, cursor);
        if (rc)
            return rc;
        rc = out.AddOwned(element.get());
        if (rc)
            return rc;
        // Given up only after AddOwned succeeded. Released earlier, the object would leak if the
        // array refused it.
        element.release();
    }
}

// Undoes what a failing loader added; rows the caller had in the array stay.
void DropAddedRows(ZTObjArr &out, int32_t before) {
    // Removes from the end, so the rows that were there before keep their indexes.
    while (out.GetCount() > before)
        out.DeleteAt(out.GetCount() - 1);
}

int32_t RunChunks(GenericDBMgr &mgr, ZTDataSet2 &row, const char *head, const ZTStrArr &chunks, const char *tail,
                  SqlBinds binds, ZTObjArr &out, uint32_t flags) {
    SQLAccess *cursor = mgr.GetAccess();
    // Counted once ahead of all chunks: if the third statement fails, the rows of the first two go
    // as well, unless KeepPartial is set.
    const int32_t before = out.GetCount();
    int32_t rc = 0;
    for (int32_t i = 0; i < chunks.GetCount() && rc == 0; ++i) {
        ZTString sql(head);
        sql.Append(chunks.GetAt(i));
        if (tail)
            sql.AppendText(tail);
        // The same binds serve each chunk, since the statements differ in their list text alone.
        // The cursor is not tested here, so callers must have checked the connection.
        rc = Run(cursor, row, sql, binds);
        if (rc == 0)
            rc = FetchRowsOwned(cursor, row, out);
        if (rc == kEndOfData)
            rc = 0;
    }
    if (rc) {
        cursor->EndSelect();
        if (!(flags & SqlFlag::KeepPartial))
            DropAddedRows(out, before);
    }
    return rc;
}

} // namespace

// --- binds ---

int32_t SqlBindAll(SQLAccess *cursor, SqlBinds binds) {
    // Stops at the first bind that fails and returns its code, leaving the later markers unbound.
    for (const SqlBind &b : binds)
        if (int32_t rc = b.BindTo(cursor))
            return rc;
    return 0;
}

void SqlReplaceAll(std::string &text, const std::string &marker, const std::string &by) {
    // An empty marker would be found at every position and the loop would not end.
    if (marker.empty())
        return;
    // The search goes on behind the inserted text, so by may contain marker: replacing "a" by "aa"
    // turns "aba" into "aabaa" and stops there.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
}

// --- reading idioms ---

int32_t SqlFetchRows(GenericDBMgr &mgr, ZTDataSet2 &row, ZTObjArr &out, uint32_t flags) {
    // The statement must have been executed already. The one row is refilled by each fetch, then
    // added to out and, if the manager has a cache and NoCache is not set, merged into it. A
    // failing merge ends the load with its code.
    return SqlFetchEachInto(mgr.GetAccess(), 0, row, [&](SQLAccess *) {
        int32_t rc = out.Add(row);
        if (rc == 0 && mgr.GetCache() && !(flags & SqlFlag::NoCache))
            rc = mgr.CacheMerge(row);
        return rc;
    });
}

int32_t SqlLoadRows(GenericDBMgr &mgr, ZTDataSet2 &row, const char *sql, SqlBinds binds, ZTObjArr &out,
                    uint32_t flags) {
    // Emptied before the connection is tested, so that without a connection the caller gets 0 and
    // an empty array, or its old rows when appending.
    if (!(flags & SqlFlag::Append))
        out.Reset(0);
    SQLAccess *cursor = mgr.GetAccess();
    if (!cursor)
        return 0;
    const int32_t before = out.GetCount();
    int32_t rc = Run(cursor, row, ZTString(sql), binds);
    if (rc == 0)
        rc = SqlFetchRows(mgr, row, out, flags);
    // With Append a failure takes back the rows of this call and leaves those the caller brought
    // along.
    if (rc && !(flags & SqlFlag::KeepPartial))
        DropAddedRows(out, before);
    return rc;
}

// The keys come from full rows: twin loads these, and each row then makes its own key object. What
// twin puts into rows must be ZTDataSet2 objects, because the cast is not checked. On a failure
// out ends up empty.
int32_t SqlLoadKeys(GenericDBMgr &mgr, ZTObjArr &out, const std::function<int32_t(ZTObjArr &rows)> &twin) {
    out.Reset(0);
    if (!mgr.GetAccess())
        return 0;
    ZTObjArr rows;
    int32_t rc = twin(rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        DataSetPtr key(static_cast<const ZTDataSet2 *>(rows.GetAt(i))->NewKeyObj());
        if (!key)
            rc = ZTErr::ALLOCERR;
        else if ((rc = out.AddOwned(key.get())) == 0)
            key.release();
    }
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t SqlLoadOne(GenericDBMgr &mgr, const ZTDataSet2 &key, ZTDataSet2 &stackRow, ZTDataSet2 &out, int32_t notFound,
                   const std::function<void(ZTDataSet2 &to, const ZTDataSet2 &from)> &assign) {
    // Cleared first, so that a missing connection or a missing row does not leave old values
    // behind.
    out.Clear();
    if (!mgr.GetAccess())
        return 0;
    // The cache is asked before the database. An entry found under the key counts only if it has
    // the class of out, because assign relies on that type.
    if (ZTObjHashTable *cache = mgr.GetCache())
        if (ZTObject *cached = cache->Find(key))
            if (cached->GetClassId() == out.GetClassId()) {
                assign(out, static_cast<const ZTDataSet2 &>(*cached));
                return 0;
            }
    int32_t rc = mgr.LoadByKey(key, stackRow);
    // LoadByKey can return 0 without having found a row. An empty first key column is what shows
    // this, and the caller's notFound code is returned in place of 0.
    if (rc == 0 && FirstKeyIsEmpty(stackRow))
        return notFound;
    if (rc == 0)
        assign(out, stackRow);
    return rc;
}

int32_t SqlCount(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, int32_t &count) {
    count = 0;
    SQLAccess *cursor = mgr.GetAccess();
    if (!cursor)
        return 0;
    // No row at all reads as a count of 0, never as the fetch's end-of-data result.
    return ReadFirstValue(cursor, Run(cursor, row, ZTString(sql), binds), count);
}

int32_t SqlLoadKeyNames(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, ZTObjArr &out,
                        ZTKeyArr *flags) {
    // Entry i of flags belongs to name i of out. Both are therefore emptied together, here and
    // after a failure, so that they cannot drift apart.
    out.Reset(0);
    if (flags)
        flags->FreeBlock();
    SQLAccess *cursor = mgr.GetAccess();
    if (!cursor)
        return 0;
    KeyNameData record;
    const int32_t rc = SqlFetchEach(cursor, Run(cursor, row, ZTString(sql), binds), [&](SQLAccess *c) {
        int32_t flag = 0;
        // The third column is read only when the caller asks for flags, so the statement has to
        // select it in that case.
        int32_t rc = flags ? SqlReadColumns(c, record._nKey, record._aName, flag)
                           : SqlReadColumns(c, record._nKey, record._aName);
        if (rc == 0)
            rc = out.Add(record);
        if (rc == 0 && flags)
            rc = flags->Add(flag);
        return rc;
    });
    if (rc == 0)
        return 0;
    out.Reset(0);
    if (flags)
        flags->FreeBlock();
    return rc;
}

int32_t SqlLoadIntColumn(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, ZTKeyArr &out,
                         uint32_t flags) {
    // Emptied unless appending, and before the connection is tested. No connection therefore means
    // success without new values.
    if (!(flags & SqlFlag::Append))
        out.FreeBlock();
    SQLAccess *cursor = mgr.GetAccess();
    if (!cursor)
        return 0;
    const int32_t before = out.GetCount();
    const int32_t rc = SqlFetchEach(cursor, Run(cursor, row, ZTString(sql), binds), [&](SQLAccess *c) {
        int32_t value = 0;
        int32_t rc = SqlReadColumns(c, value);
        return rc ? rc : out.Add(value);
    });
    if (rc == 0)
        return 0;
    if (!(flags & SqlFlag::KeepPartial))
        while (out.GetCount() > before)
            out.RemoveAt(out.GetCount() - 1);
    return rc;
}

// The statement is head, list text and tail in this order, with a null tail left out. Without keys
// no statement is sent and 0 is returned. The chunk must be above 0, or the loop over the keys
// would not advance.
int32_t SqlLoadRowsByList(GenericDBMgr &mgr, ZTDataSet2 &row, const char *head, const ZTKeyArr &keys, const char *tail,
                          SqlBinds binds, ZTObjArr &out, uint32_t flags, int32_t chunk) {
    if (!(flags & SqlFlag::Append))
        out.Reset(0);
    if (!mgr.GetAccess() || keys.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = 0;
    // BuildIntInLists already cuts at this size, so the keys can be handed over whole.
    if (chunk == kSqlInListChunk) {
        rc = BuildIntInLists(keys, chunks);
    } else {
        // A smaller limit some statements keep: the same texts, chunk keys each.
        for (int32_t first = 0; first < keys.GetCount() && rc == 0; first += chunk) {
            // With a chunk of 100, 250 keys become parts of 100, 100 and 50, and the texts built
            // from them are collected in key order.
            ZTKeyArr part;
            for (int32_t i = first; i < keys.GetCount() && i < first + chunk && rc == 0; ++i)
                rc = part.Add(keys.GetAt(i));
            ZTStrArr one;
            if (rc == 0)
                rc = BuildIntInLists(part, one);
            for (int32_t i = 0; i < one.GetCount() && rc == 0; ++i)
                rc = chunks.Add(one.GetAt(i));
        }
    }
    if (rc)
        return rc;
    return RunChunks(mgr, row, head, chunks, tail, binds, out, flags);
}

int32_t SqlLoadRowsByKeyList(GenericDBMgr &mgr, ZTDataSet2 &row, const char *head, const ZTObjArr &keys,
                             const char *tail, SqlBinds binds, ZTObjArr &out, uint32_t flags) {
    if (!(flags & SqlFlag::Append))
        out.Reset(0);
    if (!mgr.GetAccess() || keys.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    // The lists are built completely before the first statement runs, so an error here adds no
    // rows to out.
    if (int32_t rc = BuildRowInLists(keys, chunks, 0))
        return rc;
    return RunChunks(mgr, row, head, chunks, tail, binds, out, flags);
}

// --- writing idioms ---

int32_t SqlExecute(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, int32_t *changed,
                   const char *dropTable) {
    // Set at once, so that the caller reads 0 and no leftover number when the statement fails.
    if (changed)
        *changed = 0;
    SQLAccess *cursor = mgr.GetAccess();
    // Loads treat a missing connection as an empty success. A write must not, since the caller
    // would take its change as stored.
    if (!cursor)
        return ZTErr::SQL_DISCON;
    int32_t rc = Run(cursor, row, ZTString(sql), binds);
    if (rc)
        return rc;
    const int32_t rows = cursor->RowsAffected(); // -1: the back end cannot tell
    if (changed)
        *changed = rows;
    // A count of -1 drops the cached rows too: when it is unknown whether something changed, they
    // are taken as stale. Only a certain 0 leaves the cache alone.
    if (dropTable && rows != 0)
        SqlDropCachedRows(mgr, dropTable);
    return 0;
}

// For statements that touch the row of one key: just that entry leaves the cache, where SqlExecute
// with dropTable clears all rows of a table. An unknown count of -1 also removes it.
int32_t SqlExecuteForKey(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, int32_t *changed,
                         const ZTDataSet2 &key) {
    int32_t rows = 0;
    int32_t rc = SqlExecute(mgr, row, sql, binds, &rows);
    if (changed)
        *changed = rows;
    if (rc == 0 && rows != 0 && mgr.GetCache())
        mgr.GetCache()->Remove(key);
    return rc;
}

int32_t SqlDropCachedRows(GenericDBMgr &mgr, const char *table) {
    ZTObjHashTable *cache = mgr.GetCache();
    if (!cache || !table || cache->GetCount() == 0)
        return 0;
    // Collected first: the walk must not see the table change under it.
    std::vector<ZTObject *> doomed;
    for (ZTObject *obj = cache->FirstEntry(); obj; obj = cache->NextEntry()) {
        // The cache also holds objects that are no rows (the tagging settings, for one).
        const auto *row = dynamic_cast<const ZTDataSet2 *>(obj);
        const char *name = row ? row->TableName() : nullptr;
        // The names are compared exactly, so table must be written in the same case as the rows
        // give it.
        if (name && std::strcmp(name, table) == 0)
            doomed.push_back(obj);
    }
    for (ZTObject *obj : doomed)
        cache->RemoveObject(obj);
    return 0;
}

// Without firstKeys all cached objects of the class go. With a list, those whose first key column
// is in it go, so an empty list removes nothing.
int32_t SqlDropCachedOfClass(GenericDBMgr &mgr, int32_t classId, const ZTKeyArr *firstKeys) {
    ZTObjHashTable *cache = mgr.GetCache();
    if (!cache || cache->GetCount() == 0)
        return 0;
    // Collected first: the walk must not see the table change under it.
    std::vector<ZTObject *> doomed;
    for (ZTObject *obj = cache->FirstEntry(); obj; obj = cache->NextEntry()) {
        if (obj->GetClassId() != classId)
            continue;
        const int32_t key = SqlKeyColumn(obj, 0);
        bool wanted = !firstKeys;
        for (int32_t i = 0; firstKeys && !wanted && i < firstKeys->GetCount(); ++i)
            wanted = firstKeys->GetAt(i) == key;
        if (wanted)
            doomed.push_back(obj);
    }
    for (ZTObject *obj : doomed)
        cache->RemoveObject(obj);
    return 0;
}

// Inserts a clone, because the insert may write a drawn key into the row it is given. The caller's
// row stays as it was and the new key is not handed back.
int32_t SqlInsert(GenericDBMgr &mgr, const ZTDataSet2 &row, int32_t generateKey) {
    if (!mgr.GetAccess())
        return ZTErr::SQL_DISCON;
    DataSetPtr copy(row.Clone());
    if (!copy)
        return ZTErr::ALLOCERR;
    return mgr.Insert(*copy, generateKey, 1);
}

int32_t SqlInsertReturningKey(GenericDBMgr &mgr, const ZTDataSet2 &row, int32_t generateKey, ZTObjArr &keys) {
    if (!mgr.GetAccess())
        return ZTErr::SQL_DISCON;
    DataSetPtr copy(row.Clone());
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t rc = mgr.Insert(*copy, generateKey, 1);
    if (rc)
        return rc;
    // Made from the clone after the insert, since the drawn key stands there and not in row. The
    // row is stored by then, so an error from here on concerns the key object and not the insert.
    DataSetPtr key(copy->NewKeyObj());
    if (!key)
        return ZTErr::ALLOCERR;
    rc = keys.AddOwned(key.get());
    if (rc == 0)
        key.release();
    return rc;
}

namespace {

// The shared body of the per-variant inserts; variantAt gives the key of variant i.
int32_t InsertPerVariant(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *variantColumn, int32_t count,
                         const std::function<int32_t(int32_t)> &variantAt, int32_t newKeyEach, ZTObjArr &keys) {
    DataSetPtr copy(row.Clone());
    if (!copy)
        return ZTErr::ALLOCERR;
    const int32_t column = copy->FindColumn(variantColumn);
    // Both columns are written below through int32_t pointers, so another column type is refused
    // before anything is inserted.
    if (column < 0 || copy->ColumnType(column) != SQL_BIND_INT || copy->ColumnType(0) != SQL_BIND_INT)
        return ZTErr::SQL_NOTIMPL;
    // The pointers lead into copy itself: what is written through them is what the next insert
    // stores.
    auto *variant = static_cast<int32_t *>(copy->ColumnAddress(column));
    auto *key = static_cast<int32_t *>(copy->ColumnAddress(0));
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < count; ++i) {
        // Variants 4 and 5 thus get two different keys. With newKeyEach 0 they share one, told
        // apart by the variant column.
        if (newKeyEach)
            *key = 0;
        *variant = variantAt(i);
        // Without newKeyEach the first insert draws the key (when the row has none) and the
        // later copies keep it.
        rc = mgr.Insert(*copy, 1, 1);
        if (rc == 0) {
            // One key object is added per inserted row, in variant order. If a later insert fails,
            // the keys of the earlier ones stay in the array.
            DataSetPtr made(copy->NewKeyObj());
            rc = made ? keys.AddOwned(made.get()) : ZTErr::ALLOCERR;
            if (rc == 0)
                made.release();
        }
    }
    return rc;
}

} // namespace

// The variants are given as key objects here, of which the first column is used. The overload
// below takes the plain numbers.
int32_t SqlInsertPerVariant(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *variantColumn,
                            const ZTObjArr &variants, int32_t newKeyEach, ZTObjArr &keys) {
    return InsertPerVariant(
        mgr, row, variantColumn, variants.GetCount(), [&](int32_t i) { return SqlFirstKey(variants.GetAt(i)); },
        newKeyEach, keys);
}

int32_t SqlInsertPerVariant(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *variantColumn,
                            const ZTKeyArr &variants, int32_t newKeyEach, ZTObjArr &keys) {
    return InsertPerVariant(
        mgr, row, variantColumn, variants.GetCount(), [&](int32_t i) { return variants.GetAt(i); }, newKeyEach, keys);
}

// Works on the caller's own row, so a generated key can be read from it afterwards. SqlInsert
// leaves the row untouched instead.
int32_t SqlInsertInPlace(GenericDBMgr &mgr, ZTDataSet2 &row, int32_t generateKey) {
    return mgr.Insert(row, generateKey, 1);
}

// Checks the required column before any SQL: without an address, or holding 0 as an int or short,
// it returns the caller's code. Columns of other types, texts among them, are not examined for
// emptiness.
int32_t SqlInsertKeyed(GenericDBMgr &mgr, const ZTDataSet2 &row, int32_t generateKey, int32_t requiredColumn,
                       int32_t code) {
    const void *p = row.ColumnAddress(requiredColumn);
    const int32_t type = row.ColumnType(requiredColumn);
    if (!p || (type == SQL_BIND_INT && *static_cast<const int32_t *>(p) == 0) ||
        (type == SQL_BIND_SHORT && *static_cast<const int16_t *>(p) == 0))
        return code;
    return SqlInsert(mgr, row, generateKey);
}

int32_t SqlUpdate(GenericDBMgr &mgr, const ZTDataSet2 &row) {
    return mgr.Update(row);
}

int32_t SqlDelete(GenericDBMgr &mgr, const ZTDataSet2 &key) {
    return mgr.DeleteByKey(key);
}

int32_t SqlNewKey(GenericDBMgr &mgr, ZTDataSet2 &row) {
    return mgr.NewKey(row, nullptr, 0);
}

int32_t SqlDeleteMany(GenericDBMgr &mgr, const ZTObjArr &keys) {
    return mgr.DeleteMany(keys, 0);
}

// --- list markers ---

namespace {

// Every occurrence of marker replaced by list; a text that would outgrow a statement is refused.
int32_t FillMarker(ZTString &sql, const char *marker, const std::string &list) {
    const std::string find(marker ? marker : "");
    if (find.empty())
        return 0;
    // The work is done on a copy, so a refused text leaves sql as it was.
    std::string text(sql.GetText(), sql.GetLength());
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + list.size())) {
        text.replace(at, find.size(), list);
        // Tested after each replacement, so a long list with many markers stops growing as soon as
        // the limit is passed.
        if (text.size() > kMaxStatementLength)
            return ZTErr::ARR_OVERFL;
    }
    sql = text.c_str();
    return 0;
}

} // namespace

// The keys 3, 8 and 12 become "3,8,12". The parentheses must stand in the statement, and no keys
// give an empty text, so callers have to deal with an empty list themselves.
int32_t SqlFillKeyList(ZTString &sql, const char *marker, const ZTKeyArr &keys) {
    std::string list;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (i)
            list += ',';
        list += std::to_string(keys.GetAt(i));
    }
    return FillMarker(sql, marker, list);
}

namespace {

// Per chunk of at most chunk key objects, marker replaced by their first key columns (or by
// "(k,v)" pairs of their first two) joined by ",", the statement run as LoadRows.
int32_t LoadByKeyText(GenericDBMgr &mgr, ZTDataSet2 &row, const char *sql, const char *marker, const ZTObjArr &keys,
                      int32_t chunk, ZTObjArr &out, bool pairs) {
    out.Reset(0);
    // A chunk below 1 is treated like an empty key list, since the loop could not advance with it.
    if (!mgr.GetAccess() || keys.GetCount() == 0 || chunk < 1)
        return 0;
    int32_t rc = 0;
    for (int32_t first = 0; rc == 0 && first < keys.GetCount(); first += chunk) {
        std::string list;
        for (int32_t i = first; i < keys.GetCount() && i < first + chunk; ++i) {
            const ZTObject *key = keys.GetAt(i);
            // For a key with the columns 7 and 2 the item is "7", or "(7,2)" when pairs are asked
            // for. An object that is no data set contributes 0.
            std::string item = std::to_string(SqlKeyColumn(key, 0));
            if (pairs)
                item = "(" + item + "," + std::to_string(SqlKeyColumn(key, 1)) + ")";
            list += (i > first ? "," : "") + item;
        }
        ZTString text(sql);
        rc = FillMarker(text, marker, list);
        // Append keeps the rows of the earlier chunks, and KeepPartial leaves them in place when
        // this one fails. The two callers differ in what they do with them then.
        if (rc == 0)
            rc = SqlLoadRows(mgr, row, text.GetText(), {}, out, SqlFlag::Append | SqlFlag::KeepPartial);
    }
    return rc;
}

} // namespace

// After an error the rows loaded up to then remain in out, in contrast to SqlLoadRowsByPairText.
int32_t SqlLoadRowsByKeyText(GenericDBMgr &mgr, ZTDataSet2 &row, const char *sql, const char *marker,
                             const ZTObjArr &keys, int32_t chunk, ZTObjArr &out) {
    return LoadByKeyText(mgr, row, sql, marker, keys, chunk, out, false);
}

int32_t SqlLoadRowsByPairText(GenericDBMgr &mgr, ZTDataSet2 &row, const char *sql, const char *marker,
                              const ZTObjArr &keys, int32_t chunk, ZTObjArr &out) {
    const int32_t rc = LoadByKeyText(mgr, row, sql, marker, keys, chunk, out, true);
    // Pair loads are all or nothing, so what the chunks before the failure delivered is thrown
    // away.
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t SqlLoadFetchedKeys(SQLAccess *cursor, int32_t rc, ZTDataSet2 &found, ZTDataSet2 &row,
                           const std::function<int32_t(const ZTDataSet2 &key, ZTDataSet2 &row)> &load, ZTObjArr &rows) {
    ZTObjArr keys;
    // All keys are collected and the select is ended before the first load, so load may use the
    // same cursor without disturbing this loop.
    rc = SqlFetchEachInto(cursor, rc, found, [&](SQLAccess *) { return keys.Add(found); });
    return SqlLoadEachKey(rc, keys, row, load, rows);
}

// An error passed in as rc skips the loop. The rows are added to what the array holds, but any
// failure empties it entirely, rows of the caller included.
int32_t SqlLoadEachKey(int32_t rc, const ZTObjArr &keys, ZTDataSet2 &row,
                       const std::function<int32_t(const ZTDataSet2 &key, ZTDataSet2 &row)> &load, ZTObjArr &rows) {
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        rc = load(*static_cast<const ZTDataSet2 *>(keys.GetAt(i)), row);
        if (rc == 0)
            rc = rows.Add(row);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

// The key both expands the statement and supplies the bind values. No connection and no matching
// row both give 0 with value 0.
int32_t SqlReadByKey(SQLAccess *cursor, const ZTDataSet2 &key, const char *sql, int16_t &value) {
    value = 0;
    if (!cursor)
        return 0;
    int32_t rc = CompileForDataSet(key, cursor, ZTString(sql));
    if (rc == 0)
        rc = BindKeyColumns(key, cursor);
    if (rc == 0)
        rc = cursor->Execute(0);
    return ReadFirstValue(cursor, rc, value);
}

namespace {

// A statement compiled as it stands (8-bit or wide text), bound and executed.
template <class Text> int32_t RunAsItStands(SQLAccess *cursor, const Text &sql, SqlBinds binds) {
    // Tested here because the text goes straight to the cursor. Nothing is expanded on this path,
    // so the statement must spell out its table and columns.
    if (!cursor)
        return ZTErr::SQL_DISCON;
    int32_t rc = cursor->Compile(sql);
    if (rc == 0)
        rc = SqlBindAll(cursor, binds);
    if (rc == 0)
        rc = cursor->Execute(0);
    return rc;
}

} // namespace

int32_t SqlRunStatement(SQLAccess *cursor, const char *sql, SqlBinds binds) {
    return RunAsItStands(cursor, sql, binds);
}

// Hands the end-of-data code 1 on to the caller, where the row loops turn it into 0, so "no row"
// can be told from a row that was read.
int32_t SqlReadFirstRow(SQLAccess *cursor, const char *sql, SqlBinds binds, std::initializer_list<SqlColumnOut> outs) {
    int32_t rc = SqlRunStatement(cursor, sql, binds);
    if (rc != 0)
        return rc;
    rc = cursor->Fetch(0);
    if (rc == kEndOfData)
        return rc;
    int16_t column = 0;
    for (const SqlColumnOut &out : outs) {
        if (rc != 0)
            break;
        // The targets are filled by position: the first takes column 0, the second column 1. After
        // a failing read the remaining ones are left alone.
        rc = out.ReadFrom(cursor, column++);
    }
    cursor->EndSelect();
    return rc;
}

// --- the row loop ---

int32_t SqlFetchEach(SQLAccess *cursor, int32_t rc, const SqlRowFn &each) {
    if (!cursor)
        return rc;
    // A non-zero rc from the statement skips the fetching. A callback ends the loop with any
    // non-zero code, and since 1 is the end-of-data code, returning 1 stops early and still counts
    // as success.
    while (rc == 0 && (rc = cursor->Fetch(0)) == 0)
        rc = each(cursor);
    cursor->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

int32_t SqlFetchEachInto(SQLAccess *cursor, int32_t rc, ZTDataSet2 &row, const SqlRowFn &each,
                         const ZTKeyArr *columns) {
    if (!cursor)
        return rc;
    // The row is refilled in place before each is called, so a callback that wants to keep it must
    // take a copy. An empty each is allowed and just runs through the rows.
    while (rc == 0 && (rc = FetchIntoDataSet(row, cursor, columns)) == 0)
        if (each)
            rc = each(cursor);
    cursor->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

// With a null cursor the run gives SQL_DISCON, which the row loop returns unchanged without
// calling each.
int32_t SqlEachRow(SQLAccess *cursor, const char *sql, SqlBinds binds, const SqlRowFn &each) {
    return SqlFetchEach(cursor, SqlRunStatement(cursor, sql, binds), each);
}

int32_t SqlEachRow(SQLAccess *cursor, const ZTWString &sql, SqlBinds binds, const SqlRowFn &each) {
    return SqlFetchEach(cursor, RunAsItStands(cursor, sql, binds), each);
}

int32_t SqlEachInt(SQLAccess *cursor, const ZTWString &sql, SqlBinds binds,
                   const std::function<int32_t(int32_t)> &each) {
    return SqlEachRow(cursor, sql, binds, [&](SQLAccess *c) {
        int32_t value = 0;
        const int32_t rc = SqlReadColumns(c, value);
        return rc ? rc : each(value);
    });
}

// Unlike SqlEachRow, the statement may contain the placeholders that are expanded from row. The
// cursor is tested first because Run uses it unchecked.
int32_t SqlEachRowFor(SQLAccess *cursor, const ZTDataSet2 &row, const ZTString &sql, SqlBinds binds,
                      const SqlRowFn &each) {
    if (!cursor)
        return ZTErr::SQL_DISCON;
    return SqlFetchEach(cursor, Run(cursor, row, sql, binds), each);
}

// The one row serves twice: its class expands the statement, and the fetched columns are written
// into it.
int32_t SqlEachRowInto(SQLAccess *cursor, ZTDataSet2 &row, const ZTString &sql, SqlBinds binds, const SqlRowFn &each) {
    if (!cursor)
        return ZTErr::SQL_DISCON;
    return SqlFetchEachInto(cursor, Run(cursor, row, sql, binds), row, each);
}

int32_t SqlLoadKeyValueMap(SQLAccess *cursor, const ZTDataSet2 &row, const ZTString &sql, SqlBinds binds,
                           ZTKeyValueMap &map) {
    const ZTKeyValueMap empty;
    // Emptied before the connection is tested and again after an error, so the map holds either
    // the complete result or nothing.
    map.Assign(empty);
    if (!cursor)
        return 0;
    const int32_t rc = SqlEachRowFor(cursor, row, sql, binds, [&](SQLAccess *c) {
        int32_t key = 0;
        int32_t value = 0;
        int32_t rc = SqlReadColumns(c, key, value);
        return rc ? rc : map.Set(key, value);
    });
    if (rc == 0)
        return 0;
    map.Assign(empty);
    return rc;
}

// Turns a field name into a column name and accepts it only if row has that column. With lower
// set, "WobKeyI" is looked up as "wobkeyi". After false, out may hold part or all of the name, so
// the return value has to be checked.
bool SqlColumnName(const ZTDataSet2 &row, const ZTWString &field, bool lower, ZTString &out) {
    out = ZTString();
    if (field.IsEmpty())
        return false;
    for (int32_t i = 0; i < field.GetLength(); ++i) {
        char16_t unit = field.GetAt(i);
        // Zero and anything outside ASCII is refused, because the cast to char below would change
        // such a unit or cut the name short.
        if (unit == 0 || unit >= 0x80)
            return false;
        if (lower && unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        out.AppendChar(static_cast<char>(unit));
    }
    return row.FindColumn(out.GetText()) >= 0;
}

// --- chains ---

// --- transactions ---

int32_t SqlFetchAll(SQLAccess *cursor, const ZTDataSet2 &prototype, const ZTString &sql, SqlBinds binds,
                    ZTObjArr &out) {
    // The cursor must not be null. The result of ZTFetchAllRows is returned as it comes, without
    // the mapping of end of data that the row loops do.
    int32_t rc = CompileForDataSet(prototype, cursor, sql);
    for (const SqlBind &b : binds)
        if (rc == 0)
            rc = b.BindTo(cursor);
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = ZTFetchAllRows(cursor, prototype, out);
    return rc;
}

// Reads a key column by position, with an int16_t widened. A null object, one that is no data set,
// a column out of range and any other column type give 0, which looks the same as a stored 0.
int32_t SqlKeyColumn(const ZTObject *object, int32_t column) {
    const auto *key = dynamic_cast<const ZTDataSet2 *>(object);
    if (!key || column < 0 || key->ColumnCount() <= column || !key->ColumnAddress(column))
        return 0;
    if (key->ColumnType(column) == SQL_BIND_INT)
        return *static_cast<const int32_t *>(key->ColumnAddress(column));
    if (key->ColumnType(column) == SQL_BIND_SHORT)
        return *static_cast<const int16_t *>(key->ColumnAddress(column));
    return 0;
}

int32_t SqlFirstKey(const ZTObject *object) {
    return SqlKeyColumn(object, 0);
}
