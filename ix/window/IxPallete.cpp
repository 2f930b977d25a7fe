/*
 * Ties a palette or sub-panel to the host implementation that its constructor requests and its
 * destructor gives back. Queries go to that implementation and answer 0 without one; showing and
 * hiding work for floating palettes only.
 */
#include "ix/window/IxPallete.h"

IxPallete::IxPallete(int32_t windowId, int32_t resourceId, int32_t parentWindowId, int32_t kind, int32_t titleTextId,
                     int32_t configId)
    : IxWindow(titleTextId, configId), m_kind(kind) {
    // m_kind is already set here, but m_impl is still null while create runs, so the id getters
    // answer 0 until it returns. Virtual calls made from create reach this class, not the derived
    // palette.
    if (IxWindowImpl * (*create)(IxPallete *, int32_t, int32_t, int32_t) = IxWindowHostSlot.Get().createPallete)
        m_impl = create(this, windowId, resourceId, parentWindowId);
}

IxPallete::~IxPallete() {
    IxWindowImpl *impl = m_impl;
    // m_impl is cleared only after destroy, so the getters still answer while the implementation
    // is being taken down.
    if (impl && IxWindowHostSlot.Get().destroy)
        IxWindowHostSlot.Get().destroy(impl);
    m_impl = nullptr;
}

int32_t IxPallete::GetWindowId() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.palleteWindowId ? host.palleteWindowId(m_impl) : 0;
}

int32_t IxPallete::GetParentWindowId() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.palleteParentWindowId ? host.palleteParentWindowId(m_impl) : 0;
}

int32_t IxPallete::GetResourceId() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.palleteResourceId ? host.palleteResourceId(m_impl) : 0;
}

int32_t IxPallete::IsShown() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.isShown ? host.isShown(m_impl) : 0;
}

void IxPallete::ShowPanel() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    // A sub-panel (kind 3) ignores the call, as it is shown with its parent dialog.
    if (m_kind == 2 && m_impl && host.showPanel)
        host.showPanel(m_impl);
}

void IxPallete::HidePanel() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (m_kind == 2 && m_impl && host.hidePanel)
        host.hidePanel(m_impl);
}
