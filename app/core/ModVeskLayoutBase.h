// What every module of the application derives from (with its contract from app/contracts): the
// module id it registers under, and the application it reaches for the rest of its life. The
// application stores itself into each registered module right before that module's Init, so the
// pointer is still null in a module's constructor.
#pragma once

#include "app/core/ModBase.h"

#include <cstdint>

class IModuleApp;
class VeskLayoutAppImpl;

class ModVeskLayoutBase : public ModBase {
public:
    explicit ModVeskLayoutBase(int32_t moduleId) : ModBase(moduleId) {}
    ~ModVeskLayoutBase() override = default;

    // Not owned; null until the application's Init loop reaches the module. The modules see the
    // application through their contract of it only.
    IModuleApp *GetApp() const { return m_app; }
    // The whole application object, for the application's own modules in app/.
    VeskLayoutAppImpl *GetAppImpl() const { return m_impl; }
    void SetApp(VeskLayoutAppImpl *app);

    // The module a start-up row hands this one to ("given" in module.list) is made by this module,
    // so that it holds this module by its own class: true when this module makes one, which goes
    // to made (null when memory is short).
    virtual bool MakeGivenModule(ModVeskLayoutBase *&made) {
        made = nullptr;
        return false;
    }

private:
    IModuleApp *m_app = nullptr;
    VeskLayoutAppImpl *m_impl = nullptr;
};
