// Writes a file named by Windows path text, in binary or text mode (LF written as CR LF).
// With an empty path text the writer opens nothing and discards what it is given.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileStream.h"

class ZTWFileWriter : public ZTWriter {
public:
    ZTWFileWriter(const ZTWString &path, int32_t binary);
    ~ZTWFileWriter() override;

    // Creates or truncates the file (closing it first).
    int32_t Open() override;
    // Closes the file. A file that failed to take all its bytes (also those still buffered
    // when it is closed) gives the error, so that lost output is never reported as written.
    int32_t Close() override;
    // Opens the file first when it is not open. A count of 0 writes the zero-terminated text.
    // After a write error every later write fails too, until the file is closed.
    int32_t Write(const void *src, uint16_t count) override;

private:
    psys::LocalFile m_file;
    ZTWString m_path;
    const char *m_mode;
};
