/*
 * Keeps the session's drawing switch, storing 1 for whatever nonzero value comes in.
 */
#include "host/document/marks/InMarkTextUtils.h"

#include "ix/objects/IxSessionSettings.h"

void InMarkTextUtils::SetDrawMarks(int32_t on) {
    IxSettings().drawMarks = on != 0 ? 1 : 0;
}

int32_t InMarkTextUtils::IsDrawingMarks() {
    return IxSettings().drawMarks.load();
}
