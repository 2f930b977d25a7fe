// Module handles: made on the stack for one operation, each looks its module up by id in the
// session's module manager when it is made and answers the module's contract, or null when the
// module is not registered (or is not what the contract says). Handles never own the module.
#pragma once

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModBatch.h"
#include "app/contracts/IModExport.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"

#include <cstdint>

template <class Contract, int32_t ModuleId> class ModulePtr {
public:
    ModulePtr() {
        if (IxModuleManager *manager = IxModuleManager::Get())
            m_module = dynamic_cast<Contract *>(manager->FindModule(ModuleId));
    }

    Contract *Get() const { return m_module; }

private:
    Contract *m_module = nullptr;
};

using ModExportPtr = ModulePtr<IModExport, 1016>;
using ModAutomatOldPtr = ModulePtr<IModAutomatOld, 1022>;
using ModBatchPtr = ModulePtr<IModBatch, 1028>;
