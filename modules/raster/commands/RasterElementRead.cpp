#include "modules/raster/commands/RasterElementRead.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTTagStream.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "datamodel/hirData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/editors/RasterElementEdit.h"
#include "modules/raster/model/DocRasterCategory.h"

namespace RasterElementRead {

Briefing TemplateKind(DataModelFactory *factory, const DocRasterCategory &component, int32_t variantType,
                      int32_t edit) {
    if (!factory)
        return Briefing::Missing;
    ClientCompTemplateMgr templates(factory);
    const CompTemplate *found = nullptr;
    const RasterComponent *stored = component.m_componentKey.rkpkeyi != 0
                                        ? RasterMgr(factory).GetRasterComponent(component.m_componentKey, edit)
                                        : nullptr;
    if (stored) {
        const int32_t kyp = stored->GetData().rkpkypkeyi;
        found = templates.GetCompTemplate(kypKeyObj(kyp, variantType), edit, 0);
        if (!found && variantType != 0)
            found = templates.GetCompTemplate(kypKeyObj(kyp, 0), edit, 0);
    } else {
        found = templates.GetCompTemplate(component.m_templateKey, edit, 0);
    }
    if (!found)
        return Briefing::Missing;
    return found->IsBriefing() ? Briefing::Yes : Briefing::No;
}

BriefingCheck CheckBriefing(const std::vector<Briefing> &kinds) {
    BriefingCheck check;
    for (const Briefing kind : kinds) {
        if (kind == Briefing::Missing)
            continue;
        const bool briefing = kind == Briefing::Yes;
        if (!check.found) {
            check.found = true;
            check.reference = briefing;
        } else if (briefing != check.reference) {
            check.mixed = true;
            break;
        }
    }
    return check;
}

int32_t KeepBriefingKind(const std::vector<Briefing> &kinds, bool reference, std::vector<int32_t> &kept) {
    kept.clear();
    std::vector<int32_t> backwards;
    for (auto i = static_cast<int32_t>(kinds.size()) - 1; i >= 0; --i) {
        const Briefing kind = kinds[static_cast<size_t>(i)];
        if (kind == Briefing::Missing)
            return VESKNGERR_KYP_NOTFOUND;
        if ((kind == Briefing::Yes) == reference)
            backwards.push_back(i);
    }
    kept.assign(backwards.rbegin(), backwards.rend());
    return 0;
}

void FillComponentRow(rkpData &row, const DocRasterCategory &component, int16_t number, const ZTRealRect &bounds,
                      const ZTRealRect &layoutBounds) {
    if (row.rkprakkeyi == 0)
        row.rkprakkeyi = component.m_categoryKey;
    if (row.rkpkypkeyi == 0)
        row.rkpkypkeyi = component.m_templateValue;
    row.rkpnums = number;
    row.rkppoxi = DoubleToFixed(bounds.left - layoutBounds.left);
    row.rkppoyi = DoubleToFixed(bounds.top - layoutBounds.top);
    row.rkpbrei = DoubleToFixed(bounds.right - bounds.left);
    row.rkphoei = DoubleToFixed(bounds.bottom - bounds.top);
    row.rkpordi = component.m_zPosition;
}

int32_t StoreElementLayout(DataModelFactory *factory, RasterElementEdit &edit, const rafKeyObj &updated,
                           const vgbKeyObj &docTemplate, const ZTRealRect &bounds, const hirKeyObj &folder,
                           const ZTObjArr &contents, const ZTPtrArr &previews, ZTObjArr &rows, rafData &stored,
                           int32_t &ruleFailure) {
    ruleFailure = 0;
    rafData row;
    int32_t rc = (row = edit.GetElementLayout());
    if (rc == 0)
        rc = edit.TakeElementLayout(row);
    if (rc != 0)
        return rc;
    row.rafvgbkeyi = docTemplate.vgbkeyi;
    row.rafbrei = DoubleToFixed(bounds.right - bounds.left);
    row.rafhoei = DoubleToFixed(bounds.bottom - bounds.top);
    rows.Reset(0);
    if ((rc = edit.GetComponents(rows)) != 0)
        return rc;
    RasterMgr raster(factory);
    rafKeyObj key = updated;
    if (updated.rafkeyi == 0)
        rc = raster.CreateRasterElement(row, rows, contents, folder, key, previews);
    else
        rc = raster.RebuildRasterElement(updated, row, rows, contents, previews);
    if (rc != 0)
        return rc;
    ZTObjArr keys;
    if (keys.CopyFrom(rows) == 0)
        ZTDiscard(edit.RemapComponentKeys(keys), "rules of a row it cannot remap keep their old key");
    ruleFailure = edit.StoreRulesAndRelations();
    if (const RasterElement *back = raster.GetRasterElement(key, 1))
        return stored = back->GetData();
    if (updated.rafkeyi == 0)
        return VESKNGERR_RAF_NOTFOUND;
    row.rafkeyi = key.rafkeyi;
    return stored = row;
}

int32_t MarkComponentItems(const IxUIDRefList &items, const rkpData &row, const rafData &layout, int32_t instance,
                           int32_t rasterInstance) {
    RfpSlug noField;
    KypSlug noTemplate;
    LvaSlug noLogo;
    RkpSlug component(row.rkpkeyi, row.rkprafkeyi, row.rkprakkeyi, row.rkpkypkeyi);
    RafSlug placed(layout.rafkeyi, layout.rafvnrs);
    InstSlug layoutInstance(IxStorageType::LaoInstSlug, instance);
    InstSlug raster(IxStorageType::RafInstSlug, rasterInstance);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        int32_t rc = IxSlugUtils::SetSlugOnItems(item, noField);
        if (rc == 0)
            rc = IxSlugUtils::SetSlugOnItems(item, noTemplate);
        if (rc == 0)
            rc = IxSlugUtils::SetSlugOnItems(item, noLogo);
        if (rc == 0)
            rc = IxSlugUtils::SetSlugOnItems(item, component);
        if (rc == 0)
            rc = IxSlugUtils::SetSlugOnItems(item, placed);
        if (rc == 0)
            rc = IxSlugUtils::SetSlugOnItems(item, layoutInstance);
        if (rc == 0)
            rc = IxSlugUtils::SetSlugOnItems(item, raster);
        if (rc != 0)
            return rc;
    }
    return 0;
}

void ClearComponentSlugs(const IxUIDRef &item) {
    RkpSlug component, noComponent;
    if (IxSlugUtils::GetSlug(item, component) == 1)
        ZTDiscard(IxSlugUtils::SetSlugOnItems(item, noComponent), "a stale slug that stays is written over later");
    RafSlug placed, notPlaced;
    if (IxSlugUtils::GetSlug(item, placed) == 1)
        ZTDiscard(IxSlugUtils::SetSlugOnItems(item, notPlaced), "a stale slug that stays is written over later");
}

} // namespace RasterElementRead
