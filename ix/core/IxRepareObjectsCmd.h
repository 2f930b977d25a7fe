// "Repair all objects": removes the plug-in's data that has become inconsistent: storage of
// deleted page items, registry entries of deleted objects, mark items no longer in any text.
#pragma once

#include <cstdint>

#include "ix/core/IxCleanupCmdsHost.h"
#include "ix/core/IxCommand.h"

class IxRepareObjectsCmd : public IxCommand {
public:
    IxRepareObjectsCmd();
    ~IxRepareObjectsCmd() override;

    // 0x70019 without an implementation; else the first failing step's code.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

private:
    IxRepareObjectsCmdImpl *m_work = nullptr;
};
