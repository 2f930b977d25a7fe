/*
 * Runs each idle tick through a row of gates before a job cycle can start.
 */
#include "modules/automation/ModAutomatIdleEventReceiverOld.h"

#include "app/contracts/IModuleApp.h"
#include "modules/automation/ModAutomatOld.h"

#include <cstdint>

void ModAutomatIdleEventReceiverOld::OnIdle() {
    if (!m_app || !m_app->GetAutomationMode())
        return;
    ModAutomatOld *automat = &m_module;
    // Must precede the running test: an awaited login is settled while nothing runs yet.
    automat->CheckUnattendedLogin();
    if (!automat->_bRunning)
        return;
    automat->RenewClaims();
    if (automat->_bReconnecting) {
        automat->ReconnectTick();
        return;
    }
    const int32_t due = automat->IsTimeForJobs();
    // Cleared after the due check, even when nothing is due.
    automat->_bStartRequest = 0;
    if (due) {
        int32_t remaining = 0;
        automat->StartCycle(remaining);
    }
}
