/*
 * Deletes one record by index, or the whole storage object when no more than one record is left.
 * Do picks the case and Apply carries it out, with m_storage as the link: kInvalidUID there means
 * removal by index.
 */
#include "host/document/commands/InDelSlugCmd.h"

#include "host/core/IInMultyStorageData.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InDelSlugCmd::Do() {
    {
        // The inner block releases this reference before the storage object can be deleted further
        // down.
        InterfacePtr<IInMultyStorageData> data(QueryStorageData());
        // With 3 records the base class runs Apply by index; with 1, the storage object goes and
        // the index is not read.
        if (data && data->GetCount() > 1) {
            InMultyStorageCmd::Do();
            return;
        }
    }
    // The last record: the storage object goes with it.
    m_storage = FindWholeStorage();
    if (m_storage != kInvalidUID)
        Apply();
}

void InDelSlugCmd::Apply() {
    if (m_storage != kInvalidUID) {
        RemoveStorageObject(m_storage);
        return;
    }
    InterfacePtr<IInMultyStorageData> data(QueryStorageData());
    InterfacePtr<IInt32Value> index(this, IInt32Value::kDefaultIID);
    if (data && index)
        data->RemoveAt(index->Get());
}

PMString InDelSlugCmd::CreateName() {
    return PMString("0xAD000kDelSlugCmdKey", PMString::kNoTranslate);
}
