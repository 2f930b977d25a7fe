// The base of the application's modules: a framework module that the application drives through
// its lifecycle hooks (start, palettes, language, version, login and logout, state, features,
// document check). The application writes its own pointer into every registered module right
// before that module's Init; it is null in the constructor.
#pragma once

#include "ix/core/IxModule.h"

#include <cstdint>

class ConfigW;
class IxPaletteSetConfig;
class IxUIDRef;
class VeskLayoutAppImpl;
class ZTObjArr;

class ModVeskLayoutBase : public IxModule {
public:
    explicit ModVeskLayoutBase(int32_t moduleId) : IxModule(moduleId) {}
    // Slot 0.
    ~ModVeskLayoutBase() override = default;

    // Slots 1 to 12; the defaults answer 0 or do nothing.
    [[nodiscard]] virtual int32_t Init() { return 0; }
    [[nodiscard]] virtual int32_t LateStartHook() { return 0; }
    [[nodiscard]] virtual int32_t PrepareQuit() { return 0; }
    [[nodiscard]] virtual int32_t Hook4() { return 0; }
    [[nodiscard]] virtual int32_t CreatePalettes() { return 0; }
    [[nodiscard]] virtual int32_t StartHook() { return 0; }
    [[nodiscard]] virtual int32_t ReadConfiguration() { return 0; }
    virtual void Logout() {}
    virtual void LoadState(ConfigW &) {}
    virtual void SaveState(ConfigW &) {}
    virtual void FillFeatureTable(IxPaletteSetConfig &) {}
    virtual void CheckDocument(const IxUIDRef &, ZTObjArr &, ZTObjArr &) {}

    VeskLayoutAppImpl *GetApp() const { return m_app; }
    void SetApp(VeskLayoutAppImpl *app) { m_app = app; }

private:
    VeskLayoutAppImpl *m_app = nullptr; // not owned
};
