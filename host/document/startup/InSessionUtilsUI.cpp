// The user-interface managers live in the session's UI service data, next to the document-side
// service data.
#include "host/document/startup/InSessionUtils.h"
#include "host/ui/registry/IInLibUIServiceData.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_session_utils_ui {

// The manager the getter gives, with the interface released again: the data lives as long as the
// session object.
template <class T> T *FromUIData(T *(IInLibUIServiceData::*getter)()) {
    InterfacePtr<IInLibUIServiceData> data(IInLibUIServiceData::QueryFromSession());
    return data ? (data.get()->*getter)() : nullptr;
}

} // namespace in_session_utils_ui

using in_session_utils_ui::FromUIData;

IxWindowManager *InSessionUtils::GetWindowManager() {
    return FromUIData(&IInLibUIServiceData::GetWindowManager);
}
IxDocDragManager *InSessionUtils::GetDocDragManager() {
    return FromUIData(&IInLibUIServiceData::GetDocDragManager);
}
IxMenuManager *InSessionUtils::GetMenuManager() {
    return FromUIData(&IInLibUIServiceData::GetMenuManager);
}
IxMenuEventManager *InSessionUtils::GetMenuEventManager() {
    return FromUIData(&IInLibUIServiceData::GetMenuEventManager);
}
IxSelectEventManager *InSessionUtils::GetSelectEventManager() {
    return FromUIData(&IInLibUIServiceData::GetSelectEventManager);
}
IxToolEventManager *InSessionUtils::GetToolEventManager() {
    return FromUIData(&IInLibUIServiceData::GetToolEventManager);
}
