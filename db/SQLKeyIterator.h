// Key lists turned into SQL conditions. Servers limit the number of expressions in one IN
// list, so lists are cut into chunks: 1000 keys for IN lists, 200 keys per column for the
// key iterator, which runs through every combination of chunks of several key columns.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLKeyIterColumn.h"

#include <cstddef>
#include <cstdint>

class ZTObjArr;
class ZTStrArr;
class ZTWStrArr;

constexpr int32_t kSqlInListChunk = 1000;
constexpr int32_t kSqlKeyIterChunk = 200;

// "'" + the text with every "'" doubled + "'".
ZTWString QuoteSqlText(const ZTWString &text);

// Every builder empties its output and returns the error when a step fails (0x70019 when out
// of memory, or the array's add error).

// One "( k1, k2, ... )" per chunk of at most 1000 keys; no keys give no entry.
int32_t BuildIntInLists(const ZTKeyArr &keys, ZTStrArr &out);
// One "column IN ( ... )" per chunk; a last chunk of a single key is "column = key". With
// orNull and the key 0 among the keys the last condition also accepts NULL.
int32_t BuildInConditions(const char *column, const ZTKeyArr &keys, ZTStrArr &out, int32_t orNull);
// IN lists of the keys of the rows (ZTDataSet2 objects) of one class (0: the first row's):
// a row gives its key value, or "( v1, v2 )" for several key columns (all columns when its
// class has no key). Text values are quoted in both forms.
int32_t BuildRowInLists(const ZTObjArr &rows, ZTStrArr &out, int32_t classId);
int32_t BuildRowInListsW(const ZTObjArr &rows, ZTWStrArr &out, int32_t classId);

// Owns its columns.
class _SQLKeyIterArr : public ZTPtrArr {
public:
    ~_SQLKeyIterArr() override;
    void SetSize(int32_t n) override;

    SQLKeyIterColumn *GetColumn(int32_t i) const { return static_cast<SQLKeyIterColumn *>(GetAt(i)); }

private:
    void DeleteColumns();
};

// A plain value on the caller's side; the loop is
//     while (!IsKeyIterDone(it)) { NextKeyCondition(it, condition); ... one statement ... }
struct SQLKeyIterator {
    SQLKeyIterator() = default;
    SQLKeyIterator(const SQLKeyIterator &) = delete;
    SQLKeyIterator &operator=(const SQLKeyIterator &) = delete;
    ~SQLKeyIterator();

    int32_t started = 0;
    int32_t done = 0;
    _SQLKeyIterArr *columns = nullptr;
};

// Appends a column (its keys sorted ascending); an empty key list is ignored.
int32_t AddKeyColumn(SQLKeyIterator &it, const ZTWString &column, const ZTKeyArr &keys);
// The condition of the current chunks, the columns joined by " AND "; then the chunks move on
// like an odometer, the last column fastest. 1 when there is none left.
int32_t NextKeyCondition(SQLKeyIterator &it, ZTWString &out);
// The same in code page 1000; out is emptied when the result is not 0.
int32_t NextKeyCondition(SQLKeyIterator &it, ZTString &out);
// True without columns, with only empty ones, or once every combination was given.
bool IsKeyIterDone(const SQLKeyIterator &it);
void ClearKeyIterator(SQLKeyIterator &it);
