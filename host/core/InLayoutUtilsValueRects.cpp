/*
 * Converts pasteboard rectangles in place into the inner coordinates of a box's page item or of a
 * layout object's spread.
 */
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayoutUtils.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"

int32_t InLayoutUtils::RectToInnerOfBox(ZTRealRect &rect, const IxBox &box) {
    const IxBoxInImpl *impl = IxBoxInImpl::Of(box);
    if (!impl)
        return InErr::UNKNOWN_ERROR;
    const InPageItem &item = impl->GetPageItem();
    // The placed item's reference takes precedence over the item's own. If the chosen one is null
    // too, the call fails with rect unchanged.
    const IxUIDRef &handle = item.placedRef.IsNull() ? item.ref : item.placedRef;
    if (handle.IsNull())
        return InErr::UNKNOWN_ERROR;
    return PasteboardRectToInner(rect, handle);
}

int32_t InLayoutUtils::RectToInnerOfLayObj(ZTRealRect &rect, const IxLayObjInfo &place) {
    return PasteboardRectToInner(rect, place.GetSpread());
}
