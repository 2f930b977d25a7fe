/*
 * Places a stored logo variant into the target document and marks the resulting items. Do and
 * direct callers both go through PutIntoDoc, which empties the list of placed items and quiets the
 * error handler before Place does the work. Place finds the variant, reads its layout, settles
 * page and position, puts the layout into the document and sets the slugs on each new item. The
 * first failing step ends the run with its code.
 */
#include "modules/logos/CmdPutLogoIntoDoc.h"

#include "app/core/UnattendedWork.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LvaSlug.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/logos/ModLogo.h"
#include "managers/sql/VeskNGErrors.h"

CmdPutLogoIntoDoc::CmdPutLogoIntoDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kName), kKind), m_factory(factory) {}

void CmdPutLogoIntoDoc::SetPlacement(const IxLayObjInfo &placement, const ZTRealPoint &position) {
    // The command keeps its own copies, and Do passes their addresses on only once the flag is
    // set.
    m_placement = placement;
    m_position = position;
    m_placementGiven = 1;
}

int32_t CmdPutLogoIntoDoc::Do() {
    if (m_placementGiven == 1)
        return PutIntoDoc(m_variant, &m_placement, &m_position);
    return PutIntoDoc(m_variant, nullptr, nullptr);
}

int32_t CmdPutLogoIntoDoc::PutIntoDoc(const lvaKeyObj &variant, const IxLayObjInfo *placement,
                                      const ZTRealPoint *position) {
    // Emptied first, so that a run that fails early does not show the items of the run before.
    m_placed.SetSize(0);
    // Must stay a named local: its effect is meant to span the whole call of Place.
    const QuietWhileUnattended quiet(GetLayObjErrHandler(GetTarget()));
    return Place(variant, placement, position);
}

int32_t CmdPutLogoIntoDoc::Place(const lvaKeyObj &variant, const IxLayObjInfo *placement,
                                 const ZTRealPoint *position) {
    if (!m_factory)
        return VESKNGERR_LVA_NOTFOUND;
    // The customer setting decides which of the two logo managers is asked for the variant.
    LLogoVariant *stored = CentralConfig(m_factory).IsCustomer(ModLogo::kDunkaEdition)
                               ? ClientDunkaLogoMgr(m_factory).FindLogoVariant(variant)
                               : ClientLogoMgr(m_factory).GetLogoVariant(variant);
    if (!stored)
        return VESKNGERR_LVA_NOTFOUND;
    // Copied here, because the keys are needed again for the slug after the layout has been
    // placed.
    const lvaData row = stored->GetData();

    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = stored->ReadBlobObject(*layout.GetData()))
        return rc;

    int32_t pageNumber = 1;
    ZTRealPoint at;
    // Both values are needed; with only one of them the logo goes to the current page as if none
    // were given.
    if (placement && position) {
        pageNumber = placement->GetPageNum();
        at = *position;
    } else {
        IxUIDRef page;
        if (!IxDocUtils::GetCurrentPage(page))
            return InErr::UNKNOWN_ERROR;
        IxLayObjInfo info;
        if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
            return rc;
        ZTRealPoint origin;
        if (const int32_t rc = IxLayObjUtils::GetOrigin(page, origin))
            return rc;
        ZTRealRect bounds;
        layout.GetBounds(bounds);
        pageNumber = info.GetPageNum();
        // The stored bounds are shifted by the origin of the page. Bounds starting at 30, 40 and
        // an origin of 100, 0 give 130, 40.
        at = ZTRealPoint(bounds.left + origin.x, bounds.top + origin.y);
    }

    // A logo in the library may have been read from a component's items: the copy is no component.
    KomSlug noComponent;
    // Done on the layout before it is placed, so the new items take over no component mark.
    if (const int32_t rc = layout.SetSlugOnAll(noComponent))
        return rc;

    // Page numbers below 1 are raised to 1. The call fills m_placed, which the loop below relies
    // on.
    if (const int32_t rc = IxLayObjUtils::PutLayObj(GetTarget(), layout, 0, pageNumber < 1 ? 1 : pageNumber, at,
                                                    nullptr, GetLayObjErrHandler(GetTarget()), nullptr, m_placed))
        return rc;

    LvaSlug logo(row.lvakeyi, row.lvalgokeyi, row.lvavnrs);
    InstSlug instance(m_instance);
    for (int32_t i = 0; i < m_placed.GetCount(); ++i) {
        const IxUIDRef &item = *m_placed.GetAt(i);
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, logo))
            return rc;
        // Instance number 0 means none was set, and the items then carry the logo slug alone.
        if (m_instance != 0)
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, instance))
                return rc;
    }
    return IxDocUtils::RefreshDocumentOfItems(m_placed);
}
