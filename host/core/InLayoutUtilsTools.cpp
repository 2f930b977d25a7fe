#include "host/core/InLayoutUtils.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_layout_utils_tools {

constexpr ClassID kToolBoxType = 0x1D010;
constexpr ClassID kSelectionTool = 0x1D010;
constexpr ClassID kTextTool = 0x1D303;

int16_t KindsOf(ClassID tool) {
    int16_t kinds = 0;
    if (tool == kSelectionTool)
        kinds |= 1;
    if (tool == kTextTool)
        kinds |= 2;
    return kinds;
}

} // namespace in_layout_utils_tools

int16_t InLayoutUtils::GetActiveToolKinds() {
    using namespace in_layout_utils_tools;
    InterfacePtr<IHost128> tools(GetExecutionContextSession(), IHost128::kDefaultIID);
    return tools ? KindsOf(tools->GetActiveTool(kToolBoxType)) : int16_t(0);
}

int16_t InLayoutUtils::SwitchTool(int16_t wanted) {
    using namespace in_layout_utils_tools;
    InterfacePtr<IHost128> tools(GetExecutionContextSession(), IHost128::kDefaultIID);
    const ClassID active = tools ? tools->GetActiveTool(kToolBoxType) : kInvalidClass;
    if (active == kInvalidClass)
        return 0;
    const int16_t prior = KindsOf(active);
    if ((wanted & 1) != 0 && (prior & 1) == 0)
        tools->SetActiveTool(kToolBoxType, kSelectionTool);
    else if ((wanted & 2) != 0 && (prior & 2) == 0)
        tools->SetActiveTool(kToolBoxType, kTextTool);
    return prior;
}

void InLayoutUtils::SwitchToolUnless(int32_t flag) {
    if (flag == 0)
        (void)SwitchTool(2);
}
