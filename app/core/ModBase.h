// The base of the program's modules: the thirteen lifecycle slots through which the application
// drives every registered module, each with the default a module keeps unless it overrides it.
// The application's loops over them are ModuleHooks.
#pragma once

#include "ix/core/IxModule.h"

#include <cstdint>

class ConfigW;
class IxPaletteSetConfig;
class IxUIDRef;
class ZTObjArr;

class ModBase : public IxModule {
public:
    explicit ModBase(int32_t moduleId) : IxModule(moduleId) {}
    // Slot 0.
    ~ModBase() override = default;

    // Slots 1 to 7 answer 0 unless overridden; a non-zero code stops the loop that called them.
    [[nodiscard]] virtual int32_t Init() { return 0; }
    [[nodiscard]] virtual int32_t LateStartHook() { return 0; }
    [[nodiscard]] virtual int32_t PrepareQuit() { return 0; }
    // Slot 4 has no caller and no module overrides it.
    [[nodiscard]] virtual int32_t Hook4() { return 0; }
    [[nodiscard]] virtual int32_t CreatePalettes() { return 0; }
    [[nodiscard]] virtual int32_t StartHook() { return 0; }
    [[nodiscard]] virtual int32_t ReadConfiguration() { return 0; }
    // Slots 8 to 12 do nothing unless overridden; every module is called.
    virtual void Logout() {}
    virtual void LoadState(ConfigW &ini) { (void)ini; }
    virtual void SaveState(ConfigW &ini) { (void)ini; }
    virtual void FillFeatureTable(IxPaletteSetConfig &table) { (void)table; }
    // The check's caller does not look at the result: a module reports its findings in results.
    [[nodiscard]] virtual int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
        (void)document;
        (void)ruleIds;
        (void)results;
        return 0;
    }
};
