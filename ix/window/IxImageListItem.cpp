/*
 * Describes one thumbnail by handing its state to a drawing primitive that the host creates and
 * destroys. The item holds just the pointer: the constructor asks the host for it, the setters
 * pass values on, and the destructor gives it back.
 */
#include "ix/window/IxImageListItem.h"

// constinit guarantees initialisation before any dynamic initialiser runs, so other static objects
// can use the slot early.
constinit ZTHookSlot<IxImageListItemHost> IxImageListItemHostSlot("IxImageListItemHostSlot");

namespace {

const IxImageListItemHost &Host() {
    // The slot is read again on each call, so routines are looked up when they are used, not when
    // the item was made.
    return IxImageListItemHostSlot.Get();
}

} // namespace

IxImageListItem::IxImageListItem() : m_impl(Host().create ? Host().create() : nullptr) {}

IxImageListItem::~IxImageListItem() {
    // The primitive came from the host's create, so it goes back through the host's destroy and is
    // not deleted here.
    if (m_impl && Host().destroy)
        Host().destroy(m_impl);
}

void IxImageListItem::SetSelected(int32_t flag) {
    if (m_impl && Host().setSelected)
        Host().setSelected(m_impl, flag);
}

void IxImageListItem::SetBitmap(const ZTBitMapRef &bitmap) {
    if (m_impl && Host().setBitmap)
        Host().setBitmap(m_impl, bitmap);
}

void IxImageListItem::SetCaption(const ZTWString &caption) {
    if (m_impl && Host().setCaption)
        Host().setCaption(m_impl, caption);
}

void IxImageListItem::SetTextLines(const ZTWStrArr &lines) {
    if (m_impl && Host().setTextLines)
        Host().setTextLines(m_impl, lines);
}

void IxImageListItem::SetMarkerKind(int32_t kind) {
    if (m_impl && Host().setMarkerKind)
        Host().setMarkerKind(m_impl, kind);
}

void IxImageListItem::SetMarkerColor(const IxRgbColor &colour) {
    if (m_impl && Host().setMarkerColor)
        Host().setMarkerColor(m_impl, colour);
}

void IxImageListItem::SetCrossedOut(int32_t flag) {
    if (m_impl && Host().setCrossedOut)
        Host().setCrossedOut(m_impl, flag);
}

void IxImageListItem::SetBadgeId(int32_t resourceId) {
    if (m_impl && Host().setBadgeId)
        Host().setBadgeId(m_impl, resourceId);
}

int32_t IxImageListItem::GetLineHeight() const {
    return m_impl && Host().getLineHeight ? Host().getLineHeight(m_impl) : 0;
}
