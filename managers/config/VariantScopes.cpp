/*
 * Builds and runs SQL updates that carry a changed row to the catalogue variants of a scope from 1
 * to 7. UpdateInScope has BuildScopedWhere turn the key columns into a condition, then
 * RunScopedUpdate builds, compiles, binds and executes the statement. The steps share no state but
 * one numbering: the key columns take the first bind markers in list order, the remaining set
 * columns follow. BuildScopedWhere, BuildScopedUpdate and BindScopedUpdate each count for
 * themselves, so a change to the order or the skipping rule in one must be made in all three.
 */
#include "managers/config/VariantScopes.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/config/CentralConfigImpl.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/SqlVariantScopes.h"

namespace {

// The variant keys of each scope, within the catalogue states of "$K$" (scope 2 reaches every
// state); "$B$" is the bind variable of the changed row's variant.
const char *const kScopedSelects[] = {
    "",
    "SELECT /*+ Ordered INDEX(kav kav_i2) */ kavkeyi FROM kat, kav WHERE katspes IN ( $K$ ) AND kavkatkeyi = katkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, kav v2 WHERE v1.kavkeyi = $B$ "
    "AND v2.kavkatkeyi = v1.kavkatkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kavkvtkeyi_FK) INDEX(kat pk_kat) */ v2.kavkeyi FROM kav v1, kav v2, "
    "kat WHERE v1.kavkeyi = $B$ AND v2.kavkvtkeyi = v1.kavkvtkeyi AND katkeyi = v2.kavkatkeyi AND katspes IN ( $K$ )",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) INDEX(v2 kav_i2) */ v2.kavkeyi FROM "
    "kav v1, kat k1, kat k2, kav v2 WHERE v1.kavkeyi = $B$ AND k1.katkeyi = v1.kavkatkeyi AND ( ( k1.katsaikeyi <> 0 "
    "AND k1.katsaikeyi IS NOT NULL AND k2.katsaikeyi = k1.katsaikeyi ) OR k2.katkeyi = k1.katkeyi ) AND k2.katspes IN "
    "( $K$ ) AND v2.kavkatkeyi = k2.katkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) INDEX(v2 kav_i2) */ v2.kavkeyi FROM "
    "kav v1, kat k1, kat k2, kav v2 WHERE v1.kavkeyi = $B$ AND k1.katkeyi = v1.kavkatkeyi AND k1.katsaikeyi <> 0 AND "
    "k1.katsaikeyi IS NOT NULL AND k2.katsaikeyi = k1.katsaikeyi AND k2.katspes IN ( $K$ ) AND v2.kavkatkeyi = "
    "k2.katkeyi AND v2.kavkvtkeyi = v1.kavkvtkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) INDEX(v2 kavkvtkeyi_FK) INDEX(kat "
    "pk_kat) */ v2.kavkeyi FROM kav v1, kvt t1, kvt t2, kav v2, kat WHERE v1.kavkeyi = $B$ AND t1.kvtkeyi = "
    "v1.kavkvtkeyi AND t1.kvtcltkeyi <> 0 AND t1.kvtcltkeyi IS NOT NULL AND t2.kvtcltkeyi = t1.kvtcltkeyi AND "
    "v2.kavkvtkeyi = t2.kvtkeyi AND katkeyi = v2.kavkatkeyi AND katspes IN ( $K$ )",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(t1 pk_kvt) INDEX(k1 pk_kat) INDEX(t2 kvtcltkeyi_FK) INDEX(k2 "
    "katsaikeyi_FK) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, kvt t1, kat k1, kvt t2, kat k2, kav v2 WHERE "
    "v1.kavkeyi = $B$ AND t1.kvtkeyi = v1.kavkvtkeyi AND t1.kvtcltkeyi <> 0 AND t1.kvtcltkeyi IS NOT NULL AND "
    "t2.kvtcltkeyi = t1.kvtcltkeyi AND k1.katkeyi = v1.kavkatkeyi AND ( ( k1.katsaikeyi <> 0 AND k1.katsaikeyi IS NOT "
    "NULL AND k2.katsaikeyi = k1.katsaikeyi ) OR k2.katkeyi = k1.katkeyi ) AND k2.katspes IN ( $K$ ) AND "
    "v2.kavkatkeyi = k2.katkeyi AND v2.kavkvtkeyi = t2.kvtkeyi",
};

// The same variants whatever the state of their catalogue.
const char *const kAnyStateSelects[] = {
    "",
    "SELECT kavkeyi FROM kav",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, kav v2 WHERE v1.kavkeyi = $B$ "
    "AND v2.kavkatkeyi = v1.kavkatkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kavkvtkeyi_FK) */ v2.kavkeyi FROM kav v1, kav v2 WHERE v1.kavkeyi = "
    "$B$ AND v2.kavkvtkeyi = v1.kavkvtkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) INDEX(v2 kav_i2) */ v2.kavkeyi FROM "
    "kav v1, kat k1, kat k2, kav v2 WHERE v1.kavkeyi = $B$ AND k1.katkeyi = v1.kavkatkeyi AND ( ( k1.katsaikeyi <> 0 "
    "AND k1.katsaikeyi IS NOT NULL AND k2.katsaikeyi = k1.katsaikeyi ) OR k2.katkeyi = k1.katkeyi ) AND v2.kavkatkeyi "
    "= k2.katkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) INDEX(v2 kav_i2) */ v2.kavkeyi FROM "
    "kav v1, kat k1, kat k2, kav v2 WHERE v1.kavkeyi = $B$ AND k1.katkeyi = v1.kavkatkeyi AND k1.katsaikeyi <> 0 AND "
    "k1.katsaikeyi IS NOT NULL AND k2.katsaikeyi = k1.katsaikeyi AND v2.kavkatkeyi = k2.katkeyi AND v2.kavkvtkeyi = "
    "v1.kavkvtkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) INDEX(v2 kavkvtkeyi_FK) */ "
    "v2.kavkeyi FROM kav v1, kvt t1, kvt t2, kav v2 WHERE v1.kavkeyi = $B$ AND t1.kvtkeyi = v1.kavkvtkeyi AND "
    "t1.kvtcltkeyi <> 0 AND t1.kvtcltkeyi IS NOT NULL AND t2.kvtcltkeyi = t1.kvtcltkeyi AND v2.kavkvtkeyi = "
    "t2.kvtkeyi",
    "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(t1 pk_kvt) INDEX(k1 pk_kat) INDEX(t2 kvtcltkeyi_FK) INDEX(k2 "
    "katsaikeyi_FK) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, kvt t1, kat k1, kvt t2, kat k2, kav v2 WHERE "
    "v1.kavkeyi = $B$ AND t1.kvtkeyi = v1.kavkvtkeyi AND t1.kvtcltkeyi <> 0 AND t1.kvtcltkeyi IS NOT NULL AND "
    "t2.kvtcltkeyi = t1.kvtcltkeyi AND k1.katkeyi = v1.kavkatkeyi AND ( ( k1.katsaikeyi <> 0 AND k1.katsaikeyi IS NOT "
    "NULL AND k2.katsaikeyi = k1.katsaikeyi ) OR k2.katkeyi = k1.katkeyi ) AND v2.kavkatkeyi = k2.katkeyi AND "
    "v2.kavkvtkeyi = t2.kvtkeyi",
};

// Scope 1 is tested row by row with this condition instead of a list of variant keys. "$F$" takes
// the column and "$K$" the states; there is no "$B$", so it uses up no bind marker, which is why
// scope 1 is handled apart throughout.
constexpr char kActiveVariant[] = " EXISTS ( SELECT /*+ Ordered INDEX(kav pk_kav) INDEX(kat pk_kat) */ 1 FROM kav, kat "
                                  "WHERE kavkeyi = $F$ AND katkeyi = kavkatkeyi AND katspes IN ( $K$ ) )";

// Scopes index both select tables directly, whose entry 0 is an empty text. A further scope needs
// a select in each table before this bound is raised.
constexpr int32_t kLastScope = 7;
constexpr int32_t kTypeBlob = 9;
constexpr int32_t kTypeMemo = 10;
constexpr int32_t kTypeText = 5;
constexpr int32_t kTypeWideText = 14;
constexpr int32_t kTypeDateFirst = 6; // date, time and date-time: 6 to 8
constexpr int32_t kTypeDateLast = 8;

bool IsScope(int32_t scope) {
    return scope >= 1 && scope <= kLastScope;
}

// Bind 3 gives ":3".
ZTString Marker(int32_t bind) {
    ZTString marker(":");
    marker += ZTStringFromLong(bind);
    return marker;
}

// Appends, refusing a text that would outgrow an 8-bit string instead of cutting it.
int32_t Append(ZTString &text, const ZTString &more) {
    // The expected length is summed in 32 bits and compared with what the string really holds
    // afterwards. On an overflow the text has already been changed, so the caller must drop it.
    const uint32_t wanted = uint32_t(text.GetLength()) + more.GetLength();
    text += more;
    return text.GetLength() == wanted ? 0 : ZTErr::ARR_OVERFL;
}

int32_t Append(ZTString &text, const char *more) {
    return Append(text, ZTString(more));
}

// The text with every marker replaced, or an overflow.
int32_t ReplaceAll(ZTString &text, const char *marker, const ZTString &by) {
    // The result is built apart, so the text stays as it was after an error, and inserted text is
    // not searched again. With "$B$" and ":1", "a $B$ c" is cut at 2, continues from 5 and becomes
    // "a :1 c".
    ZTString result;
    const ZTString find(marker);
    uint16_t from = 0;
    for (uint16_t at = text.Find(find, 0); at != ZTString::npos; at = text.Find(find, from)) {
        if (int32_t rc = Append(result, text.Mid(from, static_cast<uint16_t>(at - from))))
            return rc;
        if (int32_t rc = Append(result, by))
            return rc;
        from = static_cast<uint16_t>(at + find.GetLength());
    }
    if (int32_t rc = Append(result, text.Mid(from)))
        return rc;
    text = result;
    return 0;
}

ZTString FromTable(const char *const *table, int32_t scope, int32_t bind, bool fillStates) {
    // Checked before the tables are indexed; an unknown scope gives an empty text, which the
    // caller has to test for.
    if (!IsScope(scope))
        return ZTString();
    ZTString text(table[scope]);
    // The select of scope 1 has no "$B$" and that of scope 2 no "$K$", hence the two exceptions.
    // With a bind of 0 or less the marker stays in the text for the caller to replace.
    if (bind > 0 && scope != 1)
        ReplaceAll(text, "$B$", Marker(bind));
    if (fillStates && scope != 2)
        ReplaceAll(text, "$K$", GetCatalogStateList());
    return text;
}

// The scope-1 condition for the column, its state list still to be filled in.
ZTString ActiveVariantTemplate(const ZTString &expression) {
    // "$K$" is left standing so that BuildScopedWhere can fill the states of the whole condition
    // in one pass at its end.
    ZTString text(kActiveVariant);
    ReplaceAll(text, "$F$", expression);
    return text;
}

// Texts and dates that may be NULL (an empty date is stored as NULL), large objects and nullable
// references cannot be compared with "<>".
bool BreaksChangeTest(const ZTDataSet2 &row, int32_t column) {
    // In SQL a comparison with NULL is never true: a row storing NULL would fail "column <> :3"
    // even when the new value is a real text, and would be left out of the update.
    const int32_t type = row.ColumnType(column);
    const int32_t flags = row.ColumnFlags(column);
    if (type == kTypeBlob || type == kTypeMemo)
        return true;
    if ((flags & ZTCOL_REFERENCE) && (flags & ZTCOL_NULLABLE))
        return true;
    return (flags & ZTCOL_NULLABLE) &&
           (type == kTypeText || type == kTypeWideText || (type >= kTypeDateFirst && type <= kTypeDateLast));
}

// Offers the functions below to the SQL classes through their interface. The leading "::" in the
// bodies is needed, because the members hide the global functions of the same names.
class RegistryVariantScopes : public SqlVariantScopes {
public:
    bool ReadScope(const ZTObject &entry, int32_t &scope, const ZTKeyArr *&columns) const override {
        // The lists mix objects of several classes, so the class id is tested before the cast and
        // other entries are refused with the outputs untouched.
        if (entry.GetClassId() != ScopeFields::kClassId)
            return false;
        const auto &fields = static_cast<const ScopeFields &>(entry);
        scope = fields.GetScope();
        // Points into the entry, so it is valid only as long as the entry lives.
        columns = &fields.GetColumns();
        return true;
    }
    int32_t GetCatalogStateList(ZTString &out) const override {
        out = ::GetCatalogStateList();
        return 0;
    }
    int32_t BuildScopedVariantSelect(ZTString &out, int32_t scope, int32_t bind) const override {
        // An unknown scope still returns 0 and shows only as an empty text.
        out = ::BuildScopedVariantSelect(scope, bind);
        return 0;
    }
    int32_t BuildVariantSelectAnyState(ZTString &out, int32_t scope, int32_t bind) const override {
        out = ::BuildVariantSelectAnyState(scope, bind);
        return 0;
    }
    int32_t BuildActiveVariantCondition(ZTString &out, const char *expression) const override {
        out = ::BuildActiveVariantCondition(expression);
        return 0;
    }
    int32_t UpdateInScope(SQLAccess *access, const ZTDataSet2 &row, int32_t scope, int32_t variantColumn,
                          int32_t *count, const ZTKeyArr *set, const ZTKeyArr *keys, const char *extraSet,
                          int32_t changeTest, const ZTKeyArr *excluded) const override {
        return ::UpdateInScope(access, row, scope, variantColumn, count, set, keys, extraSet, changeTest, excluded);
    }
};

// Holds no state, so one constant object serves every caller.
const RegistryVariantScopes g_variantScopes;

} // namespace

