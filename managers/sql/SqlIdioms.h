// The fixed idioms in which the per-table SQL classes are written: load rows, load key
// objects, load one row by key, execute, count, key-name lists, IN-list loaders and the
// generic operations that many tables share. Each idiom is a short sequence whose steps run
// while the result is 0, so the first failing step's code is returned. The generated classes
// call these functions with their statement texts and binds; hand-written methods use them too.
#pragma once

#include "managers/sql/GenericDBMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlBind.h"
#include "managers/sql/SqlChainGuard.h"
#include "managers/sql/SqlColumnOut.h"
#include "managers/sql/SqlColumnReader.h"
#include "managers/sql/SqlTransaction.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class ZTDatum;
class ZTKeyValueMap;
class ZTObjArr;
class ZTObject;
class ZTString;
class ZTWString;

// Each bind in order, up to the first failure.
int32_t SqlBindAll(SQLAccess *cursor, SqlBinds binds);

// Every occurrence of a marker in a statement text being assembled.
void SqlReplaceAll(std::string &text, const std::string &marker, const std::string &by);

// Variations of the idioms, named where a table's operation departs from the common form.
namespace SqlFlag {
constexpr uint32_t None = 0;
constexpr uint32_t Append = 0x1;      // the out array is not emptied first
constexpr uint32_t KeepPartial = 0x2; // rows fetched before a failure stay in the out array
constexpr uint32_t NoCache = 0x4;     // fetched rows are not merged into the object cache
} // namespace SqlFlag

// Whether an insert draws a key for the row's own key column when it holds 0.
namespace SqlKey {
constexpr int32_t Given = 0;
constexpr int32_t Generate = 1;
} // namespace SqlKey

// The first key column of a key object of any table as a number (int or short columns; 0 for
// anything else or no object).
int32_t SqlFirstKey(const ZTObject *object);
// The same for any column of the object.
int32_t SqlKeyColumn(const ZTObject *object, int32_t column);

// A statement a hand-written operation built (placeholders expanded for prototype) compiled on the
// cursor, bound and executed; every result row appended to out as an object of the prototype's
// class, past the object cache.
int32_t SqlFetchAll(SQLAccess *cursor, const ZTDataSet2 &prototype, const ZTString &sql, SqlBinds binds, ZTObjArr &out);

// LoadOne of a table without a not-found code: a missing row gives 0 and a cleared row.
constexpr int32_t kSqlNoNotFoundCode = 0;

// The fetch loop of LoadRows once the statement has run: each result row read into row, a copy
// appended to out and row merged into the cache (not with NoCache); the select is ended and the
// end of data is success.
int32_t SqlFetchRows(GenericDBMgr &mgr, ZTDataSet2 &row, ZTObjArr &out, uint32_t flags = SqlFlag::None);
// LoadRows: the statement (placeholders expanded for row) compiled, bound and executed; each
// result row read into row, a copy appended to out and row merged into the cache.
int32_t SqlLoadRows(GenericDBMgr &mgr, ZTDataSet2 &row, const char *sql, SqlBinds binds, ZTObjArr &out,
                    uint32_t flags = SqlFlag::None);
// LoadKeys: the key objects of the rows that twin loads (a LoadRows of the same table).
int32_t SqlLoadKeys(GenericDBMgr &mgr, ZTObjArr &out, const std::function<int32_t(ZTObjArr &rows)> &twin);
// LoadOne: the cached row, else generic statement 1; a key without row gives notFound (0: the
// row stays cleared and 0 is returned).
int32_t SqlLoadOne(GenericDBMgr &mgr, const ZTDataSet2 &key, ZTDataSet2 &stackRow, ZTDataSet2 &out, int32_t notFound,
                   const std::function<void(ZTDataSet2 &to, const ZTDataSet2 &from)> &assign);
