/*
 * Registers the host tool with its factory, then gives each tool a 26 by 22 widget under its own
 * class id and no cursor set.
 */
#include "host/ui/tools/InTool.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_tool {

const InFactory<InTool, ITool> gFactory(hostid::kImpl_B1D1E, "InTool");

} // namespace in_tool

void InTool::Init(RsrcID iconId, PluginID plugIn) {
    InitWidget(static_cast<WidgetID>(::GetClass(this)), iconId, plugIn, PMRect(0, 0, 26, 22));
}

uint32_t InTool::GetCursorSetKind() const {
    return 0x6E6F6E65; // 'none'
}
