#include "host/core/InUIUtils.h"

#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/sdk/AcquireWaitCursor.h"

int32_t InUIUtils::SetWaitCursor(int32_t flag) {
    AcquireWaitCursor *&cursor = IxSettings().waitCursor;
    if (flag && !cursor) {
        cursor = new AcquireWaitCursor();
    } else if (!flag && cursor) {
        delete cursor;
        cursor = nullptr;
    }
    return 0;
}
