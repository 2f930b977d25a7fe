// The event handler of a split bar: while the left button is held the bar follows the mouse across
// its long side, inside its parent and away from its edges by the bar's margins; each move is
// reported through the bar's subject.
#pragma once

#include <cstdint>

#include "host/ui/custom/InCtrlEventHandler.h"

class InSplitterEventHandler : public InCtrlEventHandler {
public:
    using InCtrlEventHandler::InCtrlEventHandler;
    ~InSplitterEventHandler() override;

    bool16 MouseDrag(IEvent *e) override;
    bool16 LButtonDn(IEvent *e) override;
    bool16 LButtonUp(IEvent *e) override;

private:
    void MoveBar(IEvent *e);

    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
};
