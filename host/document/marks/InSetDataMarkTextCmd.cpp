/*
 * Swaps the data bytes of the first listed item with those held on the command, so the command
 * carries the old bytes after a run and undo and redo can both be the same swap.
 */
#include "host/document/marks/InSetDataMarkTextCmd.h"

#include "host/core/IInSingleStorageData.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InSetDataMarkTextCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    InterfacePtr<IInSingleStorageData> mine(this, IInSingleStorageData::kDefaultIID);
    InterfacePtr<IInSingleStorageData> item(
        static_cast<IInSingleStorageData *>(db->Instantiate(items.At(0), IInSingleStorageData::kDefaultIID)));
    if (!mine || !item)
        return;
    // Both sides are read before either is written; otherwise one set of bytes would be lost.
    ZTBuffer next, old;
    mine->CopyTo(next);
    item->CopyTo(old);
    item->Set(next);
    mine->Set(old);
}

PMString InSetDataMarkTextCmd::CreateName() {
    return PMString("0xAD000kInSetDataMarkTextCmdKey", PMString::kNoTranslate);
}

void InSetDataMarkTextCmd::Undo() {
    Do();
}
void InSetDataMarkTextCmd::Redo() {
    Do();
}
