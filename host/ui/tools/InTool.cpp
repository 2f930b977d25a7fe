#include "host/ui/tools/InTool.h"

#include "platform/hostsim/sdk/GetClass.h"

void InTool::Init(RsrcID iconId, PluginID plugIn) {
    InitWidget(static_cast<WidgetID>(::GetClass(this)), iconId, plugIn, PMRect(0, 0, 26, 22));
}

uint32_t InTool::GetCursorSetKind() const {
    return 0x6E6F6E65; // 'none'
}
