// The event handler of a custom control's drawing area: finds the strip, border or cell under the
// mouse as the grid is drawn and offers the event to the data provider part by part until it is
// taken. A taken press keeps the handler on the event-handler stack until the release.
#pragma once

#include <cstdint>

#include "host/ui/custom/InCtrlEventHandler.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"

class InCustomCtrlEventHandler : public InCtrlEventHandler {
public:
    using InCtrlEventHandler::InCtrlEventHandler;
    ~InCustomCtrlEventHandler() override;

    bool16 MouseDrag(IEvent *e) override;
    bool16 LButtonDn(IEvent *e) override;
    bool16 RButtonDn(IEvent *e) override;
    bool16 LButtonUp(IEvent *e) override;
    bool16 RButtonUp(IEvent *e) override;
    bool16 ButtonDblClk(IEvent *e) override;
    bool16 MouseWheel(IEvent *e) override;

    // Event kinds as the provider's mouse operations take them.
    enum Kind : int32_t {
        kDown = 1,
        kUp = 2,
        kRightDown = 3,
        kRightUp = 4,
        kDoubleClick = 5,
        kSpare = 6,
        kDrag = 7,
        kWheel = 8
    };
    // Part codes passed with each offer.
    enum Part : int32_t {
        kNothing = 0,
        kRow = 1,
        kRowBorder = 2,
        kColumn = 3,
        kColumnBorder = 4,
        kCell = 6,
        kCellOrBody = 7
    };

    // The mouse in window coordinates and the area's box; false outside the area or without view
    // or viewport.
    bool LocateMouse(IEvent *e, PMPoint &point, PMRect &frame);
    int16_t OfferMouseEvent(IEvent *e, int32_t kind, const PMPoint &point, const PMRect &frame);
    int32_t IsTracking() const { return m_tracking; }

private:
    void TakeOffStack();
    void PutOnStack();

    int32_t m_tracking = 0;
};
