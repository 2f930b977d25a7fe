// The bridge from a host widget of the plug-in back to the framework window that owns it: every
// dialog and palette panel carries it. It also keeps the cursor a drag over the window shows.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CursorSpec.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

class IDragDataObject;
class IxWindow;

class IInWindowDataProvider : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD000 };

    // The window whose id is this widget's id, or null.
    virtual IxWindow *GetIxWindow() const = 0;
    // 1 when the window lets a drag start at the control.
    virtual int32_t CanStartDrag(int32_t controlId) = 0;
    // The window's payload into the global transfer buffer and the plug-in's flavour into the drag;
    // 1 when the drag took the flavour.
    virtual int32_t WriteDragData(int32_t controlId, IDragDataObject *dragData) = 0;
    virtual CursorSpec GetDragCursor() const = 0;
    virtual void SetDragCursor(const CursorSpec &cursor) = 0;
    virtual ~IInWindowDataProvider() = default;

    // The window of the widget's data provider, or null.
    static IxWindow *WindowOf(const IPMUnknown *widget) {
        InterfacePtr<IInWindowDataProvider> provider(widget, kDefaultIID);
        return provider ? provider->GetIxWindow() : nullptr;
    }
};
