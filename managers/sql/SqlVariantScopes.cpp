/*
 * Writes chosen columns of a row into its own variant and into the variants of wider scopes, and
 * loads, copies or builds statement text by the same scopes. SqlScopeEntries turns a caller's list
 * into the entries that the update and copy paths walk. Scope conditions and scoped updates come
 * through the hook slot, which must be filled first. SqlUpdateWithScopes runs the own-row
 * statement before the scope statements, and a first failure stops the later ones.
 */
#include "managers/sql/SqlVariantScopes.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/SqlIdioms.h"

#include <memory>

namespace {


// The generic statements of the own-row update: plain, version-guarded, version raised only.
constexpr int16_t kUpdateByKey = 4;
constexpr int16_t kUpdateGuarded = 8;
constexpr int16_t kUpdateRaising = 9;

struct DataSetDeleter {
    void operator()(ZTDataSet2 *p) const { delete p; }
};

// Puts the server's date straight into the row's column buffer. A column without an address, or
// whose type lies outside SQL_BIND_DATE to SQL_BIND_DATETIME, is left as it is and counts as
// success.
int32_t SetServerDate(SQLAccess *access, ZTDataSet2 &row, int32_t column) {
    const int32_t type = row.ColumnType(column);
    void *address = row.ColumnAddress(column);
    if (!address || type < SQL_BIND_DATE || type > SQL_BIND_DATETIME)
        return 0;
    return access->GetCurrentDate(*static_cast<ZTDatum *>(address));
}

// Sorted copy of the columns with the extra columns added.
int32_t SortedColumns(const ZTKeyArr &columns, std::initializer_list<int32_t> extra, ZTKeyArr &out) {
    out.SetSorted(1);
    for (int32_t i = 0; i < columns.GetCount(); ++i)
        if (int32_t rc = out.AddUnique(columns.GetAt(i)))
            return rc;
    // A negative column means none: with versionColumn -1 only the date column joins the list.
    for (int32_t column : extra)
        if (column >= 0)
            if (int32_t rc = out.AddUnique(column))
                return rc;
    return 0;
}

int32_t OwnUpdate(SQLAccess *access, const ZTDataSet2 &caller, const ZTDataSet2 &copy, const ZTKeyArr &keys,
                  const SqlScopeEntry &entry, const SqlScopedWrite &how, int32_t withoutVersionGuard) {
    ZTKeyArr columns;
    int32_t rc = SortedColumns(*entry.columns, {how.dateColumn, how.versionColumn}, columns);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        rc = columns.AddUnique(keys.GetAt(i));
    const bool guarded = how.versionColumn >= 0 && !withoutVersionGuard;
    // Without a version column the plain statement 4 runs; with version column 5 it is 8 under the
    // guard and 9 when the guard is waived.
    const int16_t id = how.versionColumn < 0 ? kUpdateByKey : guarded ? kUpdateGuarded : kUpdateRaising;
    if (rc == 0)
        rc = RunStatement(copy, access, id, nullptr, &columns, &keys, how.versionColumn);
    // An update that matches no row can still return 0, so the row count decides. A stale version
    // can be the cause only under the guard, hence conflictCode there and SQL_NOUPD otherwise.
    if (rc == 0 && access->RowsAffected() == 0)
        rc = ReportRowError(caller, guarded ? how.conflictCode : ZTErr::SQL_NOUPD);
    return rc;
}

int32_t ScopeUpdate(SQLAccess *access, const ZTDataSet2 &copy, const ZTKeyArr &keys, const SqlScopeEntry &entry,
                    const SqlScopedWrite &how, int32_t &changed) {
    ZTKeyArr columns;
    ZTKeyArr scopeKeys;
    int32_t rc = SortedColumns(*entry.columns, {how.dateColumn}, columns);
    if (rc == 0)
        rc = scopeKeys.CopyFrom(keys);
    // With key columns 3 and 7, the entry of firstKeyScope matches on column 3 alone. A
    // firstKeyScope of 0 never applies, since the caller passes no scope-0 entry.
    if (rc == 0 && entry.scope == how.firstKeyScope && keys.GetCount() > 0) {
        scopeKeys.FreeBlock();
        rc = scopeKeys.Add(keys.GetAt(0));
    }
    // Scope 1 reaches the variants through its EXISTS condition, never through a bound variant.
    if (rc == 0 && entry.scope == 1)
        scopeKeys.RemoveKey(how.variantColumn);
    if (rc == 0)
        rc = GetSqlVariantScopes()->UpdateInScope(access, copy, entry.scope, how.variantColumn, &changed, &columns,
                                                  &scopeKeys, how.extraSet, 0, nullptr);
    return rc;
}

} // namespace

