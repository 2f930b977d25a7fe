/*
 * Saves the alert, dialog and interactivity settings on construction, applies those the script
 * request asks for, and puts the saved values back on destruction. The constructor takes a
 * reference on the request and begins it; the destructor ends it and drops that reference once the
 * settings are back. Both look up the session's interfaces afresh, so only plain values, the
 * request and the progress object are held in between.
 */
#include "host/core/InScriptQuietScope.h"

#include <new>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/SuppressProgressBarDisplay.h"

InScriptQuietScope::InScriptQuietScope(IScriptCall *request) : m_request(request) {
    if (!m_request)
        return;
    m_request->AddRef();
    m_request->BeginRequest();
    m_showAlerts = CAlert::GetShowAlerts() ? 1 : 0;
    // The session is the application here.
    IPMUnknown *session = GetExecutionContextSession();
    HostInterfacePtr<IDialogMgr> dialogs(QueryHostInterface(session, IDialogMgr::kDefaultIID));
    if (dialogs)
        m_dialogsSuppressed = dialogs->AreDialogsSuppressed();
    HostInterfacePtr<IScriptContextState> context(QueryHostInterface(session, IScriptContextState::kDefaultIID));
    if (context)
        m_interactive = context->IsInteractive();
    // Alerts can only be turned off here: when they were off already, a request that wants them
    // does not bring them back.
    if (m_showAlerts)
        CAlert::SetShowAlerts(m_request->GetShowAlerts() != 0);
    // Dialogs that were suppressed before stay so, even for an interactive request.
    if (dialogs && m_dialogsSuppressed == 0)
        dialogs->SetDialogsSuppressed(m_request->IsInteractive() ? 0 : 1);
    if (m_request->IsInteractive() == 0)
        m_progress = new (std::nothrow) SuppressProgressBarDisplay(1);
    if (context)
        context->SetInteractive(m_request->IsInteractive());
}

InScriptQuietScope::~InScriptQuietScope() {
    if (!m_request)
        return;
    IPMUnknown *session = GetExecutionContextSession();
    HostInterfacePtr<IDialogMgr> dialogs(QueryHostInterface(session, IDialogMgr::kDefaultIID));
    if (dialogs)
        dialogs->SetDialogsSuppressed(m_dialogsSuppressed);
    CAlert::SetShowAlerts(m_showAlerts != 0);
    HostInterfacePtr<IScriptContextState> context(QueryHostInterface(session, IScriptContextState::kDefaultIID));
    if (context)
        context->SetInteractive(m_interactive);
    m_request->EndRequest();
    m_request->Release();
    m_request = nullptr;
    delete m_progress;
    m_progress = nullptr;
}
