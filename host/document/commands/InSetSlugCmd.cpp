/*
 * Overwrites one stored record in place; index and buffer come from the command, the storage from
 * the base class's QueryStorageData.
 */
#include "host/document/commands/InSetSlugCmd.h"

#include "host/core/IInCMBufferData.h"
#include "host/core/IInMultyStorageData.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InSetSlugCmd::Apply() {
    InterfacePtr<IInMultyStorageData> data(QueryStorageData());
    InterfacePtr<IInt32Value> index(this, IInt32Value::kDefaultIID);
    InterfacePtr<IInCMBufferData> buffer(this, IInCMBufferData::kDefaultIID);
    // With one of the three absent, the stored records stay as they were.
    if (!data || !index || !buffer)
        return;
    data->SetAt(index->Get(), *buffer->Get());
}

PMString InSetSlugCmd::CreateName() {
    return PMString("0xAD000kSetSlugCmdKey", PMString::kNoTranslate);
}
