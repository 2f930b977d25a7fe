#include "app/core/ModVeskLayoutApp.h"

#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/AppMarkEventReceiver.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/IxIdleEventManager.h"
// The document receiver.
#include "app/core/AppDocEventReceiver.h"
#include "ix/core/IxDocEventManager.h"
// The message receiver.
#include "app/core/AppMsgEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxIdleMsgEventReceiver.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxMarkTextEventManager.h"

#include <new>

int32_t ModVeskLayoutApp::Init() {
    // The layout receiver: rights on text and marks, and the quit guard.
    if (IxLayoutEventManager::Get() && !new (std::nothrow) AppLayoutEventReceiver(GetAppImpl()))
        return ZTErr::ALLOCERR;
    // The mark receiver: how the system's marks are highlighted.
    if (IxMarkTextEventManager::Get() && !new (std::nothrow) AppMarkEventReceiver(GetAppImpl()))
        return ZTErr::ALLOCERR;
    if (!IxIdleEventManager::Get())
        return 0;
    if (!new (std::nothrow) IxIdleMsgEventReceiver)
        return ZTErr::ALLOCERR;
    // The document receiver: the session's document manager owns it.
    if (IxDocEventManager::Get() && !new (std::nothrow) AppDocEventReceiver(GetAppImpl()))
        return ZTErr::ALLOCERR;
    // The message receiver: the session's message manager owns it.
    if (IxMsgEventManager::Get() && !new (std::nothrow) AppMsgEventReceiver(GetAppImpl()))
        return ZTErr::ALLOCERR;
    return 0;
}

ModVeskLayoutBase *MakeModVeskLayoutApp() {
    return new (std::nothrow) ModVeskLayoutApp;
}
