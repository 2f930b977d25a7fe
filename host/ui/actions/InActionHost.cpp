/*
 * Walks from the session to the application and on to its action manager, stopping at the first
 * null so that the members after it stay null.
 */
#include "host/ui/actions/InActionHost.h"

#include "platform/hostsim/sdk/Session.h"

InActionHost::InActionHost() {
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    if (!session)
        return;
    m_application.reset(session->QueryApplication());
    if (!m_application)
        return;
    m_actions.reset(m_application->QueryActionManager());
    if (!m_actions)
        return;
    // Both are interfaces of the action manager, so either can be null alone.
    m_menus = InterfacePtr<IMenuManager>(m_actions.get(), IMenuManager::kDefaultIID);
    m_shortcuts = InterfacePtr<IShortcutManager>(m_actions.get(), IShortcutManager::kDefaultIID);
}
