// The one list of the session's modules, in registration order, through which the application
// starts, configures, saves and stops them and a module finds another by id.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/io/file/NonCopyable.h"

#include <cstdint>
#include "ix/core/IxModuleArr.h"

class IxModule;

class IxModuleManager : public zentavia::NonCopyable {
public:
    IxModuleManager() = default;
    // Deletes the modules still registered, first registered first.
    ~IxModuleManager() override;

    // The session's manager, or null when the session has no service data.
    static IxModuleManager *Get();

    // Appends; no check for duplicates. A failed append leaves the module unregistered.
    void Add(IxModule *module);
    // Removes the module's entry; nothing when it is not listed.
    void Remove(IxModule *module);
    // The first module in list order with the id, or null.
    IxModule *FindModule(int32_t moduleId) const;

    // Read by the application to run a hook over all modules; the count is read on every step.
    int32_t GetCount() const { return m_modules.GetCount(); }
    IxModule *GetAt(int32_t i) const { return m_modules.At(i); }
    const IxModuleArr &GetModules() const { return m_modules; }

private:
    IxModuleArr m_modules;
};
