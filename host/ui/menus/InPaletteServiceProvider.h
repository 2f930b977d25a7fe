// Tells the host that its class offers the palette-manager service (0x2202); the host then calls
// that class's InPaletteMgrService to make the palettes' panels.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"

class InPaletteServiceProvider : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    void GetName(PMString *name) override;
    uint32_t GetServiceID() override { return kPaletteService; }
    bool16 IsDefaultServiceProvider() override { return 0; }
    int32_t GetInstantiationPolicy() override { return 0; }
    bool16 HasMultipleIDs() const override { return 0; }
    ~InPaletteServiceProvider() override = default;

    static constexpr uint32_t kPaletteService = 0x2202;
};
