// Takes a MacBinary stream (a classic Mac OS file wrapped with its 128-byte header) and
// writes only its data fork to the target file. The rest of the stream (padding and the
// resource fork) is ignored.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/stream/ZTWriter.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileStream.h"

class ZTWMacBinaryWriter : public ZTWriter {
public:
    static constexpr int32_t HEADER_SIZE = 128;
    static constexpr int32_t BLOCK_SIZE = 16384;

    explicit ZTWMacBinaryWriter(const ZTWPath &target);
    ~ZTWMacBinaryWriter() override;

    // Closes the target file. A stream that ended before its data fork was complete, or whose
    // writing failed, leaves no file behind: the partial file is removed and the result is
    // the write error, or 0x70035 for a stream cut short.
    int32_t Close() override;
    // Feeds the bytes to the header and data-fork logic; the first error stays the result of
    // every later call.
    int32_t Write(const void *src, uint16_t count) override;

    uint32_t GetDataForkLength() const { return m_dataLength; }

private:
    int32_t Feed(uint8_t byte);
    int32_t FlushBlock();
    ZTWString TargetText() const;

    ZTWPath m_target;
    uint32_t m_dataLength = 0;
    uint64_t m_received = 0;
    std::array<uint8_t, BLOCK_SIZE> m_block{};
    int32_t m_pending = 0;
    std::array<uint8_t, HEADER_SIZE> m_header{};
    psys::LocalFile m_file;
    bool m_created = false;
    int32_t m_error = 0;
    bool m_closed = false;
    int32_t m_closeResult = 0;
};
