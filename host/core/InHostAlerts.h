// The host's alert boxes for the framework's questions and error messages when the application
// has no alert hook installed: the framework chooses the buttons and maps the answers, the host
// shows them (CAlert). Start-up puts these routines in IxHostAlertSlot.
#pragma once

#include "ix/core/IxAlert.h"

IxHostAlert InHostAlerts();
