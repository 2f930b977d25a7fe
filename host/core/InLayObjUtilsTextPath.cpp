// Text frames and text on a path: the conversion of a page item into a text frame, and the text on
// path of a page item read from and written into the host.
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayObjUtils.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_lay_obj_utils_text_path {

// "Unknown Error."
constexpr int32_t kUnknownError = 0x90002;

} // namespace in_lay_obj_utils_text_path

int32_t InLayObjUtils::ConvertToTextFrame(const UIDRef &item) {
    using namespace in_lay_obj_utils_text_path;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kCommand_2C37));
    if (!cmd)
        return kUnknownError;
    cmd->SetItemList(UIDList(item));
    return InCmdRunner::Process(cmd.Get(), 0);
}
