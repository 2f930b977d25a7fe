#include "host/document/startup/InLibServiceData.h"

#include "host/document/startup/InSessionUtils.h"
#include "host/ui/registry/IInLibUIServiceData.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_lib_service_data {

// The user-interface manager the getter gives, with the interface released again.
template <class T> T *FromUIData(T *(IInLibUIServiceData::*getter)()) {
    InterfacePtr<IInLibUIServiceData> data(IInLibUIServiceData::QueryFromSession());
    return data ? (data.get()->*getter)() : nullptr;
}

} // namespace in_lib_service_data

IInLibServiceData *IInLibServiceData::QueryFromSession() {
    IPMUnknown *session = GetExecutionContextSession();
    return session ? static_cast<IInLibServiceData *>(session->QueryInterface(kDefaultIID)) : nullptr;
}

InLibServiceData::InLibServiceData(IPMUnknown *boss) : CPMUnknown<IInLibServiceData>(boss) {}

InLibServiceData::~InLibServiceData() = default;

IxSessionData InLibSessionData() {
    using namespace in_lib_service_data;
    IxSessionData data;
    data.docEventManager = &InSessionUtils::GetDocEventManager;
    data.idleEventManager = &InSessionUtils::GetIdleEventManager;
    data.layoutEventManager = &InSessionUtils::GetLayoutEventManager;
    data.moduleManager = &InSessionUtils::GetModuleManager;
    data.msgEventManager = &InSessionUtils::GetMsgEventManager;
    data.docCommandManager = &InSessionUtils::GetDocCommandManager;
    data.markTextEventManager = &InSessionUtils::GetMarkTextEventManager;
    data.limitEventManager = &InSessionUtils::GetLimitEventManager;
    data.windowManager = [] { return FromUIData(&IInLibUIServiceData::GetWindowManager); };
    data.docDragManager = [] { return FromUIData(&IInLibUIServiceData::GetDocDragManager); };
    data.menuManager = [] { return FromUIData(&IInLibUIServiceData::GetMenuManager); };
    data.menuEventManager = [] { return FromUIData(&IInLibUIServiceData::GetMenuEventManager); };
    data.selectEventManager = [] { return FromUIData(&IInLibUIServiceData::GetSelectEventManager); };
    data.toolEventManager = [] { return FromUIData(&IInLibUIServiceData::GetToolEventManager); };
    return data;
}
