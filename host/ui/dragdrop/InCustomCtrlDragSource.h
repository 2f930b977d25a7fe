// The drag source of a custom control's widgets: the window that owns the control decides
// whether a drag starts and writes what it carries; the cursor is the one the targets left in
// that window's data provider.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class IInWindowDataProvider;

class InCustomCtrlDragSource : public CPMUnknown<IDragDropSource> {
public:
    using CPMUnknown<IDragDropSource>::CPMUnknown;
    ~InCustomCtrlDragSource();

    bool16 CanStartDrag(IEvent *e) override;
    CursorSpec GetDragCursor(const DragDrop::TargetResponse &response, bool16 copy) override;
    int32_t SpareOperation() override { return 0; }
    bool16 WriteDragData(IDragDataObject *data) override;

private:
    // The window side: the window data provider of the control's parent and the control's id.
    InterfacePtr<IInWindowDataProvider> FindWindowSide(int32_t &controlId) const;
};
