#include "host/document/commands/InSetSlugCmd.h"

#include "host/core/IInCMBufferData.h"
#include "host/core/IInMultyStorageData.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InSetSlugCmd::Apply() {
    InterfacePtr<IInMultyStorageData> data(QueryStorageData());
    InterfacePtr<IHost1002> index(this, IHost1002::kDefaultIID);
    InterfacePtr<IInCMBufferData> buffer(this, IInCMBufferData::kDefaultIID);
    if (!data || !index || !buffer)
        return;
    data->SetAt(index->Get(), *buffer->Get());
}

PMString InSetSlugCmd::CreateName() {
    return PMString("0xAD000kSetSlugCmdKey", PMString::kNoTranslate);
}
