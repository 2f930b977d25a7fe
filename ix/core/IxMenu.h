// One menu of a module in the host's main menu: a top-level menu under the menu bar or a submenu
// of another menu. It adds itself to the session's menu manager, from which the host's dynamic
// menu builds the real menus; its host side holds the name and the path.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/NonCopyable.h"
#include "ix/core/IxMenuHost.h"

class IxMenuImpl;

extern ZTHookSlot<IxMenuHost> IxMenuHostSlot;

class IxMenu : public zentavia::NonCopyable {
public:
    IxMenu();
    ~IxMenu() override;

    // A top-level menu of that name under the host's main menu bar.
    void SetName(const ZTWString &name);
    // A submenu of that name under the parent menu.
    void SetParent(const ZTWString &name, IxMenu *parent);
    // Parent path, ":" and name; empty without implementation.
    ZTWString GetPath() const;

    IxMenuImpl *GetImpl() const { return m_impl; }

private:
    IxMenuImpl *m_impl;
};
