/*
 * Filters the item list of an announced operation: an item of a guarded class stays only if the
 * layout event receivers permit its selection. HandleDrawEvent takes the list from the operation,
 * puts each guarded item to Allowed, which asks the receivers in order, and writes the kept items
 * back. It answers 0 on every path, so its effect lies in the changed list alone.
 */
#include "host/ui/draw/InLimitDrawHandler.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/DrawEventData.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_limit_draw_handler {

bool IsGuardedItemClass(ClassID cls) {
    return cls == 0x6201 || cls == 0x263 || cls == 0x401 || cls == 0x1450C;
}

// 0x1D078 is the one operation here that ReachesContent leaves out, so for it the question about
// frames decides alone.
bool IsGuardedOperation(ClassID cls) {
    return cls == 0x1D080 || cls == 0x1D078 || cls == 0x1D07A || cls == 0x1D329;
}

// Operations that reach into a frame: its content or its object must be selectable too.
bool ReachesContent(ClassID cls) {
    return cls == 0x1D07A || cls == 0x1D080 || cls == 0x1D329;
}

// One refusal is final: a loop stops once allowed is false, and the later loops then ask nobody.
// Null receivers are skipped, and with no receivers the item is allowed.
bool Allowed(IxLayoutEventManager *events, IDataBase *db, UID item, ClassID operation) {
    const UIDRef ref(db, item);
    const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    const IxUIDRef handle = UIDRefToIxUIDRef(ref);
    IxUIDRefList items(handle);
    IxUIDRefList second;
    bool allowed = true;
    for (int32_t i = 0; i < events->GetCount() && allowed; ++i) {
        if (IxLayoutEventReceiver *receiver = events->GetAt(i))
            allowed = receiver->CanSelectFrames(document, items, second) != 0;
    }
    if (!ReachesContent(operation))
        return allowed;
    // An item that is neither a text frame nor a graphic frame gets no second question; the answer
    // about frames stands.
    if (InLayoutUtils::IsTextFrame(ref) != 0) {
        for (int32_t i = 0; i < events->GetCount() && allowed; ++i) {
            if (IxLayoutEventReceiver *receiver = events->GetAt(i))
                allowed = receiver->CanSelectContent(document, handle) != 0;
        }
    } else if (InLayoutUtils::IsGraphicFrame(ref) != 0) {
        for (int32_t i = 0; i < events->GetCount() && allowed; ++i) {
            if (IxLayoutEventReceiver *receiver = events->GetAt(i))
                allowed = receiver->CanSelectObject(document, handle) != 0;
        }
    }
    return allowed;
}

} // namespace in_limit_draw_handler

void InLimitDrawHandler::Register(IDrwEvtDispatcher *dispatcher) {
    if (dispatcher)
        dispatcher->RegisterHandler(kDrawEvent, this, kPriority);
}

void InLimitDrawHandler::UnRegister(IDrwEvtDispatcher *dispatcher) {
    if (dispatcher)
        dispatcher->UnRegisterHandler(kDrawEvent, this);
}

bool16 InLimitDrawHandler::HandleDrawEvent(ClassID eventID, void *eventData) {
    using namespace in_limit_draw_handler;
    if (eventID != kDrawEvent || !eventData)
        return 0;
    IPMUnknown *operation = static_cast<DrawEventData *>(eventData)->changedByItem;
    if (!operation)
        return 0;
    HostInterfacePtr<ICmdItemListData> list(QueryHostInterface(operation, hostid::kInterface_1006));
    if (!list || list->GetList().IsEmpty())
        return 0;
    const UIDList old = list->GetList();
    IDataBase *db = old.GetDataBase();
    const ClassID operationClass = ::GetClass(operation);
    IxLayoutEventManager *events = IxLayoutEventManager::Get();
    UIDList kept(db);
    for (int32_t i = 0; i < old.Length(); ++i) {
        const UID item = old.At(i);
        bool allowed = true;
        // Without a database or an event manager, or if either class is unguarded, the item is
        // kept. With items A, B, C and a refusal for B, the list becomes A, C in the same order.
        if (db && events && IsGuardedItemClass(db->GetClass(item)) && IsGuardedOperation(operationClass))
            allowed = Allowed(events, db, item, operationClass);
        if (allowed)
            kept.Append(item);
    }
    list->Set(kept);
    return 0;
}
