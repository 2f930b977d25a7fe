// "Delete overflow boxes": the menu's command. The overflow frames themselves go when a document
// is saved, so the command has nothing to do.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class CmdDelOverflowBoxes : public IxCommand {
public:
    static constexpr int32_t kName = 0x16000B;
    static constexpr int32_t kKind = 54;

    CmdDelOverflowBoxes();

    [[nodiscard]] int32_t Do() override { return 0; }
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
};
