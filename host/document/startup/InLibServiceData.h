// The session's document-side service data: the eight framework managers held by value, built in
// member order and destroyed in reverse.
#pragma once

#include "host/document/startup/IInLibServiceData.h"
#include "ix/core/IxSessionData.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

#include "ix/core/IxDocCommandManager.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLimitEventManager.h"
#include "ix/core/IxMarkTextEventManager.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"

class InLibServiceData : public CPMUnknown<IInLibServiceData> {
public:
    explicit InLibServiceData(IPMUnknown *boss);
    ~InLibServiceData();

    IxDocEventManager *GetDocEventManager() override { return &m_docEvents; }
    IxIdleEventManager *GetIdleEventManager() override { return &m_idleEvents; }
    IxLayoutEventManager *GetLayoutEventManager() override { return &m_layoutEvents; }
    IxModuleManager *GetModuleManager() override { return &m_modules; }
    IxMsgEventManager *GetMsgEventManager() override { return &m_messages; }
    IxDocCommandManager *GetDocCommandManager() override { return &m_docCommands; }
    IxMarkTextEventManager *GetMarkTextEventManager() override { return &m_markTextEvents; }
    IxLimitEventManager *GetLimitEventManager() override { return &m_limitEvents; }

private:
    IxDocEventManager m_docEvents;
    IxIdleEventManager m_idleEvents;
    IxLayoutEventManager m_layoutEvents;
    IxModuleManager m_modules;
    IxMsgEventManager m_messages;
    IxDocCommandManager m_docCommands;
    IxMarkTextEventManager m_markTextEvents;
    IxLimitEventManager m_limitEvents;
};

// The framework's access to the session's managers: through the session object's service data
// 0xAD021 and UI service data 0xAD032; null without session or data (the start-up table fills
// IxSessionDataSlot with it).
IxSessionData InLibSessionData();