int32_t FindVariantColumn(const ZTDataSet2 &row) {
    // A part of the name is enough, since a table may put its own prefix before "kavkeyi"; the
    // first such column wins.
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i)
        if (row.ColumnName(i).Find("kavkeyi") != ZTString::npos)
            return i;
    return -1;
}

ZTString GetCatalogStateList() {
    // State 2 joins the list only when the configuration says so. The setting is asked at each
    // call, so a change shows in the next statement built.
    return ZTString(CentralConfigImpl::UpdateDoneCatalogs() ? "0, 2, 3" : "0, 3");
}

ZTString BuildScopedVariantSelect(int32_t scope, int32_t bind) {
    return FromTable(kScopedSelects, scope, bind, true);
}

ZTString BuildVariantSelectAnyState(int32_t scope, int32_t bind) {
    // These selects hold no "$K$", so no state list is filled in.
    return FromTable(kAnyStateSelects, scope, bind, false);
}

ZTString BuildActiveVariantCondition(const char *expression) {
    ZTString text = ActiveVariantTemplate(ZTString(expression ? expression : ""));
    ReplaceAll(text, "$K$", GetCatalogStateList());
    return text;
}

// Joins one condition per key column with AND. For keys A and V, V being the variant column, scope
// 3 gives " WHERE A = :1 AND V IN ( SELECT ... )" with :2 inside the select, while scope 1 gives "
// WHERE A = :1 AND EXISTS ( ... )". After an error the output stays empty.
int32_t BuildScopedWhere(const ZTDataSet2 &row, int32_t scope, int32_t variantColumn, ZTString &where,
                         const ZTKeyArr *keys) {
    where.Empty();
    ZTKeyArr own;
    if (!keys) {
        if (int32_t rc = row.GetKeyColumns(own))
            return rc;
        keys = &own;
    }
    // Stays -1 when the row has no variant column; then no key equals it and each key gets a plain
    // comparison.
    const int32_t c = variantColumn < 0 ? FindVariantColumn(row) : variantColumn;
    ZTString text(" WHERE ");
    int32_t bind = 1;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys->GetCount(); ++i) {
        const int32_t k = keys->GetAt(i);
        const bool variant = k == c;
        if (i)
            rc = Append(text, " AND ");
        // Under scope 1 the variant column's name is left out here because it stands inside the
        // EXISTS condition.
        if (rc == 0 && !(variant && scope == 1))
            rc = Append(text, row.ColumnName(k));
        if (rc)
            break;
        if (variant && scope == 1) {
            rc = Append(text, ActiveVariantTemplate(row.ColumnName(k)));
            continue; // the condition takes no bind variable
        }
        // Scopes 2 to 7 compare with a list of variants. A scope outside 1 to 7 falls through to
        // "=", which reaches the row's own variant only.
        if (variant && IsScope(scope)) {
            ZTString select(kScopedSelects[scope]);
            rc = ReplaceAll(select, "$B$", Marker(bind));
            if (rc == 0)
                rc = Append(text, " IN ( ");
            if (rc == 0)
                rc = Append(text, select);
            if (rc == 0)
                rc = Append(text, " )");
        } else {
            rc = Append(text, " = ");
            if (rc == 0)
                rc = Append(text, Marker(bind));
        }
        // Counted once per key that used a marker, even inside a select, so the numbers match the
        // order in which BindScopedUpdate binds the keys.
        ++bind;
    }
    // The variant condition must not get lost when the caller left that column out of the keys, as
    // UpdateInScope does for scope 1.
    if (rc == 0 && scope == 1 && c >= 0 && keys->Find(c) < 0) {
        if (keys->GetCount() > 0)
            rc = Append(text, " AND ");
        if (rc == 0)
            rc = Append(text, ActiveVariantTemplate(row.ColumnName(c)));
    }
    if (rc == 0)
        rc = ReplaceAll(text, "$K$", GetCatalogStateList());
    if (rc == 0)
        where = text;
    return rc;
}

