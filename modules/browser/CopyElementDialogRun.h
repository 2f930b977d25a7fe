// The copy settings of an element going into other project variants, asked with the element
// browser's copy dialog; fills CopyElementDialogSlot for the element data module.
#pragma once

#include "app/core/CopyElementDialog.h"

#include <cstdint>

class IModuleApp;

// The dialog run modally over the choice: ok is 1 after OK with the choices filled in, 0 after
// Cancel (the choices untouched). 0, or 0x70019 without the application.
[[nodiscard]] int32_t RunCopyElementDialog(IModuleApp *app, CopyElementChoice &choice, int32_t &ok);
