// The session's user-interface lists: windows, document drag receivers, menus and the receivers
// of menu, selection and tool events. The host aggregates it into the session object.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"

class IxWindowManager;
class IxDocDragManager;
class IxMenuManager;
class IxMenuEventManager;
class IxSelectEventManager;
class IxToolEventManager;

class IInLibUIServiceData : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD032 };

    // Each answers the member itself, never null.
    virtual IxWindowManager *GetWindowManager() = 0;
    virtual IxDocDragManager *GetDocDragManager() = 0;
    virtual IxMenuManager *GetMenuManager() = 0;
    virtual IxMenuEventManager *GetMenuEventManager() = 0;
    virtual IxSelectEventManager *GetSelectEventManager() = 0;
    virtual IxToolEventManager *GetToolEventManager() = 0;
    virtual ~IInLibUIServiceData() = default;

    // The session's UI service data (counted), or null before the host made it.
    static IInLibUIServiceData *QueryFromSession();
};
