// The host side of an IxMenuItem: what the host's dynamic menu needs to make its entry (menu
// path, texts, shortcut, enabled state) and the host action id it was given. The item keeps an id
// from the menu id pool for its life; the dynamic menu writes the action id it registers.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxMenu;
class IxMenuItem;

class IxMenuItemImpl {
public:
    explicit IxMenuItemImpl(IxMenuItem *owner);
    virtual ~IxMenuItemImpl();

    IxMenuItemImpl(const IxMenuItemImpl &) = delete;
    IxMenuItemImpl &operator=(const IxMenuItemImpl &) = delete;

    // Copies the menu's path now.
    void SetMenu(IxMenu *menu);
    void SetTexts(const ZTWString &name, const ZTWString &title, const ZTWString &third);
    void SetShortcut(const ZTWString &shortcut) { m_shortcut = shortcut; }
    void SetEnabled(int32_t enabled) { m_enabled = enabled; }
    int32_t IsEnabled() const { return m_enabled; }
    const ZTWString &GetName() const { return m_name; }
    const ZTWString &GetTitle() const { return m_title; }
    const ZTWString &GetThirdText() const { return m_third; }
    const ZTWString &GetMenuPath() const { return m_menuPath; }
    const ZTWString &GetShortcut() const { return m_shortcut; }
    int32_t GetActionId() const { return m_actionId; }
    void SetActionId(int32_t actionId) { m_actionId = actionId; }
    // For an item the dynamic menu does not show: path, texts and shortcut emptied, enabled 1,
    // action id 0.
    void Reset();

    IxMenuItem *GetOwner() const { return m_owner; }

private:
    IxMenuItem *m_owner;
    ZTWString m_menuPath;
    ZTWString m_name;
    ZTWString m_title;
    ZTWString m_third;
    int32_t m_enabled = 1;
    int32_t m_actionId;
    ZTWString m_shortcut;
    // The pool id drawn at construction; the action id is overwritten by the dynamic menu, so
    // the drawn id is kept to be given back.
    int32_t m_poolId;
};
