/*
 * Places the components of an element layout on a page and marks the created items so that they
 * can be traced to their rows. Do takes the component keys in the selector's order, asks
 * FindPosition for one page and offset shared by them all, and then loads, puts, tags and groups
 * component by component. The placed items or groups gather in a local list that reaches m_placed
 * at the end, so after an earlier error m_placed is empty.
 */
#include "modules/raster/commands/CmdPutRasterElementIntoDoc.h"

#include "app/contracts/IModVgb.h"
#include "app/core/MessageIds.h"
#include "app/core/ModVgbPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rkpData.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterComponentZOrderSelector.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "ix/objects/InErrors.h"
#include "modules/raster/ModRaster.h"

namespace cmd_put_raster_element_into_doc {

constexpr int32_t kPlacedLayoutInstance = 27;
constexpr int32_t kPlacedRasterInstance = 31;

// Do passes over components in these two states without an error.
bool IsDroppedComponent(int32_t state) {
    return state == 4 || state == 0;
}

// Hands out the template's next number and stores the one after it: a counter at 12 returns 12 and
// becomes 13. Without the module the result is 0 with rc 0, and the placing goes on. The number is
// returned even when storing failed, so callers must check rc first.
int32_t TakeLayoutInstance(const vgbKeyObj &docTemplate, int32_t &rc) {
    rc = 0;
    ModVgbPtr templates;
    if (!templates)
        return 0;
    const int32_t number = templates->GetNextInstance(docTemplate);
    rc = templates->SetNextInstance(docTemplate, number + 1);
    return number;
}

} // namespace cmd_put_raster_element_into_doc

using namespace cmd_put_raster_element_into_doc;

CmdPutRasterElementIntoDoc::CmdPutRasterElementIntoDoc(ModRaster &module, DataModelFactory *factory, int32_t group)
    : IxCommand(GetTextById(kTextId), kNumber), m_module(module), m_factory(factory), m_group(group) {}

int32_t CmdPutRasterElementIntoDoc::FindPosition(int32_t &pageNumber, ZTRealPoint &offset) {
    // A given target is used as it stands, without needing a current page or the layout's bounds.
    if (m_useTarget) {
        pageNumber = m_pageNumber;
        offset = m_offset;
        return 0;
    }
    IxUIDRef page;
    if (!IxDocUtils::GetCurrentPage(page))
        return InErr::UNKNOWN_ERROR;
    ZTRealRect bounds;
    if (const int32_t rc = m_module.GetElementLayoutBounds(m_layout, 1, bounds))
        return rc;
    ZTRealPoint origin;
    if (const int32_t rc = IxLayObjUtils::GetOrigin(page, origin))
        return rc;
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    pageNumber = info.GetPageNum();
    // The layout's own top left corner is moved by the page origin: bounds.left 20 with origin.x
    // 100 gives 120.
    offset = ZTRealPoint(bounds.left + origin.x, bounds.top + origin.y);
    return 0;
}

