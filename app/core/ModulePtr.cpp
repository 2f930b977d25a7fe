/*
 * Finds a module by id through the module manager, with null while no manager exists.
 */
#include "app/core/ModulePtr.h"

#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"

IxModule *module_ptr::FindRegisteredModule(int32_t moduleId) {
    IxModuleManager *manager = IxModuleManager::Get();
    return manager ? manager->FindModule(moduleId) : nullptr;
}
