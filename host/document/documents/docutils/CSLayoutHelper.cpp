/*
 * Runs the host's window command on one document at once and judges success by the window left in
 * the command's data: a command that ended without error still counts as failed when that window
 * offers no title interface.
 */
#include "host/document/documents/docutils/CSLayoutHelper.h"

#include "host/core/HostInterfacePtr.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

int32_t CSLayoutHelper::OpenLayoutWindow(const UIDRef &doc) {
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_1D01C));
    if (!cmd)
        return 1;
    cmd->SetItemList(UIDList(doc));
    InterfacePtr<IViewWindowData> data(cmd.Get(), IViewWindowData::kDefaultIID);
    if (!data || CmdUtils::ProcessCommand(cmd.Get()) != kSuccess)
        return 1;
    HostInterfacePtr<IPMUnknown> window(data->QueryWindow());
    InterfacePtr<IWindowTitle> title(window.Get(), IWindowTitle::kDefaultIID);
    return title ? 0 : 1;
}
