// Reads a file named by Windows path text, in binary or text mode (CR LF read as LF).
#pragma once

#include <cstdint>

#include "base/core/stream/ZTReader.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileStream.h"

class ZTWFileReader : public ZTReader {
public:
    ZTWFileReader(const ZTWString &path, int32_t binary);
    ~ZTWFileReader() override;

    // Opens the file (closing it first); a failure is the status, with the path left as
    // detail text with the error handler.
    int32_t Open() override;
    int32_t Close() override;
    // Open the file first when it is not open. -1 with status 1 at the end of the file, or
    // with the error code as status.
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

private:
    int32_t PrepareRead();
    int32_t SetFileError(int errnum);

    psys::LocalFile m_file;
    ZTWString m_path;
    int32_t m_binary;
};