// Produces the statement text, optionally with a test that spares rows whose values would not
// change. With two keys and set columns C and D the markers are :1 and :2 for the keys, and the
// test reads " AND ( C <> :3 OR D <> :4 )". The statement is empty after an error.
int32_t BuildScopedUpdate(const ZTDataSet2 &row, ZTWString &statement, const ZTKeyArr &set, const ZTKeyArr &keys,
                          const ZTString *where, const char *extraSet, int32_t changeTest, const ZTKeyArr *excluded) {
    statement = ZTWString();
    ZTKeyArr listed;
    if (int32_t rc = listed.CopyFrom(keys))
        return rc;
    // New columns must land at the end: in a sorted list they could move before the keys, and the
    // count used below would no longer be their marker number.
    listed.SetSorted(0);
    ZTString test;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < set.GetCount(); ++i) {
        const int32_t p = set.GetAt(i);
        // Skips key columns and repeats, just as BindScopedUpdate does; otherwise the markers
        // would drift from the bound values.
        if (listed.Find(p) >= 0)
            continue;
        if ((rc = listed.Add(p)) != 0)
            break;
        if (!changeTest)
            continue;
        if (BreaksChangeTest(row, p)) {
            // One such column turns the whole test off, since a change in it alone would go
            // unnoticed. The loop still runs on, because the remaining columns must be listed for
            // the SET part.
            changeTest = 0;
            test.Empty();
            continue;
        }
        // An excluded column is still written, but a difference in it alone does not cause the
        // update.
        if (excluded && excluded->Find(p) >= 0)
            continue;
        if (!test.IsEmpty())
            rc = Append(test, " OR ");
        if (rc == 0)
            rc = Append(test, row.ColumnName(p));
        if (rc == 0)
            rc = Append(test, " <> ");
        // The column was added just above, so the count is its own position and thus its marker.
        if (rc == 0)
            rc = Append(test, Marker(listed.GetCount()));
    }
    // The "%" placeholders are expanded further down. The extra text follows "%N" directly, so it
    // has to bring its own separator.
    ZTString text("UPDATE %T SET %N");
    if (rc == 0 && extraSet)
        rc = Append(text, extraSet);
    if (rc == 0) {
        if (where) {
            ZTString condition(*where);
            // The caller's condition may still hold "$K$"; one from BuildScopedWhere has it filled
            // already and passes unchanged.
            rc = ReplaceAll(condition, "$K$", GetCatalogStateList());
            if (rc == 0)
                rc = Append(text, " ");
            if (rc == 0)
                rc = Append(text, condition);
        } else {
            rc = Append(text, " WHERE %K");
        }
    }
    if (rc)
        return rc;
    ZTString expanded;
    ExpandStatementPlaceholders(expanded, row, text.GetText(), &listed, &keys);
    if (expanded.IsEmpty())
        return ZTErr::ALLOCERR;
    if (!test.IsEmpty()) {
        // The brackets are essential: AND binds tighter than OR, so without them the second
        // comparison alone would select rows outside the key condition.
        rc = Append(expanded, " AND ( ");
        if (rc == 0)
            rc = Append(expanded, test);
        if (rc == 0)
            rc = Append(expanded, " )");
        if (rc)
            return rc;
    }
    statement = ZTStringToWide(expanded, 0);
    return 0;
}

