// Questions and error messages to the user. The application's UI module fills the hook slot that
// shows them; without one they go to the host's alerts, which the host library offers through
// IxHostAlertSlot. Before the host library has filled that one they are written to the error
// handler's log instead.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include "ix/core/IxHostAlert.h"

// Buttons as bits; the masks in use are 3 (OK, Cancel), 12 (Yes, No) and 14 (Yes, No,
// Cancel), any other mask shows OK alone.
enum : int16_t {
    IxAlertOk = 1,
    IxAlertCancel = 2,
    IxAlertYes = 4,
    IxAlertNo = 8,
};

// (text, detail, button mask, icon kind 0 to 3, default button) -> the pressed button.
using IxAlertHook = int32_t (*)(const ZTWString &text, const ZTWString &detail, int16_t buttons, int16_t icon,
                                int16_t defaultButton);

class IxAlert {
public:
    // The hook in force: the filled slot's, else the one the application installed in the
    // session's settings while its user interface runs, or null.
    static IxAlertHook GetHook();
};

extern ZTHookSlot<IxAlertHook> IxAlertHookSlot;

extern ZTHookSlot<IxHostAlert> IxHostAlertSlot;

// Through the hook with an empty detail text. Without one, the host's modal alert (InModalAlert
// of the host library). Without host alerts the text is logged and the default answer given.
[[nodiscard]] int32_t IxModalAlert(const ZTWString &text, int16_t buttons, int16_t icon, int16_t defaultButton);
// The error handler's message and detail text of the code, OK alone, icon kind 2; without an
// error handler the hook gets two empty texts. Without a hook, the host's error alert
// (InErrorAlert of the host library), or else the error handler's log; without an error handler
// nothing is shown.
void IxErrorAlert(int32_t code);
