/*
 * Settles, measures and copies a mark's start item, which it holds by reference and whose end item
 * it reaches through the stored partner UID. BuildSettleCommands compares the end item's place
 * with a text range and appends commands to the caller's list. Copying takes two calls:
 * PrepareCopy notes whether the end item lies outside the copied range, and CopyOwnedItem acts on
 * that note and leaves the memento holding the copy.
 */
#include "host/document/marks/InMarkTextStartMemento.h"

#include "host/core/InMarkTextCmdUtils.h"
#include "host/document/marks/InMarkTextOwnedItemParts.h"

using namespace in_mark_text_owned_item;

UID InMarkTextStartMemento::GetOwnedItemUID() const {
    return GetOwnedItemRef().GetUID();
}

// Returns 1 when an interface is missing or a command can't be made, else 0.
int32_t InMarkTextStartMemento::BuildSettleCommands(const UIDRef &story, int32_t position, int32_t length, int32_t,
                                                    CommandList &commands) {
    InterfacePtr<IOwnedItemRuns> strand(QueryStrandOf(story));
    if (!strand)
        return 1;
    const UIDRef held = GetOwnedItemRef();
    InterfacePtr<IPartnerUIDData> partnerUID(QueryItem<IPartnerUIDData>(held));
    if (!partnerUID)
        return 1;
    const ClassID cls = held.GetDataBase()->GetClass(held.GetUID());
    // Both class ranges are offset by the mark's type, so a held 0xAD1A3 gives the end class
    // 0xAD1C1.
    const ClassID endClass = cls - hostid::kClass_AD1A0 + hostid::kClass_AD1BE;
    const UIDRef partner(story.GetDataBase(), partnerUID->Get());
    auto append = [&](ICommand *command) {
        if (command)
            commands.push_back(command);
        return command != nullptr;
    };
    // The mark ends exactly where the range does, so both items go: position 10 and length 5 look
    // at index 15.
    if (strand->GetItemAt(position + length, endClass) == partner.GetUID()) {
        if (!append(CreateDeleteCommandFor(partner)) || !append(DeleteUIDCommand(held)))
            return 1;
        return 0;
    }
    OwnedItemList items;
    strand->GetOwnedItems(position, length, items);
    if (ContainsUID(items, partner.GetUID()))
        return append(DeleteUIDCommand(held)) ? 0 : 1;
    // The end item is neither in the range nor right after it, so the start item is set at the
    // range's position and the mark lives on.
    return append(SetOwnedItemCommand(story, position, cls, held)) ? 0 : 1;
}

IPMUnknown *InMarkTextStartMemento::RecordMarkLength(const UIDRef &ref, int32_t, int32_t, int32_t) {
    const UIDRef held = GetOwnedItemRef();
    InterfacePtr<IPartnerUIDData> partnerUID(QueryItem<IPartnerUIDData>(held));
    if (!partnerUID)
        return nullptr;
    const UIDRef partner(ref.GetDataBase(), partnerUID->Get());
    InterfacePtr<IOwnedItem> partnerItem(QueryItem<IOwnedItem>(partner));
    InterfacePtr<IOwnedItem> heldItem(QueryItem<IOwnedItem>(held));
    InterfacePtr<IInt32Value> stored(QueryItem<IInt32Value>(partner));
    if (!partnerItem || !heldItem || !stored)
        return nullptr;
    // The end item carries the length: start 10 and end 15 store 5.
    stored->Set(partnerItem->GetTextIndex() - heldItem->GetTextIndex());
    return nullptr;
}

int32_t InMarkTextStartMemento::PrepareCopy(const PasteData &data) {
    if (m_prepared)
        return 0;
    const UIDRef held = GetOwnedItemRef();
    InterfacePtr<IOwnedItem> heldItem(QueryItem<IOwnedItem>(held));
    InterfacePtr<IPartnerUIDData> partnerUID(QueryItem<IPartnerUIDData>(held));
    InterfacePtr<IOwnedItem> partnerItem(
        partnerUID ? QueryItem<IOwnedItem>(UIDRef(held.GetDataBase(), partnerUID->Get())) : InterfacePtr<IOwnedItem>());
    m_prepared = 1;
    if (heldItem && partnerItem) {
        const int32_t e = partnerItem->GetTextIndex();
        // The range's last index counts as inside: with start 10 and length 5, an end item at 14
        // is inside and one at 15 outside.
        m_partnerOutside = e < data.start || e > data.start + data.length - 1;
    }
    return 0;
}

int32_t InMarkTextStartMemento::CopyOwnedItem(OwnedItemCopyContext &context) {
    const UIDRef destination = context.GetDestination();
    if (!m_prepared)
        return 0;
    const UIDRef held = GetOwnedItemRef();
    InterfacePtr<IPartnerUIDData> partnerUID(QueryItem<IPartnerUIDData>(held));
    const UID partner = partnerUID ? partnerUID->Get() : kInvalidUID;
    int32_t result = 0;
    const UIDRef copy = InMarkTextCmdUtils::CopyItem(held, destination);
    if (!IsCopyIn(copy, destination)) {
        result = 1;
    } else {
        context.Record(held.GetUID(), copy.GetUID());
        // An end item outside the range gets its own copy here, and the two copies are linked to
        // each other instead of to the originals.
        if (m_partnerOutside) {
            const UIDRef partnerCopy = InMarkTextCmdUtils::CopyItem(UIDRef(held.GetDataBase(), partner), destination);
            if (!IsCopyIn(partnerCopy, destination))
                result = 1;
            else if (InMarkTextCmdUtils::SetPartner(copy, partnerCopy, false) != 0 ||
                     InMarkTextCmdUtils::SetPartner(partnerCopy, copy, false) != 0)
                result = 1;
        }
    }
    // This runs on failure too, so a failed copy leaves kInvalidUID held and not the original
    // item.
    SetOwnedItemRef(UIDRef(destination.GetDataBase(), IsCopyIn(copy, destination) ? copy.GetUID() : kInvalidUID));
    m_prepared = 0;
    return result;
}

void InMarkTextStartMemento::SetOwnedItemRef(const UIDRef &ref) {
    SetHeldRef(this, ref);
}

UIDRef InMarkTextStartMemento::GetOwnedItemRef() const {
    return HeldRef(this);
}
