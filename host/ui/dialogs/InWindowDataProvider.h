// The window data provider of the plug-in's panels (implementation 0xAD000).
#pragma once

#include "host/ui/common/IInWindowDataProvider.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class InWindowDataProvider : public CPMUnknown<IInWindowDataProvider> {
public:
    explicit InWindowDataProvider(IPMUnknown *boss);

    IxWindow *GetIxWindow() const override;
    int32_t CanStartDrag(int32_t controlId) override;
    int32_t WriteDragData(int32_t controlId, IDragDataObject *dragData) override;
    CursorSpec GetDragCursor() const override { return m_dragCursor; }
    void SetDragCursor(const CursorSpec &cursor) override;
    ~InWindowDataProvider() override;

    // The plug-in's one drag flavour.
    static constexpr uint16_t kDragFlavor = 0x5850;

private:
    CursorSpec m_dragCursor;
};
