/*
 * Takes a mark item out in three steps: the partner's link is cleared, the item's place in the
 * text is emptied, and the item itself is deleted. A failure in one step keeps the later ones from
 * running.
 */
#include "host/document/marks/InDeleteMarkTextCmd.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InDeleteMarkTextCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    const UIDRef item = items.GetRef(0);
    int32_t index = -1;
    UID story = kInvalidUID;
    UID partner = kInvalidUID;
    {
        // Nothing of the item may be held while it is deleted.
        InterfacePtr<IOwnedItem> owned(
            static_cast<IOwnedItem *>(db->Instantiate(item.GetUID(), IOwnedItem::kDefaultIID)));
        if (!owned)
            return;
        InterfacePtr<IPartnerUIDData> partnerUID(
            static_cast<IPartnerUIDData *>(db->Instantiate(item.GetUID(), IPartnerUIDData::kDefaultIID)));
        // An item without partner data is treated like an unpaired one.
        partner = partnerUID ? partnerUID->Get() : kInvalidUID;
        index = owned->GetTextIndex();
        story = owned->GetTextModelUID();
    }
    // Otherwise the partner would go on naming an item that no longer exists.
    if (partner != kInvalidUID &&
        InMarkTextCmdUtils::SetPartner(UIDRef(db, partner), UIDRef(db, kInvalidUID), false) != 0)
        return;
    // Passing kInvalidUID at the item's index detaches it from the story. The class is read from
    // the item, so this must come before the deletion. An item with index -1 or no story skips the
    // step.
    if (index >= 0 && story != kInvalidUID &&
        InMarkTextCmdUtils::InsertItem(UIDRef(db, story), index, db->GetClass(item.GetUID()), UIDRef(db, kInvalidUID),
                                       false) != 0)
        return;
    ZTDiscard(InMarkTextCmdUtils::DeleteItem(item),
              "the command reports nothing; an item not deleted stays in the text");
}

void InDeleteMarkTextCmd::DoNotify() {}

PMString InDeleteMarkTextCmd::CreateName() {
    return PMString("0xAD000kInDeleteMarkTextCmdKey", PMString::kNoTranslate);
}

void InDeleteMarkTextCmd::Undo() {}
void InDeleteMarkTextCmd::Redo() {}
