// The session's document-side service data: the framework's event managers for documents, idle
// time, layout, messages, mark texts and text limits, the module manager and the document command
// manager. The host aggregates it into the session object.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"

class IxDocEventManager;
class IxIdleEventManager;
class IxLayoutEventManager;
class IxModuleManager;
class IxMsgEventManager;
class IxDocCommandManager;
class IxMarkTextEventManager;
class IxLimitEventManager;

class IInLibServiceData : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD021 };

    // Each answers the member itself, never null.
    virtual IxDocEventManager *GetDocEventManager() = 0;
    virtual IxIdleEventManager *GetIdleEventManager() = 0;
    virtual IxLayoutEventManager *GetLayoutEventManager() = 0;
    virtual IxModuleManager *GetModuleManager() = 0;
    virtual IxMsgEventManager *GetMsgEventManager() = 0;
    virtual IxDocCommandManager *GetDocCommandManager() = 0;
    virtual IxMarkTextEventManager *GetMarkTextEventManager() = 0;
    virtual IxLimitEventManager *GetLimitEventManager() = 0;

    // The session's service data (counted), or null before the host made it.
    static IInLibServiceData *QueryFromSession();

protected:
    ~IInLibServiceData() = default;
};
