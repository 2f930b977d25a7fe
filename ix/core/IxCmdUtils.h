// Running framework commands on the host and the session's command-log switch.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxCommand;

// The host command path's runner of framework commands (target, command, plain flag) -> error
// code, filled by the host library. The command belongs to the path from the call on.
using IxProcessCommandFn = int32_t (*)(const IxUIDRef &target, IxCommand *command, int16_t plain);

extern ZTHookSlot<IxProcessCommandFn> IxProcessCommandSlot;

class IxCmdUtils {
public:
    // Runs the command on the target document through the host command path; plain 1 is the
    // usual run, 0 the bracketed run. A null command gives 0x70019. Without a host command path
    // the command cannot run: it is deleted and 0x90005 answered.
    [[nodiscard]] static int32_t ProcessCommand(const IxUIDRef &target, IxCommand *command, int16_t plain = 1);

    // The command-log switch, set by the application at start from its log settings.
    static int32_t IsCommandLogOn();
    static void SetCommandLog(int32_t on);

    // Tells the host that the document changed outside its commands: it is marked modified and
    // refreshed (after the open sequence, when one is open). Nothing without the host.
    static void NotifyDocumentChanged(const IxUIDRef &document);

    // The document's undo and redo steps dropped; while a command or sequence is open, when it
    // closes. 0; 0x70019 without the host.
    [[nodiscard]] static int32_t ClearUndoHistory(const IxUIDRef &document);
};
