/*
 * Keeps a shown flag and a locked flag on frames and groups, answers queries about them and
 * supplies the command that changes them. Queries and command both reach the flags through
 * StateOf, which gives null for objects of other classes; the queries then fall back to their
 * defaults, while the command refuses its whole list. The command checks the list first and writes
 * second, and its own class decides which flag it writes.
 */
#include "platform/hostsim/model/documents/ItemShowLock.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace item_show_lock {

class ItemState final : public CPMUnknown<IItemShowLockState> {
public:
    using CPMUnknown::CPMUnknown;
    void ReadWrite(IPMStream &s, ImplementationID) {
        // Reading and writing share this order, so swapping the two lines would exchange the flags
        // in data already stored.
        s.XferBool(fShown);
        s.XferBool(fLocked);
    }
    void Set(bool show, bool value) {
        bool &flag = show ? fShown : fLocked;
        // An equal value returns before PreDirty, so showing an item that is already shown does
        // not mark it as changed.
        if (flag == value)
            return;
        PreDirty();
        flag = value;
    }
    bool fShown = true;
    bool fLocked = false;
};

ItemState *StateOf(IDataBase *db, UID item) {
    if (!db || item == kInvalidUID)
        return nullptr;
    const ClassID cls = db->GetClass(item);
    return cls == kFrameClass || cls == kGroupClass ? ImplAt<ItemState>(db, item, IItemShowLockState::kDefaultIID)
                                                    : nullptr;
}

class ShowLockCommand final : public Command {
public:
    explicit ShowLockCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IBooleanValue> data(GetBoss(), IBooleanValue::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        bool all = data && db && !items.IsEmpty();
        // Every item is tested before the first one is changed: with two frames and one item of
        // another class the command fails and both frames keep their flags.
        for (int32_t i = 0; all && i < items.Length(); ++i)
            all = StateOf(db, items.At(i)) != nullptr;
        if (!all) {
            PMString message("the item show and lock commands take frames or groups and a value");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            return;
        }
        const bool value = data->Get() != 0;
        // The same value means different things by class: true shows the items under kClass_7F2D20
        // and locks them under the other command class.
        const bool show = static_cast<HostObject *>(GetBoss())->GetClass() == hostid::kClass_7F2D20;
        for (int32_t i = 0; i < items.Length(); ++i)
            StateOf(db, items.At(i))->Set(show, value);
    }
};

} // namespace item_show_lock

bool ItemShowLock::IsShown(IDataBase *db, UID item) {
    const item_show_lock::ItemState *state = item_show_lock::StateOf(db, item);
    return !state || state->fShown;
}

bool ItemShowLock::IsLocked(IDataBase *db, UID item) {
    const item_show_lock::ItemState *state = item_show_lock::StateOf(db, item);
    return state && state->fLocked;
}

void ItemShowLock::Register(ImplementationTable &table) {
    using namespace item_show_lock;
    table.Add(MakeFactoryRecord<ItemState, IItemShowLockState>(hostid::kImpl_7F2D24, "ItemShowLockState"), 0);
    table.Add(MakeFactoryRecord<ShowLockCommand, ICommand>(hostid::kImpl_7F2D22, "ShowLockCommand"), 0);
}

} // namespace hostsim
