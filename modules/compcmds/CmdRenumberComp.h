// The renumbering of the text components that the document settings run when the document's
// numbering setting changed. It is a step of the host's command history only: Do, Undo and Redo
// leave the document and the database as they are.
#pragma once

#include "modules/compcmds/CompCommand.h"

class CmdRenumberComp : public CompCommand {
public:
    explicit CmdRenumberComp(IModuleApp *app);

    [[nodiscard]] int32_t Do() override { return NothingBody(); }
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }
};
