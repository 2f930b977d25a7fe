// Streams over bytes (the byte order is IPMStream's).
#pragma once

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/IXferBytes.h"

class StreamUtil {
public:
    // Counted streams over bytes the caller keeps alive longer than the stream.
    static IPMStream *CreateMemoryStreamWrite(IXferBytes *bytes);
    static IPMStream *CreateMemoryStreamRead(IXferBytes *bytes);
    // A new growable run of bytes in memory, owned by the caller.
    static IXferBytes *CreateMemoryBytes();

    // Output: a counted writing stream on the file that creates the file only when the first
    // byte is written (mode and the file's type and creator codes are kept for the host's own use).
    static IPMStream *CreateFileStreamWriteLazy(const IDFile &file, uint32_t mode, uint32_t fileType, uint32_t creator);
};
