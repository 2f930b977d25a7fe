#include "base/core/stream/ZTWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTCrc32.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"

#include <cstring>

namespace {
constexpr int16_t kCopyBlock = 16384;
}

// --- ZTWriter ----------------------------------------------------------------------------

ZTWriter::~ZTWriter() = default;

int32_t ZTWriter::Open() {
    return 0;
}

int32_t ZTWriter::Close() {
    return 0;
}

int32_t ZTWriter::Abort() {
    return 0;
}

int32_t ZTWriter::WriteByte(uint8_t byte) {
    return Write(&byte, 1);
}

int32_t ZTWriter::WriteString(const ZTString &text) {
    return Write(text.GetText(), text.GetLength());
}

int32_t ZTWriter::CopyFrom(ZTReader &reader) {
    void *block = psys::Alloc(kCopyBlock);
    if (!block)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    int32_t status = 0;
    for (;;) {
        int16_t got = reader.Read(block, kCopyBlock);
        if (got > 0) {
            rc = Write(block, static_cast<uint16_t>(got));
            if (rc != 0)
                break;
        } else {
            status = reader.GetStatus();
            if (status != 0)
                break;
        }
    }
    psys::Free(block);
    // The caller opened the reader; it is closed here in every case.
    reader.Close();
    if (rc != 0)
        return rc;
    return status == 1 ? 0 : status;
}

// --- PtrWriter ---------------------------------------------------------------------------

void PtrWriter::Init(void *data, uint32_t limit) {
    m_data = static_cast<uint8_t *>(data);
    m_limit = limit;
    m_needed = limit;
}

int32_t PtrWriter::Open() {
    m_written = 0;
    return 0;
}

int32_t PtrWriter::WriteByte(uint8_t byte) {
    if (!m_data || (m_limit != 0 && m_written >= m_limit)) {
        m_needed = m_written + 1;
        return ZTErr::ALLOCERR;
    }
    m_data[m_written++] = byte;
    return 0;
}

int32_t PtrWriter::Write(const void *src, uint16_t count) {
    uint64_t end = uint64_t(m_written) + count;
    if ((!m_data && count > 0) || (m_limit != 0 && end > m_limit)) {
        // Callers enlarge their block to `needed` and write again.
        m_needed = static_cast<uint32_t>(end);
        return ZTErr::ALLOCERR;
    }
    if (count > 0)
        std::memcpy(m_data + m_written, src, count);
    m_written = static_cast<uint32_t>(end);
    return 0;
}

// --- ZTBufferWriter ----------------------------------------------------------------------

int32_t ZTBufferWriter::Open() {
    m_position = 0;
    return 0;
}

int32_t ZTBufferWriter::Write(const void *src, uint16_t count) {
    if (!m_buffer)
        return 0;
    int32_t rc = m_buffer->Write(src, m_position, count);
    if (rc == 0)
        m_position += count;
    return rc;
}

// --- ZTLenWriter -------------------------------------------------------------------------

int32_t ZTLenWriter::Open() {
    m_count = 0;
    return 0;
}

int32_t ZTLenWriter::WriteByte(uint8_t) {
    ++m_count;
    return 0;
}

int32_t ZTLenWriter::Write(const void *, uint16_t count) {
    m_count += count;
    return 0;
}

int32_t ZTLenWriter::WriteString(const ZTString &text) {
    m_count += text.GetLength();
    return 0;
}

// --- ZTCheckSumWriter --------------------------------------------------------------------

int32_t ZTCheckSumWriter::Open() {
    m_crc = 0;
    return 0;
}

int32_t ZTCheckSumWriter::Write(const void *src, uint16_t count) {
    m_crc = ZTCrc32(src, count, m_crc);
    return 0;
}
