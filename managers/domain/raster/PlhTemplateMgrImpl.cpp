/*
 * Finds, selects and changes placeholder templates held in object caches, where the edit flag
 * picks the cache to work on. Row queries run in two steps: a selection collects the keys, then
 * RowsOf turns each key into its row through GetPlhTemplate. Changes go to the editing cache alone
 * and are expressed as object states, so a deleted template stays there and can be brought back by
 * a later set.
 */
#include "managers/domain/raster/PlhTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/kvtData.h"
#include "datamodel/pvgData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/raster/PlhCacheEntries.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/values/PlhTemplateSelector.h"

PlhTemplate *PlhTemplateMgrImpl::GetPlhTemplate(const pvgKeyObj &key, int32_t edit, int32_t fallback) {
    // The exact key wins; the fallback is tried only after it fails. With fallback set, a miss on
    // variant type 5 is repeated with variant type 0 and the same other key parts, while a miss on
    // 0 returns null at once.
    if (PlhTemplate *found = plhcache::FindLive<PlhTemplate>(Registry(), key, edit))
        return found;
    // The template of variant type 0 serves every variant type of its document template.
    if (fallback && key.pvgkvtkeyi != 0)
        return plhcache::FindLive<PlhTemplate>(Registry(), pvgKeyObj(key.pvgvgbkeyi, 0, key.pvgfldc), edit);
    return nullptr;
}

int32_t PlhTemplateMgrImpl::SelectPlhTemplates(const vgbKeyObj &docTemplate, int32_t edit, ZTObjArr &keys) {
    return ObjectMgr(Registry(), plhcache::CacheOf<PlhTemplate>(edit))
        .Select(PlhTemplateSelector(docTemplate), keys, 1);
}

int32_t PlhTemplateMgrImpl::SelectPlhTemplatesOfVariantType(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType,
                                                            int32_t edit, ZTObjArr &keys) {
    return ObjectMgr(Registry(), plhcache::CacheOf<PlhTemplate>(edit))
        .Select(PlhTemplateSelector(docTemplate, variantType), keys, 1);
}

int32_t PlhTemplateMgrImpl::RowsOf(const ZTObjArr &keys, int32_t edit, ZTObjArr &rows) {
    int32_t rc = 0;
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const auto *key = dynamic_cast<const pvgKeyObj *>(keys.GetAt(i));
        // The fallback stays off, so a row belongs to its own key and the general template cannot
        // appear twice. Keys of another type or without a template are skipped, which can leave
        // fewer rows than keys.
        if (const PlhTemplate *found = key ? GetPlhTemplate(*key, edit, 0) : nullptr)
            rc = rows.Add(found->GetData());
    }
    return rc;
}

int32_t PlhTemplateMgrImpl::GetPlhTemplateRows(const vgbKeyObj &docTemplate, int32_t edit, ZTObjArr &rows) {
    // Emptied first, so a failing selection does not leave rows of an earlier call behind.
    rows.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectPlhTemplates(docTemplate, edit, keys);
    return rc ? rc : RowsOf(keys, edit, rows);
}

int32_t PlhTemplateMgrImpl::GetPlhTemplateRowsOfVariantType(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType,
                                                            int32_t edit, ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectPlhTemplatesOfVariantType(docTemplate, variantType, edit, keys);
    return rc ? rc : RowsOf(keys, edit, rows);
}

int32_t PlhTemplateMgrImpl::SetPlhTemplate(const pvgKeyObj &key, const pvgData &row) {
    ObjectMgr cache(Registry(), PlhTemplate::kEditingCache);
    // Looks with the plain Find, because a deleted template under this key must be seen and
    // revived here instead of being added a second time.
    if (auto *found = dynamic_cast<PlhTemplate *>(cache.Find(key))) {
        // A deleted template comes back unchanged; only a different row marks it modified.
        if (found->GetState() == plhcache::kDeleted)
            found->State().SetState(1);
        found->SetData(row);
        return 0;
    }
    return plhcache::AddNew<PlhTemplate>(Registry(), key, row);
}

int32_t PlhTemplateMgrImpl::DeletePlhTemplate(const pvgKeyObj &key) {
    // A key without a live template counts as done and gives 0.
    if (PlhTemplate *found = plhcache::FindLive<PlhTemplate>(Registry(), key, 1))
        found->SetDeleted(1);
    return 0;
}
