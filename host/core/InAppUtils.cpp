/*
 * Asks the host session about plug-ins and runs one host command; where a needed host object or
 * interface cannot be obtained, the answer is 0, not an error.
 */
#include "host/core/InAppUtils.h"

#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

int32_t InAppUtils::IsHostPluginPresent(uint32_t id) {
    InterfacePtr<IPlugInDirectory> plugIns(GetExecutionContextSession(), IPlugInDirectory::kDefaultIID);
    if (!plugIns)
        return 0;
    int32_t major = 0, minor = 0;
    // Only the low 16 bits of the answer count: 0x10000 would give 0.
    return (plugIns->IsPlugInPresent(id, major, minor) & 0xFFFF) != 0 ? 1 : 0;
}

int32_t InAppUtils::GetVariantSuffix(ZTWString &suffix) {
    suffix.Empty();
    return 0;
}

int32_t InAppUtils::RunHostCommand133() {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_133));
    if (!cmd)
        return 0;
    InterfacePtr<IBooleanValue> flag(cmd.get(), IBooleanValue::kDefaultIID);
    InterfacePtr<IInt32Value> value(cmd.get(), IInt32Value::kDefaultIID);
    if (!flag || !value)
        return 0;
    flag->Set(0);
    value->Set(0);
    // Every non-zero code of the runner becomes COMMAND_FAILED, so callers cannot tell one failure
    // from another.
    return InCmdRunner::Process(cmd.get(), 0) != 0 ? InErr::COMMAND_FAILED : 0;
}
