// Module handles: made on the stack for one operation, each looks its module up by id in the
// session's module manager at that moment and answers the module's contract, or null when the
// module is not registered. Handles never own the module.
//
// The smallest form the login needs (the handles it uses); the module framework gives the
// whole family.
#pragma once

#include "app/contracts/IModConfig.h"
#include "app/contracts/IModVeskLayoutAppUI.h"

#include <cstdint>

class IxModule;

namespace module_ptr {
// The registered module with the id, or null.
IxModule *FindRegisteredModule(int32_t moduleId);
} // namespace module_ptr

template <class Contract, int32_t Id> class ModulePtr {
public:
    static constexpr int32_t kModuleId = Id;
    ModulePtr() : m_module(dynamic_cast<Contract *>(module_ptr::FindRegisteredModule(Id))) {}
    Contract *Get() const { return m_module; }
    Contract *operator->() const { return m_module; }
    explicit operator bool() const { return m_module != nullptr; }

private:
    Contract *m_module;
};

using ModVeskLayoutAppUIPtr = ModulePtr<IModVeskLayoutAppUI, 1001>;
using ModConfigPtr = ModulePtr<IModConfig, 1013>;
