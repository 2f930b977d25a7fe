// The page operations of SimpleDpgMgr that do not fit one idiom: the pages of a document with or
// without a variant, their key objects, the deletion of page zero and the grid updates.
#include "managers/sql/SimpleDpgMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dpgData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dpg_mgr {

constexpr char kOfDocument[] = "SELECT /*+ INDEX(dpg PK_DPG) */ %A FROM dpg WHERE dpgdokkeyi = :1";
constexpr char kClearGrid[] = "UPDATE %T SET dpggrdkeyi = :1 WHERE dpggrdkeyi = :2";
constexpr char kOfGrid[] = "SELECT DISTINCT %A FROM dpg WHERE dpggrdkeyi = :1 ";

// Appends the key objects of the rows; keys is emptied on error.
int32_t AppendKeys(const ZTObjArr &rows, ZTObjArr &keys) {
    int32_t rc = 0;
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto *page = static_cast<const dpgData *>(rows.GetAt(i));
        rc = keys.Add(dpgKeyObj(page->dpgdokkeyi, page->dpgkavkeyi, page->dpgsnrs));
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

} // namespace simple_dpg_mgr

using namespace simple_dpg_mgr;

int32_t SimpleDpgMgr::LoadKeysOfDocument(const dokKeyObj &document, ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr rows;
    const int32_t rc = LoadOfDocument(document, rows);
    return rc ? rc : AppendKeys(rows, keys);
}

int32_t SimpleDpgMgr::LoadOfDocument(const dokKeyObj &document, ZTObjArr &rows) {
    if (document.dokkavkeyi != 0) {
        dpgData pattern;
        pattern.dpgdokkeyi = document.dokkeyi;
        pattern.dpgkavkeyi = document.dokkavkeyi;
        return LoadMatching(pattern, rows);
    }
    dpgData row;
    return SqlLoadRows(*this, row, kOfDocument, {SqlBind::Int(1, document.dokkeyi)}, rows);
}

int32_t SimpleDpgMgr::InsertReturningKey(const dpgData &row, ZTObjArr &keys) {
    const int32_t rc = Insert(row);
    return rc ? rc : keys.Add(dpgKeyObj(row.dpgdokkeyi, row.dpgkavkeyi, row.dpgsnrs));
}

int32_t SimpleDpgMgr::DeletePageZero(const dokKeyObj &document) {
    if (document.dokkeyi == 0)
        return VESKNGERR_DOK_NOT_IN_DB;
    // Deleted by its key object, so that a cached copy of the row goes with it.
    ZTObjArr one;
    int32_t rc = one.Add(dpgKeyObj(document.dokkeyi, document.dokkavkeyi, 0));
    return rc ? rc : GenericDBMgr::DeleteMany(one, 0);
}

int32_t SimpleDpgMgr::ClearGrid(const grdKeyObj &grid) {
    dpgData row;
    return SqlExecute(*this, row, kClearGrid, {SqlBind::Int(1, 0), SqlBind::Int(2, grid.grdkeyi)}, nullptr, "dpg");
}

int32_t SimpleDpgMgr::LoadKeysOfGrid(const grdKeyObj &grid, ZTObjArr &keys) {
    keys.Reset(0);
    dpgData row;
    ZTObjArr rows;
    const int32_t rc = SqlLoadRows(*this, row, kOfGrid, {SqlBind::Int(1, grid.grdkeyi)}, rows, SqlFlag::NoCache);
    return rc ? rc : AppendKeys(rows, keys);
}
