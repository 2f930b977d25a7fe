#include "ix/core/IxCmdUtils.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxSessionSettings.h"

constinit ZTHookSlot<IxProcessCommandFn> IxProcessCommandSlot("IxProcessCommandSlot");

int32_t IxCmdUtils::ProcessCommand(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    // The command that could not be made.
    if (!command)
        return ZTErr::ALLOCERR;
    if (IxProcessCommandFn process = IxProcessCommandSlot.Get())
        return process(target, command, plain);
    // Nobody can run or keep it; it must not stay behind.
    delete command;
    return InErr::COMMAND_FAILED;
}

int32_t IxCmdUtils::IsCommandLogOn() {
    return IxSettings().commandLog;
}

void IxCmdUtils::SetCommandLog(int32_t on) {
    IxSettings().commandLog = on;
}

void IxCmdUtils::NotifyDocumentChanged(const IxUIDRef &document) {
    if (const IxUtilsHost &host = IxUtilsHostSlot.Get(); host.notifyDocumentChanged)
        host.notifyDocumentChanged(document);
}

int32_t IxCmdUtils::ClearUndoHistory(const IxUIDRef &document) {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.clearUndoHistory ? host.clearUndoHistory(document) : ZTErr::ALLOCERR;
}
