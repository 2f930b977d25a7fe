// Counterpart of the MacBinary writer for uploads. This platform has no resource forks to
// wrap, so the reader delivers no data.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTReader.h"
#include "base/io/file/ZTWPath.h"

class ZTWMacBinaryReader : public ZTReader {
public:
    ZTWMacBinaryReader(const ZTWPath &source, int32_t option);

    // Returns the status (0).
    int32_t Open() override;
    // Turns an end-of-data status into 0 and returns the status.
    int32_t Close() override;
    // -1 without data; the status stays as it is.
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

private:
    ZTWPath m_source;
};