int32_t CmdPutRasterElementIntoDoc::Do() {
    m_placed.SetSize(0);
    RasterMgr raster(m_factory);
    RasterElement *element = raster.GetRasterElement(m_layout, 1);
    if (!element)
        return VESKNGERR_RAF_NOTFOUND;
    const rafData layoutRow = element->GetData();
    ZTObjArr keys;
    if (const int32_t rc = element->SelectRasterComponents(RasterComponentZOrderSelector(m_layout), keys))
        return rc;
    int32_t pageNumber = 0;
    ZTRealPoint offset;
    if (const int32_t rc = FindPosition(pageNumber, offset))
        return rc;
    const IxUIDRef &document = GetTarget();
    IxUIDRefList collected;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const rkpKeyObj *>(keys.GetAt(i));
        RasterComponent *component = key ? raster.GetRasterComponent(*key, 1) : nullptr;
        // An entry of another key type or a component that cannot be loaded is skipped too; the
        // rest are still placed.
        if (!component || IsDroppedComponent(component->GetState()))
            continue;
        const rkpData row = component->GetData();
        IxLayObj layout;
        if (!layout.GetData())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = component->ReadBlobObject(*layout.GetData()))
            return rc;
        // Stored positions are fixed-point with 65536 as 1.0: rkppoxi 2359296 is 36, and with an
        // offset of 120 the item lands at 156.
        const ZTRealPoint at(row.rkppoxi / 65536.0 + offset.x, row.rkppoyi / 65536.0 + offset.y);
        IxUIDRefList created;
        if (const int32_t rc =
                IxLayObjUtils::PutLayObj(document, layout, 0, pageNumber < 1 ? 1 : pageNumber, at, nullptr, created))
            return rc;
        int32_t rc = 0;
        // One number is taken per component, after its object was put successfully, and all items
        // created from that object share it.
        const int32_t instance = TakeLayoutInstance(m_docTemplate, rc);
        if (rc != 0)
            return rc;
        KypSlug noTemplate;
        LvaSlug noLogo;
        RkpSlug componentSlug(row.rkpkeyi, row.rkprafkeyi, row.rkprakkeyi, row.rkpkypkeyi);
        RafSlug layoutSlug(layoutRow.rafkeyi, layoutRow.rafvnrs);
        InstSlug layoutInstance(kPlacedLayoutInstance, instance);
        InstSlug rasterInstance(kPlacedRasterInstance, m_instance);
        RfpSlug fieldSlug(m_field.rfpraskeyi, m_field.rfprfns);
        for (int32_t j = 0; j < created.GetCount() && rc == 0; ++j) {
            const IxUIDRef &item = *created.GetAt(j);
            // These two go first and their results stay out of rc, so a failure here does not stop
            // the tagging that follows.
            ZTDiscard(IxSlugUtils::SetSlugOnItems(item, noTemplate), "the stored object may carry none");
            ZTDiscard(IxSlugUtils::SetSlugOnItems(item, noLogo), "the stored object may carry none");
            rc = IxSlugUtils::SetSlugOnItems(item, componentSlug);
            if (rc == 0)
                rc = IxSlugUtils::SetSlugOnItems(item, layoutSlug);
            if (rc == 0)
                rc = IxSlugUtils::SetSlugOnItems(item, layoutInstance);
            if (rc == 0)
                rc = IxSlugUtils::SetSlugOnItems(item, rasterInstance);
            // A field key of 0 means that no raster field was set, so the items get no field slug.
            if (rc == 0 && m_field.rfpraskeyi != 0)
                rc = IxSlugUtils::SetSlugOnItems(item, fieldSlug);
        }
        if (rc != 0)
            return rc;
        // Each component adds at most one entry to collected: a single item goes in as it is,
        // while three items become one group. Without this, the count checked below would be of
        // items and not of components.
        if (created.GetCount() < 2) {
            for (int32_t j = 0; j < created.GetCount() && rc == 0; ++j)
                rc = collected.Add(*created.GetAt(j));
        } else {
            IxUIDRef group;
            rc = IxLayObjUtils::GroupItems(created, &group);
            if (rc == 0)
                rc = collected.Add(group);
        }
        if (rc != 0)
            return rc;
    }
    if (collected.GetCount() > 1 && m_group) {
        IxUIDRef group;
        if (const int32_t rc = IxLayObjUtils::GroupItems(collected, &group))
            return rc;
        // The group replaces its members in the list, so the selection and m_placed name the group
        // alone. Two components thus end as one entry when m_group is set, and as two when it is
        // not.
        collected.SetSize(0);
        if (const int32_t rc = collected.Add(group))
            return rc;
    }
    if (m_select)
        ZTDiscard(IxLayoutUtils::SetSelection(collected), "the selection always answers 0");
    if (const int32_t rc = m_placed.Append(collected))
        return rc;
    // The items are already placed and recorded, so a failed post does not turn the result into an
    // error.
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPageLayoutsChanged, 1, ZTWString()),
              "the palettes reload on the next change");
    return 0;
}
