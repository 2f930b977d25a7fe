#include "managers/domain/raster/PlhFormatMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/raster/PlhCacheEntries.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/values/PlhFormatSelector.h"

PlhFormat *PlhFormatMgrImpl::GetPlhFormat(const plfKeyObj &key, int32_t edit) {
    return plhcache::FindLive<PlhFormat>(Registry(), key, edit);
}

int32_t PlhFormatMgrImpl::SelectPlhFormatsOfComponentTemplate(const kypKeyObj &compTemplate, int32_t edit,
                                                              ZTObjArr &keys) {
    return ObjectMgr(Registry(), plhcache::CacheOf<PlhFormat>(edit)).Select(PlhFormatSelector(compTemplate), keys, 0);
}

int32_t PlhFormatMgrImpl::SelectPlhFormatsOfDocumentTemplate(const vgbKeyObj &docTemplate, int32_t edit,
                                                             ZTObjArr &keys) {
    return ObjectMgr(Registry(), plhcache::CacheOf<PlhFormat>(edit)).Select(PlhFormatSelector(docTemplate), keys, 0);
}

int32_t PlhFormatMgrImpl::RowsOf(const ZTSelector2 &selector, int32_t edit, ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr keys;
    int32_t rc = ObjectMgr(Registry(), plhcache::CacheOf<PlhFormat>(edit)).Select(selector, keys, 0);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const auto *key = dynamic_cast<const plfKeyObj *>(keys.GetAt(i));
        if (const PlhFormat *found = key ? GetPlhFormat(*key, edit) : nullptr)
            rc = rows.Add(found->GetData());
    }
    return rc;
}

int32_t PlhFormatMgrImpl::GetPlhFormatRowsOfComponentTemplate(const kypKeyObj &compTemplate, int32_t edit,
                                                              ZTObjArr &rows) {
    return RowsOf(PlhFormatSelector(compTemplate), edit, rows);
}

int32_t PlhFormatMgrImpl::GetPlhFormatRowsOfDocumentTemplate(const vgbKeyObj &docTemplate, int32_t edit,
                                                             ZTObjArr &rows) {
    return RowsOf(PlhFormatSelector(docTemplate), edit, rows);
}

int32_t PlhFormatMgrImpl::SetPlhFormat(const plfKeyObj &key, const plfData &row) {
    ObjectMgr cache(Registry(), PlhFormat::kEditingCache);
    if (auto *found = dynamic_cast<PlhFormat *>(cache.Find(key))) {
        // Setting a format always counts as a change, also with the same row.
        found->SetDeleted(0);
        found->State().Change(2);
        found->SetData(row);
        return 0;
    }
    return plhcache::AddNew<PlhFormat>(Registry(), key, row);
}

int32_t PlhFormatMgrImpl::UpdatePlhFormat(const plfKeyObj &key, const plfData &row) {
    if (PlhFormat *found = GetPlhFormat(key, 1))
        found->SetData(row);
    return 0;
}

int32_t PlhFormatMgrImpl::DeletePlhFormat(const plfKeyObj &key) {
    if (PlhFormat *found = GetPlhFormat(key, 1))
        found->SetDeleted(1);
    return 0;
}
