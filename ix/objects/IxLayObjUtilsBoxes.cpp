// Page items read into layout objects and boxes, and single boxes placed.
#include "base/core/misc/ZTRealPoint.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayerUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace ix_lay_obj_utils_boxes {

constexpr int32_t kNoHost = 0x70019;
// IXERR_LOCKED_LAYER "A locked layer cannot be modified."
constexpr int32_t kLockedLayer = 0xA002D;

// Page numbers count from 1; the host counts pages from 0.
int32_t PageIndex(int32_t pageNumber) {
    return pageNumber > 1 ? pageNumber - 1 : 0;
}

} // namespace ix_lay_obj_utils_boxes

int32_t IxLayObjUtils::GetLayObj(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageNumber, int32_t flags,
                                 IxUIDRefList *first, IxUIDRefList *second) {
    if (first)
        first->SetSize(0);
    if (second)
        second->SetSize(0);
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.getLayObj)
        return ix_lay_obj_utils_boxes::kNoHost;
    return host.getLayObj(items, layObj, ix_lay_obj_utils_boxes::PageIndex(pageNumber), flags, first, second);
}

int32_t IxLayObjUtils::GetBox(const IxUIDRef &item, IxBox &box, int32_t pageNumber) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.getBox)
        return ix_lay_obj_utils_boxes::kNoHost;
    return host.getBox(item, box, ix_lay_obj_utils_boxes::PageIndex(pageNumber));
}

int32_t IxLayObjUtils::PutBox(const IxUIDRef &target, const IxBox &box, int32_t flags, int32_t pageNumber,
                              const ZTRealPoint &position, IxUIDRef *created) {
    if (created)
        created->Clear();
    if (IxLayerUtils::IsTargetLayerLocked(target))
        return ix_lay_obj_utils_boxes::kLockedLayer;
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.putBox)
        return ix_lay_obj_utils_boxes::kNoHost;
    return host.putBox(target, box, flags, ix_lay_obj_utils_boxes::PageIndex(pageNumber), position, created);
}
