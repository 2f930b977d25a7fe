// The base of the application's modules: the module id it registers under with the session's
// module manager, the application it works for, and the lifecycle hooks the application runs
// over every registered module in registration order.
//
// This is the smallest form the login needs (the hooks it runs); the module framework gives the
// whole set.
#pragma once

#include "ix/core/IxModule.h"

#include <cstdint>

class VeskLayoutAppImpl;

class ModVeskLayoutBase : public IxModule {
public:
    explicit ModVeskLayoutBase(int32_t moduleId) : IxModule(moduleId) {}

    // Start-up, after the application has set itself into the module.
    [[nodiscard]] virtual int32_t Init() { return 0; }
    // At login, once the user's rights and the central configuration are read; the first
    // non-zero result ends the login.
    [[nodiscard]] virtual int32_t ReadConfiguration() { return 0; }
    // At logout, before the database connection goes; nothing is returned.
    virtual void Logout() {}

    VeskLayoutAppImpl *GetApplication() const { return m_app; }
    void SetApplication(VeskLayoutAppImpl *app) { m_app = app; }

private:
    VeskLayoutAppImpl *m_app = nullptr; // not owned
};
