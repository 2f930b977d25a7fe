/*
 * Lets a logo variant dragged from the palette land on the front document. The hover queries share
 * one test, Takes, while the drop and the size query share ReadBounds, which turns the dragged key
 * into a stored layout and its bounds. Drop works out a position from those bounds, resolves it to
 * a place in the document and hands both to the module, which does the placing. The class keeps
 * nothing but the module between calls, so the front document and the dragged data are read anew
 * each time.
 */
#include "modules/logos/ModLogoDocDragReceiver.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/LogoDragData.h"
#include "modules/logos/ModLogo.h"

namespace mod_logo_doc_drag_receiver {

// The host class of Ix box type 2, a graphic frame, as the drag feedback.
constexpr int32_t kGraphicFrameBox = 2;

} // namespace mod_logo_doc_drag_receiver

using namespace mod_logo_doc_drag_receiver;

bool ModLogoDocDragReceiver::Takes(IxStorageReader &reader) const {
    DataModelFactory *factory = m_module.GetFactory();
    IxUIDRef front;
    if (!factory || reader.GetType() != LogoDragData::kStorageType || !IxDocUtils::GetFrontDocument(front))
        return false;
    if (GetFrontDocDbContext(factory))
        return false;
    if (!LoadFrontVgb(factory))
        return true;
    IxUIDRefList selected;
    ZTDiscard(IxDocUtils::GetSelectedItems(selected), "no selection reads as none");
    return selected.GetCount() == 0;
}

int32_t ModLogoDocDragReceiver::CanAccept(const ZTRealPoint &, IxStorageReader &reader) {
    return Takes(reader) ? 1 : 0;
}

int32_t ModLogoDocDragReceiver::CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) {
    if (!Takes(reader))
        return 0;
    // Set on acceptance alone; a refused drag leaves the caller's cursor as it was.
    cursor = IxLayObjUtils::GetBoxClassId(kGraphicFrameBox);
    return 1;
}

int32_t ModLogoDocDragReceiver::ReadBounds(IxStorageReader &reader, bool editionsManager, lvaKeyObj &key,
                                           ZTRealRect &bounds) const {
    // Zeroed first, so that an early return leaves an empty rectangle and not the caller's old
    // values. The key is filled before the lookup and is therefore set even when the variant is
    // not found.
    bounds.SetZero();
    LogoDragData dragged;
    if (const int32_t rc = reader.Read(dragged))
        return rc;
    key = dragged.GetVariantKey();
    DataModelFactory *factory = m_module.GetFactory();
    if (!factory)
        return VESKNGERR_LVA_NOTFOUND;
    LLogoVariant *variant = editionsManager && m_module.IsDunkaMode()
                                ? ClientDunkaLogoMgr(factory).FindLogoVariant(key)
                                : ClientLogoMgr(factory).GetLogoVariant(key);
    if (!variant)
        return VESKNGERR_LVA_NOTFOUND;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = variant->ReadBlobObject(*layout.GetData()))
        return rc;
    layout.GetBounds(bounds);
    return 0;
}

// Half the size is taken off the point: bounds of 40 by 20 dropped at (100, 100) are placed at
// (80, 90). A foreign drag type or a missing front document returns 0, which reads as success with
// nothing done.
int32_t ModLogoDocDragReceiver::Drop(const ZTRealPoint &point, IxStorageReader &reader) {
    IxUIDRef front;
    if (reader.GetType() != LogoDragData::kStorageType || !IxDocUtils::GetFrontDocument(front))
        return 0;
    lvaKeyObj key;
    ZTRealRect bounds;
    if (const int32_t rc = ReadBounds(reader, true, key, bounds))
        return rc;
    // The logo's centre on the drop point.
    const ZTRealPoint at(point.x - bounds.Width() / 2, point.y - bounds.Height() / 2);
    // The same position serves twice: here to find the place it falls on, then as the position the
    // module puts the variant at.
    IxLayObjInfo placement;
    if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(front, at, placement))
        return rc;
    return m_module.PutVariantIntoDocAt(front, key, placement, at);
}

int32_t ModLogoDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    if (const int32_t rc = Drop(point, reader))
        IxErrorAlert(rc);
    return 0;
}

int32_t ModLogoDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    if (reader.GetType() != LogoDragData::kStorageType)
        return 0;
    lvaKeyObj key;
    ZTRealRect bounds;
    // A failure is not shown here; the result 0 means no size, and size stays untouched.
    if (ReadBounds(reader, false, key, bounds) != 0)
        return 0;
    size = ZTRealPoint(bounds.Width(), bounds.Height());
    return 1;
}
