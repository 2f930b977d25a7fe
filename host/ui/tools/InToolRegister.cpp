/*
 * Walks the tools of each event receiver, creates a host object for each and registers it with the
 * active tool registry. The toolsRegistered setting records complete success and turns later calls
 * into a plain return. The class of a tool is kClassToolBase plus its number, and the tracker
 * subtracts the same base to find the number again.
 */
#include "host/ui/tools/InToolRegister.h"

#include "host/core/InTextUtils.h"
#include "host/ui/tools/InToolTrackerRegister.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTool.h"
#include "ix/core/IxToolArr.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_tool_register {


} // namespace in_tool_register

// After this the next Register call goes through the tools again.
void InToolRegister::ResetRegistered() {
    IxSettings().toolsRegistered = 0;
}

bool16 InToolRegister::Register() {
    using namespace in_tool_register;
    if (IxSettings().toolsRegistered)
        return IxSettings().toolsRegistered;
    InterfacePtr<IActiveToolRegistry> manager(GetExecutionContextSession(), IActiveToolRegistry::kDefaultIID);
    IxToolEventManager *events = IxToolEventManager::Get();
    // Without a registry or event manager the flag stays unset, so a later call can still register
    // the tools.
    if (!manager || !events)
        return IxSettings().toolsRegistered;
    bool failed = false;
    for (int32_t i = 0; i < events->GetCount(); ++i) {
        const IxToolEventReceiver *receiver = events->GetAt(i);
        if (!receiver)
            continue;
        const IxToolArr &tools = receiver->GetTools();
        for (int32_t t = 0; t < tools.GetCount(); ++t) {
            const IxTool *tool = tools.At(t);
            if (!tool)
                continue;
            const ClassID cls = inid::kClassToolBase + static_cast<ClassID>(tool->GetToolNumber());
            InterfacePtr<ITool> object(static_cast<ITool *>(CreateObject(cls, ITool::kDefaultIID)));
            if (!object) {
                failed = true; // the next call tries every tool again
                continue;
            }
            PMString name = InTextUtils::ToPMString(tool->GetName());
            // The name is already the text to show and must not be looked up as a translation key.
            name.SetTranslatable(false);
            object->SetName(name);
            object->Init(tool->GetResourceId(), IxPlugin::PluginId);
            object->SetToolType(hostid::kToolBoxToolType);
            const int32_t parent = tool->GetGroupToolNumber();
            // Group number 0 means the tool belongs to no group; group number 3 gives
            // kClassToolBase + 3, the class of the tool it sits under.
            const ClassID parentClass =
                parent != 0 ? inid::kClassToolBase + static_cast<ClassID>(parent) : kInvalidClass;
            manager->RegisterTool(object.get(), 0x1F, 5, parentClass, 0, tool->GetResourceId(), IxPlugin::PluginId);
        }
    }
    if (failed)
        return 0;
    IxSettings().toolsRegistered = 1;
    return 1;
}
