/*
 * Fills a table of functions through which an image list item creates, changes and destroys its
 * drawing primitive. The functions capture nothing; each one works on the primitive passed to it,
 * so the state lives in the IxImageListItemImpl.
 */
#include "host/ui/controls/IxImageListItemImplRoutines.h"

#include <cmath>
#include <new>

#include "base/core/container/ZTWStrArr.h"
#include "host/ui/controls/IxImageListItemImpl.h"
#include "ix/objects/IxRgbColor.h"

namespace {

// The cast is unchecked: the pointer must be non-null and come from this table's create or from a
// clone of such an item.
IxImageListItemImpl &Item(ZTDrawPrimitive *impl) {
    return *static_cast<IxImageListItemImpl *>(impl);
}

// The item keeps 8-bit channels.
int32_t Channel(double value) {
    // Rounds to the nearest step without clamping: 1.0 gives 255 and 0.5 gives 128. Draw divides
    // by 255 again.
    return static_cast<int32_t>(std::lround(value * 255.0));
}

} // namespace

IxImageListItemHost IxImageListItemImplRoutines() {
    IxImageListItemHost h;
    // Gives null when memory runs out.
    h.create = []() -> ZTDrawPrimitive * { return new (std::nothrow) IxImageListItemImpl; };
    h.destroy = [](ZTDrawPrimitive *impl) { delete impl; };
    h.setSelected = [](ZTDrawPrimitive *impl, int32_t flag) { Item(impl).SetSelected(flag); };
    h.setBitmap = [](ZTDrawPrimitive *impl, const ZTBitMapRef &bitmap) { Item(impl).SetPicture(bitmap); };
    h.setCaption = [](ZTDrawPrimitive *impl, const ZTWString &caption) { Item(impl).SetCaption(caption); };
    h.setTextLines = [](ZTDrawPrimitive *impl, const ZTWStrArr &lines) {
        // The new lines replace the old ones; without the clearing, a second call would append to
        // them.
        Item(impl).ClearExtraLines();
        for (int32_t i = 0; i < lines.GetCount(); ++i)
            Item(impl).AddExtraLine(lines[i]);
    };
    h.setMarkerKind = [](ZTDrawPrimitive *impl, int32_t kind) { Item(impl).SetMarkerKind(kind); };
    h.setMarkerColor = [](ZTDrawPrimitive *impl, const IxRgbColor &c) {
        Item(impl).SetMarkerColour(IxRgb(Channel(c.GetRed()), Channel(c.GetGreen()), Channel(c.GetBlue())));
    };
    h.setCrossedOut = [](ZTDrawPrimitive *impl, int32_t flag) { Item(impl).SetCrossedOut(flag); };
    h.setBadgeId = [](ZTDrawPrimitive *impl, int32_t resourceId) { Item(impl).SetBadge(resourceId); };
    // The same for every item, so the primitive is not looked at.
    h.getLineHeight = [](ZTDrawPrimitive *) { return IxImageListItemImpl::kLineHeight; };
    return h;
}
