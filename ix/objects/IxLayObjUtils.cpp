#include "ix/objects/IxLayObjUtils.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayerUtils.h"
#include "ix/objects/IxUIDRefList.h"

constinit ZTHookSlot<IxLayObjUtilsHost> IxLayObjUtilsHostSlot("IxLayObjUtilsHostSlot");

int32_t IxLayObjUtils::PutLayObj(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageNumber,
                                 const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxUIDRefList &created) {
    created.SetSize(0);
    if (IxLayerUtils::IsTargetLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.putLayObj)
        return ZTErr::ALLOCERR;
    // Page numbers count from 1; the host counts pages from 0.
    const int32_t pageIndex = pageNumber > 1 ? pageNumber - 1 : 0;
    return host.putLayObj(target, layObj, flags, pageIndex, position, stayBehind, created);
}

int32_t IxLayObjUtils::PutLayObj(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageNumber,
                                 const ZTRealPoint &position, const IxUIDRefList *stayBehind,
                                 IxLayObjErrHandler *errors, IxLayObjReplaceHandler *sectionColours,
                                 IxUIDRefList &created) {
    created.SetSize(0);
    if (IxLayerUtils::IsTargetLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.putLayObjHandled)
        return ZTErr::ALLOCERR;
    const int32_t pageIndex = pageNumber > 1 ? pageNumber - 1 : 0;
    return host.putLayObjHandled(target, layObj, flags, pageIndex, position, stayBehind, errors, sectionColours,
                                 created);
}

int32_t IxLayObjUtils::IsTextFrame(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    return host.isTextFrame ? host.isTextFrame(item) : 0;
}

int32_t IxLayObjUtils::HasPathText(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    return host.hasPathText ? host.hasPathText(item) : 0;
}

int32_t IxLayObjUtils::IsGraphicFrame(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    return host.isGraphicFrame ? host.isGraphicFrame(item) : 0;
}

int32_t IxLayObjUtils::IsTable(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    return host.isTable ? host.isTable(item) : 0;
}

void IxLayObjUtils::ExpandItem(const IxUIDRef &item, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    if (const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get(); host.expandItem)
        host.expandItem(item, out, option);
}

void IxLayObjUtils::ExpandItems(const IxUIDRefList &items, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    if (const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get(); host.expandItems)
        host.expandItems(items, out, option);
}
