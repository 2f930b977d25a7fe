// The export module's idle tick: runs the step the export run set.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class ModExport;

class ModExportIdleEventReceiver : public IxIdleEventReceiver {
public:
    explicit ModExportIdleEventReceiver(ModExport &module) : m_module(module) {}
    ~ModExportIdleEventReceiver() override = default;

    void OnIdle() override;

private:
    ModExport &m_module;
};
