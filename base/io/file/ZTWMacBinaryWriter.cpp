/*
 * Unwraps a stream byte by byte. The first 128 bytes fill the header, which yields the data length
 * and opens the target; the bytes after it gather in a block that is flushed when full or when the
 * last data byte arrives. Bytes beyond that are only counted. The first error stops the feeding,
 * and closing uses it together with the byte count to decide whether the file stays.
 */
#include "base/io/file/ZTWMacBinaryWriter.h"

#include "base/core/string/ZTMapError.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/FolderScan.h"

#include <string>

namespace {

// Offset of the data fork's length (big-endian, 32 bits) in the header.
constexpr int32_t kDataLengthOffset = 83;

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

int32_t WriteErrorCode(int errnum) {
    const int32_t code = ZTMapErrno(errnum);
    return code == 0 || code == ZTErr::SYSTEM_ERR ? ZTErr::FILE_IOERR : code;
}

} // namespace

ZTWMacBinaryWriter::ZTWMacBinaryWriter(const ZTWPath &target) : m_target(target) {}

ZTWMacBinaryWriter::~ZTWMacBinaryWriter() {
    Close();
}

ZTWString ZTWMacBinaryWriter::TargetText() const {
    return m_target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

int32_t ZTWMacBinaryWriter::FlushBlock() {
    if (m_pending == 0)
        return 0;
    m_file.Write(m_block.data(), static_cast<std::size_t>(m_pending));
    m_pending = 0;
    return m_file.HasError() ? WriteErrorCode(m_file.GetErrorNumber()) : 0;
}

int32_t ZTWMacBinaryWriter::Feed(uint8_t byte) {
    ++m_received;
    if (m_received <= HEADER_SIZE) {
        m_header[m_received - 1] = byte;
        if (m_received < HEADER_SIZE)
            return 0;
        const uint8_t *p = m_header.data() + kDataLengthOffset;
        // The first byte weighs most: bytes 00, 01, 02, 03 give 66051.
        m_dataLength = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
        if (m_file.Open(Units(TargetText()), "wb") != 0)
            return ZTErr::FILE_NOOPEN;
        m_created = true;
        return 0;
    }
    // Summed in 64 bits, since a length near the 32-bit limit plus the header would wrap. With a
    // length of 5 the data ends at byte 133.
    const uint64_t end = uint64_t(HEADER_SIZE) + m_dataLength;
    if (m_received > end)
        return 0; // padding and resource fork
    if (m_pending == BLOCK_SIZE) {
        if (int32_t rc = FlushBlock())
            return rc;
    }
    m_block[static_cast<std::size_t>(m_pending++)] = byte;
    return m_received == end ? FlushBlock() : 0;
}

int32_t ZTWMacBinaryWriter::Write(const void *src, uint16_t count) {
    if (m_error != 0)
        return m_error;
    if (!src)
        return 0;
    const auto *bytes = static_cast<const uint8_t *>(src);
    for (uint16_t i = 0; i < count && m_error == 0; ++i)
        m_error = Feed(bytes[i]);
    return m_error;
}

int32_t ZTWMacBinaryWriter::Close() {
    // The destructor closes again after an explicit close; the kept result stops it from removing
    // the target a second time.
    if (m_closed)
        return m_closeResult;
    m_closed = true;
    int32_t rc = m_error;
    if (m_file.IsOpen()) {
        const int err = m_file.Close();
        if (rc == 0 && err != 0)
            rc = WriteErrorCode(err);
    }
    // Until the header is full the length is 0, so fewer than 128 bytes count as incomplete too. A
    // data length of 0 is complete with the header alone.
    const bool complete = m_received >= uint64_t(HEADER_SIZE) + m_dataLength;
    if (rc == 0 && !complete)
        rc = ZTErr::SQL_BLSTRUCT;
    // Only a plain file can be a partial download; a device or link the target names stays.
    if (rc != 0 && m_created) {
        const std::u16string text = Units(TargetText());
        if (psys::IsRegularFile(text))
            psys::RemoveFile(text);
    }
    m_closeResult = rc;
    return rc;
}
