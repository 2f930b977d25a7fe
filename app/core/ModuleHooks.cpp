#include "app/core/ModuleHooks.h"

#include "app/core/ModVeskLayoutBase.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxModuleManager.h"

namespace {

// Calls visit for each registered module of the application until it answers non-zero; the
// count is read again before each step. Entries that are no application module are passed by.
template <class Visit> int32_t ForEachModule(Visit visit) {
    IxModuleManager *manager = IxModuleManager::Get();
    if (manager == nullptr)
        return 0;
    for (int32_t i = 0; i < manager->GetCount(); ++i) {
        auto *module = dynamic_cast<ModVeskLayoutBase *>(manager->GetAt(i));
        if (module == nullptr)
            continue;
        if (const int32_t err = visit(*module))
            return err;
    }
    return 0;
}

int32_t UntilError(int32_t (ModBase::*hook)()) {
    return ForEachModule([hook](ModVeskLayoutBase &module) { return (module.*hook)(); });
}

} // namespace

int32_t ModuleHooks::Init(VeskLayoutAppImpl *app) {
    return ForEachModule([app](ModVeskLayoutBase &module) {
        module.SetApp(app);
        return module.Init();
    });
}

int32_t ModuleHooks::LateStartHook() {
    return UntilError(&ModBase::LateStartHook);
}

int32_t ModuleHooks::PrepareQuit() {
    return UntilError(&ModBase::PrepareQuit);
}

int32_t ModuleHooks::CreatePalettes() {
    return UntilError(&ModBase::CreatePalettes);
}

int32_t ModuleHooks::StartHook() {
    return UntilError(&ModBase::StartHook);
}

int32_t ModuleHooks::ReadConfiguration(const std::function<void()> &advance) {
    return ForEachModule([&advance](ModVeskLayoutBase &module) {
        const int32_t err = module.ReadConfiguration();
        if (advance)
            advance();
        return err;
    });
}

void ModuleHooks::Logout() {
    ZTDiscard(ForEachModule([](ModVeskLayoutBase &module) {
                  module.Logout();
                  return 0;
              }),
              "every module is told; the walk itself answers 0");
}

void ModuleHooks::LoadState(ConfigW *ini) {
    if (ini == nullptr)
        return;
    ZTDiscard(ForEachModule([ini](ModVeskLayoutBase &module) {
                  module.LoadState(*ini);
                  return 0;
              }),
              "every module is asked; the walk itself answers 0");
}

void ModuleHooks::SaveState(ConfigW *ini) {
    if (ini == nullptr)
        return;
    ZTDiscard(ForEachModule([ini](ModVeskLayoutBase &module) {
                  module.SaveState(*ini);
                  return 0;
              }),
              "every module is asked; the walk itself answers 0");
}

void ModuleHooks::FillFeatureTable(ConfigW *ini, IxPaletteSetConfig &table) {
    if (ini == nullptr)
        return;
    ZTDiscard(ForEachModule([&table](ModVeskLayoutBase &module) {
                  module.FillFeatureTable(table);
                  return 0;
              }),
              "every module is asked; the walk itself answers 0");
}

void ModuleHooks::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    ZTDiscard(ForEachModule([&](ModVeskLayoutBase &module) {
                  ZTDiscard(module.CheckDocument(document, ruleIds, results),
                            "a module's findings are in the results; the check's caller looks at those");
                  return 0;
              }),
              "every module is asked; the walk itself answers 0");
}
