// The event handler of an in-place editor: Return, Enter, Tab, Escape and the arrow keys end the
// editing as the editor's class says, and a press outside the editor ends it without applying.
#pragma once

#include "host/ui/custom/InCtrlEventHandler.h"

class InInlineEventHandler : public InCtrlEventHandler {
public:
    using InCtrlEventHandler::InCtrlEventHandler;
    ~InInlineEventHandler() override;

    bool16 LButtonDn(IEvent *e) override;
    bool16 KeyDown(IEvent *e) override;

private:
    void EndEditing(int32_t applyFirst, int32_t revert);
};
