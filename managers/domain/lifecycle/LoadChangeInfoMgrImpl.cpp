#include "managers/domain/lifecycle/LoadChangeInfoMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/proxies/ClientChlMgr.h"

namespace load_change_info_mgr_impl {

using Read = int32_t (ClientChlMgr::*)(const ZTObjArr &, ZTObjArr &, ZTObjArr &);

// The order the creator relies on: an element's own history before its assignments, articles
// before their prices and attribute values.
constexpr Read kReads[] = {
    &ClientChlMgr::LoadFirstElementChanges,   &ClientChlMgr::LoadFirstArticleRefChanges,
    &ClientChlMgr::LoadFirstArticleChanges,   &ClientChlMgr::LoadFirstPriceChanges,
    &ClientChlMgr::LoadFirstAttributeChanges,
};

// Appends change-log row i and history row i for every i; lists of different lengths add
// nothing, since their rows could not be paired.
int32_t AppendPairs(const ZTObjArr &changes, const ZTObjArr &history, ZTObjArr &rows) {
    if (changes.GetCount() != history.GetCount())
        return 0;
    for (int32_t i = 0; i < changes.GetCount(); ++i) {
        if (const int32_t rc = rows.Add(*changes.GetAt(i)))
            return rc;
        if (const int32_t rc = rows.Add(*history.GetAt(i)))
            return rc;
    }
    return 0;
}

} // namespace load_change_info_mgr_impl

using namespace load_change_info_mgr_impl;

int32_t LoadChangeInfoMgrImpl::LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    if (keys.GetCount() == 0)
        return 0;
    ClientChlMgr history(Registry());
    for (const load_change_info_mgr_impl::Read read : kReads) {
        ZTObjArr changes, changed;
        int32_t rc = (history.*read)(keys, changes, changed);
        if (rc == 0)
            rc = AppendPairs(changes, changed, rows);
        if (rc) {
            rows.Reset(0);
            return rc;
        }
    }
    return 0;
}
