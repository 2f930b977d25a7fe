// The host's alert boxes for the framework's questions and error messages when the application
// has no alert hook installed: the buttons by set and the answer mapped back here, the host
// shows them (CAlert). Start-up puts these routines in IxHostAlertSlot.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"

#include <cstdint>

// Buttons by set: 14 "Yes", "No", "Cancel"; 12 "Yes", "No"; 3 "OK", "Cancel"; any other "OK".
// The default button becomes its position (No or Cancel where the set has them, else the
// first), the kind 0 to 3 the host's icon 2, 4, 3, 1 (0 for any other), and the pressed
// position a button code again.
int32_t InModalAlert(const ZTWString &text, int16_t buttons, int16_t kind, int16_t defaultButton);
// The error handler's message of the code in the host's error alert; when building it fails,
// the message of that failure instead. Without an error handler nothing is shown.
void InErrorAlert(int32_t code);

IxHostAlert InHostAlerts();
