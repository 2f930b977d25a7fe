/*
 * Connects the framework's layout-object slot to the host through a table of routines, built at
 * the end and returned by value. Wrappers that receive a layout object or box first ask for its
 * host implementation and pass that on to InLayObjDocUtils; without one they stop with 0. Where no
 * such conversion is needed, the table mostly points straight at the host utilities. The wrappers
 * keep nothing between calls: what they read or create goes back through the caller's references
 * and pointers.
 */
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"

#include "base/core/misc/ZTRealPoint.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InLayerUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/AsInImpl.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "ix/objects/IxBox.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace in_lay_obj_utils_routines {

// A layout object of another kind, or an empty one, places nothing.
int32_t PutLayObj(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageIndex,
                  const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxUIDRefList &created) {
    // Without a host implementation the return comes before created is touched, so the caller's
    // list keeps what it held.
    IxLayObjInImpl *impl = AsInImpl<IxLayObjInImpl>(layObj.GetImpl());
    if (!impl)
        return 0;
    // The two nulls stand where PutLayObjHandled passes its error handler and its replace handler,
    // so this variant places without either.
    return InLayObjDocUtils::PutLayObjIntoDoc(target, *impl, flags, pageIndex, &position, stayBehind, nullptr, &created,
                                              nullptr);
}

// Takes the same route as PutLayObj, but with both handlers handed on. PutLayObjIntoDoc takes
// errors before the created list and sectionColours after it, so the argument order differs from
// the parameter order here.
int32_t PutLayObjHandled(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageIndex,
                         const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxLayObjErrHandler *errors,
                         IxLayObjReplaceHandler *sectionColours, IxUIDRefList &created) {
    IxLayObjInImpl *impl = AsInImpl<IxLayObjInImpl>(layObj.GetImpl());
    if (!impl)
        return 0;
    return InLayObjDocUtils::PutLayObjIntoDoc(target, *impl, flags, pageIndex, &position, stayBehind, errors, &created,
                                              sectionColours);
}

// The owner an item is filed under for stacking: the one its hierarchy reports, the spread for an
// item lying on a spread (in one of its layers); the null handle without a hierarchy.
void GetStackingParent(IxUIDRef &parent, const IxUIDRef &item) {
    // Cleared first so that every early way out leaves the null handle. As item is read only
    // afterwards, parent and item must be different objects.
    parent.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    if (!hierarchy)
        return;
    UID owner = hierarchy->GetParentUID();
    // The owner's own hierarchy is needed to tell a layer, which is skipped, from a group or
    // frame, which is kept.
    HostInterfacePtr<IPageItemTree> layer(
        InstantiateInterface(UIDRef(ref.GetDataBase(), owner), IPageItemTree::kDefaultIID));
    // An owner lying directly below its spread is replaced by that spread. For item 30 in layer 20
    // of spread 10, the layer's parent and spread are both 10, so the result is 10. For item 31 in
    // group 25 of that layer, the group's parent is 20, not 10, so the result stays 25. The test
    // for kInvalidUID keeps two unset ids from counting as a match.
    if (layer && layer->GetParentUID() != kInvalidUID && layer->GetParentUID() == layer->GetSpreadUID())
        owner = layer->GetParentUID();
    // A hierarchy that reports no owner also ends with the null handle; otherwise the owner is
    // addressed in the item's own database.
    if (owner != kInvalidUID)
        parent = UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), owner));
}

// Page items read into a layout object or box of the host kind; another kind reads nothing.
int32_t GetLayObj(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageIndex, int32_t flags, IxUIDRefList *first,
                  IxUIDRefList * /*second*/) {
    IxLayObjInImpl *impl = AsInImpl<IxLayObjInImpl>(layObj.GetImpl());
    if (!impl)
        return 0;
    // The null is the place of the replace handler, which ReadLayObjFromItems fills; first goes
    // where that routine passes read.
    return InLayObjDocUtils::CollectPageItems(items, *impl, pageIndex, flags, first, nullptr);
}

// The reading counterpart of PutLayObjHandled: the implementation behind layObj is handed on to be
// filled, so the caller's object receives the items.
int32_t ReadLayObjFromItems(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageIndex, int32_t flags,
                            IxUIDRefList *read, IxLayObjReplaceHandler *sectionColours) {
    IxLayObjInImpl *impl = AsInImpl<IxLayObjInImpl>(layObj.GetImpl());
    if (!impl)
        return 0;
    return InLayObjDocUtils::CollectPageItems(items, *impl, pageIndex, flags, read, sectionColours);
}