template <class Row> int32_t SqlLoadOne(GenericDBMgr &mgr, const ZTDataSet2 &key, Row &out, int32_t notFound) {
    Row row;
    return SqlLoadOne(mgr, key, row, out, notFound, [](ZTDataSet2 &to, const ZTDataSet2 &from) {
        static_cast<Row &>(to) = static_cast<const Row &>(from);
    });
}
// ExecuteStatement: UPDATE, DELETE or INSERT ... SELECT; changed (may be null) receives the
// rows the statement changed. dropTable (may be null): the table whose cached rows the
// statement may have changed; they leave the cache when it changed any row.
int32_t SqlExecute(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds,
                   int32_t *changed = nullptr, const char *dropTable = nullptr);
// ExecuteStatement of a statement that changes the one row of key: only its cache entry goes.
int32_t SqlExecuteForKey(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, int32_t *changed,
                         const ZTDataSet2 &key);
// Removes every cached row of the table (any row class of it); always 0. For statements that
// change rows the cache cannot name one by one.
int32_t SqlDropCachedRows(GenericDBMgr &mgr, const char *table);
// Removes the cached rows of exactly that class, all of them or those whose first key column is
// in firstKeys (the cache is walked first, the rows removed afterwards); always 0.
int32_t SqlDropCachedOfClass(GenericDBMgr &mgr, int32_t classId, const ZTKeyArr *firstKeys);
// CountQuery: column 0 of the one result row; count is 0 unless it was read.
int32_t SqlCount(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, int32_t &count);
// LoadKeyNames: column 0 and 1 into KeyNameData records; nothing enters the cache. With flags,
// int column 2 of each row goes there, in step with the records.
int32_t SqlLoadKeyNames(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, ZTObjArr &out,
                        ZTKeyArr *flags = nullptr);
// Single int32 column 0 of each result row into a key array.
int32_t SqlLoadIntColumn(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *sql, SqlBinds binds, ZTKeyArr &out,
                         uint32_t flags = SqlFlag::None);
// LoadRowsByList: one statement head + "( k1, k2, ... )" + tail per chunk of at most chunk
// keys; rows appended as new objects, without the cache. No keys: nothing runs.
int32_t SqlLoadRowsByList(GenericDBMgr &mgr, ZTDataSet2 &row, const char *head, const ZTKeyArr &keys, const char *tail,
                          SqlBinds binds, ZTObjArr &out, uint32_t flags = SqlFlag::None, int32_t chunk = 1000);
// The same over key objects (tuples for keys of several columns).
int32_t SqlLoadRowsByKeyList(GenericDBMgr &mgr, ZTDataSet2 &row, const char *head, const ZTObjArr &keys,
                             const char *tail, SqlBinds binds, ZTObjArr &out, uint32_t flags = SqlFlag::None);

// Column 0 of the row that key selects with sql (its %K the key's columns, bound in order); value
// keeps its empty value when there is no row, no cursor or an error.
int32_t SqlReadByKey(SQLAccess *cursor, const ZTDataSet2 &key, const char *sql, int16_t &value);
// A statement without placeholders compiled as it stands, bound and executed (an UPDATE or
// DELETE of a hand-written operation); the cache is not touched. SQL_DISCON without a cursor.
int32_t SqlRunStatement(SQLAccess *cursor, const char *sql, SqlBinds binds);
// A statement without placeholders compiled as it stands, bound and executed, and the columns of
// its first row read in order into outs, each step only while the ones before gave 0; the select
// is ended unless the fetch found no row. 1 when there is no row (outs untouched); SQL_DISCON
// without a cursor. A column read before a failing one keeps its value.
int32_t SqlReadFirstRow(SQLAccess *cursor, const char *sql, SqlBinds binds, std::initializer_list<SqlColumnOut> outs);
// After an executed statement (rc its result so far): every result row read into found (its
// columns in order) and kept, the select ended, then each kept key handed to load with the scratch
// row, whose result is appended to rows. The first error ends the run and empties rows.
int32_t SqlLoadFetchedKeys(SQLAccess *cursor, int32_t rc, ZTDataSet2 &found, ZTDataSet2 &row,
                           const std::function<int32_t(const ZTDataSet2 &key, ZTDataSet2 &row)> &load, ZTObjArr &rows);
