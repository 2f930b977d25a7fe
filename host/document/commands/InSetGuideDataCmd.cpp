#include "host/document/commands/InSetGuideDataCmd.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

void InSetGuideDataCmd::Do() {
    InterfacePtr<IHost1002> value(this, IHost1002::kDefaultIID);
    if (!value)
        return;
    const UIDList &guides = GetItemListReference(0);
    IDataBase *db = guides.GetDataBase();
    for (int32_t i = 0; db && i < guides.Length(); ++i) {
        InterfacePtr<IHost1002> data(static_cast<IHost1002 *>(db->Instantiate(guides[i], IHost1002::kDefaultIID)));
        // A guide without int data is skipped.
        if (data)
            data->Set(value->Get());
    }
}

PMString InSetGuideDataCmd::CreateName() {
    return PMString("0xAD000kInSetGuideDataCmdKey", PMString::kNoTranslate);
}
