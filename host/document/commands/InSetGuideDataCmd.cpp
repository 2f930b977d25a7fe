/*
 * Copies one 32-bit value from the command's own int data to the int data of each guide in its
 * item list that has such data; without a value on the command nothing is written.
 */
#include "host/document/commands/InSetGuideDataCmd.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

void InSetGuideDataCmd::Do() {
    InterfacePtr<IInt32Value> value(this, IInt32Value::kDefaultIID);
    if (!value)
        return;
    const UIDList &guides = GetItemListReference(0);
    IDataBase *db = guides.GetDataBase();
    // The database test sits in the loop condition, so a list without a database ends before the
    // first Instantiate.
    for (int32_t i = 0; db && i < guides.Length(); ++i) {
        InterfacePtr<IInt32Value> data(
            static_cast<IInt32Value *>(db->Instantiate(guides[i], IInt32Value::kDefaultIID)));
        // A guide without int data is skipped.
        if (data)
            data->Set(value->Get());
    }
}

PMString InSetGuideDataCmd::CreateName() {
    return PMString("0xAD000kInSetGuideDataCmdKey", PMString::kNoTranslate);
}
