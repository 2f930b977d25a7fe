// The framework's managers live in the session's service data, which the host library keeps
// (interface 0xAD021 for the managers, 0xAD032 for the user-interface ones). Each getter of a
// manager asks through this slot; an unfilled slot or entry, or a session without service data,
// answers null.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

class IxDocCommandManager;
class IxDocDragManager;
class IxDocEventManager;
class IxIdleEventManager;
class IxLayoutEventManager;
class IxLimitEventManager;
class IxMarkTextEventManager;
class IxMenuEventManager;
class IxMenuManager;
class IxModuleManager;
class IxMsgEventManager;
class IxSelectEventManager;
class IxToolEventManager;
class IxWindowManager;

struct IxSessionData {
    // Service data 0xAD021, operations 3 to 10.
    IxDocEventManager *(*docEventManager)() = nullptr;
    IxIdleEventManager *(*idleEventManager)() = nullptr;
    IxLayoutEventManager *(*layoutEventManager)() = nullptr;
    IxModuleManager *(*moduleManager)() = nullptr;
    IxMsgEventManager *(*msgEventManager)() = nullptr;
    IxDocCommandManager *(*docCommandManager)() = nullptr;
    IxMarkTextEventManager *(*markTextEventManager)() = nullptr;
    IxLimitEventManager *(*limitEventManager)() = nullptr;
    // User-interface service data 0xAD032, operations 3 to 8.
    IxWindowManager *(*windowManager)() = nullptr;
    IxDocDragManager *(*docDragManager)() = nullptr;
    IxMenuManager *(*menuManager)() = nullptr;
    IxMenuEventManager *(*menuEventManager)() = nullptr;
    IxSelectEventManager *(*selectEventManager)() = nullptr;
    IxToolEventManager *(*toolEventManager)() = nullptr;
};

extern ZTHookSlot<IxSessionData> IxSessionDataSlot;

// The entry's answer, or null when the slot or the entry is empty.
template <class T> T *IxSessionGet(T *(*IxSessionData::*entry)()) {
    const IxSessionData &data = IxSessionDataSlot.Get();
    return data.*entry ? (data.*entry)() : nullptr;
}
