// The zlib streams that compress into and decompress out of a binary value (the zlib format
// with header and checksum, default level, window and memory level) share their zlib set-up.
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTZipReader.h"
#include "base/core/value/ZTZipWriter.h"
#include "base/core/value/ZTBinary.h"
#include "platform/sys/Memory.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace {

// Below kMinFree bytes of free room the writer grows its buffer by kWriterGrowth, while the reader
// first moves unread bytes to the front.
constexpr int32_t kWriterGrowth = 16384;
constexpr int32_t kMinFree = 1024;

// Leaves "(number)" with the error handler as the detail of `code`.
void LeaveZlibDetail(int32_t zlibResult, int32_t code) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    char text[24];
    std::snprintf(text, sizeof text, "(%d)", static_cast<int>(zlibResult));
    handler->SetErrorText(text, code);
}

z_stream *NewStream() {
    auto *stream = static_cast<z_stream *>(psys::Alloc(sizeof(z_stream)));
    // zlib's init calls read the allocator fields, and zero there selects its own allocation
    // functions.
    if (stream)
        std::memset(stream, 0, sizeof(z_stream));
    return stream;
}

// Grows the buffer's room by `extra` bytes, keeping its contents and fill.
int32_t GrowBy(ZTBuffer &buffer, int32_t extra) {
    // The sum is formed in 64 bits so that a size past INT32_MAX is seen instead of wrapping.
    int64_t size = int64_t(buffer.GetSize()) + extra;
    if (size > INT32_MAX)
        return ZTErr::ALLOCERR;
    int32_t fill = buffer.GetFill();
    int32_t rc = buffer.SetSize(static_cast<int32_t>(size));
    if (rc == 0)
        buffer.SetFill(fill);
    return rc;
}

} // namespace

// --- ZTZipWriter ---------------------------------------------------------------------------

ZTZipWriter::ZTZipWriter(ZTBinary &target) : m_target(&target) {}

ZTZipWriter::~ZTZipWriter() {
    if (m_open)
        Close();
}

int32_t ZTZipWriter::Failed() {
    LeaveZlibDetail(m_zlibStatus, ZTErr::BIN_COMPRESSION_ERR);
    return ZTErr::BIN_COMPRESSION_ERR;
}

int32_t ZTZipWriter::Open() {
    if (m_zlibStatus != 0 || !m_needsInit)
        return m_zlibStatus != 0 ? Failed() : 0;
    // Cleared before anything can fail, so set-up is tried once: after a failed allocation Write
    // finds no stream and returns ALLOCERR itself.
    m_needsInit = 0;
    m_buffer.Release();
    m_target->Clear();
    m_stream = NewStream();
    if (!m_stream)
        return ZTErr::ALLOCERR;
    int zrc = deflateInit(m_stream, Z_DEFAULT_COMPRESSION);
    if (zrc != Z_OK) {
        m_zlibStatus = zrc;
        return Failed();
    }
    return 0;
}

// Runs deflate over the stream's pending input until the output no longer fills the room
// it was given.
int32_t ZTZipWriter::Deflate(int flush) {
    for (;;) {
        // With 16384 bytes of room and 15361 filled, 1023 are free, so the room becomes 32768
        // before deflate runs.
        if (m_buffer.GetSize() - m_buffer.GetFill() < kMinFree) {
            int32_t rc = GrowBy(m_buffer, kWriterGrowth);
            if (rc != 0)
                return rc;
        }
        int32_t fill = m_buffer.GetFill();
        uInt room = static_cast<uInt>(m_buffer.GetSize() - fill);
        m_stream->next_out = m_buffer.GetData() + fill;
        m_stream->avail_out = room;
        int zrc = deflate(m_stream, flush);
        m_buffer.SetFill(fill + static_cast<int32_t>(room - m_stream->avail_out));
        if (zrc == Z_STREAM_END)
            return 0;
        // Z_BUF_ERROR only says that no progress was possible, for example when the previous round
        // filled the room exactly and nothing was pending.
        if (zrc != Z_OK && zrc != Z_BUF_ERROR) {
            m_zlibStatus = zrc;
            return Failed();
        }
        // Leftover room means deflate has nothing more to hand out for now; a full buffer may hide
        // more, so another round follows.
        if (m_stream->avail_out != 0)
            return 0;
    }
}

