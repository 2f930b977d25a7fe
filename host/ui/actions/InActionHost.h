// The host objects that menu actions and the dynamic menu work with, got through the
// execution-context session: its application, the application's action manager, and the action
// manager's menus (0xD204) and shortcuts (0xD203). Each is null when the host has none; all are
// released with this object.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

class InActionHost {
public:
    InActionHost();

    IApplication *Application() const { return m_application.get(); }
    IActionManager *Actions() const { return m_actions.get(); }
    IMenuManager *Menus() const { return m_menus.get(); }
    IShortcutManager *Shortcuts() const { return m_shortcuts.get(); }

private:
    InterfacePtr<IApplication> m_application;
    InterfacePtr<IActionManager> m_actions;
    InterfacePtr<IMenuManager> m_menus;
    InterfacePtr<IShortcutManager> m_shortcuts;
};
