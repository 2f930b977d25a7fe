// Blobs of objects: lists of objects and variants cut into IN lists, the three blob types of
// component templates in their order, and the two writes that fall back on each other.
#include "managers/sql/SimpleBloMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace simple_blo_mgr {

// The blob types of component templates, in the order they are read and deleted.
constexpr int16_t kTemplateBlobTypes[] = {1, 6, 9};

// The subquery collects the object keys of one template from kyp, and the outer condition narrows
// them to a single blotyps. The type is a bind, so one text serves each entry of
// kTemplateBlobTypes.
constexpr char kTemplateBlobs[] = "SELECT /*+ INDEX(blo pk_blo) */ %A FROM %T WHERE blotyps = :1 AND bloobjkeyi IN "
                                  "(SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM kyp WHERE kypvgbkeyi = :2)";
// Keeps the same two conditions as kTemplateBlobs, so the delete reaches the rows the load
// returns; change both together.
constexpr char kDeleteTemplateBlobs[] = "DELETE FROM %T WHERE blotyps = :1 AND bloobjkeyi IN (SELECT /*+ INDEX(kyp "
                                        "kyp_i2) */ kypkeyi FROM kyp WHERE kypvgbkeyi = :2)";

// The IN lists of a key list; an empty list is one pass without its condition (an empty text).
int32_t ListsOrNone(const ZTKeyArr &keys, ZTStrArr &lists) {
    // The one empty entry keeps the nested loops of LoadByObjects running: with no entry at all,
    // the product of the two lists would be zero passes and nothing would be read.
    if (keys.GetCount() == 0)
        return lists.Add(ZTString());
    return BuildIntInLists(keys, lists);
}

} // namespace simple_blo_mgr

using namespace simple_blo_mgr;

// Runs one statement for each pair of an object list and a variant list: 3 object lists and 2
// variant lists make 6 statements. If one key list is empty, its condition is dropped; if both
// are, the result is empty instead of every blob of the type.
int32_t SimpleBloMgr::LoadByObjects(int16_t type, const ZTKeyArr &objects, const ZTKeyArr &variants, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || (objects.GetCount() == 0 && variants.GetCount() == 0))
        return 0;
    ZTStrArr objectLists;
    ZTStrArr variantLists;
    int32_t rc = ListsOrNone(objects, objectLists);
    if (rc == 0)
        rc = ListsOrNone(variants, variantLists);
    for (int32_t o = 0; o < objectLists.GetCount() && rc == 0; ++o) {
        for (int32_t v = 0; v < variantLists.GetCount() && rc == 0; ++v) {
            std::string sql = "SELECT %A FROM %T WHERE blotyps = :1";
            if (objects.GetCount())
                sql += std::string(" AND bloobjkeyi IN ") + objectLists.GetAt(o).GetText();
            if (variants.GetCount())
                sql += std::string(" AND blokavkeyi IN ") + variantLists.GetAt(v).GetText();
            // Append lets each pass add to the rows of the passes before it; the array was emptied
            // once at the top.
            bloData row;
            rc = SqlLoadRows(*this, row, sql.c_str(), {SqlBind::Short(1, type)}, rows, SqlFlag::Append);
        }
    }
    // A failed pass discards the rows of the earlier ones too, so the caller gets a complete
    // result or an empty one.
    if (rc)
        rows.Reset(0);
    return rc;
}

// One statement per type, so the rows arrive grouped in the order 1, 6, 9.
int32_t SimpleBloMgr::LoadComponentTemplateBlobs(const vgbKeyObj &docTemplate, ZTObjArr &rows) {
    rows.Reset(0);
    int32_t rc = 0;
    for (int16_t type : kTemplateBlobTypes) {
        bloData row;
        rc = SqlLoadRows(*this, row, kTemplateBlobs, {SqlBind::Short(1, type), SqlBind::Int(2, docTemplate.vgbkeyi)},
                         rows, SqlFlag::Append);
        if (rc)
            break;
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

// Stops at the first failing type. No transaction is opened here, so undoing the types already
// deleted is up to the caller.
int32_t SimpleBloMgr::DeleteComponentTemplateBlobs(const vgbKeyObj &docTemplate) {
    if (!access)
        return 0;
    int32_t rc = 0;
    for (int16_t type : kTemplateBlobTypes) {
        bloData row;
        rc = SqlExecute(*this, row, kDeleteTemplateBlobs,
                        {SqlBind::Short(1, type), SqlBind::Int(2, docTemplate.vgbkeyi)});
        if (rc)
            break;
    }
    return rc;
}

// The insert goes first, and a duplicate key is the signal to update; other errors are returned as
// they are.
int32_t SimpleBloMgr::InsertOrUpdate(const bloData &row) {
    if (!access)
        return 0;
    const int32_t rc = SqlInsert(*this, row, SqlKey::Given);
    return rc == ZTErr::SQL_NOUNIQ ? Update(row) : rc;
}

int32_t SimpleBloMgr::UpdateOrInsert(int32_t, const bloData &row) {
    if (!access)
        return 0;
    // The update goes first here, and no affected row is the signal to insert. The insert works on
    // a copy, so the caller's row stays as it was.
    int32_t rc = CompileStatement(row, access, 4);
    if (rc == 0)
        rc = BindAllExecute(row, access);
    if (rc == 0 && access->RowsAffected() == 0) {
        bloData copy(row);
        rc = InsertDataSet(copy, access, 0);
    }
    return rc;
}
