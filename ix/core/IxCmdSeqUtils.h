// The plug-in's global command sequence as the modules open and close it around a series of
// commands, through the host (IxUtilsHostSlot).
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTWString;

class IxCmdSeqUtils {
public:
    // Begins the global sequence under the name; the host's result, 0x70019 without it.
    [[nodiscard]] static int32_t BeginSequence(const ZTWString &name);
    // Nonzero: ends the global sequence; zero: aborts it. 0.
    [[nodiscard]] static int32_t FinishSequence(int32_t flag);
    // 1 while the global sequence is open.
    static int32_t IsSequenceOpen();
    // Reports a change of the document (refreshed now, or after the outermost sequence).
    static void DocumentChanged(const IxUIDRef &document);
};
