// The outline polygon of a placed page item, read through the host's facades.
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTRealPolygon.h"
#include "host/values/AsInImpl.h"
#include "host/values/graphics/InMatrixArr.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "tables/creator/PageItemToPolygon.h"
#include "tables/creator/TabTxt.h"

namespace tab_txt_page_item_polygon {

constexpr int32_t kWithPageItems = 16;

// The item's outline: its own paths stay in the coordinates of its parent group, each enclosing
// group but the outermost moves them into its parent's, the outermost onto the pasteboard.
int32_t Build(const IxUIDRef &document, const IxUIDRef &item, ZTRealPolygon &polygon, double tolerance,
              int32_t useClipping, ZTWriter *logger) {
    // Only the result code is used: an item whose layout information cannot be read ends the work
    // before anything larger is collected.
    IxLayObjInfo info;
    if (int32_t rc = IxLayObjUtils::GetItemLayObjInfo(item, info))
        return rc;
    IxUIDRefList groups;
    IxLayObjUtils::GetEnclosingGroups(item, groups);
    const bool grouped = groups.GetCount() > 0;
    // The last enclosing group is the outermost. Reading it brings in the item and the groups
    // between in one value, where both are looked up below; an item outside any group is read by
    // itself.
    const IxUIDRef outermost = grouped ? *groups.GetAt(groups.GetCount() - 1) : item;
    IxUIDRefList read;
    if (int32_t rc = read.Add(outermost))
        return rc;
    IxLayObj value(IxHostKind::Host);
    if (int32_t rc = IxLayObjUtils::CollectPageItems(read, value, kWithPageItems))
        return rc;
    auto *impl = AsInImpl<IxLayObjInImpl>(value.GetImpl());
    // The item found is used through a pointer into the value, so the value must live until the
    // polygon is built.
    const InPageItem *itemValue = impl ? impl->FindItem(item) : nullptr;
    if (!itemValue)
        return ZTErr::ALLOCERR;
    InMatrixArr transforms;
    if (grouped) {
        // The transforms run from the innermost group to the outermost: an item in A, which lies
        // in B, gets A's and then B's. An ungrouped item passes an empty array.
        for (int32_t i = 0; i < groups.GetCount(); ++i) {
            const InPageItem *group = impl->FindItem(*groups.GetAt(i));
            if (!group)
                return ZTErr::ALLOCERR;
            if (int32_t rc = transforms.AddCopy(group->geometry.GetTransform()))
                return rc;
        }
    }
    return PageItemToPolygon(document, *itemValue, polygon, transforms, tolerance, useClipping, logger);
}

} // namespace tab_txt_page_item_polygon

// The polygon is emptied before the work and again after a failure, so a caller finds either the
// full outline or nothing, never the previous item's or a partly built one.
int32_t TabTxt::PageItemPolygon(const IxUIDRef &document, const IxUIDRef &item, ZTRealPolygon &polygon,
                                double tolerance, int32_t useClipping, ZTWriter *logger) {
    polygon.Reset();
    const int32_t rc = tab_txt_page_item_polygon::Build(document, item, polygon, tolerance, useClipping, logger);
    if (rc != 0)
        polygon.Reset();
    return rc;
}
