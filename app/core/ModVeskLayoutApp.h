// The application's core module (id 1000): it makes the application's event receivers.
#pragma once

#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class ModVeskLayoutApp : public ModVeskLayoutBase {
public:
    static constexpr int32_t kModuleId = 1000;

    ModVeskLayoutApp() : ModVeskLayoutBase(kModuleId) {}

    // The receiver that delivers the posted module messages on idle; 0x70019 when it could not be
    // made. The idle manager owns it; without one it is not made.
    [[nodiscard]] int32_t Init() override;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
};

// The maker of the module factory table.
ModVeskLayoutBase *MakeModVeskLayoutApp();
