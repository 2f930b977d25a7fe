// Command sequences: several commands as one undo step, opened and closed on the host's command
// processor.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>
#include "platform/hostsim/sdk/ICommandSequence.h"

class ICommandSequence;

class IxCmdSequence {
public:
    // 1 while a sequence is open.
    static int32_t IsOpen();
    // Starts a host sequence named as given (an empty or null name becomes "?"); the depth grows
    // also when the host gave none.
    static ICommandSequence *Begin(const ZTWString &name);
    static ICommandSequence *BeginA(const char *name);
    // Ends or aborts the sequence when there is one, then lowers the depth; the outermost end
    // carries out a deferred document update.
    static void End(ICommandSequence *sequence);
    static void Abort(ICommandSequence *sequence);
    // 0xA0007 when a sequence is open, 0xA0008 when the host gave none, else 0.
    [[nodiscard]] static int32_t BeginGlobal(const ZTWString &name);
    static void EndGlobal();
    static void AbortGlobal();
    // Refreshes the document at once, or after the outermost sequence while one is open.
    static void RequestUpdate(const IxUIDRef &document);
};
