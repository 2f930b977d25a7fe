// The element and article data module (module id 1029): it makes the element list palette when
// the application makes its palettes, outside automation mode, and keeps it in step with the
// context's current elements. The palette is reached only through its contract.
#pragma once

#include "app/contracts/IModEleArtData.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class ModEleArtData : public ModVeskLayoutBase, public IModEleArtData {
public:
    static constexpr int32_t kModuleId = 1029;

    ModEleArtData();
    ~ModEleArtData() override;

    // Outside automation mode the message receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Outside automation mode the element list palette, once; 0x70019 without memory.
    [[nodiscard]] int32_t CreatePalettes() override;

private:
    int32_t IsAutomation() const;
};

ModVeskLayoutBase *MakeModEleArtData();