// Each key of keys (rc the result so far) handed to load with the scratch row, whose result is
// appended to rows. The first error ends the run and empties rows.
int32_t SqlLoadEachKey(int32_t rc, const ZTObjArr &keys, ZTDataSet2 &row,
                       const std::function<int32_t(const ZTDataSet2 &key, ZTDataSet2 &row)> &load, ZTObjArr &rows);

// --- the row loop and the column reader ---

// What a row loop does with the row just fetched; a non-zero result ends the loop and is returned,
// but kSqlEndOfRows ends it as the end of the rows does, with success.
constexpr int32_t kSqlEndOfRows = 1;
using SqlRowFn = std::function<int32_t(SQLAccess *cursor)>;

// The fetch loop after a statement ran (rc its result so far): each row fetched and handed to each
// while every step gives 0; the select is ended on every path, the end of data is success and any
// other code is returned as it came. Without a cursor rc comes back unchanged.
[[nodiscard]] int32_t SqlFetchEach(SQLAccess *cursor, int32_t rc, const SqlRowFn &each);
// The same with each row first read into row, its columns in order (only those of columns, when given).
[[nodiscard]] int32_t SqlFetchEachInto(SQLAccess *cursor, int32_t rc, ZTDataSet2 &row, const SqlRowFn &each,
                                       const ZTKeyArr *columns = nullptr);

// The row loop: the statement compiled as it stands, bound, executed, then SqlFetchEach; the first
// failing step's code is returned and the select always ended. SQL_DISCON without a cursor.
[[nodiscard]] int32_t SqlEachRow(SQLAccess *cursor, const char *sql, SqlBinds binds, const SqlRowFn &each);
[[nodiscard]] int32_t SqlEachRow(SQLAccess *cursor, const ZTWString &sql, SqlBinds binds, const SqlRowFn &each);
// The same with the statement's placeholders expanded for the table of row.
[[nodiscard]] int32_t SqlEachRowFor(SQLAccess *cursor, const ZTDataSet2 &row, const ZTString &sql, SqlBinds binds,
                                    const SqlRowFn &each);
// The same with every result row read into row before each sees it (each may be empty).
[[nodiscard]] int32_t SqlEachRowInto(SQLAccess *cursor, ZTDataSet2 &row, const ZTString &sql, SqlBinds binds,
                                     const SqlRowFn &each = {});

// The row loop of a statement compiled as it stands that reads one number: column 0 of each row
// handed to each as an int32 until it gives non-zero.
[[nodiscard]] int32_t SqlEachInt(SQLAccess *cursor, const ZTWString &sql, SqlBinds binds,
                                 const std::function<int32_t(int32_t)> &each);

// Columns 0, 1, ... of the current row into targets, in order: a ladder in one line.
template <class... T> [[nodiscard]] int32_t SqlReadColumns(SQLAccess *cursor, T &...targets) {
    SqlColumnReader reader(cursor);
    (reader(targets), ...);
    return reader.Result();
}

// Columns 0 and 1 of each result row (int32) as key and value into map (a later row with the
// same key replaces the value); map is emptied first and again on failure.
int32_t SqlLoadKeyValueMap(SQLAccess *cursor, const ZTDataSet2 &row, const ZTString &sql, SqlBinds binds,
                           ZTKeyValueMap &map);

// The 8-bit name of a caller's field name when it names a column of row (lower: compared in lower
// case); false otherwise. Only such names are ever written into a statement.
bool SqlColumnName(const ZTDataSet2 &row, const ZTWString &field, bool lower, ZTString &out);

