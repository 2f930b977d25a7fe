#include "host/document/commands/InSetGuideDataCmd.h"

#include "host/ui/registry/InFactoryRecord.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_set_guide_data_cmd {

const InFactory<InSetGuideDataCmd, ICommand> gFactory(hostid::kCommand_AD09E, "InSetGuideDataCmd");

} // namespace in_set_guide_data_cmd

void InSetGuideDataCmd::Do() {
    // The value comes from the command's int data and goes onto every guide of the item list that
    // carries int data; the host does not declare int data yet, so that nothing is written.
}

PMString InSetGuideDataCmd::CreateName() {
    return PMString("0xAD000kInSetGuideDataCmdKey", PMString::kNoTranslate);
}
