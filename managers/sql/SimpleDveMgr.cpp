// Document equivalents: the reads whose statement depends on an argument, the split of a
// document's variants by level-0 equivalence, and the variant a given one is equivalent to.
#include "managers/sql/SimpleDveMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dveData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dve_mgr {

// Reads and deletes the dve rows, each of which ties a variant of a document to an equivalent
// variant at a level. Loads of whole rows go through SqlLoadRows, while the lookups that need just
// a variant key run their statement on the access directly. The methods that test for an access
// return 0 without a result when there is none. A fetch that returns 1 has reached the end of the
// data, which is not a database error.
constexpr int32_t kEndOfData = 1;

// Column 0 of every result row as a project-variant key object.
int32_t ReadVariants(SQLAccess *access, const char *sql, int32_t dok, ZTObjArr &out) {
    // Rows are added to whatever out already holds, so the caller has to empty it first.
    return SqlEachRow(access, sql, {SqlBind::Int(1, dok)}, [&](SQLAccess *c) {
        int32_t variant = 0;
        const int32_t rc = SqlReadColumns(c, variant);
        return rc ? rc : out.Add(kavKeyObj(variant));
    });
}

} // namespace simple_dve_mgr

using namespace simple_dve_mgr;

int32_t SimpleDveMgr::LoadByDokKeys(const ZTObjArr &doks, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || doks.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    int32_t rc = BuildRowInLists(doks, lists, 0);
    dveData row;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql("SELECT %A FROM %T WHERE (dvedokkeyi,dvekavkeyi) IN ");
        sql.Append(lists.GetAt(i));
        // Append keeps the rows of the earlier lists; without it the result could not build up
        // over several statements.
        rc = SqlLoadRows(*this, row, sql.GetText(), {}, rows, SqlFlag::Append);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

// Both forms follow a link from the given variant to its equivalent and differ in which end they
// return. With rows 3 -> 5 at linkLevel and 5 -> 9 at level, a call for variant 3 yields the row 5
// -> 9 when form is set, and the row 3 -> 5 when it is 0.
int32_t SimpleDveMgr::LoadLinked(const dokKeyObj &dok, int16_t level, int16_t linkLevel, int32_t form, ZTObjArr &rows) {
    dveData row;
    const SqlBinds binds = {SqlBind::Int(1, dok.dokkeyi), SqlBind::Int(2, dok.dokkavkeyi), SqlBind::Short(3, linkLevel),
                            SqlBind::Short(4, level)};
    if (form)
        return SqlLoadRows(
            *this, row,
            "SELECT %A FROM %T WHERE dvedokkeyi = :1 AND dvekavkeyi IN ( SELECT dvekvekeyi FROM %T WHERE "
            "dvedokkeyi = :1 AND dvekavkeyi = :2 AND dvelvls = :3 ) AND dvelvls = :4 ",
            binds, rows);
    return SqlLoadRows(*this, row,
                       "SELECT %I FROM %T d1 WHERE d1.dvedokkeyi = :1 AND d1.dvekavkeyi = :2 AND d1.dvelvls = :3 AND "
                       "EXISTS ( SELECT 1 FROM dve d2 WHERE d2.dvedokkeyi = d1.dvedokkeyi AND d2.dvekavkeyi = "
                       "d1.dvekvekeyi AND d2.dvelvls = :4 )",
                       binds, rows);
}

int32_t SimpleDveMgr::LoadByDokLevel(const dokKeyObj &dok, int16_t level, ZTObjArr &rows) {
    dveData row;
    if (dok.dokkavkeyi == 0)
        return SqlLoadRows(*this, row,
                           "SELECT /*+ INDEX(dve PK_DVE) */ %A FROM %T WHERE dvedokkeyi = :1 AND dvelvls = :2 ",
                           {SqlBind::Int(1, dok.dokkeyi), SqlBind::Short(2, level)}, rows);
    // The variant is bind 3 although it stands before :2 in the text, so document and level keep
    // their numbers in both statements.
    return SqlLoadRows(
        *this, row,
        "SELECT /*+ INDEX(dve PK_DVE) */ %A FROM %T WHERE dvedokkeyi = :1 AND dvekavkeyi = :3 AND dvelvls = :2 ",
        {SqlBind::Int(1, dok.dokkeyi), SqlBind::Short(2, level), SqlBind::Int(3, dok.dokkavkeyi)}, rows);
}

int32_t SimpleDveMgr::DeleteUnlinkedRow(const dokKeyObj &dok) {
    ZTObjArr keys;
    int32_t rc = keys.Add(dveKeyObj(dok.dokkeyi, dok.dokkavkeyi, 0, 0));
    return rc ? rc : SqlDeleteMany(*this, keys);
}

// A variant that is merely the target of a level-0 row lands in neither list. For variants 1, 2
// and 3 with the single row 1 -> 2, with receives 1, without receives 3, and 2 is left out.
int32_t SimpleDveMgr::LoadVariantSplit(int32_t dok, ZTObjArr &without, ZTObjArr &with) {
    without.Reset(0);
    with.Reset(0);
    if (!access)
        return 0;
    int32_t rc =
        ReadVariants(access,
                     "SELECT dokkavkeyi FROM dok WHERE dokkeyi = :1 AND dokkavkeyi IN ( SELECT dvekavkeyi FROM "
                     "dve WHERE dvedokkeyi = :1 AND dvelvls = 0 )",
                     dok, with);
    if (rc == 0)
        rc =
            ReadVariants(access,
                         "SELECT dokkavkeyi FROM dok WHERE dokkeyi = :1 AND dokkavkeyi NOT IN ( SELECT dvekavkeyi FROM "
                         "dve WHERE dvedokkeyi = :1 AND dvelvls = 0 )AND dokkavkeyi NOT IN ( SELECT dvekvekeyi FROM "
                         "dve WHERE dvedokkeyi = :1 AND dvelvls = 0 )",
                         dok, without);
    if (rc) {
        without.Reset(0);
        with.Reset(0);
    }
    return rc;
}

// Looks a row up backwards, from the equivalent to the variant that points at it, and takes the
// first row fetched. The value goes through a local, so variant keeps its old content on an error
// or when no row matches.
int32_t SimpleDveMgr::FindEquivalent(int32_t dok, const kavKeyObj &equivalent, int16_t level, kavKeyObj &variant) {
    if (!access)
        return 0;
    int32_t rc =
        access->Compile("SELECT dvekavkeyi FROM dve WHERE dvekvekeyi = :1 AND dvedokkeyi = :2 AND dvelvls = :3");
    for (const SqlBind &b : {SqlBind::Int(1, equivalent.kavkeyi), SqlBind::Int(2, dok), SqlBind::Short(3, level)})
        if (rc == 0)
            rc = b.BindTo(access);
    if (rc == 0)
        rc = access->Execute(0);
    int32_t found = 0;
    if (rc == 0)
        rc = access->Fetch(0);
    if (rc == 0)
        rc = access->GetValue(0, found);
    access->EndSelect();
    if (rc == kEndOfData)
        return VESKNGERR_DVE_NOT_IN_DB;
    if (rc == 0)
        variant.kavkeyi = found;
    return rc;
}
