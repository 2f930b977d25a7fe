#include "modules/compcmds/CmdRenumberComp.h"

namespace cmd_renumber_comp {

// "Renumber text components" of the command texts.
constexpr int32_t kTextId = 0x0A;
constexpr int32_t kNumber = 28;

} // namespace cmd_renumber_comp

CmdRenumberComp::CmdRenumberComp(IModuleApp *app)
    : CompCommand(app, cmd_renumber_comp::kTextId, cmd_renumber_comp::kNumber) {}
