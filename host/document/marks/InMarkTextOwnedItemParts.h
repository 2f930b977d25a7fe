// What the owned items of a text mark and their mementos share: their delete command, memento,
// the held reference and the commands the mementos hand to the host.
#pragma once

#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_mark_text_owned_item {

inline ICommand *CreateDeleteCommandFor(const UIDRef &item) {
    ICommand *command = CmdUtils::CreateCommand(hostid::kClass_AD10F);
    if (command)
        command->SetItemList(UIDList(item));
    return command;
}

inline ITextModelMemento *CreateMementoOf(ClassID mementoClass, const UIDRef &item) {
    auto *memento = static_cast<ITextModelMemento *>(CreateObject(mementoClass, ITextModelMemento::kDefaultIID));
    if (!memento)
        return nullptr;
    InterfacePtr<ICmdItemRefData> reference(memento, ICmdItemRefData::kDefaultIID);
    if (!reference) {
        memento->Release();
        return nullptr;
    }
    reference->Set(item);
    return memento;
}

// The memento's reference data (the held item).
inline UIDRef HeldRef(const IPMUnknown *memento) {
    InterfacePtr<ICmdItemRefData> reference(memento, ICmdItemRefData::kDefaultIID);
    return reference ? reference->GetRef() : UIDRef();
}
inline void SetHeldRef(const IPMUnknown *memento, const UIDRef &ref) {
    InterfacePtr<ICmdItemRefData> reference(memento, ICmdItemRefData::kDefaultIID);
    if (reference)
        reference->Set(ref);
}

template <class I> InterfacePtr<I> QueryItem(const UIDRef &ref) {
    if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID || !ref.GetDataBase()->IsValidUID(ref.GetUID()))
        return InterfacePtr<I>();
    return InterfacePtr<I>(static_cast<I *>(ref.GetDataBase()->Instantiate(ref.GetUID(), I::kDefaultIID)));
}

// A copy made in the destination's database; anything else is no copy.
inline bool IsCopyIn(const UIDRef &copy, const UIDRef &destination) {
    return copy.GetUID() != kInvalidUID && copy.GetDataBase() == destination.GetDataBase();
}

// The story's owned-item strand; null without the text model or the strand.
inline InterfacePtr<IOwnedItemRuns> QueryStrandOf(const UIDRef &story, InterfacePtr<IStoryTextStore> *model = nullptr) {
    InterfacePtr<IStoryTextStore> text(QueryItem<IStoryTextStore>(story));
    InterfacePtr<IOwnedItemRuns> strand(
        text ? static_cast<IOwnedItemRuns *>(text->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
             : nullptr);
    if (model)
        *model = text;
    return strand;
}

inline bool ContainsUID(const OwnedItemList &items, UID uid) {
    for (const OwnedItemInfo &o : items) {
        if (o.uid == uid)
            return true;
    }
    return false;
}

// Commands handed to the host: made and filled, never processed here; null when one cannot be made.
inline ICommand *DeleteUIDCommand(const UIDRef &item) {
    ICommand *command = CmdUtils::CreateCommand(hostid::kClass_1021);
    if (command)
        command->SetItemList(UIDList(item));
    return command;
}
inline ICommand *SetOwnedItemCommand(const UIDRef &story, int32_t position, ClassID cls, const UIDRef &item) {
    ICommand *command = CmdUtils::CreateCommand(hostid::kClass_AD10A);
    if (!command)
        return nullptr;
    InterfacePtr<IInt32Value> index(command, IInt32Value::kDefaultIID);
    InterfacePtr<ICmdItemRefData> reference(command, ICmdItemRefData::kDefaultIID);
    InterfacePtr<IClassIdValue> value(command, IClassIdValue::kDefaultIID);
    if (!index || !reference || !value) {
        command->Release();
        return nullptr;
    }
    index->Set(position);
    reference->Set(item);
    value->Set(cls);
    command->SetItemList(UIDList(story));
    return command;
}

} // namespace in_mark_text_owned_item
