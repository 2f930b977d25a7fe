// Base of every module of the application: the module id and the application object, which the
// application writes into the module just before its Init and which the module never owns, and
// the lifecycle hooks the application runs over the registered modules in registration order.
// The hooks of the feature table and of the document check come with their records.
#pragma once

#include "app/core/ModBase.h"

#include <cstdint>

class ConfigW;
class VeskLayoutAppImpl;

class ModVeskLayoutBase : public ModBase {
public:
    explicit ModVeskLayoutBase(int32_t moduleId) : ModBase(moduleId) {}

    VeskLayoutAppImpl *GetApplication() const { return m_application; }
    void SetApplication(VeskLayoutAppImpl *application) { m_application = application; }

    // Slots 1 to 10; each answers 0 or does nothing unless a module overrides it.
    [[nodiscard]] virtual int32_t Init() { return 0; }
    [[nodiscard]] virtual int32_t LateStartHook() { return 0; }
    [[nodiscard]] virtual int32_t PrepareQuit() { return 0; }
    [[nodiscard]] virtual int32_t Reserved() { return 0; }
    [[nodiscard]] virtual int32_t CreatePalettes() { return 0; }
    [[nodiscard]] virtual int32_t StartHook() { return 0; }
    [[nodiscard]] virtual int32_t ReadConfiguration() { return 0; }
    virtual void Logout() {}
    virtual void LoadState(ConfigW &) {}
    virtual void SaveState(ConfigW &) {}

private:
    VeskLayoutAppImpl *m_application = nullptr;
};
