#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTReader.h"

#include <cstdint>

class ZTBinary;
struct z_stream_s;

// Delivers the bytes that were compressed into a binary value with zlib.
class ZTZipReader : public ZTReader {
public:
    // The source belongs to the caller and must outlive the reader.
    explicit ZTZipReader(const ZTBinary &source);
    ~ZTZipReader() override;

    ZTZipReader(const ZTZipReader &) = delete;
    ZTZipReader &operator=(const ZTZipReader &) = delete;

    int32_t Open() override;
    // Once closed the reader is not opened again.
    int32_t Close() override;
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

    int32_t GetZlibStatus() const { return m_zlibStatus; }

private:
    int32_t Inflate(int32_t count);
    int32_t Failed();

    int32_t m_zlibStatus = 0;
    z_stream_s *m_stream = nullptr;
    int32_t m_consumed = 0;
    ZTBuffer m_buffer;
    const ZTBinary *m_source;
    int32_t m_needsOpen = 1;
    int32_t m_open = 1;
    // Set when zlib has seen the end of the compressed data.
    int32_t m_ended = 0;
};
