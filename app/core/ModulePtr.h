// The module handles: a handle looks its module up by id in the session's module manager when it
// is made, on the stack for one operation, and answers the module's contract, or null when the
// module is not registered (or what is registered under the id does not implement the contract).
// It does not own the module. The handle classes (ModDokuPtr ...) are generated from the module
// rows of the module.list files; this is their one shared getter. No other code looks a module up.
#pragma once

#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"

#include <cstdint>

template <class Contract> class ModulePtr {
public:
    Contract *Get() const { return m_module; }
    Contract *operator->() const { return m_module; }
    explicit operator bool() const { return m_module != nullptr; }

protected:
    explicit ModulePtr(int32_t moduleId) {
        if (IxModuleManager *manager = IxModuleManager::Get())
            m_module = dynamic_cast<Contract *>(manager->FindModule(moduleId));
    }

private:
    Contract *m_module = nullptr;
};
