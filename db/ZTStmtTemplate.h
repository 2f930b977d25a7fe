// Statement templates of the row classes and the standard row operations. A template's %
// placeholders are expanded from a row's column description into SQL with :n bind markers;
// the row's values are bound in the order the markers expect and result rows are read back
// into the row. The functions hold no state.
//
// Placeholders: %T table, %I selected column names, %A the same prefixed with the table,
// %V bind markers of the selected columns, %P key column names, %K key condition, %C key
// and version condition, %M match condition, %N assignments, %F assignments that raise the
// version column, %% a percent sign.
//
// Bind kinds: 1 nothing, 2 the selected columns, 3 the key columns, 4 the match columns,
// 5 the selected columns without the version column.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class SQLAccess;
class ZTDataSet2;
class ZTKeyArr;

// One template of a table; a table of templates ends with a record whose sql is null.
struct ZTStmtTemplate {
    int16_t id;
    int32_t bindKind;
    const char *sql;
};

// Column flags read here.
enum : int32_t {
    ZTCOL_KEY = 0x1,
    ZTCOL_NULLABLE = 0x2,
    ZTCOL_MATCH = 0x4,
    ZTCOL_REFERENCE = 0x8,
};

// The ten generic statements (ids 0 to 9).
const ZTStmtTemplate *DefaultStmtTemplates();
// The record with that id, or null.
const ZTStmtTemplate *FindStmtTemplate(int16_t id, const ZTStmtTemplate *table);
// The own table first, then the default table.
const ZTStmtTemplate *LookupStmtTemplate(int16_t id, const ZTStmtTemplate *own);

// Derived column sets.
int32_t CollectColumns(const ZTDataSet2 &row, ZTKeyArr &out, int32_t skipLargeObjects);
int32_t CollectKeyColumns(const ZTDataSet2 &row, ZTKeyArr &out);
int32_t CollectMatchColumns(const ZTDataSet2 &row, ZTKeyArr &out);
// The first column that is neither key nor reference and whose name ends at its first
// "vnrs"; -1 when none.
int32_t FindVersionColumn(const ZTDataSet2 &row);
// The first key column when it is no reference and every other key column is one; else -1.
int32_t FindOwnKeyColumn(const ZTDataSet2 &row);

// Empty on any failure. columns/keys: lists of column indexes, null to derive them;
// versionColumn < 0 asks for the search.
ZTString &ExpandStatementPlaceholders(ZTString &out, const ZTDataSet2 &row, const char *tmpl,
                                      const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr,
                                      int32_t skipLargeObjects = 0, int32_t versionColumn = -1);
ZTWString &ExpandStatementPlaceholdersW(ZTWString &out, const ZTDataSet2 &row, const ZTWString &tmpl,
                                        const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr,
                                        int32_t skipLargeObjects = 0, int32_t versionColumn = -1);

int32_t BuildStatement(const ZTDataSet2 &row, int16_t id, ZTString &out, const ZTStmtTemplate *own = nullptr,
                       const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr, int32_t versionColumn = -1);
int32_t CompileStatement(const ZTDataSet2 &row, SQLAccess *cursor, int16_t id, const ZTStmtTemplate *own = nullptr,
                         const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr, int32_t versionColumn = -1);
int32_t CompileForDataSet(const ZTDataSet2 &row, SQLAccess *cursor, const ZTString &tmpl,
                          const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr,
                          int32_t versionColumn = -1);
int32_t CompileForDataSetW(const ZTDataSet2 &row, SQLAccess *cursor, const ZTWString &tmpl,
                           const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr,
                           int32_t versionColumn = -1);
// Statement 0, a blank and the suffix.
int32_t CompileSelectWithSuffix(const ZTDataSet2 &row, SQLAccess *cursor, const char *suffix,
                                const ZTStmtTemplate *own = nullptr);
int32_t CompileBindExecute(const ZTDataSet2 &row, SQLAccess *cursor, const ZTString &tmpl, int32_t bindKind,
                           const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr,
                           int32_t versionColumn = -1);
int32_t RunStatement(const ZTDataSet2 &row, SQLAccess *cursor, int16_t id, const ZTStmtTemplate *own = nullptr,
                     const ZTKeyArr *columns = nullptr, const ZTKeyArr *keys = nullptr, int32_t versionColumn = -1);

// position 0 is the marker :1. The NULL request counts only for columns flagged 2 and 8.
int32_t BindColumn(const ZTDataSet2 &row, SQLAccess *cursor, int32_t column, int16_t position, int32_t nullIfZero = 0);
int32_t BindColumns(const ZTDataSet2 &row, SQLAccess *cursor, const ZTKeyArr &columns, int16_t firstPosition,
                    int32_t nullIfZero = 0);
int32_t BindAllColumns(const ZTDataSet2 &row, SQLAccess *cursor, int32_t skipVersion = 0, int32_t versionColumn = -1);
int32_t BindKeyColumns(const ZTDataSet2 &row, SQLAccess *cursor);
int32_t BindMatchColumns(const ZTDataSet2 &row, SQLAccess *cursor);
int32_t BindKeysExecute(const ZTDataSet2 &row, SQLAccess *cursor);
int32_t BindAllExecute(const ZTDataSet2 &row, SQLAccess *cursor, int32_t skipVersion = 0, int32_t versionColumn = -1);
int32_t BindMatchExecute(const ZTDataSet2 &row, SQLAccess *cursor);

// Fetch, then the columns read from result columns 0, 1, ...: 0 a row, 1 no more rows.
int32_t FetchIntoDataSet(ZTDataSet2 &row, SQLAccess *cursor, const ZTKeyArr *columns = nullptr);
int32_t ReadColumns(ZTDataSet2 &row, SQLAccess *cursor, const ZTKeyArr &columns);
int32_t ReadAllColumns(ZTDataSet2 &row, SQLAccess *cursor);
int32_t ReadColumn(ZTDataSet2 &row, SQLAccess *cursor, int32_t column, int16_t resultColumn);

// A new key from the connection's key manager; count: keys to reserve (1 when null).
int32_t GenerateNewKey(ZTDataSet2 &row, SQLAccess *cursor, int16_t *count = nullptr);
// -1 when there is no own key column or it is already set.
int32_t GenerateKeyIfZero(ZTDataSet2 &row, SQLAccess *cursor);

// 1 when no row matched.
int32_t LoadDataSetByKey(ZTDataSet2 &row, SQLAccess *cursor);
int32_t DeleteDataSetByKey(const ZTDataSet2 &row, SQLAccess *cursor);
int32_t InsertDataSet(ZTDataSet2 &row, SQLAccess *cursor, int32_t generateKey);
// 0x7002F when no row changed.
int32_t UpdateDataSet(const ZTDataSet2 &row, SQLAccess *cursor);
int32_t DeleteMatchingDataSets(const ZTDataSet2 &row, SQLAccess *cursor);

// 0x7002D with the detail "table/id".
int32_t ReportNoTemplate(int16_t id, const char *table);
// The code with the detail "table key".
int32_t ReportRowError(const ZTDataSet2 &row, int32_t code);
