// The component-template operations beyond one idiom: one template inserted for several
// variant types under one key, and the master rows that have variant-type rows.
#include "managers/sql/SimpleKypMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_kyp_mgr {} // namespace simple_kyp_mgr

using namespace simple_kyp_mgr;

// Writes one kyp template as several rows that share a key and differ in kypkvtkeyi, and finds the
// master rows, those with kypkvtkeyi 0, that have such variant rows. The key left by the first
// insert is carried into the later ones: if it is 70, types 4 and 9 become (70, 4) and (70, 9). A
// failed insert ends the loop, and the keys added before it stay in the list.
int32_t SimpleKypMgr::InsertForVariantTypes(const kypData &row, const ZTObjArr &types, ZTObjArr &keys) {
    if (!access)
        return ZTErr::SQL_DISCON;
    kypData copy(row);
    int32_t key = copy.kypkeyi;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i) {
        copy.kypkeyi = key;
        copy.kypkvtkeyi = SqlFirstKey(types.GetAt(i));
        rc = Insert(copy, i == 0 ? 1 : 0, 1);
        if (rc == 0) {
            key = copy.kypkeyi;
            rc = keys.Add(kypKeyObj(copy.kypkeyi, copy.kypkvtkeyi));
        }
    }
    return rc;
}

// Found keys are appended to whatever the list already holds. Without a connection it returns 0
// and adds nothing.
int32_t SimpleKypMgr::LoadKeysWithVariantRows(const vgbKeyObj &vgb, ZTObjArr &keys) {
    if (!access)
        return 0;
    kypKeyObj key;
    return SqlEachRowInto(access, key,
                          ZTString("SELECT /*+ INDEX(kyp kyp_i2) */ K1.kypkeyi, K1.kypkvtkeyi FROM %T K1 WHERE "
                                   "K1.kypkvtkeyi = 0 AND K1.kypvgbkeyi = :1 AND EXISTS (SELECT 1 FROM %T K2 "
                                   "WHERE K2.kypkeyi = K1.kypkeyi AND K2.kypkvtkeyi != 0 )"),
                          {SqlBind::Int(1, vgb.vgbkeyi)}, [&](SQLAccess *) { return keys.Add(key); });
}
