#include "host/document/commands/InNewGuideCmd.h"

#include "host/ui/registry/InFactoryRecord.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_new_guide_cmd {

const InFactory<InNewGuideCmd, ICommand> gFactory(hostid::kCommand_AD089, "InNewGuideCmd");

} // namespace in_new_guide_cmd

void InNewGuideCmd::Do() {
    // The host's new-guide data and int data are not declared by the host yet: without them the
    // command stops before making a guide.
}

PMString InNewGuideCmd::CreateName() {
    return PMString("0xAD000kInNewGuideCmdKey", PMString::kNoTranslate);
}