int32_t BindScopedUpdate(SQLAccess *access, const ZTDataSet2 &row, const ZTKeyArr &keys, const ZTKeyArr &set) {
    // Positions count from 0 while markers count from 1: two keys take positions 0 and 1, and the
    // first set column takes position 2 for marker :3.
    int32_t rc = BindColumns(row, access, keys, 0, 0);
    ZTKeyArr bound;
    int16_t position = static_cast<int16_t>(keys.GetCount());
    for (int32_t i = 0; rc == 0 && i < set.GetCount(); ++i) {
        const int32_t p = set.GetAt(i);
        // The same skipping rule as in BuildScopedUpdate, applied to the same lists in the same
        // order. A where text must likewise number its markers by this key list.
        if (keys.Find(p) >= 0 || bound.Find(p) >= 0)
            continue;
        rc = bound.Add(p);
        if (rc == 0)
            rc = BindColumn(row, access, p, position++, 1);
    }
    return rc;
}

int32_t RunScopedUpdate(SQLAccess *access, const ZTDataSet2 &row, int32_t *count, const ZTKeyArr *set,
                        const ZTKeyArr *keys, const ZTString *where, const char *extraSet, int32_t changeTest,
                        const ZTKeyArr *excluded) {
    // Cleared first, so that a failure on the way reports no rows.
    if (count)
        *count = 0;
    if (!access)
        return ZTErr::SQL_DISCON;
    ZTKeyArr allColumns;
    ZTKeyArr keyColumns;
    int32_t rc = 0;
    if (!set) {
        rc = CollectColumns(row, allColumns, 0);
        set = &allColumns;
    }
    // A key list counts only together with a where text; without one, or without keys, the row's
    // own key columns are used.
    if (rc == 0 && (!keys || !where)) {
        rc = row.GetKeyColumns(keyColumns);
        keys = &keyColumns;
    }
    ZTWString statement;
    if (rc == 0)
        rc = BuildScopedUpdate(row, statement, *set, *keys, where, extraSet, changeTest, excluded);
    if (rc == 0)
        rc = access->Compile(statement);
    // Binding has to come between Compile and Execute; the chain of tests stops at the first
    // error.
    if (rc == 0)
        rc = BindScopedUpdate(access, row, *keys, *set);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0 && count)
        *count = access->RowsAffected();
    return rc;
}