// Reads a single item. The kind check is against the box implementation, not the layout-object
// one, and a mismatch leaves box unchanged.
int32_t GetBox(const IxUIDRef &item, IxBox &box, int32_t pageIndex) {
    IxBoxInImpl *impl = AsInImpl<IxBoxInImpl>(box.GetImpl());
    if (!impl)
        return 0;
    return InLayObjDocUtils::ReadBox(item, *impl, pageIndex);
}

// Places one box and reports through a single handle instead of a list; that handle is left alone
// when the box is of another kind.
int32_t PutBox(const IxUIDRef &target, const IxBox &box, int32_t flags, int32_t pageIndex, const ZTRealPoint &position,
               IxUIDRef *created) {
    IxBoxInImpl *impl = AsInImpl<IxBoxInImpl>(box.GetImpl());
    if (!impl)
        return 0;
    return InLayObjDocUtils::PutBoxIntoDoc(target, *impl, flags, pageIndex, &position, nullptr, created, nullptr);
}

int32_t GetItemPageInfo(const IxUIDRef &item, int32_t outermost, IxLayObjInfo &info, int32_t lookup) {
    return InPageUtils::GetItemPageInfo(item, outermost, info, lookup);
}

int32_t RectToSpreadInner(ZTRealRect &rect, const IxUIDRef &spread) {
    return InLayoutUtils::PasteboardRectToInner(rect, spread);
}

} // namespace in_lay_obj_utils_routines

// Each routine's signature has to fit the member it is assigned to, so a changed parameter list
// must be changed in IxLayObjUtilsHost as well.
IxLayObjUtilsHost InLayObjUtilsRoutines() {
    IxLayObjUtilsHost host;
    host.putLayObj = &in_lay_obj_utils_routines::PutLayObj;
    host.putLayObjHandled = &in_lay_obj_utils_routines::PutLayObjHandled;
    host.hasGraphicContent = &InLayObjUtils::HasGraphicContent;
    host.installImage = &InLayObjDocUtils::InstallImage;
    host.updateImageLink = &InLayObjDocUtils::UpdateImageLink;
    host.getImagePath = &InLayObjDocUtils::GetImagePath;
    host.refreshImageContent = &InLayObjUtils::RefreshImageContent;
    host.setImageScale = &InLayObjDocUtils::SetImageScale;
    host.setImageOffset = &InLayObjDocUtils::SetImageOffset;
    host.getImageRotation = &InLayObjDocUtils::GetImageRotation;
    host.isTextFrame = &InLayObjUtils::IsTextFrame;
    host.hasPathText = &InLayObjUtils::IsPathText;
    host.isGraphicFrame = &InLayObjUtils::IsGraphicFrame;
    host.isTable = &InLayObjUtils::IsTable;
    host.expandItem = &InLayObjUtils::ExpandItem;
    host.expandItems = &InLayObjUtils::ExpandItems;

    host.getParentItem = &in_lay_obj_utils_routines::GetStackingParent;
    host.getBoxName = &InLayObjUtils::GetBoxName;
    host.getItemPageInfo = &in_lay_obj_utils_routines::GetItemPageInfo;
    host.rectToSpreadInner = &in_lay_obj_utils_routines::RectToSpreadInner;
    // Some members carry other names than their routines, as here, in hasPathText and in
    // getTargetLayerName; follow the assignment, not the name, to find the implementation.
    host.getGraphicAttributeListState = &InLayObjDocUtils::GetGraphicColorUsage;
    host.applyGraphicAttributeList = &InLayObjDocUtils::SetGraphicColorUsage;
    host.getLayObj = &in_lay_obj_utils_routines::GetLayObj;
    host.readLayObjFromItems = &in_lay_obj_utils_routines::ReadLayObjFromItems;
    host.getBox = &in_lay_obj_utils_routines::GetBox;
    host.putBox = &in_lay_obj_utils_routines::PutBox;
    host.getTargetLayerName = &InDocUtils::GetActiveLayerName;
    host.isLayerLocked = &InLayerUtils::IsLayerLocked;
    return host;
}
