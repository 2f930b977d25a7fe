/*
 * Tells which kinds the active tool belongs to and switches between the selection and text tools.
 * Kinds are bits: 1 and 2 are asked of the host one by one and combined. Each method queries the
 * tool utility itself and does nothing when there is none.
 */
#include "host/core/InLayoutUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_layout_utils_tools {

// The tool box's layout tools are asked and made current under this kind.
constexpr ClassID kTextTool = 0x1D303;

using ToolUtility = HostInterfacePtr<IToolStateRoutines>;

ToolUtility QueryTools() {
    return ToolUtility(static_cast<IToolStateRoutines *>(UtilsBoss::QueryUtils(IToolStateRoutines::kDefaultIID)));
}

// The bits are independent, so a tool that is of both kinds gives 3 and one of neither gives 0.
int16_t KindsOf(const IToolStateRoutines &tools, ClassID tool) {
    int16_t kinds = 0;
    if (tools.IsToolOfKind(tool, 1))
        kinds |= 1;
    if (tools.IsToolOfKind(tool, 2))
        kinds |= 2;
    return kinds;
}

// Leaves the current tool alone when the host finds no tool for the class.
void Activate(IToolStateRoutines &tools, ClassID toolClass) {
    const ClassID tool = tools.FindTool(toolClass);
    if (tool != kInvalidClass)
        tools.SetCurrentTool(hostid::kToolBoxToolType, tool);
}

// The selection is told before the text tool takes over; false when there is nothing to tell.
bool PrepareSelection() {
    HostInterfacePtr<ISelectionRoutines> selection(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    HostInterfacePtr<IPMUnknown> context(selection ? selection->QueryContext() : nullptr);
    HostInterfacePtr<ISelectionPreparer> prepare(QueryHostInterface(context.Get(), ISelectionPreparer::kDefaultIID));
    if (!prepare)
        return false;
    prepare->Prepare(0);
    return true;
}

} // namespace in_layout_utils_tools

int16_t InLayoutUtils::GetActiveToolKinds() {
    using namespace in_layout_utils_tools;
    ToolUtility tools = QueryTools();
    const ClassID active = tools ? tools->GetCurrentTool(hostid::kToolBoxToolType) : kInvalidClass;
    return active != kInvalidClass ? KindsOf(*tools.Get(), active) : int16_t(0);
}

// Returns the kinds of the tool that was active before, not of the new one, and 0 when there was
// none. With a tool of kind 2 only, wanted 1 activates the selection tool and returns 2.
int16_t InLayoutUtils::SwitchTool(int16_t wanted) {
    using namespace in_layout_utils_tools;
    ToolUtility tools = QueryTools();
    const ClassID active = tools ? tools->GetCurrentTool(hostid::kToolBoxToolType) : kInvalidClass;
    if (active == kInvalidClass)
        return 0;
    const int16_t prior = KindsOf(*tools.Get(), active);
    // At most one switch is made per call. Bit 1 is looked at first, and a tool that already has
    // the wanted kind is not replaced.
    if ((wanted & 1) != 0 && !tools->IsToolOfKind(active, 1)) {
        Activate(*tools.Get(), hostid::kPageItemSelectionTool);
    } else if ((wanted & 2) != 0 && !tools->IsToolOfKind(active, 2)) {
        // The text tool is not activated unless the selection could be prepared; the return value
        // is the same either way.
        if (!PrepareSelection())
            return prior;
        Activate(*tools.Get(), kTextTool);
    }
    return prior;
}

// A flag of 0 asks for the text tool; any other value changes nothing.
void InLayoutUtils::SwitchToolUnless(int32_t flag) {
    if (flag == 0)
        (void)SwitchTool(2);
}
