#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTWriter.h"

#include <cstdint>

class ZTBinary;
struct z_stream_s;

// Compresses everything written to it with zlib (the zlib format with header and checksum);
// the target holds the result after Close.
class ZTZipWriter : public ZTWriter {
public:
    // The target belongs to the caller and must outlive the writer.
    explicit ZTZipWriter(ZTBinary &target);
    // Closes the stream when the caller did not; its result is then lost.
    ~ZTZipWriter() override;

    ZTZipWriter(const ZTZipWriter &) = delete;
    ZTZipWriter &operator=(const ZTZipWriter &) = delete;

    int32_t Open() override;
    int32_t Close() override;
    // Later writes are accepted and dropped; Close still stores what was compressed before.
    int32_t Abort() override;
    int32_t Write(const void *src, uint16_t count) override;

    int32_t GetZlibStatus() const { return m_zlibStatus; }

private:
    int32_t Deflate(int flush);
    int32_t Failed();

    int32_t m_zlibStatus = 0;
    z_stream_s *m_stream = nullptr;
    ZTBinary *m_target;
    ZTBuffer m_buffer;
    int32_t m_needsInit = 1;
    int32_t m_open = 1;
    int32_t m_stopped = 0;
};
