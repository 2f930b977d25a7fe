// The export module's idle tick: runs the step the export run set.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class ModExportIdleEventReceiver : public IxIdleEventReceiver {
public:
    ModExportIdleEventReceiver() = default;
    ~ModExportIdleEventReceiver() override = default;

    void OnIdle() override;
};
