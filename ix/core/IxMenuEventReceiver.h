// Base of the receivers of the host's dynamic menu: they build the module's menus, update the
// enabled state of their entries and act on a chosen entry. Results are ignored.
// The constructor registers the receiver with the session's manager, which owns it from then on;
// the destructor unregisters it.
#pragma once

#include <cstdint>

class IxMenuEventReceiver {
public:
    IxMenuEventReceiver();
    // Slot 0.
    virtual ~IxMenuEventReceiver();

    IxMenuEventReceiver(const IxMenuEventReceiver &) = delete;
    IxMenuEventReceiver &operator=(const IxMenuEventReceiver &) = delete;

    virtual void OnBuildMenus();                 // 1
    virtual void OnUpdateMenuStates();           // 2
    virtual void OnMenuAction(int32_t actionId); // 3
};
