// The session's UI service data: six framework managers held by value, built in member order and
// destroyed in reverse.
#pragma once

#include "host/ui/registry/IInLibUIServiceData.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxMenuEventManager.h"
#include "ix/core/IxMenuManager.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/window/IxWindowManager.h"

// Holds the managers as members and hands out their addresses, so the getters need no null check
// by the caller. The pointers are valid only as long as this object lives, and callers must not
// delete them. The declaration order of the members matters: the tool event manager is last and so
// is destroyed first, while the window manager outlives the others.
class InLibUIServiceData : public CPMUnknown<IInLibUIServiceData> {
public:
    explicit InLibUIServiceData(IPMUnknown *boss);

    IxWindowManager *GetWindowManager() override { return &m_windows; }
    IxDocDragManager *GetDocDragManager() override { return &m_docDrag; }
    IxMenuManager *GetMenuManager() override { return &m_menus; }
    IxMenuEventManager *GetMenuEventManager() override { return &m_menuEvents; }
    IxSelectEventManager *GetSelectEventManager() override { return &m_selectEvents; }
    IxToolEventManager *GetToolEventManager() override { return &m_toolEvents; }
    ~InLibUIServiceData() override;

private:
    IxWindowManager m_windows;
    IxDocDragManager m_docDrag;
    IxMenuManager m_menus;
    IxMenuEventManager m_menuEvents;
    IxSelectEventManager m_selectEvents;
    IxToolEventManager m_toolEvents;
};
