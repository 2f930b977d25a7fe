// Running a command that makes components and handing its new component keys to the caller.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

// The command path owns the command from here, also when it cannot run it. The keys replace the
// out array's rows, or are appended to them; a null array takes nothing.
template <class Command>
[[nodiscard]] int32_t RunMakingCommand(const IxUIDRef &target, Command *command, ZTObjArr *created, bool append) {
    ZTObjArr made;
    command->SetCreatedOut(&made);
    if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
        return rc;
    if (!created)
        return 0;
    return append ? created->AddCopies(made) : created->CopyFrom(made);
}
