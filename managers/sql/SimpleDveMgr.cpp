// Document equivalents: the rows linked from one level to another, the rows of a level with or
// without a variant, the deletes through the generic delete, the split of a document's variants
// by level-0 equivalence, and the variant equivalent to a given one.
#include "managers/sql/SimpleDveMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/kavData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dve_mgr {

constexpr int32_t kEndOfData = 1;

// Column 0 of every result row as a project-variant key object appended to out.
int32_t ReadVariants(SQLAccess *cursor, const char *sql, int32_t document, ZTObjArr &out) {
    int32_t rc = cursor->Compile(sql);
    if (rc == 0)
        rc = cursor->BindInt(0, document, 0);
    if (rc == 0)
        rc = cursor->Execute(0);
    while (rc == 0) {
        int32_t variant = 0;
        rc = cursor->Fetch(0);
        if (rc == 0)
            rc = cursor->GetValue(0, variant);
        if (rc == 0)
            rc = out.Add(kavKeyObj(variant));
    }
    cursor->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

} // namespace simple_dve_mgr

using namespace simple_dve_mgr;

int32_t SimpleDveMgr::LoadLinked(const dokKeyObj &document, int16_t level, int16_t linkLevel, int32_t form,
                                 ZTObjArr &rows) {
    dveData row;
    const SqlBinds binds = {SqlBind::Int(1, document.dokkeyi), SqlBind::Int(2, document.dokkavkeyi),
                            SqlBind::Short(3, linkLevel), SqlBind::Short(4, level)};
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

int32_t SimpleDveMgr::LoadByDokLevel(const dokKeyObj &document, int16_t level, ZTObjArr &rows) {
    dveData row;
    if (document.dokkavkeyi != 0)
        return SqlLoadRows(
            *this, row,
            "SELECT /*+ INDEX(dve PK_DVE) */ %A FROM %T WHERE dvedokkeyi = :1 AND dvekavkeyi = :3 AND "
            "dvelvls = :2 ",
            {SqlBind::Int(1, document.dokkeyi), SqlBind::Short(2, level), SqlBind::Int(3, document.dokkavkeyi)}, rows);
    return SqlLoadRows(*this, row, "SELECT /*+ INDEX(dve PK_DVE) */ %A FROM %T WHERE dvedokkeyi = :1 AND dvelvls = :2 ",
                       {SqlBind::Int(1, document.dokkeyi), SqlBind::Short(2, level)}, rows);
}

int32_t SimpleDveMgr::DeleteUnlinkedRow(const dokKeyObj &document) {
    ZTObjArr keys;
    const int32_t rc = keys.Add(dveKeyObj(document.dokkeyi, document.dokkavkeyi, 0, 0));
    return rc ? rc : GenericDBMgr::DeleteMany(keys, 0);
}

int32_t SimpleDveMgr::DeleteOne(const dveKeyObj &key) {
    ZTObjArr keys;
    const int32_t rc = keys.Add(key);
    return rc ? rc : GenericDBMgr::DeleteMany(keys, 0);
}

int32_t SimpleDveMgr::LoadVariantSplit(int32_t document, ZTObjArr &without, ZTObjArr &with) {
    without.Reset(0);
    with.Reset(0);
    if (!access)
        return 0;
    int32_t rc =
        ReadVariants(access,
                     "SELECT dokkavkeyi FROM dok WHERE dokkeyi = :1 AND dokkavkeyi IN ( SELECT dvekavkeyi FROM "
                     "dve WHERE dvedokkeyi = :1 AND dvelvls = 0 )",
                     document, with);
    if (rc == 0)
        rc =
            ReadVariants(access,
                         "SELECT dokkavkeyi FROM dok WHERE dokkeyi = :1 AND dokkavkeyi NOT IN ( SELECT dvekavkeyi FROM "
                         "dve WHERE dvedokkeyi = :1 AND dvelvls = 0 )AND dokkavkeyi NOT IN ( SELECT dvekvekeyi FROM "
                         "dve WHERE dvedokkeyi = :1 AND dvelvls = 0 )",
                         document, without);
    if (rc) {
        without.Reset(0);
        with.Reset(0);
    }
    return rc;
}

int32_t SimpleDveMgr::FindEquivalent(int32_t document, const kavKeyObj &variant, int16_t level, kavKeyObj &out) {
    if (!access)
        return 0;
    int32_t rc =
        access->Compile("SELECT dvekavkeyi FROM dve WHERE dvekvekeyi = :1 AND dvedokkeyi = :2 AND dvelvls = :3");
    if (rc == 0)
        rc = access->BindInt(0, variant.kavkeyi, 0);
    if (rc == 0)
        rc = access->BindInt(1, document, 0);
    if (rc == 0)
        rc = access->BindShort(2, level, 0);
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
        out.kavkeyi = found;
    return rc;
}
