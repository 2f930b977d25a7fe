/*
 * Forwards a menu's name, parent and path to an implementation object made by the host's routines,
 * and keeps the menu listed in the session's manager while it lives. Each call needs both the
 * implementation and the matching routine.
 */
#include "ix/core/IxMenu.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxMenuManager.h"

constinit ZTHookSlot<IxMenuHost> IxMenuHostSlot("IxMenuHostSlot");

IxMenu::IxMenu() {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    // Set before the menu is listed, because FindMenuByPath calls GetPath on listed menus and that
    // reads m_impl.
    m_impl = host.createMenu ? host.createMenu(this) : nullptr;
    if (IxMenuManager *manager = IxMenuManager::Get())
        ZTDiscard(manager->AddMenu(this), "a constructor cannot fail; an unlisted menu is simply not shown");
}

IxMenu::~IxMenu() {
    if (IxMenuManager *manager = IxMenuManager::Get())
        manager->RemoveMenu(this);
    // By now the menu is off the list, so a path search cannot reach a destroyed implementation.
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.destroyMenu)
        host.destroyMenu(m_impl);
}

void IxMenu::SetName(const ZTWString &name) {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.setMenuName)
        host.setMenuName(m_impl, name);
}

void IxMenu::SetParent(const ZTWString &name, IxMenu *parent) {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    if (m_impl && host.setMenuParent)
        host.setMenuParent(m_impl, name, parent);
}

ZTWString IxMenu::GetPath() const {
    const IxMenuHost &host = IxMenuHostSlot.Get();
    return m_impl && host.getMenuPath ? host.getMenuPath(m_impl) : ZTWString();
}
