// The layout view's helper for the plug-in's flavour: the session's document drag receivers are
// asked, in their order, whether the payload may be dropped at the mouse, how large it is and
// which cursor the source shows; the drop goes to the first receiver that takes it, at the last
// tracked point.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class IxStorageReader;

class InCustomFlavorHelper : public CPMUnknown<IDragDropTargetFlavorHelper> {
public:
    using CPMUnknown<IDragDropTargetFlavorHelper>::CPMUnknown;
    ~InCustomFlavorHelper();

    bool16 CheckCursor() override;
    bool16 Prepare(IPMUnknown *target, IDragDropController *controller) override;
    void DrawOutline(int32_t unused) override;
    void Track(IPMUnknown *target, const PMPoint &point) override;
    void EraseOutline(int32_t unused) override;
    ErrorCode Drop(IPMUnknown *target, IDragDropController *controller, int32_t commandType) override;
    PMRect GetOutlineBounds() override;
    DragDrop::TargetResponse CouldAcceptTypes(IPMUnknown *target, IDataObjectIterator *iterator,
                                              IDragDropSource *source, IDragDropController *controller) override;

    // The point the payload will be dropped at and whether an outline is on screen.
    const ZTRealPoint &GetCurrentPoint() const { return m_current; }
    int32_t IsOutlineDrawn() const { return m_outlineDrawn; }

private:
    int32_t IsAcceptable(const ZTRealPoint &point);
    // The data provider of the window the drag came from gets the cursor its source shows.
    void TellSourceCursor(int32_t cursor);

    IDragDropSource *m_source = nullptr;
    IPMUnknown *m_target = nullptr;
    IDragDropController *m_controller = nullptr;
    int16_t m_sizeKnown = 0;
    ZTRealPoint m_size;
    int16_t m_outlineDrawn = 0;
    ZTRealPoint m_current;
    ZTRealPoint m_drawn;
    PMRect m_outline;
    int32_t m_snapped = 0;
};
