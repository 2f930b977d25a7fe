/*
 * Both forms end in one loop, which calls through each pointer unchecked, so no control may be
 * null.
 */
#include "app/ui/AttachControls.h"

#include "ix/core/IxAlert.h"
#include "ix/window/IxControl.h"

int32_t AttachControls(std::initializer_list<IxControl *> controls) {
    // The span only borrows the list's array.
    return AttachEachControl(std::span<IxControl *const>(controls.begin(), controls.size()));
}

int32_t AttachEachControl(std::span<IxControl *const> controls) {
    for (IxControl *control : controls) {
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return rc;
        }
    }
    return 0;
}
