// The application's progress bar in the host's bar, shared by the module's long runs.
#pragma once

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxNotify.h"

#include <cstdint>

namespace mod_pict_ui {

// Holds the notifier from Begin to End. Outside that span, or when the application gives none,
// Update and End do nothing and Cancelled answers false, so callers need no check of their own.
// Nothing here frees the notifier.
class AppProgressBar {
public:
    void Begin(IModuleApp *app) {
        m_notifier = app ? app->GetProgressNotifier() : nullptr;
        if (m_notifier) {
            m_notifier->SetHostBarFlag(1);
            m_notifier->Begin(0);
        }
    }
    void Update(const ZTWString &text, int16_t percent) {
        if (m_notifier)
            ZTDiscard(m_notifier->Update(ZTWideToString(text, 0).GetText(), percent), "the cancel is asked after each step");
    }
    bool Cancelled() const { return m_notifier && m_notifier->WasCancelled() != 0; }
    void End() {
        if (m_notifier)
            m_notifier->End();
        // From here on Cancelled answers false, so a run must ask it before End.
        m_notifier = nullptr;
    }

private:
    IxNotify *m_notifier = nullptr;
};

} // namespace mod_pict_ui
