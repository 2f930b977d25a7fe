/*
 * Keeps two pointer lists, one of menus and one of menu items, which the objects enter from their
 * constructors and leave from their destructors. Indexed access answers null outside the list.
 */
#include "ix/core/IxMenuManager.h"

#include "ix/core/IxMenu.h"
#include "ix/core/IxSessionData.h"

IxMenuManager::IxMenuManager() = default;

// The lists only point at the menus and items; their owners delete them.
IxMenuManager::~IxMenuManager() = default;

IxMenuManager *IxMenuManager::Get() {
    return IxSessionGet(&IxSessionData::menuManager);
}

IxMenu *IxMenuManager::GetMenuAt(int32_t i) const {
    return i >= 0 && i < m_menus.GetCount() ? static_cast<IxMenu *>(m_menus.GetAt(i)) : nullptr;
}

int32_t IxMenuManager::AddMenu(IxMenu *menu) {
    // A menu already listed answers 0 and gets no second entry, so a single RemoveMenu is enough
    // to clear it.
    return m_menus.IndexOf(menu) >= 0 ? 0 : m_menus.Add(menu);
}

void IxMenuManager::RemoveMenu(const IxMenu *menu) {
    const int32_t i = m_menus.IndexOf(menu);
    if (i >= 0)
        m_menus.RemoveAt(i);
}

IxMenu *IxMenuManager::FindMenuByPath(const ZTWString &path) const {
    // Paths are not cached: each search asks the menus again, so a renamed menu is matched by what
    // GetPath answers now.
    for (int32_t i = 0; i < m_menus.GetCount(); ++i)
        if (GetMenuAt(i)->GetPath() == path)
            return GetMenuAt(i);
    return nullptr;
}

IxMenuItem *IxMenuManager::GetMenuItemAt(int32_t i) const {
    return i >= 0 && i < m_items.GetCount() ? static_cast<IxMenuItem *>(m_items.GetAt(i)) : nullptr;
}

int32_t IxMenuManager::AddMenuItem(IxMenuItem *item) {
    return m_items.IndexOf(item) >= 0 ? 0 : m_items.Add(item);
}

void IxMenuManager::RemoveMenuItem(const IxMenuItem *item) {
    // The item may not be listed, for instance after a failed add.
    const int32_t i = m_items.IndexOf(item);
    if (i >= 0)
        m_items.RemoveAt(i);
}
