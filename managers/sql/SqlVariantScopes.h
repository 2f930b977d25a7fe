// What the per-table SQL classes use of the variant scopes, whose home is the session layer
// above this library: reading a scope entry of a caller's list, the scope's variant select and
// the update of a row in every variant of a scope. The session layer installs its implementation
// when the manager registry is made; before that every operation refuses with 0x7003D.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlScopeEntry.h"
#include "managers/sql/SqlScopedWrite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GenericDBMgr;
class SQLAccess;
class ZTObjArr;
class ZTDataSet2;
class ZTKeyArr;
class ZTObject;
class ZTString;

class SqlVariantScopes {
public:
    virtual ~SqlVariantScopes() = default;

    // The scope and the sorted column list of a scope entry; false for any other object.
    virtual bool ReadScope(const ZTObject &entry, int32_t &scope, const ZTKeyArr *&columns) const = 0;
    // The catalogue states that scopes reach.
    virtual int32_t GetCatalogStateList(ZTString &out) const = 0;
    // The variant keys of the scope of the variant bound as :bind (empty for other scopes).
    virtual int32_t BuildScopedVariantSelect(ZTString &out, int32_t scope, int32_t bind) const = 0;
    // The same variants whatever the state of their catalogue (scope 1: every variant).
    virtual int32_t BuildVariantSelectAnyState(ZTString &out, int32_t scope, int32_t bind) const = 0;
    // EXISTS condition: the variant the expression names belongs to a catalogue of the state list.
    virtual int32_t BuildActiveVariantCondition(ZTString &out, const char *expression) const = 0;
    // The row's set columns written in every variant of the scope; null lists take the defaults.
    virtual int32_t UpdateInScope(SQLAccess *access, const ZTDataSet2 &row, int32_t scope, int32_t variantColumn,
                                  int32_t *count, const ZTKeyArr *set, const ZTKeyArr *keys, const char *extraSet,
                                  int32_t changeTest, const ZTKeyArr *excluded) const = 0;
};

// The session layer's implementation, filled at start-up; null before.
extern ZTHookSlot<const SqlVariantScopes *> SqlVariantScopesSlot;
const SqlVariantScopes *GetSqlVariantScopes();

// Ends the text of a copy insert into the article's rows of a scope: scope 1 appends scope1, any
// other scope head, the scope's variant select (its variant bound as :bind) and tail; $K$ becomes
// the catalogue state list. The result is in filled; 0x7003D without scope services.
int32_t SqlFinishScopeCopyText(std::string text, int32_t scope, int32_t bind, const char *scope1, const char *head,
                               const char *tail, ZTString &filled);

// The scope entries of a list in list order, other objects skipped; 0x7003D without services.
int32_t SqlScopeEntries(const ZTObjArr &list, std::vector<SqlScopeEntry> &out);

// The scoped update of a row: the columns of the list's scope-0 entry written in the row's own
// variant (with the version guard unless withoutVersionGuard; no row changed is an error with the
// row's key as detail), then the columns of every other entry in the variants of its scope. The
// statements run as one transaction (joining the caller's) and count receives the rows written.
// A list without scope entries writes nothing.
int32_t SqlUpdateWithScopes(GenericDBMgr &mgr, const ZTDataSet2 &row, const ZTObjArr &list, const SqlScopedWrite &how,
                            int32_t withoutVersionGuard, int32_t &count);
// Copies the columns of the list's scope entries from one row into another of the same class;
// skipScopes: bit s set leaves the entries of scope s out.
int32_t SqlCopyScopeColumns(ZTDataSet2 &to, const ZTDataSet2 &from, const ZTObjArr &list, uint32_t skipScopes = 0);

// The keys of the same row in the other variants of a scope: head (its :1 and :2 the key
// object's columns, and so on) restricted by the scope's condition on table.variantColumn; each
// result row read into found (its columns in order) and a copy appended to out. A scope outside
// 1 to 7 reaches no other variant: out stays empty and nothing runs.
int32_t SqlLoadKeysInScope(SQLAccess *access, const char *head, const char *table, const char *variantColumn,
                           const ZTDataSet2 &key, int32_t scope, ZTDataSet2 &found, ZTObjArr &out);
// The rows the statement selects (for the prototype's table, past the cache) get the source's
// scope columns (bit s of skipScopes leaves scope s out) and are each handed to update; the first
// error ends the run, rows updated before it stay updated.
int32_t SqlCarryScopeColumns(SQLAccess *access, const ZTDataSet2 &prototype, const char *sql, SqlBinds binds,
                             const ZTDataSet2 &source, const ZTObjArr &list, uint32_t skipScopes,
                             const std::function<int32_t(ZTDataSet2 &row)> &update);
