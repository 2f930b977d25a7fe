// The drop target of the plug-in's palettes and dialogs: the drag's payload is offered to the Ix
// window through its implementation (may it take it, may it be dropped here and with which
// cursor, the drop, the drag leaving).
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class IxWindow;

class InCustomDropTarget : public CPMUnknown<IDragDropTarget> {
public:
    using CPMUnknown<IDragDropTarget>::CPMUnknown;
    ~InCustomDropTarget();

    DragDrop::TargetResponse CouldAcceptTypes(IDataObjectIterator *iterator, IDragDropSource *source,
                                              IDragDropController *controller) override;
    void DoDragEnter() override;
    void DoDragWithin(const PMPoint &point) override;
    void DoDragLeave() override;
    ErrorCode ProcessDragDropCommand(IDragDropController *controller, int32_t commandType) override;

private:
    // The Ix window of the target's window data provider when the target has a view; else null.
    IxWindow *Window() const;
};