constinit ZTHookSlot<const SqlVariantScopes *> SqlVariantScopesSlot("SqlVariantScopesSlot");

const SqlVariantScopes *GetSqlVariantScopes() {
    return SqlVariantScopesSlot.Get();
}

int32_t SqlScopeEntries(const ZTObjArr &list, std::vector<SqlScopeEntry> &out) {
    out.clear();
    // Checked before the loop, so even an empty list is refused without services.
    if (!GetSqlVariantScopes())
        return ZTErr::SQL_NOTIMPL;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        SqlScopeEntry entry{0, nullptr};
        // Entries without a column list are dropped too, which lets later code dereference columns
        // unchecked. The pointers are borrowed: nothing here frees them, so they must stay valid
        // while the entries are used.
        if (const ZTObject *object = list.GetAt(i))
            if (GetSqlVariantScopes()->ReadScope(*object, entry.scope, entry.columns) && entry.columns)
                out.push_back(entry);
    }
    return 0;
}

int32_t SqlUpdateWithScopes(GenericDBMgr &mgr, const ZTDataSet2 &row, const ZTObjArr &list, const SqlScopedWrite &how,
                            int32_t withoutVersionGuard, int32_t &count) {
    count = 0;
    SQLAccess *access = mgr.GetAccess();
    if (!access)
        return ZTErr::SQL_DISCON;
    std::vector<SqlScopeEntry> entries;
    if (int32_t rc = SqlScopeEntries(list, entries))
        return rc;
    if (entries.empty())
        return 0;
    // The date goes into a clone, so the caller's row keeps its own value.
    std::unique_ptr<ZTDataSet2, DataSetDeleter> copy(row.Clone());
    if (!copy)
        return ZTErr::ALLOCERR;
    ZTKeyArr keys;
    int32_t rc = row.GetKeyColumns(keys);
    if (rc == 0)
        rc = SetServerDate(access, *copy, how.dateColumn);
    if (rc)
        return rc;
    // Every statement of the update, the own row's and the scopes', stands or falls together.
    SqlTransaction transaction(access);
    // A failed Begin is not returned at once: its code skips the statements below and passes
    // through End unchanged.
    rc = transaction.Begin();
    const SqlScopeEntry *own = nullptr;
    for (const SqlScopeEntry &entry : entries)
        if (!own && entry.scope == 0)
            own = &entry;
    int32_t written = 0;
    if (rc == 0 && own) {
        rc = OwnUpdate(access, row, *copy, keys, *own, how, withoutVersionGuard);
        if (rc == 0)
            written = 1;
    }
    for (const SqlScopeEntry &entry : entries) {
        if (rc || entry.scope == 0)
            continue;
        int32_t changed = 0;
        rc = ScopeUpdate(access, *copy, keys, entry, how, changed);
        // An own row plus scopes changing 3 and 2 rows gives 6.
        if (rc == 0 && changed > 0)
            written += changed;
    }
    rc = transaction.End(rc);
    count = written;
    // The cache cannot name the variant rows a scope statement reached.
    SqlDropCachedRows(mgr, row.TableName());
    return rc;
}

