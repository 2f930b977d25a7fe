#include "host/document/marks/InSetUIDMarkTextCmd.h"

#include "platform/hostsim/sdk/InterfacePtr.h"

void InSetUIDMarkTextCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    InterfacePtr<IHost1004> reference(this, IHost1004::kDefaultIID);
    InterfacePtr<IHost133> partner(static_cast<IHost133 *>(db->Instantiate(items.At(0), IHost133::kDefaultIID)));
    if (!reference || !partner)
        return;
    const UIDRef next = reference->GetRef();
    const UID old = partner->Get();
    partner->Set(next.GetUID());
    reference->Set(UIDRef(next.GetDataBase(), old));
}

PMString InSetUIDMarkTextCmd::CreateName() {
    return PMString("0xAD000kInSetUIDMarkTextCmdKey", PMString::kNoTranslate);
}

void InSetUIDMarkTextCmd::Undo() {
    Do();
}
void InSetUIDMarkTextCmd::Redo() {
    Do();
}
