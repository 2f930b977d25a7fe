// The second pass of placing a stored layout object: the page items the first pass made get
// their geometry, text-frame options, object style, attributes, wrap, image, text on path and the
// plug-in's slugs.
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include "base/core/string/ZTUtf8.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayoutDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InTextFrameUtils.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InImageItem.h"
#include "host/document/documents/common/InImageItemDocUtils.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "host/values/layout/InPageItem.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/storage/IxBldSlug.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_lay_obj_utils_content {

// The first layout event receiver that answers non-zero resolves the slug; with every answer 0
// the path it left is the image's file. A failure goes through the filter when there is one.
int32_t ResolveImageSlug(InPageItem &value, IxLayObjErrHandler *errors) {
    IxBldSlug slug;
    // Without a stored slug the file path the item already has stays in use.
    if (!value.GetSlug(slug))
        return 0;
    ZTWString path, second;
    int32_t rc = 0;
    if (IxLayoutEventManager *events = IxLayoutEventManager::Get()) {
        // The loop goes on only while receivers answer 0, and they share one path variable, so a
        // receiver may overwrite what an earlier one put there.
        for (int32_t i = 0; rc == 0 && i < events->GetCount(); ++i) {
            if (IxLayoutEventReceiver *receiver = events->GetAt(i))
                rc = receiver->ResolveImageSlug(slug, path, second);
        }
    }
    // The handler's answer replaces the code: 0 lets the placing go on, and since this returns
    // before SetFilePath, the image then keeps its former file path.
    if (rc != 0)
        return errors ? errors->AskContinue(rc) : rc;
    if (path.GetLength() > 0)
        value.imageItem.SetFilePath(ZTWStringToUTF8(path));
    return 0;
}

// A stored image without a frame of its own fills the item's geometry, centred on its origin.
void DefaultImageFrame(InPageItem &value) {
    // One zero side is enough to count as no frame; a frame with both sides non-zero is left as
    // stored.
    const ZTRealRect &frame = value.imageItem.GetBounds();
    if (frame.Width() != 0 && frame.Height() != 0)
        return;
    ZTRealRect bounds;
    if (value.geometry.GetBounds(bounds) != 0)
        return;
    value.imageItem.SetBounds(bounds);
    // Minus half the size on each axis: bounds from left 10 to right 110 give -50, and from top 20
    // to bottom 80 give -30.
    value.imageItem.GetImageMatrix().SetXTranslation((bounds.left - bounds.right) / 2);
    value.imageItem.GetImageMatrix().SetYTranslation((bounds.top - bounds.bottom) / 2);
}

// Groups pass false for graphic, so only their transparency is written. A failure in the graphic
// attributes leaves the transparency unwritten.
int32_t PutAttributes(const IxUIDRef &item, InPageItem &value, IxLayObjReplaceHandler *names,
                      IxLayObjErrHandler *errors, bool graphic) {
    int32_t rc = 0;
    if (graphic && !value.attributes.IsEmpty())
        rc = InGraphicAttribute::PutIntoDoc(item, value.attributes, names, errors);
    if (rc == 0 && !value.transparencyAttributes.IsEmpty())
        rc = InXPGraphicAttribute::PutIntoDoc(item, value.transparencyAttributes, names, errors);
    return rc;
}

// Each slug by the item's own store command; the first failure ends the loop.
int32_t PutSlugs(const IxUIDRef &item, const InPageItem &value) {
    // An item that doesn't offer the storage interface loses its slugs without an error; null
    // entries in the list are skipped the same way.
    HostInterfacePtr<IInMultyStorageItem> storage(
        InstantiateInterface(IxUIDRefToUIDRef(item), IInMultyStorageItem::kDefaultIID));
    if (!storage)
        return 0;
    for (int32_t i = 0; i < value.GetSlugCount(); ++i) {
        const ZTBuffer *buffer = value.GetSlugAt(i);
        if (!buffer)
            continue;
        HostInterfacePtr<ICommand> cmd(storage->CreateAddCmd(*buffer));
        if (const int32_t rc = InCmdRunner::Process(cmd.Get(), 0))
            return rc;
    }
    return 0;
}

} // namespace in_lay_obj_utils_content