// Entry point that writes a row's values to the matching rows of the variants in the scope. Apart
// from scope 1 it passes the arguments on as they are, and a null key list means the row's key
// columns in both calls below, so their markers agree.
int32_t UpdateInScope(SQLAccess *access, const ZTDataSet2 &row, int32_t scope, int32_t variantColumn, int32_t *count,
                      const ZTKeyArr *set, const ZTKeyArr *keys, const char *extraSet, int32_t changeTest,
                      const ZTKeyArr *excluded) {
    if (count)
        *count = 0;
    ZTKeyArr ownSet;
    ZTKeyArr ownKeys;
    int32_t rc = 0;
    if (scope == 1) {
        if (variantColumn < 0)
            variantColumn = FindVariantColumn(row);
        if (!set) {
            rc = CollectColumns(row, ownSet, 0);
            // The update reaches rows of many variants, so writing this row's variant key would
            // overwrite theirs. A list given by the caller is used as it stands and must leave
            // that column out itself.
            ownSet.RemoveKey(variantColumn);
            set = &ownSet;
        }
        // Under scope 1 the variant column stands only in the EXISTS condition, which takes no
        // bind variable: left among the keys it would be bound to a marker the text lacks.
        if (rc == 0 && (!keys || keys->Find(variantColumn) >= 0)) {
            // The caller's list is constant, so the column is removed from a copy.
            rc = keys ? ownKeys.CopyFrom(*keys) : row.GetKeyColumns(ownKeys);
            ownKeys.RemoveKey(variantColumn);
            keys = &ownKeys;
        }
    }
    ZTString where;
    if (rc == 0)
        rc = BuildScopedWhere(row, scope, variantColumn, where, keys);
    if (rc == 0)
        rc = RunScopedUpdate(access, row, count, set, keys ? keys : nullptr, &where, extraSet, changeTest, excluded);
    return rc;
}

const SqlVariantScopes *RegistryVariantScopes() {
    // Points to a static object; the caller must not delete it.
    return &g_variantScopes;
}
