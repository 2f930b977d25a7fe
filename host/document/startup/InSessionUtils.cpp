/*
 * Finds the document-side managers, with one static getter per manager and the FromData template
 * doing the work for all of them. Nothing is cached: each call queries the session's service data,
 * calls one accessor on it and lets it go. The pointer is borrowed, as the managers are members of
 * the data object, so callers must not delete it.
 */
#include "host/document/startup/InSessionUtils.h"

#include "host/document/startup/IInLibServiceData.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_session_utils {

// The manager the getter gives, with the interface released again: the data lives as long as the
// session object, which the host holds.
template <class T> T *FromData(T *(IInLibServiceData::*getter)()) {
    // Takes over the reference that QueryFromSession returns and drops it at the end of the call.
    InterfacePtr<IInLibServiceData> data(IInLibServiceData::QueryFromSession());
    // T follows from the member pointer: &IInLibServiceData::GetIdleEventManager makes it
    // IxIdleEventManager.
    return data ? (data.get()->*getter)() : nullptr;
}

} // namespace in_session_utils

using in_session_utils::FromData;

IxDocEventManager *InSessionUtils::GetDocEventManager() {
    return FromData(&IInLibServiceData::GetDocEventManager);
}
IxIdleEventManager *InSessionUtils::GetIdleEventManager() {
    return FromData(&IInLibServiceData::GetIdleEventManager);
}
IxLayoutEventManager *InSessionUtils::GetLayoutEventManager() {
    return FromData(&IInLibServiceData::GetLayoutEventManager);
}
IxModuleManager *InSessionUtils::GetModuleManager() {
    return FromData(&IInLibServiceData::GetModuleManager);
}
IxMsgEventManager *InSessionUtils::GetMsgEventManager() {
    return FromData(&IInLibServiceData::GetMsgEventManager);
}
IxDocCommandManager *InSessionUtils::GetDocCommandManager() {
    return FromData(&IInLibServiceData::GetDocCommandManager);
}
IxMarkTextEventManager *InSessionUtils::GetMarkTextEventManager() {
    return FromData(&IInLibServiceData::GetMarkTextEventManager);
}
IxLimitEventManager *InSessionUtils::GetLimitEventManager() {
    return FromData(&IInLibServiceData::GetLimitEventManager);
}
