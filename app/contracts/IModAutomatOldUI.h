// The automat's user-interface module (id 1056) as the application core calls it.
#pragma once

#include <cstdint>

class IModAutomatOldUI {
public:
    virtual ~IModAutomatOldUI() = default;

    // The automat settings dialog.
    [[nodiscard]] virtual int32_t EditSettings() = 0;
    // Shows or hides the report palette.
    virtual void ToggleLogPalette() = 0;
};
