#include "app/ui/AttachControls.h"

#include "ix/core/IxAlert.h"
#include "ix/window/IxControl.h"

int32_t AttachControls(std::initializer_list<IxControl *> controls) {
    for (IxControl *control : controls) {
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return rc;
        }
    }
    return 0;
}
