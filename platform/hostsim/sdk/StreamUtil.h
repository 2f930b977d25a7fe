// Streams over bytes (the byte order is IPMStream's).
#pragma once

#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/IXferBytes.h"

class StreamUtil {
public:
    // Counted streams over bytes the caller keeps alive longer than the stream.
    static IPMStream *CreateMemoryStreamWrite(IXferBytes *bytes);
    static IPMStream *CreateMemoryStreamRead(IXferBytes *bytes);
    // A new growable run of bytes in memory, owned by the caller.
    static IXferBytes *CreateMemoryBytes();
};
