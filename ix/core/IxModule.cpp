/*
 * Keeps a module listed with the session's module manager from construction to destruction, when
 * there is one.
 */
#include "ix/core/IxModule.h"

#include "ix/core/IxModuleManager.h"

IxModule::IxModule(int32_t moduleId) : m_moduleId(moduleId) {
    if (IxModuleManager *manager = IxModuleManager::Get())
        manager->Add(this);
}

IxModule::~IxModule() {
    if (IxModuleManager *manager = IxModuleManager::Get())
        manager->Remove(this);
}
