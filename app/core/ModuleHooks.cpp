/*
 * Runs one lifecycle step over the application's registered modules, in the module manager's
 * order. All loops go through ForEachModule; the steps differ in whether a module's code ends the
 * walk. Those that can fail hand the code back and leave later modules uncalled, while those built
 * on ForEveryModule hide it and reach every module.
 */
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
        // The manager may hold other kinds of module; the cast answers null for them.
        auto *module = dynamic_cast<ModVeskLayoutBase *>(manager->GetAt(i));
        if (module == nullptr)
            continue;
        if (const int32_t err = visit(*module))
            return err;
    }
    return 0;
}

// Calls visit for every module; nothing it does stops the walk.
template <class Visit> void ForEveryModule(Visit visit) {
    // The wrapper answers 0 for each module, which is what keeps the walk going.
    ZTDiscard(ForEachModule([&visit](ModVeskLayoutBase &module) {
                  visit(module);
                  return 0;
              }),
              "a walk whose steps all answer 0 answers 0");
}

// The call through the member pointer is still virtual, so each module's override runs. Only hooks
// without arguments fit.
int32_t UntilError(int32_t (ModBase::*hook)()) {
    return ForEachModule([hook](ModVeskLayoutBase &module) { return (module.*hook)(); });
}

} // namespace

int32_t ModuleHooks::Init(VeskLayoutAppImpl *app) {
    return ForEachModule([app](ModVeskLayoutBase &module) {
        // Must precede Init, whose code may already use GetApp.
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
        // Kept until advance has run, so a failing module counts as a step too: if the third
        // fails, advance has run three times.
        const int32_t err = module.ReadConfiguration();
        if (advance)
            advance();
        return err;
    });
}

void ModuleHooks::Logout() {
    ForEveryModule([](ModVeskLayoutBase &module) { module.Logout(); });
}

void ModuleHooks::LoadState(ConfigW *ini) {
    if (ini == nullptr)
        return;
    ForEveryModule([ini](ModVeskLayoutBase &module) { module.LoadState(*ini); });
}

void ModuleHooks::SaveState(ConfigW *ini) {
    if (ini == nullptr)
        return;
    ForEveryModule([ini](ModVeskLayoutBase &module) { module.SaveState(*ini); });
}

void ModuleHooks::FillFeatureTable(ConfigW *ini, IxPaletteSetConfig &table) {
    // ini only decides whether the walk happens; the modules receive just the table.
    if (ini == nullptr)
        return;
    ForEveryModule([&table](ModVeskLayoutBase &module) { module.FillFeatureTable(table); });
}

void ModuleHooks::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    ForEveryModule([&](ModVeskLayoutBase &module) {
        ZTDiscard(module.CheckDocument(document, ruleIds, results),
                  "a module's findings are in the results; the check's caller looks at those");
    });
}
