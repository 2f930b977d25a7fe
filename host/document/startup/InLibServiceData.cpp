/*
 * Connects the framework to the managers kept in the host session. InLibSessionData fills a table
 * with getter functions, not with managers, so each call looks the manager up anew and the table
 * can be made before the session's data exists. The getters in InSessionUtils reach the
 * document-side data through QueryFromSession.
 */
#include "host/document/startup/InLibServiceData.h"

#include "host/document/startup/InSessionUtils.h"
#include "platform/hostsim/sdk/Session.h"

// The interface comes with a reference that the caller must release; FromData leaves that to an
// InterfacePtr.
IInLibServiceData *IInLibServiceData::QueryFromSession() {
    IPMUnknown *session = GetExecutionContextSession();
    return session ? static_cast<IInLibServiceData *>(session->QueryInterface(kDefaultIID)) : nullptr;
}

InLibServiceData::InLibServiceData(IPMUnknown *boss) : CPMUnknown<IInLibServiceData>(boss) {}

InLibServiceData::~InLibServiceData() = default;

IxSessionData InLibSessionData() {
    IxSessionData data;
    data.docEventManager = &InSessionUtils::GetDocEventManager;
    data.idleEventManager = &InSessionUtils::GetIdleEventManager;
    data.layoutEventManager = &InSessionUtils::GetLayoutEventManager;
    data.moduleManager = &InSessionUtils::GetModuleManager;
    data.msgEventManager = &InSessionUtils::GetMsgEventManager;
    data.docCommandManager = &InSessionUtils::GetDocCommandManager;
    data.markTextEventManager = &InSessionUtils::GetMarkTextEventManager;
    data.limitEventManager = &InSessionUtils::GetLimitEventManager;
    // This getter and those below ask the UI service data, so they can give null while the ones
    // above still find their managers.
    data.windowManager = &InSessionUtils::GetWindowManager;
    data.docDragManager = &InSessionUtils::GetDocDragManager;
    data.menuManager = &InSessionUtils::GetMenuManager;
    data.menuEventManager = &InSessionUtils::GetMenuEventManager;
    data.selectEventManager = &InSessionUtils::GetSelectEventManager;
    data.toolEventManager = &InSessionUtils::GetToolEventManager;
    return data;
}
