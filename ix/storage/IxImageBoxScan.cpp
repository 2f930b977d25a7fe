/*
 * Sorts the graphic frames of a traversal into those with an image slug and those without. Start
 * clears the results, Visit adds to them item by item, and Finish clears them again if the walk
 * failed, so the getters are meant for after Finish.
 */
#include "ix/storage/IxImageBoxScan.h"

#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"

namespace ix_image_box_scan {

int32_t AddOnce(IxUIDRefList &list, const IxUIDRef &item) {
    return list.Find(item) >= 0 ? 0 : list.Add(item);
}

int32_t CopyList(const IxUIDRefList &from, IxUIDRefList &out) {
    // A failed append empties the output again, so no partial list reaches the caller.
    out.SetSize(0);
    const int32_t rc = out.Append(from);
    if (rc != 0)
        out.SetSize(0);
    return rc;
}

} // namespace ix_image_box_scan

void IxImageBoxScan::Empty() {
    m_keys.FreeBlock();
    m_frames.SetSize(0);
    m_withoutSlug.SetSize(0);
}

int32_t IxImageBoxScan::Visit(const IxUIDRef &item) {
    if (!IxLayObjUtils::IsGraphicFrame(item))
        return 0;
    IxBldSlug slug;
    // This comes before the filter test, so frames without a slug are listed whatever the filter
    // is.
    if (!IxSlugUtils::GetSlug(item, slug))
        return ix_image_box_scan::AddOnce(m_withoutSlug, item);
    // With filter 7, a frame with key 9 adds neither its key nor itself.
    if (m_filter != 0 && slug.GetImageKey() != m_filter)
        return 0;
    int32_t rc = m_keys.AddUnique(slug.GetImageKey());
    if (rc == 0)
        rc = ix_image_box_scan::AddOnce(m_frames, item);
    return rc;
}

int32_t IxImageBoxScan::Start() {
    Empty();
    m_keys.SetSorted(1);
    return 0;
}

int32_t IxImageBoxScan::Finish(int32_t error) {
    if (error != 0)
        Empty();
    return error;
}

int32_t IxImageBoxScan::GetImageFrames(IxUIDRefList &out) const {
    return ix_image_box_scan::CopyList(m_frames, out);
}

int32_t IxImageBoxScan::GetFramesWithoutSlug(IxUIDRefList &out) const {
    return ix_image_box_scan::CopyList(m_withoutSlug, out);
}
