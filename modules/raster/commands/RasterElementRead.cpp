/*
 * Turns scanned raster components into the rows of an element layout, stores the layout and marks
 * its page items. PrepareComponentRows settles which components stay and builds their rows from
 * the measured bounds; StoreElementLayout takes the rows from the editor and writes them.
 * MarkComponentItems puts the stored keys on the items, so it can run only after the store, and
 * ClearStaleComponentSlugs cleans up after components that were not stored. Nothing is remembered
 * between calls: rows, bounds and keys pass through the caller.
 */
#include "modules/raster/commands/RasterElementRead.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTTagStream.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "datamodel/hirData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/model/DocRasterCategory.h"

namespace RasterElementRead {

// The stored component's template has priority, looked up for the variant type and then for
// variant 0. A component without a key, or whose key finds nothing, is judged by the template key
// from the scan.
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

// The first known kind sets the reference and the first that differs ends the search: Missing,
// Yes, No gives reference true and mixed true. KeepBriefingKind later refuses the Missing passed
// over here.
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

// One Missing anywhere fails the call and leaves kept empty. The walk from the end collects
// descending indexes that are turned round afterwards: Yes, No, Yes with reference true collects
// 2, 0 and yields 0, 2.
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

// A category or template already in the row wins over the scanned one, while number, place, size
// and stacking are overwritten. Places are relative to the layout's top left corner: a component
// at left 120 in a layout starting at 100 gets 20 as a fixed value.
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

// Page numbers count from 1 and indexes from 0: page 3 asks for index 2, and both 0 and 1 ask for
// index 0. The origin is thrown away; only the return code matters.
int32_t CheckPageGeometry(const IxUIDRef &document, int32_t pageNumber) {
    IxUIDRef page;
    IxUIDRefUtils::GetRelatedOne(page, document, pageNumber > 1 ? pageNumber - 1 : 0);
    ZTRealPoint origin;
    return IxLayObjUtils::GetPasteboardOrigin(page, origin);
}

// The first item decides the spread. Items on other spreads count for neither bounds nor page,
// though their layout info must still be readable. An empty list gives a default rectangle, page 0
// and no error.
int32_t MeasureItems(const IxUIDRefList &items, ZTRealRect &bounds, int32_t &lowestPage) {
    bounds = ZTRealRect();
    lowestPage = 0;
    IxUIDRef spread;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        IxLayObjInfo info;
        if (const int32_t rc = IxLayObjUtils::GetItemLayObjInfo(item, info))
            return rc;
        if (i > 0 && !(info.GetSpread() == spread))
            continue;
        ZTRealRect rect;
        if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(item, rect))
            return rc;
        // The first item replaces the defaults instead of being merged with them: pages 4, 3, 5
        // give 3, but a minimum starting at 0 would stay 0.
        if (i == 0) {
            spread = info.GetSpread();
            bounds = rect;
            lowestPage = info.GetPageNum();
        } else {
            bounds.Union(rect);
            if (info.GetPageNum() < lowestPage)
                lowestPage = info.GetPageNum();
        }
    }
    return 0;
}

// The row at a position belongs to the component whose index kept holds at the same position.
int32_t PrepareComponentRows(DataModelFactory *factory, const std::vector<MeasuredComponent> &components,
                             const ZTRealRect &layoutBounds, int32_t variantType, int32_t edit,
                             const BriefingQuestion &ask, std::vector<int32_t> &kept, ZTObjArr &rows) {
    kept.clear();
    rows.Reset(0);
    std::vector<Briefing> kinds;
    // A null component counts as Missing, which makes KeepBriefingKind fail, so the loop over kept
    // can dereference without a test.
    for (const MeasuredComponent &measured : components)
        kinds.push_back(measured.component ? TemplateKind(factory, *measured.component, variantType, edit)
                                           : Briefing::Missing);
    const BriefingCheck check = CheckBriefing(kinds);
    bool reference = check.reference;
    // Yes keeps the briefing components, No the others. Any other answer, or no question to ask,
    // cancels before a row is built.
    if (check.mixed) {
        const int32_t answer = ask ? ask() : IxAlertCancel;
        if (answer != IxAlertYes && answer != IxAlertNo)
            return ZTErr::CMDCANC;
        reference = answer == IxAlertYes;
    }
    if (const int32_t rc = KeepBriefingKind(kinds, reference, kept))
        return rc;
    RasterMgr raster(factory);
    int16_t number = 0;
    for (const int32_t i : kept) {
        const MeasuredComponent &measured = components[static_cast<size_t>(i)];
        const DocRasterCategory &component = *measured.component;
        rkpData row;
        // Starting from the stored row keeps the columns that FillComponentRow does not set.
        if (component.m_componentKey.rkpkeyi != 0)
            if (const RasterComponent *stored = raster.GetRasterComponent(component.m_componentKey, edit))
                if (const int32_t rc = (row = stored->GetData()))
                    return rc;
        FillComponentRow(row, component, ++number, measured.bounds, layoutBounds);
        if (const int32_t rc = rows.Add(row))
            return rc;
    }
    return 0;
}

// A zero key in updated creates a layout, any other rebuilds that one. A failure of the rules or
// relations goes to ruleFailure instead of the return value, because the layout itself is stored
// by then.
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
    // The remapping has to precede StoreRulesAndRelations, so that the rules are written with the
    // component keys of the stored rows.
    ZTObjArr keys;
    if (keys.CopyFrom(rows) == 0)
        ZTDiscard(edit.RemapComponentKeys(keys), "rules of a row it cannot remap keep their old key");
    ruleFailure = edit.StoreRulesAndRelations();
    // If the layout cannot be read back, that is an error for a new one; an updated one is
    // reported from the row built here, completed with its key.
    if (const RasterElement *back = raster.GetRasterElement(key, 1))
        return stored = back->GetData();
    if (updated.rafkeyi == 0)
        return VESKNGERR_RAF_NOTFOUND;
    row.rafkeyi = key.rafkeyi;
    return stored = row;
}

// The default slugs overwrite field, template and LvaSlug marks left on an item before the four
// new ones tie it to its component, layout and instances. The first failure stops the run, and
// items already done keep their new slugs.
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

// Each slug is read first, so an item that has none is not written to.
void ClearComponentSlugs(const IxUIDRef &item) {
    RkpSlug component, noComponent;
    if (IxSlugUtils::GetSlug(item, component) == 1)
        ZTDiscard(IxSlugUtils::SetSlugOnItems(item, noComponent), "a stale slug that stays is written over later");
    RafSlug placed, notPlaced;
    if (IxSlugUtils::GetSlug(item, placed) == 1)
        ZTDiscard(IxSlugUtils::SetSlugOnItems(item, notPlaced), "a stale slug that stays is written over later");
}

// A component whose key is in none of the stored rows loses both slugs on its first item. Null
// components and those without items are passed over.
void ClearStaleComponentSlugs(const std::vector<const DocRasterCategory *> &components, const ZTObjArr &stored) {
    for (const DocRasterCategory *component : components) {
        if (!component || component->m_items.GetCount() == 0)
            continue;
        bool kept = false;
        for (int32_t i = 0; i < stored.GetCount() && !kept; ++i)
            if (const auto *row = dynamic_cast<const rkpData *>(stored.GetAt(i)))
                kept = row->rkpkeyi == component->m_componentKey.rkpkeyi;
        if (!kept)
            ClearComponentSlugs(*component->m_items.GetAt(0));
    }
}

} // namespace RasterElementRead