int32_t ZTZipWriter::Write(const void *src, uint16_t count) {
    if (m_zlibStatus != 0)
        return Failed();
    if (m_stopped)
        return 0;
    if (m_needsInit) {
        int32_t rc = Open();
        if (rc != 0)
            return rc;
    }
    // Writing after Close is a caller's mistake; the bytes would be lost.
    if (!m_open)
        return ZTErr::FILE_IOERR;
    if (!m_stream)
        return ZTErr::ALLOCERR;
    m_stream->next_in = static_cast<Bytef *>(const_cast<void *>(src));
    m_stream->avail_in = src ? count : 0;
    int32_t rc = Deflate(Z_NO_FLUSH);
    // The bytes are the caller's and may be gone by the next call, so no pointer to them is kept.
    m_stream->next_in = nullptr;
    m_stream->avail_in = 0;
    return rc;
}

int32_t ZTZipWriter::Abort() {
    m_stopped = 1;
    return 0;
}

int32_t ZTZipWriter::Close() {
    int32_t rc = 0;
    // Z_FINISH emits the pending data and the checksum. Without an Open there is no stream, and
    // the target keeps its old value.
    if (m_zlibStatus == 0 && m_open && m_stream)
        rc = Deflate(Z_FINISH);
    if (m_open && m_stream) {
        // zlib's own state hangs on the stream, so it is ended before the memory is freed. The
        // target is set only when compression and clean-up both succeeded; otherwise it stays as
        // Open cleared it.
        int zrc = deflateEnd(m_stream);
        if (m_zlibStatus == 0 && zrc != Z_OK)
            m_zlibStatus = zrc;
        psys::Free(m_stream);
        m_stream = nullptr;
        if (m_zlibStatus == 0 && rc == 0) {
            const uint8_t *bytes = m_buffer.GetData();
            rc = m_target->SetData(bytes, static_cast<uint32_t>(m_buffer.GetFill()));
        }
    }
    m_buffer.Release();
    m_open = 0;
    if (m_zlibStatus != 0)
        return Failed();
    return rc;
}

// --- ZTZipReader ---------------------------------------------------------------------------

ZTZipReader::ZTZipReader(const ZTBinary &source) : m_source(&source) {}

ZTZipReader::~ZTZipReader() {
    if (m_open)
        Close();
}

int32_t ZTZipReader::Failed() {
    LeaveZlibDetail(m_zlibStatus, ZTErr::BIN_DECOMPRESSION_ERR);
    return ZTErr::BIN_DECOMPRESSION_ERR;
}

int32_t ZTZipReader::Open() {
    if (m_zlibStatus != 0 || !m_needsOpen || !m_open)
        return m_zlibStatus != 0 ? ZTErr::BIN_DECOMPRESSION_ERR : 0;
    m_consumed = 0;
    m_ended = 0;
    m_buffer.Release();
    m_stream = NewStream();
    if (!m_stream)
        return ZTErr::ALLOCERR;
    int zrc = inflateInit(m_stream);
    if (zrc != Z_OK) {
        psys::Free(m_stream);
        m_stream = nullptr;
        m_zlibStatus = zrc;
        return Failed();
    }
    // The whole compressed value is given to zlib here and not refilled later, so the source must
    // stay unchanged while reading, and avail_in at 0 means that all of it is used.
    m_stream->next_in = const_cast<Bytef *>(m_source->GetData());
    m_stream->avail_in = m_source->GetSize();
    // Cleared only on success, so after a failed allocation the next Read tries again.
    m_needsOpen = 0;
    m_status = 0;
    return 0;
}

