#include "host/document/commands/InSetPluginIgnoredCmd.h"

#include "host/ui/registry/InFactoryRecord.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_set_plugin_ignored_cmd {

const InFactory<InSetPluginIgnoredCmd, ICommand> gFactory(hostid::kImpl_AD075, "InSetPluginIgnoredCmd");

} // namespace in_set_plugin_ignored_cmd

void InSetPluginIgnoredCmd::Do() {
    // PENDING host 0x150
}

PMString InSetPluginIgnoredCmd::CreateName() {
    return PMString("0xAD000SetPluginIgnored", PMString::kNoTranslate);
}
