/*
 * Reads type, range and data from the command's own interfaces and the story from its item list,
 * then builds the mark in a fixed order. Both items are created first, then the start item gets
 * the data, then the two are linked to each other, and only then do they go into the text. Any
 * missing input ends the command without a change.
 */
#include "host/document/marks/InCreateMarkTextCmd.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/IInSingleStorageData.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InCreateMarkTextCmd::Do() {
    InterfacePtr<IInt32Value> type(this, IInt32Value::kDefaultIID);
    InterfacePtr<ITextSpanValue> range(this, ITextSpanValue::kDefaultIID);
    InterfacePtr<IInSingleStorageData> data(this, IInSingleStorageData::kDefaultIID);
    if (!type || !range || !data)
        return;
    const int32_t start = range->GetStart();
    const int32_t length = range->GetEnd() - start;
    // A mark needs at least one character and some data; without either no item is created.
    if (length == 0 || data->IsEmpty())
        return;
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    const UIDRef story = items.GetRef(0);
    // The type is an offset from both base classes, so the two ends of a mark share it: type 2
    // takes the class two above each base.
    const ClassID startClass = hostid::kClass_AD1A0 + static_cast<ClassID>(type->Get());
    const ClassID endClass = hostid::kClass_AD1BE + static_cast<ClassID>(type->Get());
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(db->Instantiate(story.GetUID(), IStoryTextStore::kDefaultIID)));
    if (!model)
        return;
    const UIDRef startItem = InMarkTextCmdUtils::CreateItem(startClass, db);
    if (startItem.GetUID() == kInvalidUID)
        return;
    const UIDRef endItem = InMarkTextCmdUtils::CreateItem(endClass, db);
    if (endItem.GetUID() == kInvalidUID)
        return;
    ZTBuffer buffer;
    data->CopyTo(buffer);
    // What was made before a failing step stays: the enclosing command's undo takes it back.
    if (InMarkTextCmdUtils::SetItemData(startItem, buffer) != 0 ||
        InMarkTextCmdUtils::SetPartner(startItem, endItem, false) != 0 ||
        InMarkTextCmdUtils::SetPartner(endItem, startItem, false) != 0 ||
        InMarkTextCmdUtils::InsertItem(story, start, startClass, startItem, false) != 0)
        return;
    // The end item goes to the end of the range: a range from 10 to 15 puts the items at 10 and
    // 15.
    ZTDiscard(InMarkTextCmdUtils::InsertItem(story, start + length, endClass, endItem, false),
              "the command reports nothing; a mark without its end is left as the text has it");
}

PMString InCreateMarkTextCmd::CreateName() {
    return PMString("0xAD000kInCreateMarkTextCmdKey", PMString::kNoTranslate);
}

void InCreateMarkTextCmd::Undo() {}
void InCreateMarkTextCmd::Redo() {}
