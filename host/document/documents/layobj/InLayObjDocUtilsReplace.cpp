// A page item replaced by a layout object: anchored in text it gives the object its text
// position, else its place on the page, its stacking and its name.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/AsInImpl.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_lay_obj_utils_replace {

constexpr char16_t kAnchorChar = 0xFFFC;

// The item after this one among its parent's children; null when it is the last or has no parent.
IxUIDRef NextSibling(const IxUIDRef &item) {
    IxUIDRef next;
    InLayObjUtils::GetNextSibling(next, item);
    return next;
}

} // namespace in_lay_obj_utils_replace

int32_t InLayObjDocUtils::ReplaceBoxByLayObj(const IxUIDRef &document, const IxUIDRef &target, const IxLayObj &layObj,
                                             IxLayObjErrHandler *errors, IxUIDRefList *created,
                                             IxLayObjReplaceHandler *names) {
    using namespace in_lay_obj_utils_replace;
    if (created)
        created->SetSize(0);
    IxLayObjInImpl *impl = AsInImpl<IxLayObjInImpl>(layObj.GetImpl());
    if (!impl)
        return 0;
    IxLayObjInImpl &value = *impl;
    IxUIDRefList working;
    int32_t rc = working.Add(target);
    if (rc != 0)
        return rc;

    IxUIDRef frame;
    int32_t position = 0;
    GetAnchorFrame(frame, target, position);
    if (!frame.IsNull()) {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(InTextUtils::GetStoryOfFrame(frame, story, start, end, length),
                  "it always answers 0; a frame without a story leaves it null, checked below");
        if (story.IsNull())
            return InErr::UNKNOWN_ERROR;
        rc = RemoveItems(working);
        if (rc != 0)
            return rc;
        // The text keeps the anchor character of a deleted item: it goes too, or the new
        // object's anchor would stand beside an empty one.
        ZTWString left;
        (void)InTextUtils::GetStoryText(story, position, 1, left);
        if (left.GetLength() == 1 && left.GetText()[0] == kAnchorChar) {
            int32_t deleted = 0;
            rc = InTextUtils::DeleteText(story, position, 1, &deleted);
            if (rc != 0)
                return rc;
        }
        return InStoryDocUtils::PutIntoDocImpl(value, story, position, errors, created);
    }

    IxUIDRefList behind;
    const IxUIDRef next = NextSibling(target);
    if (!next.IsNull()) {
        rc = behind.Add(next);
        if (rc != 0)
            return rc;
    }
    IxBoxNameSlug name;
    if (InSlugUtils::ReadSlug(target, name) && !name.GetName().IsEmpty()) {
        for (int32_t i = 0; rc == 0 && i < value.pageItems.GetCount(); ++i)
            rc = value.pageItems.GetAt(i)->SetBoxName(name.GetName());
        if (rc != 0)
            return rc;
    }
    ZTRealRect bounds;
    rc = InLayoutUtils::GetItemBounds(target, bounds);
    if (rc != 0)
        return rc;
    const ZTRealPoint at(bounds.left, bounds.top);
    rc =
        PutLayObjIntoDoc(document, value, 1, 0, &at, behind.GetCount() > 0 ? &behind : nullptr, errors, created, names);
    if (rc == 0)
        rc = RemoveItems(working);
    return rc;
}
