// The strike marks' core module (module id 1040): it has the system draw the strike marks of
// texts, and at login reads whether marks take the legacy height, a switch of the host's mark
// drawing that stays on until the host quits.
#pragma once

#include "app/contracts/IModStrike.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class ZTWConfig;

class ModStrike : public ModVeskLayoutBase, public IModStrike {
public:
    static constexpr int32_t kModuleId = 1040;

    ModStrike();
    ~ModStrike() override;

    // Makes the mark receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    // The section "VESK" of the central configuration, or its error.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // "Layout" | "MarkHeightCalculationLegacyMode" (default off); on, it switches the host's mark
    // drawing to the legacy height. Off never switches it back.
    void ReadSettings(ZTWConfig &central);
    // Logging out keeps the value read at login.

    int32_t GetLegacyMarkHeightMode() const override { return m_legacyMarkHeight; }

private:
    int32_t m_legacyMarkHeight = 0;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModStrike();
