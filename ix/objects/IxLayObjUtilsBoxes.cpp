// Page items read into layout objects and boxes, and single boxes placed.
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayerUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace ix_lay_obj_utils_boxes {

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
        return ZTErr::ALLOCERR;
    return host.getLayObj(items, layObj, ix_lay_obj_utils_boxes::PageIndex(pageNumber), flags, first, second);
}

int32_t IxLayObjUtils::ReadLayObjFromItems(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageNumber,
                                           int32_t flags, IxUIDRefList *read, IxLayObjReplaceHandler *sectionColours) {
    if (read)
        read->SetSize(0);
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.readLayObjFromItems)
        return ZTErr::ALLOCERR;
    return host.readLayObjFromItems(items, layObj, ix_lay_obj_utils_boxes::PageIndex(pageNumber), flags, read,
                                    sectionColours);
}

int32_t IxLayObjUtils::GetBox(const IxUIDRef &item, IxBox &box, int32_t pageNumber) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.getBox)
        return ZTErr::ALLOCERR;
    return host.getBox(item, box, ix_lay_obj_utils_boxes::PageIndex(pageNumber));
}

int32_t IxLayObjUtils::PutBox(const IxUIDRef &target, const IxBox &box, int32_t flags, int32_t pageNumber,
                              const ZTRealPoint &position, IxUIDRef *created) {
    if (created)
        created->Clear();
    if (IxLayerUtils::IsTargetLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.putBox)
        return ZTErr::ALLOCERR;
    return host.putBox(target, box, flags, ix_lay_obj_utils_boxes::PageIndex(pageNumber), position, created);
}
