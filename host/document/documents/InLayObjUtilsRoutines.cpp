/*
 * Connects the framework's layout-object calls to the host's functions through a table of function
 * pointers. Most entries point straight at the host function; placing goes through an adapter,
 * because the framework passes the general layout object while the host function needs the
 * concrete class.
 */
#include "host/document/documents/InLayObjUtilsRoutines.h"

#include "base/core/misc/ZTRealPoint.h"
#include "host/core/InLayObjUtils.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace in_lay_obj_utils_routines {

// A layout object of another kind, or an empty one, places nothing.
int32_t PutLayObj(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageIndex,
                  const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxUIDRefList &created) {
    // The library type must be checked before the cast below: static_cast does no check at run
    // time, and an object of another class would be read with the wrong layout. On this return the
    // created list stays as the caller passed it.
    IIxLayObj *impl = layObj.GetImpl();
    if (!impl || impl->GetLibType() != 1)
        return 0;
    // The position is a reference here, so the point handed on is never null.
    return InLayObjUtils::PutLayObjIntoDoc(target, *static_cast<IxLayObjInImpl *>(impl), flags, pageIndex, &position,
                                           stayBehind, nullptr, &created, nullptr);
}

} // namespace in_lay_obj_utils_routines

// Each pointer must match the slot's signature exactly, so changing a host function's parameters
// means changing the slot or adding an adapter like the one above.
IxLayObjUtilsHost InLayObjUtilsRoutines() {
    IxLayObjUtilsHost host;
    host.putLayObj = &in_lay_obj_utils_routines::PutLayObj;
    host.hasGraphicContent = &InLayObjUtils::HasGraphicContent;
    host.installImage = &InLayObjUtils::InstallImage;
    host.updateImageLink = &InLayObjUtils::UpdateImageLink;
    host.getImagePath = &InLayObjUtils::GetImagePath;
    host.refreshImageContent = &InLayObjUtils::RefreshImageContent;
    host.setImageScale = &InLayObjUtils::SetImageScale;
    host.setImageOffset = &InLayObjUtils::SetImageOffset;
    host.getImageRotation = &InLayObjUtils::GetImageRotation;
    host.isTextFrame = &InLayObjUtils::IsTextFrame;
    host.isGraphicFrame = &InLayObjUtils::IsGraphicFrame;
    host.isTable = &InLayObjUtils::IsTable;
    host.expandItem = &InLayObjUtils::ExpandItem;
    host.expandItems = &InLayObjUtils::ExpandItems;
    return host;
}