// Lists written into the text (the job-key lists): per chunk of at most chunk key objects, the
// marker replaced by their first key columns in decimal joined by "," and the statement run as
// LoadRows (rows appended and merged into the cache). The out array is emptied first; rows of
// the chunks read before a failure stay. No keys: nothing runs.
int32_t SqlLoadRowsByKeyText(GenericDBMgr &mgr, ZTDataSet2 &row, const char *sql, const char *marker,
                             const ZTObjArr &keys, int32_t chunk, ZTObjArr &out);

// The same with pairs: per chunk of at most chunk key objects, the marker replaced by
// "(k1,v1),(k2,v2)" of their first two key columns; the out array is emptied first and again
// when a chunk fails.
int32_t SqlLoadRowsByPairText(GenericDBMgr &mgr, ZTDataSet2 &row, const char *sql, const char *marker,
                              const ZTObjArr &keys, int32_t chunk, ZTObjArr &out);
// The usual number of pairs to a statement.
constexpr int32_t kSqlPairChunk = 200;

// Hand-written statements with a list marker ("%IN%" and the like, which the placeholder
// expander must never see): every occurrence of marker replaced by the keys in decimal joined
// by ",", in one statement. A text that would outgrow an 8-bit string is refused (0x70023)
// and left unchanged, never cut.
int32_t SqlFillKeyList(ZTString &sql, const char *marker, const ZTKeyArr &keys);

// Cache replacement of a per-table class: row assigned into cached in place when both are of
// Row's class, else the base behaviour.
template <class Row> int32_t SqlReplaceInPlace(GenericDBMgr &mgr, ZTDataSet2 *cached, const ZTDataSet2 &row) {
    if (cached && cached->GetClassId() == Row::kClassId && row.GetClassId() == Row::kClassId)
        return static_cast<Row &>(*cached) = static_cast<const Row &>(row);
    return mgr.GenericDBMgr::CacheReplace(cached, row);
}

// The generic operations, one body each for every table that has them.
// Insert: a copy of row inserted (a key drawn for it when generateKey and its key is 0); the
// caller's row is not changed; a copy enters the cache.
int32_t SqlInsert(GenericDBMgr &mgr, const ZTDataSet2 &row, int32_t generateKey);
// Insert whose caller needs the drawn key: on success a key object of the inserted copy is
// appended to keys.
int32_t SqlInsertReturningKey(GenericDBMgr &mgr, const ZTDataSet2 &row, int32_t generateKey, ZTObjArr &keys);
// A copy of row inserted once per variant (the int32 column variantColumn set to each variant's
// first key column, or key), with the cache; the own key column drawn anew for every copy with
// newKeyEach, else only by the first insert and kept by the others. The key object of each
// inserted copy is appended to keys (not emptied first); the first failure stops the loop and
// the rows inserted before it stay.
int32_t SqlInsertPerVariant(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *variantColumn,
                            const ZTObjArr &variants, int32_t newKeyEach, ZTObjArr &keys);
int32_t SqlInsertPerVariant(GenericDBMgr &mgr, const ZTDataSet2 &row, const char *variantColumn,
                            const ZTKeyArr &variants, int32_t newKeyEach, ZTObjArr &keys);
// Insert of the caller's row itself, so that a drawn key lands in it.
int32_t SqlInsertInPlace(GenericDBMgr &mgr, ZTDataSet2 &row, int32_t generateKey);
// InsertKeyed: required column 0 gives code without touching the database; else as Insert.
int32_t SqlInsertKeyed(GenericDBMgr &mgr, const ZTDataSet2 &row, int32_t generateKey, int32_t requiredColumn,
                       int32_t code);
int32_t SqlUpdate(GenericDBMgr &mgr, const ZTDataSet2 &row);
// Delete and DeleteQuiet both return what the delete gave: a failed delete is never success.
int32_t SqlDelete(GenericDBMgr &mgr, const ZTDataSet2 &key);
int32_t SqlNewKey(GenericDBMgr &mgr, ZTDataSet2 &row);
int32_t SqlDeleteMany(GenericDBMgr &mgr, const ZTObjArr &keys);
