#include "host/core/InUIUtils.h"

#include "platform/hostsim/sdk/AcquireWaitCursor.h"

namespace in_ui_utils_wait_cursor {

AcquireWaitCursor *gWaitCursor = nullptr;

} // namespace in_ui_utils_wait_cursor

int32_t InUIUtils::SetWaitCursor(int32_t flag) {
    using in_ui_utils_wait_cursor::gWaitCursor;
    if (flag && !gWaitCursor) {
        gWaitCursor = new AcquireWaitCursor();
    } else if (!flag && gWaitCursor) {
        delete gWaitCursor;
        gWaitCursor = nullptr;
    }
    return 0;
}
