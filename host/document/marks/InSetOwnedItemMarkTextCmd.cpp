#include "host/document/marks/InSetOwnedItemMarkTextCmd.h"

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InSetOwnedItemMarkTextCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    InterfacePtr<IHost202> model(static_cast<IHost202 *>(db->Instantiate(items.At(0), IHost202::kDefaultIID)));
    InterfacePtr<IHost215> strand(
        model ? static_cast<IHost215 *>(model->QueryStrand(hostid::kClass_208, IHost215::kDefaultIID)) : nullptr);
    InterfacePtr<IHost1002> index(this, IHost1002::kDefaultIID);
    InterfacePtr<IHost1004> reference(this, IHost1004::kDefaultIID);
    InterfacePtr<IHost16C> cls(this, IHost16C::kDefaultIID);
    if (!strand || !index || !reference || !cls)
        return;
    const UIDRef item = reference->GetRef();
    const UID old = strand->GetItemAt(index->Get(), cls->Get());
    strand->SetItemAt(index->Get(), cls->Get(), item.GetUID());
    reference->Set(UIDRef(item.GetDataBase(), old));
}

PMString InSetOwnedItemMarkTextCmd::CreateName() {
    return PMString("0xAD000kInSetOwnedItemMarkTextCmdKey", PMString::kNoTranslate);
}

void InSetOwnedItemMarkTextCmd::Undo() {
    Do();
}
void InSetOwnedItemMarkTextCmd::Redo() {
    Do();
}
