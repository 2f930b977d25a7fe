// The metadata tags of an asset: loaded and deleted by asset, and copied from one asset to
// another as one unit.
#include "managers/sql/SimpleMmdMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/mmdData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_mmd_mgr {

constexpr char kCopy[] = "INSERT INTO %T SELECT :1, M1.mmdtagc, M1.mmdvalc FROM %T M1 WHERE M1.mmdbldkeyi = :2";

} // namespace simple_mmd_mgr

using namespace simple_mmd_mgr;

int32_t SimpleMmdMgr::LoadOfAsset(const bldKeyObj &asset, ZTObjArr &rows) {
    mmdData pattern;
    pattern.mmdbldkeyi = asset.bldkeyi;
    return LoadMatching(pattern, rows);
}

int32_t SimpleMmdMgr::DeleteOfAsset(const bldKeyObj &asset) {
    mmdData pattern;
    pattern.mmdbldkeyi = asset.bldkeyi;
    return DeleteMatching(pattern);
}

int32_t SimpleMmdMgr::CopyMetadata(const bldKeyObj &source, const bldKeyObj &target) {
    // Onto itself the delete would take the very tags the copy reads: nothing is to be done.
    if (source.bldkeyi == target.bldkeyi)
        return 0;
    // Delete and copy together: a failed copy must not leave the target without its tags.
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    if (rc == 0)
        rc = DeleteOfAsset(target);
    if (rc == 0) {
        mmdData row;
        rc = SqlExecute(*this, row, kCopy, {SqlBind::Int(1, target.bldkeyi), SqlBind::Int(2, source.bldkeyi)});
    }
    return transaction.End(rc);
}
