// A module handle: looks the module up by its contract's id in the session's module manager when
// it is made and answers the module's contract, or null when no module of that id is registered
// or the registered one does not offer the contract. It does not own the module; made on the
// stack for one operation.
#pragma once

#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"

template <class Contract> class ModulePtr {
public:
    ModulePtr() {
        if (IxModuleManager *manager = IxModuleManager::Get())
            m_module = dynamic_cast<Contract *>(manager->FindModule(Contract::kModuleId));
    }

    Contract *Get() const { return m_module; }
    Contract *operator->() const { return m_module; }
    explicit operator bool() const { return m_module != nullptr; }

private:
    Contract *m_module = nullptr;
};
