// What each of the documents module's message handlers does around its work: the application's
// busy flag set for the handler's run and put back, and the remaining error shown at its end.
#pragma once

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"

#include <cstdint>

class DokuHandlerScope {
public:
    explicit DokuHandlerScope(IModuleApp *app) : m_app(app), m_was(app ? app->SetBusy(1) : 0) {}
    ~DokuHandlerScope() {
        if (m_app)
            ZTDiscard(m_app->SetBusy(m_was), "the previous value is put back");
    }
    DokuHandlerScope(const DokuHandlerScope &) = delete;
    DokuHandlerScope &operator=(const DokuHandlerScope &) = delete;

    // The handler's remaining error, shown once; answered for the caller.
    [[nodiscard]] static int32_t Shown(int32_t rc) {
        if (rc != 0)
            IxErrorAlert(rc);
        return rc;
    }

private:
    IModuleApp *m_app;
    int32_t m_was;
};
