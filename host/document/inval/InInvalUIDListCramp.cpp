/*
 * Turns the undo or redo of a step into news for every layout event receiver. Of the four calls a
 * cramp gets, two speak for each value of created: with 1, Undo reports the items deleted and
 * AfterRedo reports them put in; with 0, Redo and AfterUndo do so.
 */
#include "host/document/inval/InInvalUIDListCramp.h"

#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_inval_uid_list_cramp {

// The listed items and their document, for the receivers; false when there is nothing to tell.
bool Collect(const UIDList &items, IxUIDRef &document, IxUIDRefList &handles) {
    if (items.IsEmpty() || !items.GetDataBase())
        return false;
    // One failed Add gives up the whole list, so receivers never hear of only a part of the items.
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (handles.Add(UIDRefToIxUIDRef(items.GetRef(i))) != 0)
            return false;
    }
    IDataBase *db = items.GetDataBase();
    // The document is named by the root UID of the items' own database.
    UIDRefToIxUIDRef(document, UIDRef(db, db->GetRootUID()));
    return true;
}

} // namespace in_inval_uid_list_cramp

void InInvalUIDListCramp::TellDeleted() const {
    IxUIDRef document;
    IxUIDRefList handles;
    IxLayoutEventManager *manager = IxLayoutEventManager::Get();
    if (!manager || !in_inval_uid_list_cramp::Collect(m_items, document, handles))
        return;
    for (int32_t i = 0; i < manager->GetCount(); ++i)
        manager->GetAt(i)->OnDeleteFromDoc(document, handles);
}

void InInvalUIDListCramp::TellPutInto() const {
    IxUIDRef document;
    IxUIDRefList handles;
    IxLayoutEventManager *manager = IxLayoutEventManager::Get();
    if (!manager || !in_inval_uid_list_cramp::Collect(m_items, document, handles))
        return;
    for (int32_t i = 0; i < manager->GetCount(); ++i)
        manager->GetAt(i)->OnPutIntoDoc(document, handles);
}

void InInvalUIDListCramp::Undo() {
    // Deletion is told in the first pass, before any cramp of the cookie gets its After call.
    if (m_created == 1)
        TellDeleted();
}

void InInvalUIDListCramp::Redo() {
    if (m_created == 0)
        TellDeleted();
}

void InInvalUIDListCramp::AfterUndo() {
    // Put-in news waits for the second pass, when every cramp has had its Undo.
    if (m_created == 0)
        TellPutInto();
}

void InInvalUIDListCramp::AfterRedo() {
    if (m_created == 1)
        TellPutInto();
}
