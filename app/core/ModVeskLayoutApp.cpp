#include "app/core/ModVeskLayoutApp.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxIdleMsgEventReceiver.h"

#include <new>

int32_t ModVeskLayoutApp::Init() {
    if (!IxIdleEventManager::Get())
        return 0;
    if (!new (std::nothrow) IxIdleMsgEventReceiver)
        return ZTErr::ALLOCERR;
    return 0;
}

ModVeskLayoutBase *MakeModVeskLayoutApp() {
    return new (std::nothrow) ModVeskLayoutApp;
}