int32_t SqlCopyScopeColumns(ZTDataSet2 &to, const ZTDataSet2 &from, const ZTObjArr &list, uint32_t skipScopes) {
    std::vector<SqlScopeEntry> entries;
    int32_t rc = SqlScopeEntries(list, entries);
    for (const SqlScopeEntry &entry : entries) {
        if (rc)
            break;
        // The range test comes before the shift, as shifting a 32-bit value by 32 or more is
        // undefined. A skipScopes of 5 leaves out scopes 0 and 2; a scope outside 0 to 31 cannot
        // be skipped.
        if (entry.scope >= 0 && entry.scope < 32 && (skipScopes & (1u << entry.scope)))
            continue;
        rc = to.CopyColumns(from, *entry.columns);
    }
    return rc;
}

int32_t SqlLoadKeysInScope(SQLAccess *access, const char *head, const char *table, const char *variantColumn,
                           const ZTDataSet2 &key, int32_t scope, ZTDataSet2 &found, ZTObjArr &out) {
    out.Reset(0);
    if (scope < 1 || scope > 7 || !access)
        return 0;
    if (!GetSqlVariantScopes())
        return ZTErr::SQL_NOTIMPL;
    // The head must already hold a WHERE condition, because both branches continue it with AND.
    ZTString sql(head);
    ZTString condition;
    int32_t rc = 0;
    if (scope == 1) {
        ZTString column(table);
        column += ".";
        column += variantColumn;
        rc = GetSqlVariantScopes()->BuildActiveVariantCondition(condition, column.GetText());
        sql += " AND";
        sql += condition;
    } else {
        // The scope select refers to the variant as :2, so the key object's second column must be
        // the variant.
        rc = GetSqlVariantScopes()->BuildScopedVariantSelect(condition, scope, 2);
        sql += " AND ";
        sql += variantColumn;
        sql += " IN ( ";
        sql += condition;
        sql += " )";
    }
    if (rc == 0)
        rc = access->Compile(sql.GetText());
    if (rc == 0)
        rc = BindAllColumns(key, access);
    if (rc == 0)
        rc = access->Execute(0);
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        const int32_t rc = ReadAllColumns(found, c);
        return rc ? rc : out.Add(found);
    });
    if (rc == 0)
        return 0;
    // Keys gathered before the failure are thrown away, so a caller gets the full list or none.
    out.Reset(0);
    return rc;
}

int32_t SqlCarryScopeColumns(SQLAccess *access, const ZTDataSet2 &prototype, const char *sql, SqlBinds binds,
                             const ZTDataSet2 &source, const ZTObjArr &list, uint32_t skipScopes,
                             const std::function<int32_t(ZTDataSet2 &row)> &update) {
    if (!access)
        return ZTErr::SQL_DISCON;
    ZTObjArr rows;
    // The whole result is collected before the first update, so update can run its own statements
    // without a fetch still in progress here.
    int32_t rc = SqlFetchAll(access, prototype, ZTString(sql), binds, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        auto &row = *static_cast<ZTDataSet2 *>(rows.GetAt(i));
        rc = SqlCopyScopeColumns(row, source, list, skipScopes);
        if (rc == 0)
            rc = update(row);
    }
    return rc;
}

int32_t SqlFinishScopeCopyText(std::string text, int32_t scope, int32_t bind, const char *scope1, const char *head,
                               const char *tail, ZTString &filled) {
    const SqlVariantScopes *scopes = GetSqlVariantScopes();
    if (!scopes)
        return ZTErr::SQL_NOTIMPL;
    int32_t rc = 0;
    if (scope == 1) {
        text += scope1;
    } else {
        ZTString part;
        rc = scopes->BuildScopedVariantSelect(part, scope, bind);
        text += head;
        text += std::string(part.GetText(), part.GetLength());
        text += tail;
    }
    ZTString states;
    if (rc == 0)
        rc = scopes->GetCatalogStateList(states);
    if (rc)
        return rc;
    filled = ZTString(text.c_str());
    // The conversion stops at the first null character, and a length differing from the source's
    // shows that text was lost. The test must precede Replace, which can change the length.
    if (filled.GetLength() != text.size())
        return ZTErr::ARR_OVERFL;
    filled.Replace("$K$", states, 1);
    return 0;
}
