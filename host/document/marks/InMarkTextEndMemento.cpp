/*
 * Carries the end item of a mark through a text copy. PrepareCopy has to come first: it keeps in
 * two flags where the partner lies, and CopyOwnedItem does nothing without it. CopyOwnedItem uses
 * up that state and points the held reference at the new copy, so a later BuildSettleCommands
 * works on the copy and not on the source. The int32_t results are 0 for success and 1 for
 * failure.
 */
#include "host/document/marks/InMarkTextEndMemento.h"

#include "host/core/InMarkTextCmdUtils.h"
#include "host/document/marks/InMarkTextOwnedItemParts.h"

using namespace in_mark_text_owned_item;

UID InMarkTextEndMemento::GetOwnedItemUID() const {
    return GetOwnedItemRef().GetUID();
}

int32_t InMarkTextEndMemento::BuildSettleCommands(const UIDRef &story, int32_t position, int32_t length, int32_t,
                                                  CommandList &commands) {
    InterfacePtr<IStoryTextStore> model;
    InterfacePtr<IOwnedItemRuns> strand(QueryStrandOf(story, &model));
    if (!strand)
        return 1;
    const UIDRef held = GetOwnedItemRef();
    InterfacePtr<IPartnerUIDData> partnerUID(QueryItem<IPartnerUIDData>(held));
    if (!partnerUID)
        return 1;
    const ClassID cls = held.GetDataBase()->GetClass(held.GetUID());
    const UIDRef partner(story.GetDataBase(), partnerUID->Get());
    OwnedItemList items;
    strand->GetOwnedItems(position, length, items);
    // With the partner outside the landed text, the held item gets a set command, at position
    // unless the thread case below moves it.
    if (!ContainsUID(items, partner.GetUID())) {
        int32_t at = position;
        InterfacePtr<IOwnedItem> heldItem(QueryItem<IOwnedItem>(held));
        InterfacePtr<IOwnedItem> partnerItem(QueryItem<IOwnedItem>(partner));
        InterfacePtr<IInt32Value> stored(QueryItem<IInt32Value>(held));
        if (heldItem && partnerItem && stored) {
            // An end item on the last character of its thread whose start lies in another thread
            // goes where the recorded length puts it from the start.
            const int32_t index = heldItem->GetTextIndex();
            const int32_t partnerIndex = partnerItem->GetTextIndex();
            int32_t start = 0, span = 0, partnerStart = 0, partnerSpan = 0;
            model->GetThreadRange(index, start, span);
            model->GetThreadRange(partnerIndex, partnerStart, partnerSpan);
            // In a thread with start 100 and span 20, index 119 is the last character. If the
            // partner is at 40 in another thread and the recorded length is 12, the item goes to
            // 52.
            if (start + span - 1 == index && partnerStart != start)
                at = partnerIndex + stored->Get();
        }
        ICommand *command = SetOwnedItemCommand(story, at, cls, held);
        if (!command)
            return 1;
        commands.push_back(command);
        return 0;
    }
    // With the partner in the text, the item stays only if the strand finds it at the end of that
    // text: index 15 for position 10 and length 5. Otherwise it is deleted.
    if (strand->GetItemAt(position + length, cls) != held.GetUID()) {
        ICommand *command = DeleteUIDCommand(held);
        if (!command)
            return 1;
        commands.push_back(command);
    }
    return 0;
}

IPMUnknown *InMarkTextEndMemento::RecordMarkLength(const UIDRef &, int32_t, int32_t, int32_t) {
    return nullptr;
}

int32_t InMarkTextEndMemento::PrepareCopy(const PasteData &data) {
    // A repeated call keeps the first answer until CopyOwnedItem clears the flag.
    if (m_prepared)
        return 0;
    const UIDRef held = GetOwnedItemRef();
    InterfacePtr<IOwnedItem> heldItem(QueryItem<IOwnedItem>(held));
    InterfacePtr<IPartnerUIDData> partnerUID(QueryItem<IPartnerUIDData>(held));
    InterfacePtr<IOwnedItem> partnerItem(
        partnerUID ? QueryItem<IOwnedItem>(UIDRef(held.GetDataBase(), partnerUID->Get())) : InterfacePtr<IOwnedItem>());
    m_prepared = 1;
    m_partnerInside = 0;
    m_partnerBefore = 0;
    if (heldItem && partnerItem) {
        const int32_t s = partnerItem->GetTextIndex();
        const int32_t e = heldItem->GetTextIndex();
        // For a partner at 10 and the held item at 20, text copied from 15 cuts the mark, text
        // from 5 has the partner inside, and text from 20 sets neither flag.
        if (data.start < e) {
            if (s < data.start)
                m_partnerBefore = 1;
            else
                m_partnerInside = 1;
        }
    }
    return 0;
}

int32_t InMarkTextEndMemento::CopyOwnedItem(OwnedItemCopyContext &context) {
    if (!m_prepared)
        return 0;
    const UIDRef destination = context.GetDestination();
    const UIDRef held = GetOwnedItemRef();
    int32_t result = 0;
    if (m_partnerBefore || m_partnerInside) {
        InterfacePtr<IPartnerUIDData> partnerUID(QueryItem<IPartnerUIDData>(held));
        const UID partner = partnerUID ? partnerUID->Get() : kInvalidUID;
        const UIDRef copy = InMarkTextCmdUtils::CopyItem(held, destination);
        if (!IsCopyIn(copy, destination)) {
            result = 1;
        } else {
            context.Record(held.GetUID(), copy.GetUID());
            // The partner lies before the copied text, so it is copied here too and the two copies
            // are linked both ways. With the partner inside, only the held item is copied and no
            // link is set.
            if (m_partnerBefore) {
                const UIDRef partnerCopy =
                    InMarkTextCmdUtils::CopyItem(UIDRef(held.GetDataBase(), partner), destination);
                if (!IsCopyIn(partnerCopy, destination))
                    result = 1;
                else if (InMarkTextCmdUtils::SetPartner(partnerCopy, copy, false) != 0 ||
                         InMarkTextCmdUtils::SetPartner(copy, partnerCopy, false) != 0)
                    result = 1;
            }
        }
        // After a failed copy the reference turns invalid instead of staying on the source, so
        // BuildSettleCommands returns 1 and adds no command.
        SetOwnedItemRef(UIDRef(destination.GetDataBase(), IsCopyIn(copy, destination) ? copy.GetUID() : kInvalidUID));
    } else {
        // An end item that only marks where the copied text begins has no copy.
        context.Record(held.GetUID(), kInvalidUID);
    }
    m_prepared = 0;
    return result;
}

void InMarkTextEndMemento::SetOwnedItemRef(const UIDRef &ref) {
    SetHeldRef(this, ref);
}

UIDRef InMarkTextEndMemento::GetOwnedItemRef() const {
    return HeldRef(this);
}