// Expects placedRef to be set in the item and in all its members and nested items. Each step runs
// only while rc is 0, so the first failure stops the rest and is returned, with the earlier steps
// left in the document. The value itself can change: resolving a slug replaces its image path and
// a missing image frame is filled in.
int32_t InLayObjDocUtils::PutPageItemContent(const ZTRealPoint &position, InPageItem &value,
                                             IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors) {
    using namespace in_lay_obj_utils_content;
    const IxUIDRef item = value.placedRef;
    int32_t rc = 0;
    // Members are finished before the group's own wrap and transparency. The branch returns here,
    // so object style, slugs and nested items are not handled for the group itself.
    if (value.IsGroup()) {
        for (int32_t i = 0; rc == 0 && i < value.members.GetCount(); ++i)
            rc = PutPageItemContent(position, *value.members.GetAt(i), names, errors);
        if (rc == 0)
            rc = PutStandOffIntoDoc(position, item, value.standOff);
        if (rc == 0)
            rc = PutAttributes(item, value, names, errors, false);
        return rc;
    }
    const UIDRef ref = IxUIDRefToUIDRef(item);
    const bool textFrame = value.IsTextFrame();
    // The style comes before wrap, image and attributes, so that the item's own values are written
    // over what the style brings.
    if (value.objectStyleName.GetLength() > 0) {
        // The options first, so that the style's text inset and columns meet a text frame.
        if (textFrame)
            rc = InTextFrameUtils::PutIntoDoc(value.textFrame, item);
        if (rc == 0)
            rc = InLayoutDocUtils::ApplyObjectStyle(ref, value.objectStyleName);
    }
    if (rc == 0 && textFrame) {
        // For a styled frame this is the second time: the style may have changed the options, and
        // this puts the item's own back on top.
        rc = InTextFrameUtils::PutIntoDoc(value.textFrame, item);
        if (rc == 0)
            rc = PutStandOffIntoDoc(position, item, value.standOff);
        if (rc == 0)
            rc = PutAttributes(item, value, names, errors, true);
        if (rc == 0 && !value.textOnPath.IsEmpty())
            rc = PutTextOnPathIntoDoc(item, value.textOnPath);
    } else if (rc == 0) {
        // Nested frames get their geometry here, before the image is placed. The null position
        // marks them as not placed relative to the page position; empty geometry is skipped.
        for (int32_t i = 0; rc == 0 && i < value.nestedItems.GetCount(); ++i) {
            const InPageItem &inner = *value.nestedItems.GetAt(i);
            if (!inner.geometry.IsEmpty())
                rc = ApplyGeometry(nullptr, inner.placedRef, inner.geometry);
        }
        if (rc == 0)
            rc = ResolveImageSlug(value, errors);
        // Must follow the slug, which may have changed the file path PutIntoDoc works with, and
        // needs the default frame filled in first.
        if (rc == 0 && value.IsGraphicFrame()) {
            DefaultImageFrame(value);
            rc = InImageItemDocUtils::PutIntoDoc(item, value.imageItem, value.objectStyleName, errors);
        }
        if (rc == 0)
            rc = PutStandOffIntoDoc(position, item, value.standOff);
        if (rc == 0)
            rc = PutAttributes(item, value, names, errors, true);
        if (rc == 0 && !value.textOnPath.IsEmpty())
            rc = PutTextOnPathIntoDoc(item, value.textOnPath);
    }
    if (rc == 0)
        rc = PutSlugs(item, value);
    // The replace handler is not handed down: nested items are written with null for it, while the
    // error handler still applies.
    for (int32_t i = 0; rc == 0 && i < value.nestedItems.GetCount(); ++i)
        rc = PutPageItemContent(position, *value.nestedItems.GetAt(i), nullptr, errors);
    return rc;
}

// Writes the wrap in the order mode, form, options, then either contour or offsets. Mode -1 means
// no wrap is stored and leaves the document's setting alone; mode 0 is written, but nothing
// further is, as the remaining settings have no use then.
int32_t InLayObjDocUtils::PutStandOffIntoDoc(const ZTRealPoint &position, const IxUIDRef &item,
                                             const InStandOff &wrap) {
    if (wrap.mode == -1)
        return 0;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    int32_t rc = SetStandOffMode(ref, wrap.mode);
    if (rc != 0 || wrap.mode == 0)
        return rc;
    rc = SetStandOffForm(ref, wrap.form);
    if (rc == 0)
        rc = SetStandOffSetting3(ref, wrap.wrapOption1);
    if (rc == 0)
        rc = SetStandOffSetting4(ref, wrap.wrapOption2);
    if (rc != 0)
        return rc;
    // A contour is used only when the flag is set and there are paths in it; otherwise the four
    // offsets below describe the wrap.
    if (wrap.wrapFlag != 0 && !wrap.contour.IsEmpty()) {
        HostInterfacePtr<IItemTextWrap> standOff(InstantiateInterface(ref, IItemTextWrap::kDefaultIID));
        if (!standOff)
            return 0;
        UID contour = kInvalidUID;
        standOff->GetContourItemUID(contour);
        // Without a contour item there is nothing to shape. The result is 0, and the offsets are
        // not written in its place.
        if (contour == kInvalidUID)
            return 0;
        // The contour is a page item of its own in the same database, so it takes its geometry as
        // any other item does.
        return ApplyGeometry(&position, UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), contour)), wrap.contour);
    }
    // The rectangle only carries four separate distances, one for each side, and not an area.
    const ZTRealRect &o = wrap.offsets;
    return SetStandOffOffsets(ref, PMRect(o.left, o.top, o.right, o.bottom));
}
