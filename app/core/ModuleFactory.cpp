#include "app/core/ModuleFactory.h"

#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "app/core/ModuleMakerSlots.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxModuleManager.h"

namespace {

// The modules made so far that a later maker is handed, by id: those that some row names.
class GivenModules {
public:
    ModVeskLayoutBase *Find(int32_t moduleId) const {
        for (int32_t i = 0; i < m_count; ++i)
            if (m_ids[i] == moduleId)
                return m_modules[i];
        return nullptr;
    }
    void Note(int32_t moduleId, ModVeskLayoutBase *module) {
        if (m_count == kCapacity || !IsGiven(moduleId))
            return;
        m_ids[m_count] = moduleId;
        m_modules[m_count++] = module;
    }

private:
    static bool IsGiven(int32_t moduleId) {
        for (int32_t i = 0; i < kModuleFactoryRowCount; ++i)
            if (kModuleFactoryRows[i].givenMaker != nullptr && kModuleFactoryRows[i].givenId == moduleId)
                return true;
        return false;
    }

    // tools/modules_gen.py refuses a table that hands more modules.
    static constexpr int32_t kCapacity = 8;
    int32_t m_ids[kCapacity] = {};
    ModVeskLayoutBase *m_modules[kCapacity] = {};
    int32_t m_count = 0;
};

// Makes the filled rows of one list in table order. false when a maker answered null.
bool MakeList(ModuleList list, GivenModules &made) {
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
    // One record over the three lists: a maker may be handed a module of an earlier list.
    GivenModules made;
    if (!MakeList(ModuleList::Core, made) || !MakeList(ModuleList::UserInterface, made) ||
        !MakeList(ModuleList::After, made))
        return ZTErr::ALLOCERR;
    return 0;
}

int32_t ModuleFactory::CreateUIModules(ModVeskLayoutBase *table) {
    if (IxModuleManager::Get() == nullptr)
        return 1;
    GivenModules made;
    made.Note(ModuleIds::kModTable, table);
    return MakeList(ModuleList::UserInterface, made) ? 1 : 0;
}
