// The placement operations of SimpleRfpMgr that do not fit one idiom: the parent match by page
// layout, and the load and insert that require both the page layout and the element layout.
#include "managers/sql/SimpleRfpMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/rfpData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleRfpMgr::LoadKeysByPageLayout(const rasKeyObj &page, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByPageLayout(page, rows); });
}

int32_t SimpleRfpMgr::LoadByPageLayout(const rasKeyObj &page, ZTObjArr &rows) {
    rows.Reset(0);
    rfpData pattern;
    pattern.rfpraskeyi = page.raskeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleRfpMgr::LoadByKey(const rfpKeyObj &key, rfpData &row) {
    rfpData loaded;
    const int32_t rc = SqlLoadOne(*this, key, loaded, kSqlNoNotFoundCode);
    row = rfpData();
    if (rc)
        return rc;
    if (!access)
        return 0;
    if (loaded.rfpraskeyi == 0 || loaded.rfprafkeyi == 0)
        return VESKNGERR_RFP_NOT_IN_DB;
    row = loaded;
    return 0;
}

int32_t SimpleRfpMgr::Insert(const rfpData &row) {
    if (row.rfpraskeyi == 0 || row.rfprafkeyi == 0)
        return VESKNGERR_RFP_NOT_IN_DB;
    return SqlInsert(*this, row, SqlKey::Generate);
}

int32_t SimpleRfpMgr::DeleteByPageLayout(const rasKeyObj &page) {
    rfpData pattern;
    pattern.rfpraskeyi = page.raskeyi;
    return DeleteMatching(pattern);
}