// Makes room for `count` more bytes where needed and lets zlib fill it in one call.
int32_t ZTZipReader::Inflate(int32_t count) {
    int32_t fill = m_buffer.GetFill();
    // Free room of kMinFree or more is used as it is, even when smaller than count; Read may then
    // return fewer bytes than asked.
    if (m_buffer.GetSize() - fill < kMinFree) {
        // With 5000 bytes filled and 4900 consumed, the last 100 move to the front, the fill
        // becomes 100 and m_consumed 0.
        if (m_consumed > 0) {
            int32_t rest = fill - m_consumed;
            if (rest > 0)
                m_buffer.Move(0, m_consumed, rest);
            fill = rest;
            m_buffer.SetFill(fill);
            m_consumed = 0;
        }
        if (m_buffer.GetSize() - fill < count) {
            int32_t rc = GrowBy(m_buffer, count + kMinFree);
            if (rc != 0)
                return rc;
        }
    }
    uInt room = static_cast<uInt>(m_buffer.GetSize() - fill);
    m_stream->next_out = m_buffer.GetData() + fill;
    m_stream->avail_out = room;
    int zrc = inflate(m_stream, Z_NO_FLUSH);
    m_buffer.SetFill(fill + static_cast<int32_t>(room - m_stream->avail_out));
    if (zrc == Z_STREAM_END) {
        m_ended = 1;
        zrc = Z_OK;
    } else if (zrc == Z_BUF_ERROR) {
        // No progress with all input given and the end not reached: the data was cut short.
        zrc = m_stream->avail_in == 0 ? Z_BUF_ERROR : Z_OK;
    } else if (zrc == Z_NEED_DICT) {
        zrc = Z_DATA_ERROR;
    }
    // The failure is only recorded, and Read checks m_zlibStatus afterwards. The return value
    // carries memory errors alone.
    if (zrc != Z_OK)
        m_zlibStatus = zrc;
    return 0;
}

int16_t ZTZipReader::Read(void *dest, int16_t count) {
    if (m_zlibStatus != 0)
        return -1;
    if (m_needsOpen) {
        int32_t rc = Open();
        if (rc != 0) {
            m_status = rc;
            return -1;
        }
    }
    int16_t result = -1;
    if (m_stream && m_source->GetSize() > 0 && count > 0) {
        int32_t buffered = m_buffer.GetFill() - m_consumed;
        // Buffered bytes are served first: with 10 waiting, a read of 4 needs no zlib call, while
        // one of 20 makes a single call and takes what it gives.
        if (buffered < count && !m_ended) {
            int32_t rc = Inflate(count);
            if (rc != 0) {
                m_status = rc;
                return -1;
            }
            buffered = m_buffer.GetFill() - m_consumed;
        }
        if (buffered > 0) {
            int32_t n = buffered < count ? buffered : count;
            m_buffer.Read(dest, m_consumed, n);
            m_consumed += n;
            result = static_cast<int16_t>(n);
        }
    }
    // A zlib error met during this call overrides bytes already copied to dest.
    if (m_zlibStatus != 0) {
        m_status = Failed();
        return -1;
    }
    // Status 1 marks a read that delivered nothing without an error: the end of the data, an empty
    // source or a count of 0.
    if (result < 0 && m_status == 0)
        m_status = 1;
    return result;
}

int32_t ZTZipReader::ReadByte() {
    uint8_t byte = 0;
    return Read(&byte, 1) == 1 ? byte : -1;
}

int32_t ZTZipReader::Close() {
    if (!m_open)
        return 0;
    if (m_stream) {
        int zrc = inflateEnd(m_stream);
        if (m_zlibStatus == 0 && zrc != Z_OK)
            m_zlibStatus = zrc;
        psys::Free(m_stream);
        m_stream = nullptr;
    }
    m_consumed = 0;
    m_buffer.Release();
    m_open = 0;
    // Keeps a later Read from opening again; it finds no stream and returns -1.
    m_needsOpen = 0;
    if (m_zlibStatus != 0)
        return Failed();
    return 0;
}
