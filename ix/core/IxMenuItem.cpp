/*
 * Forwards a menu item's texts, shortcut, menu and enabled state to an implementation object made
 * by the host's routines. The item lists itself with the session's menu manager on construction
 * and leaves it first thing on destruction. Without an implementation or the matching routine,
 * setters do nothing and getters answer 0 or an empty string.
 */
#include "ix/core/IxMenuItem.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxMenu.h"
#include "ix/core/IxMenuManager.h"

IxMenuItem::IxMenuItem() {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    // Created before the item is listed, so whoever finds it in the manager's list reads an
    // initialised m_impl.
    m_impl = host.createItem ? host.createItem(this) : nullptr;
    if (IxMenuManager *manager = IxMenuManager::Get())
        ZTDiscard(manager->AddMenuItem(this), "a constructor cannot fail; an unlisted item is simply not shown");
}

IxMenuItem::~IxMenuItem() {
    if (IxMenuManager *manager = IxMenuManager::Get())
        manager->RemoveMenuItem(this);
    // The feature ids and the implementation go only after the item has left the list, so a walk
    // over the list does not meet a half-destroyed item.
    m_featureIds.FreeBlock();
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.destroyItem)
        host.destroyItem(m_impl);
}

void IxMenuItem::SetMenu(IxMenu *menu) {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.setItemMenu)
        host.setItemMenu(m_impl, menu);
}

void IxMenuItem::SetTexts(const ZTWString &name, const ZTWString &title, const ZTWString &third) {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.setItemTexts)
        host.setItemTexts(m_impl, name, title, third);
}

void IxMenuItem::SetShortcut(const ZTWString &shortcut) {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.setItemShortcut)
        host.setItemShortcut(m_impl, shortcut);
}

void IxMenuItem::SetEnabled(int32_t enabled) {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.setItemEnabled)
        host.setItemEnabled(m_impl, enabled);
}

int32_t IxMenuItem::IsEnabled() const {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    return m_impl && host.isItemEnabled ? host.isItemEnabled(m_impl) : 0;
}

ZTWString IxMenuItem::GetName() const {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    return m_impl && host.getItemName ? host.getItemName(m_impl) : ZTWString();
}

ZTWString IxMenuItem::GetMenuPath() const {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    return m_impl && host.getItemMenuPath ? host.getItemMenuPath(m_impl) : ZTWString();
}

int32_t IxMenuItem::GetActionId() const {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    return m_impl && host.getItemActionId ? host.getItemActionId(m_impl) : 0;
}

// The whole name must match: ":-" gives 1, while "-" or ":-x" gives 0.
int32_t IxMenuItem::IsSeparator() const {
    return m_impl && GetName() == ZTWString(u":-") ? 1 : 0;
}
