/*
 * Makes a second mark item of the source's class in the target database and moves the data over
 * through a buffer. The reference carries the source in and the result out.
 */
#include "host/document/marks/InCopyMarkTextCmd.h"

#include "host/core/IInSingleStorageData.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InCopyMarkTextCmd::Do() {
    InterfacePtr<ICmdItemRefData> reference(this, ICmdItemRefData::kDefaultIID);
    if (!reference)
        return;
    const UIDList &items = GetItemListReference(0);
    IDataBase *target = items.GetDataBase();
    // Taken as a value before the reference is overwritten below; afterwards the source could no
    // longer be read from it.
    const UIDRef source = reference->GetRef();
    // Whenever no copy is made the reference says so: left naming the source, a caller would
    // take the source item for its copy and link it into the target.
    reference->Set(UIDRef(target, kInvalidUID));
    if (!target || items.Length() == 0 || items.At(0) == kInvalidUID || !source.GetDataBase())
        return;
    IDataBase *db = source.GetDataBase();
    // Serves only as a test that the source is an owned item; nothing is read from it.
    InterfacePtr<IOwnedItem> owned(
        static_cast<IOwnedItem *>(db->Instantiate(source.GetUID(), IOwnedItem::kDefaultIID)));
    if (!owned)
        return;
    const UIDRef copy = InMarkTextCmdUtils::CreateItem(db->GetClass(source.GetUID()), target);
    if (copy.GetUID() == kInvalidUID)
        return;
    InterfacePtr<IInSingleStorageData> data(
        static_cast<IInSingleStorageData *>(db->Instantiate(source.GetUID(), IInSingleStorageData::kDefaultIID)));
    if (data && !data->IsEmpty()) {
        ZTBuffer buffer;
        data->CopyTo(buffer);
        // The reference keeps kInvalidUID here, so the caller never gets a copy that lacks its
        // data.
        if (InMarkTextCmdUtils::SetItemData(copy, buffer) != 0)
            return;
    }
    reference->Set(copy);
}

PMString InCopyMarkTextCmd::CreateName() {
    return PMString("0xAD000kInCopyMarkTextCmdKey", PMString::kNoTranslate);
}

void InCopyMarkTextCmd::Undo() {}
void InCopyMarkTextCmd::Redo() {}
