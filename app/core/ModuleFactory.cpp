#include "app/core/ModuleFactory.h"

#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "app/core/ModuleMakerSlots.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxModuleManager.h"

namespace {

// The modules made so far that a later maker may be handed, by id.
struct MadeModules {
    ModVeskLayoutBase *table = nullptr;

    ModVeskLayoutBase *Find(int32_t moduleId) const { return moduleId == ModuleIds::kModTable ? table : nullptr; }
    void Note(int32_t moduleId, ModVeskLayoutBase *module) {
        if (moduleId == ModuleIds::kModTable)
            table = module;
    }
};

// Makes the filled rows of one list in table order. false when a maker answered null.
bool MakeList(ModuleList list, MadeModules &made) {
    for (int32_t i = 0; i < kModuleFactoryRowCount; ++i) {
        const ModuleFactoryRow &row = kModuleFactoryRows[i];
        if (row.list != list)
            continue;
        ModVeskLayoutBase *module = nullptr;
        if (row.maker != nullptr) {
            if (!row.maker->IsFilled() || row.maker->Get() == nullptr)
                continue;
            module = row.maker->Get()();
        } else {
            if (!row.givenMaker->IsFilled() || row.givenMaker->Get() == nullptr)
                continue;
            module = row.givenMaker->Get()(made.Find(row.givenId));
        }
        if (module == nullptr)
            return false;
        made.Note(row.moduleId, module);
    }
    return true;
}

} // namespace

int32_t ModuleFactory::CreateModules() {
    // The manager owns the modules; a module made without one would belong to nobody.
    if (IxModuleManager::Get() == nullptr)
        return 0;
    MadeModules made;
    if (!MakeList(ModuleList::Core, made))
        return ZTErr::ALLOCERR;
    if (CreateUIModules(made.table) == 0)
        return ZTErr::ALLOCERR;
    if (!MakeList(ModuleList::After, made))
        return ZTErr::ALLOCERR;
    return 0;
}

int32_t ModuleFactory::CreateUIModules(ModVeskLayoutBase *table) {
    if (IxModuleManager::Get() == nullptr)
        return 1;
    MadeModules made;
    made.table = table;
    return MakeList(ModuleList::UserInterface, made) ? 1 : 0;
}
