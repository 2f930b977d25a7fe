/*
 * Takes a mark off a story by looking up its start and end items at the edges of the command's
 * range, emptying their strand entries, clearing their partner links and then deleting them. It
 * returns without a change when the range is empty or when its data, the story or either item
 * can't be reached.
 */
#include "host/document/marks/InRemoveMarkTextCmd.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InRemoveMarkTextCmd::Do() {
    InterfacePtr<ITextSpanValue> range(this, ITextSpanValue::kDefaultIID);
    InterfacePtr<IInt32Value> type(this, IInt32Value::kDefaultIID);
    if (!range || !type)
        return;
    const int32_t start = range->GetStart();
    const int32_t length = range->GetEnd() - start;
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (length == 0 || !db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    const UIDRef story = items.GetRef(0);
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(db->Instantiate(story.GetUID(), IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> strand(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
    if (!strand)
        return;
    const ClassID startClass = hostid::kClass_AD1A0 + static_cast<ClassID>(type->Get());
    const ClassID endClass = hostid::kClass_AD1BE + static_cast<ClassID>(type->Get());
    // With a range from 10 to 15 and type 2 this looks for class 0xAD1A2 at 10 and 0xAD1C0 at 15;
    // a mark with other edges isn't matched.
    const UIDRef startItem(db, strand->GetItemAt(start, startClass));
    const UIDRef endItem(db, strand->GetItemAt(start + length, endClass));
    if (startItem.GetUID() == kInvalidUID || endItem.GetUID() == kInvalidUID)
        return;
    const UIDRef none(db, kInvalidUID);
    // The strand entries and partner links are given kInvalidUID before the items are deleted, so
    // none of them goes on naming a deleted item. The first nonzero result skips the steps after
    // it.
    if (InMarkTextCmdUtils::InsertItem(story, start, startClass, none, false) != 0 ||
        InMarkTextCmdUtils::InsertItem(story, start + length, endClass, none, false) != 0 ||
        InMarkTextCmdUtils::SetPartner(startItem, none, false) != 0 ||
        InMarkTextCmdUtils::SetPartner(endItem, none, false) != 0 || InMarkTextCmdUtils::DeleteItem(startItem) != 0)
        return;
    ZTDiscard(InMarkTextCmdUtils::DeleteItem(endItem),
              "the command reports nothing; an item not deleted stays in the text");
}

void InRemoveMarkTextCmd::DoNotify() {}

PMString InRemoveMarkTextCmd::CreateName() {
    return PMString("0xAD000kInRemoveMarkTextCmdKey", PMString::kNoTranslate);
}

void InRemoveMarkTextCmd::Undo() {}
void InRemoveMarkTextCmd::Redo() {}
