// The host's alert boxes.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMString.h"

class CAlert {
public:
    // Shows the message with up to three buttons (an empty label: no button); answers the pressed
    // button's position, 1 to 3. While alerts are hidden it answers the default button at once.
    static int16_t ModalAlert(const PMString &message, const PMString &button1, const PMString &button2,
                              const PMString &button3, int16_t defaultButton, int16_t icon);
    static void ErrorAlert(const PMString &message);
    // A warning with one button, recorded as kind "warning".
    static void WarningAlert(const PMString &message);
    static bool GetShowAlerts();
    static void SetShowAlerts(bool show);
};
