/*
 * Carries HTTP messages over one connection. On the way in, ReadHeader settles how the body is
 * framed; HttpReader then asks ReadBodyPart for bytes, which come through ReadRaw from the receive
 * buffer or the socket, with ReadChunk stepping from chunk to chunk. On the way out, PrepareBody
 * must come first; HttpWriter then stages bytes through WriteBody, which sends full blocks, and
 * FinishBody or AbortBody ends the request. The place in the body is kept in the client, not in
 * the reader, so a new HttpReader goes on where the last one stopped.
 */
#include "base/net/ZTHttpBase.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "platform/sys/Memory.h"
#include "base/net/HttpReader.h"
#include "base/net/HttpWriter.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

// With 0 here, a client whose own flags stay at -1 traces nothing.
const int32_t gHttpTraceMask = 0;

namespace {

constexpr const char kLastChunk[] = "0\r\n\r\n";
constexpr uint32_t kLastChunkLength = 5;

// A whole number from 0 to 2,147,483,647 written in decimal digits only.
bool ParseLength(const ZTString &text, int32_t &out) {
    // Signs, blanks and an empty text are refused, and `out` keeps its old value on failure.
    if (text.IsEmpty())
        return false;
    uint64_t value = 0;
    for (uint16_t i = 0; i < text.GetLength(); ++i) {
        uint8_t c = text.GetAt(i);
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is:
        // 2147483647 passes, 2147483648 is refused at its last digit.
        if (value > 0x7FFFFFFFull)
            return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

// Finds the part anywhere in the text, so "gzip, Chunked" counts as chunked.
bool ContainsNoCase(const ZTString &text, const char *part) {
    return strcasestr(text.GetText(), part) != nullptr;
}

} // namespace

bool ZTHttpParseWholeNumber(const ZTString &text, int32_t &out) {
    return ParseLength(text, out);
}

ZTHttpBase::ZTHttpBase() = default;

// Both buffers and the writer belong to the client, so a writer handed out earlier ends with it.
// The transport and the notifier are left alone.
ZTHttpBase::~ZTHttpBase() {
    psys::Free(m_recvBuffer);
    psys::Free(m_sendBuffer);
    psys::Delete(m_writer);
}

// --- Tracing -----------------------------------------------------------------------------

int32_t ZTHttpBase::EffectiveTrace() const {
    if (!SubErrHand::GetInstance())
        return 0;
    return m_traceFlags == -1 ? gHttpTraceMask : m_traceFlags;
}

void ZTHttpBase::Trace(int32_t bit, const ZTString &text) const {
    if ((EffectiveTrace() & bit) == 0)
        return;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTString line = GetName();
    line.AppendText(": ");
    line.Append(text);
    handler->WriteLogA(line);
}

// Tests the bit before it builds the string, so a call with tracing off costs no conversion.
void ZTHttpBase::TraceText(int32_t bit, const char *text) const {
    if ((EffectiveTrace() & bit) != 0)
        Trace(bit, ZTString(text));
}

void ZTHttpBase::TraceError(const char *operation, int32_t code) const {
    if ((EffectiveTrace() & ZTHttpTraceErrors) == 0)
        return;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTString message;
    handler->GetMessage(code, message, nullptr);
    ZTString line = GetName();
    line.AppendText(" Error in ");
    line.AppendText(operation);
    line.AppendText(": ");
    line.Append(message);
    handler->WriteLogA(line);
}

// --- Receiving ---------------------------------------------------------------------------

int32_t ZTHttpBase::Refill() {
    if (!m_recvBuffer) {
        m_recvBuffer = static_cast<uint8_t *>(psys::Alloc(m_recvCapacity));
        if (!m_recvBuffer)
            return ZTErr::ALLOCERR;
    }
    m_recvLength = 0;
    m_recvPosition = 0;
    uint32_t got = 0;
    int32_t rc = Io().Receive(m_recvBuffer, m_recvCapacity, got);
    if (rc != 0) {
        // No more body can follow a failed receive. For a body that runs until the server closes,
        // this is what makes the next ReadBodyPart report the end.
        m_bodyPending = 0;
        return rc;
    }
    m_recvLength = got;
    TraceReceive(got);
    return 0;
}

int16_t ZTHttpBase::Read(void *dest, int16_t count) {
    return static_cast<int16_t>(ReadRaw(static_cast<uint8_t *>(dest), count));
}

// Fills the whole count unless a receive fails, so callers must not ask for more than the peer
// will send. Bytes copied before a failure are still returned, with the failure in m_status; -1
// means that nothing was copied.
int32_t ZTHttpBase::ReadRaw(uint8_t *out, int32_t count) {
    m_status = 0;
    int32_t copied = 0;
    while (copied < count) {
        if (m_recvPosition >= m_recvLength) {
            int32_t rc = 0;
            const uint32_t wanted = uint32_t(count - copied);
            // The buffer is empty at this point, so going past it keeps the byte order. With a
            // capacity of 8192, 500 bytes buffered and 20000 asked, the 500 are copied first,
            // direct receives follow while at least 8192 are wanted, and the rest comes through
            // the buffer.
            if (wanted >= m_recvCapacity) {
                // A large read goes straight into the caller's memory, in as few receives as
                // the socket allows; the caller's count never reaches past the current body.
                uint32_t got = 0;
                rc = Io().Receive(out + copied, wanted, got);
                if (rc == 0) {
                    TraceReceive(got);
                    copied += static_cast<int32_t>(got);
                    continue;
                }
                m_bodyPending = 0;
            } else {
                rc = Refill();
            }
            if (rc != 0) {
                // Only a body with neither length nor chunks ends by the closing of the
                // connection. ReadHeader sets the same two values before it reads a head, so a
                // close there also gives status 1.
                if (m_bodyLength == -1 && !m_chunked && (rc == ZTErr::ZTNET_CLOSED || rc == ZTErr::ZTNET_CONNBROKEN))
                    rc = 1;
                m_status = rc;
                break;
            }
        }
        uint32_t n = m_recvLength - m_recvPosition;
        if (n > uint32_t(count - copied))
            n = uint32_t(count - copied);
        std::memcpy(out + copied, m_recvBuffer + m_recvPosition, n);
        m_recvPosition += n;
        copied += static_cast<int32_t>(n);
    }
    return copied > 0 ? copied : -1;
}

void ZTHttpBase::TraceReceive(uint32_t got) const {
    if (EffectiveTrace() & ZTHttpTraceSocket) {
        ZTString text;
        text.Format("socket receive %u bytes", got);
        Trace(ZTHttpTraceSocket, text);
    }
}

int32_t ZTHttpBase::ReadByte() {
    uint8_t byte = 0;
    // The byte is unsigned, so 0xFF comes back as 255 and stays distinct from -1.
    return Read(&byte, 1) == 1 ? int32_t(byte) : -1;
}

// A line up to its LF; CR LF and the LF alone both end it, the CR stays in the line.
int32_t ZTHttpBase::ReadLine(std::string &line) {
    line.clear();
    for (;;) {
        int32_t got = ReadByte();
        if (got < 0) {
            // Data that ends inside a line is a broken structure, even where the raw reader calls
            // it a plain end.
            int32_t status = GetStatus();
            return (status == 0 || status == 1) ? ZTErr::ZTHTTP_CHUNKSTRUCT : status;
        }
        if (got == '\n')
            return 0;
        // Bounds the memory that a line without LF can take.
        if (line.size() >= ZTStringMaxLength)
            return ZTErr::ZTHTTP_CHUNKSTRUCT;
        line += static_cast<char>(got);
    }
}

// Moves to the next chunk: takes the CR LF that closes the data of the one before, then the size
// line. On success m_bodyLength is the size of this chunk alone and m_bodyRead starts again at 0;
// size 0 ends the body.
int32_t ZTHttpBase::ReadChunk() {
    // ReadHeader sets the length to 0 for a chunked body, so 0 marks the first chunk, which has no
    // CR LF of earlier data before it.
    const bool chunkBefore = m_bodyLength != 0;
    m_inBody = 0;
    m_bodyRead = 0;
    std::string line;
    int32_t rc = 0;
    if (chunkBefore) {
        int32_t cr = ReadByte();
        // The second byte is read only after a CR; the 0 put in its place otherwise falls through
        // to the structure error below.
        int32_t lf = cr == '\r' ? ReadByte() : 0;
        if (cr < 0 || lf < 0) {
            int32_t status = GetStatus();
            rc = (status == 0 || status == 1) ? ZTErr::ZTHTTP_CHUNKSTRUCT : status;
        } else if (cr != '\r' || lf != '\n') {
            rc = ZTErr::ZTHTTP_CHUNKSTRUCT;
        }
    }
    uint32_t size = 0;
    if (rc == 0)
        rc = ReadLine(line);
    if (rc == 0) {
        // ReadLine leaves the CR in the line, so a size line ended by LF alone is refused here.
        if (line.empty() || line.back() != '\r') {
            rc = ZTErr::ZTHTTP_CHUNKSTRUCT;
        } else {
            line.pop_back();
            size_t i = 0;
            for (; i < line.size(); ++i) {
                char c = line[i];
                uint32_t digit;
                if (c >= '0' && c <= '9')
                    digit = uint32_t(c - '0');
                else if (c >= 'a' && c <= 'f')
                    digit = uint32_t(c - 'a' + 10);
                else if (c >= 'A' && c <= 'F')
                    digit = uint32_t(c - 'A' + 10);
                else
                    break;
                // A size beyond the signed 32-bit range cannot be a real chunk.
                if (size > 0x7FFFFFFu) {
                    rc = ZTErr::ZTHTTP_CHUNKSTRUCT;
                    break;
                }
                size = size * 16 + digit;
            }
            // At least one digit is needed, and only an extension or padding may follow: "1a;x"
            // gives 26, while ";x" and "1ag" are refused.
            if (rc == 0 && (i == 0 || (i < line.size() && line[i] != ';' && line[i] != ' ')))
                rc = ZTErr::ZTHTTP_CHUNKSTRUCT;
        }
    }
    if (rc == 0) {
        m_bodyLength = static_cast<int32_t>(size);
        if (size > 0) {
            m_inBody = 1;
        } else {
            m_bodyPending = 0;
            // Trailer fields up to the empty line that ends the body are read and dropped, so
            // that the next response starts clean; the end of data is accepted here.
            std::string trailer;
            for (;;) {
                int32_t trc = ReadLine(trailer);
                if (trc != 0 || trailer.empty() || trailer == "\r")
                    break;
            }
        }
        if (EffectiveTrace() & ZTHttpTraceChunks) {
            ZTString text("receive chunk header = ");
            text.AppendText(line.c_str());
            text.AppendText("\\r\\n\nchunk size = ");
            text.Append(ZTStringFromULong(size));
            Trace(ZTHttpTraceChunks, text);
        }
        return 0;
    }
    TraceError("ReadChunk()", rc);
    // Once the framing is lost, the start of the next response cannot be found in the stream, so
    // the connection cannot be used again.
    if (rc == ZTErr::ZTHTTP_CHUNKSTRUCT) {
        TraceText(ZTHttpTraceSocket, "socket close");
        m_socket.Close(1);
    }
    return rc;
}

// Gives at most what is left of the current chunk or body; ReadBlock calls it repeatedly to cross
// chunk borders. An error is kept in m_bodyError until the next ReadHeader.
int32_t ZTHttpBase::ReadBodyPart(uint8_t *buffer, int32_t count, int32_t &countOut) {
    countOut = 0;
    // A body broken off stays broken: later reads report the break, not its end.
    if (m_bodyError != 0)
        return m_bodyError;
    // Also true before the first chunk, where length and count are both 0, so the first read of a
    // chunked body fetches its size line.
    if (m_bodyPending && m_inBody && m_bodyLength >= 0 && m_bodyRead >= uint32_t(m_bodyLength)) {
        if (m_chunked) {
            int32_t rc = ReadChunk();
            if (rc != 0) {
                m_bodyError = rc;
                return rc;
            }
        } else {
            m_bodyPending = 0;
        }
    }
    if (!m_bodyPending)
        return 1;
    int32_t n = count;
    // Bytes past the end belong to the chunk framing or the next response, and waiting for them
    // could block. With length 1000, 900 read and 1024 asked, only 100 are requested. A length of
    // -1 sets no limit.
    if (m_bodyLength > 0) {
        uint32_t rest = uint32_t(m_bodyLength) - m_bodyRead;
        if (uint32_t(n) > rest)
            n = static_cast<int32_t>(rest);
    }
    // A traced block must fit one log line.
    if (n > 32767 && (EffectiveTrace() & ZTHttpTraceData))
        n = 32767;
    const int32_t got = ReadRaw(buffer, n);
    if (got < 0) {
        const int32_t status = GetStatus();
        if (status != 0 && status != 1)
            m_bodyError = status;
        return status;
    }
    m_bodyRead += uint32_t(got);
    // Set before the status is checked, so the count is right even when an error follows the
    // bytes. Status 1 with bytes returns 0 here; the end is reported by the next call.
    countOut = got;
    // A connection lost inside a body of known size cuts the body short: that is an error,
    // never its end.
    const int32_t status = GetStatus();
    if (status != 0 && status != 1) {
        m_bodyError = status;
        return status;
    }
    if (EffectiveTrace() & ZTHttpTraceData) {
        ZTString text;
        text.Format("receive %d bytes ", int(got));
        if (!m_textBody)
            text.AppendText(" (hex.)");
        text.AppendText(" =\n");
        if (m_textBody) {
            ZTString data(reinterpret_cast<const char *>(buffer), static_cast<uint16_t>(got));
            text.Append(data);
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            for (int32_t i = 0; i < got; ++i) {
                text.AppendChar(kHex[buffer[i] >> 4]);
                text.AppendChar(kHex[buffer[i] & 0x0F]);
                text.AppendChar(' ');
            }
        }
        Trace(ZTHttpTraceData, text);
    }
    return 0;
}

// All framing fields are reset first, so nothing of the previous response, its error included,
// reaches this one.
int32_t ZTHttpBase::ReadHeader() {
    m_bodyError = 0;
    m_chunked = 0;
    m_inBody = 0;
    m_textBody = 0;
    m_bodyRead = 0;
    m_bodyLength = -1;
    int32_t rc = 0;
    do {
        const bool traceHead = (EffectiveTrace() & ZTHttpTraceResponseHead) != 0;
        ZTString escaped;
        rc = m_responseHead.Read(*this, traceHead ? &escaped : nullptr);
        if (traceHead) {
            ZTString text("response header =\n");
            text.Append(escaped);
            Trace(ZTHttpTraceResponseHead, text);
        }
        // Cleared before the status line is interpreted, so a body is pending afterwards only if
        // ReadStatusLine says so for this head.
        m_bodyPending = 0;
        m_bodyRead = 0;
        if (rc == 0)
            rc = ReadStatusLine();
    } while (rc == 0 && m_moreHeads);

    // An HTTP error response can carry a body too. Its framing is settled as well, so that the
    // body can be read or skipped, though the error is still returned.
    if ((rc == 0 || rc == ZTErr::ZTHTTP_HTTPERROR) && m_bodyPending) {
        // Servers and gateways differ in the letter case of these names; framing needs them all.
        ZTString type = m_responseHead.GetValueNoCase("Content-Type");
        // Chooses only how traced data is shown, as text or as hex.
        if (type.GetLength() >= 4 && std::memcmp(type.GetText(), "text", 4) == 0)
            m_textBody = 1;
        // Chunked coding takes precedence: a Content-Length beside it is not looked at.
        if (ContainsNoCase(m_responseHead.GetValueNoCase("Transfer-Encoding"), "chunked")) {
            m_chunked = 1;
            m_bodyLength = 0;
        } else {
            ZTString length = m_responseHead.GetValueNoCase("Content-Length");
            if (!length.IsEmpty()) {
                int32_t value = 0;
                if (ParseLength(length, value)) {
                    m_bodyLength = value;
                    if (value == 0)
                        m_bodyPending = 0;
                } else {
                    // With an unusable length the end of the body is unknown, so no body is
                    // offered and the head counts as invalid.
                    m_bodyLength = 0;
                    m_bodyPending = 0;
                    rc = ZTErr::ZTHTTP_INVALHEADER;
                }
            } else {
                m_bodyLength = -1;
                if (IsLengthRequired()) {
                    m_bodyPending = 0;
                    rc = ZTErr::ZTHTTP_INVALHEADER;
                }
            }
        }
    }
    // HttpReader looks at this flag to tell an open body from none before it asks for bytes.
    m_inBody = m_bodyPending;
    if (rc != 0)
        TraceError("ReadHeader()", rc);
    return rc;
}

int32_t ZTHttpBase::GetBodyLength() const {
    if (!m_bodyPending)
        return 0;
    // In chunked coding m_bodyLength is just the current chunk, so it must not be given out as the
    // length of the body.
    if (m_chunked || m_bodyLength < 0)
        return -1;
    return m_bodyLength;
}

// Brings the connection to the start of the next response. A body without length or chunks is read
// until the server closes, so this can take as long as the server sends.
int32_t ZTHttpBase::SkipMessage() {
    TraceText(ZTHttpTraceCalls, "call SkipMessage()");
    HttpReader reader(*this);
    uint8_t scratch[1024];
    while (reader.Read(scratch, sizeof(scratch)) > 0) {
    }
    int32_t status = reader.GetStatus();
    return status == 1 ? 0 : status;
}

// --- Sending -----------------------------------------------------------------------------

int32_t ZTHttpBase::SocketSend(const void *data, uint32_t size) {
    uint32_t sent = 0;
    int32_t rc = Io().Send(data, size, sent);
    if (EffectiveTrace() & ZTHttpTraceSocket) {
        ZTString text;
        text.Format("socket send %u bytes", sent);
        Trace(ZTHttpTraceSocket, text);
    }
    return rc;
}

// Resets the sending state and must run before the request head is sent, since it edits the head.
// A content length of 0 with a writer means that the length is unknown and selects chunked coding.
int32_t ZTHttpBase::PrepareBody(int32_t writerWanted, uint32_t contentLength, uint16_t blockSize) {
    m_sendLength = 0;
    m_bytesSent = 0;
    m_sizeDigits = 0;
    m_requestOpen = 0;
    m_chunkedSending = 0;
    m_announcedLength = contentLength;
    uint32_t block = blockSize == 0 ? 8192u : blockSize;
    uint32_t capacity = block;
    if (contentLength == 0 && writerWanted) {
        m_chunkedSending = 1;
        // Counts the hex digits of the block size: 8192 is 2000 in hex, so 4. The buffer then
        // holds 4 + 2 bytes of size line, 8192 of data and 2 of closing CR LF, 8200 in all.
        for (uint32_t rest = block; rest != 0; rest >>= 4)
            ++m_sizeDigits;
        capacity = block + m_sizeDigits + 4;
        // A message must not carry both a length and chunked coding.
        m_requestHead.Remove("Content-Length");
        if (m_requestHead.GetValue("Transfer-Encoding").Find("chunked") == ZTString::npos)
            m_requestHead.Append("Transfer-Encoding", "chunked");
    } else if (writerWanted) {
        m_requestHead.Set("Content-Length", ZTStringFromULong(contentLength));
    }
    // A buffer of another size is replaced even if it is larger, because WriteBody derives the
    // block size from the capacity.
    if (!m_sendBuffer || capacity != m_sendCapacity) {
        psys::Free(m_sendBuffer);
        m_sendBuffer = static_cast<uint8_t *>(psys::Alloc(capacity));
        if (!m_sendBuffer) {
            m_sendCapacity = 0;
            return ZTErr::ALLOCERR;
        }
        m_sendCapacity = capacity;
    }
    if (writerWanted) {
        if (!m_writer) {
            m_writer = psys::New<HttpWriter>(*this);
            if (!m_writer)
                return ZTErr::ALLOCERR;
        }
        m_requestOpen = 1;
    }
    return 0;
}

// Writes the size line before data that is already in place, and the CR LF after it. The fixed
// width of the size field lets WriteBody stage data before the count is known: with 4 digits, 300
// bytes give "12c " and the data starts at offset 6.
void ZTHttpBase::WriteChunkFrame(uint32_t count) {
    char size[16];
    std::snprintf(size, sizeof(size), "%x", count);
    size_t digits = std::strlen(size);
    // Every size field has the width of the block size, padded with blanks.
    std::memset(m_sendBuffer, ' ', m_sizeDigits);
    std::memcpy(m_sendBuffer, size, digits < m_sizeDigits ? digits : m_sizeDigits);
    m_sendBuffer[m_sizeDigits] = '\r';
    m_sendBuffer[m_sizeDigits + 1] = '\n';
    uint8_t *end = m_sendBuffer + m_sizeDigits + 2 + count;
    end[0] = '\r';
    end[1] = '\n';
    if (EffectiveTrace() & ZTHttpTraceChunks) {
        ZTString text;
        text.Format("send chunk of %u bytes", count);
        Trace(ZTHttpTraceChunks, text);
    }
}

void ZTHttpBase::EndProgress() {
    if (m_progressBegun && m_notifier)
        m_notifier->End();
    m_progressBegun = 0;
}

// Called after each full block. A notifier that answers with anything but 0 cancels the upload:
// the error makes WriteBody abort the body.
int32_t ZTHttpBase::ReportProgress(uint32_t room) {
    if (!m_notifier)
        return 0;
    ZTString text = m_progressText;
    text.Append(ZTStringFromULong((m_bytesSent + 512u) / 1024u));
    // Becomes -1 in the call to Update, which stands for no percentage when the length is unknown.
    uint16_t percent = 0xFFFF;
    if (m_announcedLength > 0) {
        // Counts in whole blocks, rounded: for 20000 bytes in blocks of 8192, blocks is 2, so the
        // first block gives 50 and the second 100.
        uint64_t blocks = (uint64_t(m_announcedLength) + room / 2) / room;
        uint64_t done = m_bytesSent / room;
        if (blocks != 0)
            percent = static_cast<uint16_t>((done * 100 + blocks / 2) / blocks);
        text.AppendText("/");
        text.Append(ZTStringFromULong(static_cast<uint32_t>((uint64_t(m_announcedLength) + 512u) / 1024u)));
    }
    text.AppendText(" KB");
    // True just after the first full block. A body that never fills a block opens no level, and
    // EndProgress then has none to close.
    if (m_bytesSent == room && !m_progressBegun) {
        m_notifier->Begin(0);
        m_progressBegun = 1;
    }
    if (m_notifier->Update(text.GetText(), static_cast<int16_t>(percent)) != 0)
        return ZTErr::CMDCANC;
    return 0;
}

// m_bytesSent already includes the block being sent, as WriteBody counts bytes when it stages
// them. That is why comparing it with the announced length tells whether more must follow.
int32_t ZTHttpBase::FlushBlock(uint32_t room) {
    uint32_t total = m_sendLength;
    if (m_chunkedSending) {
        WriteChunkFrame(m_sendLength);
        total = m_sizeDigits + 2u + m_sendLength + 2u;
    }
    // A block of a body of known length that more bytes must follow is sent as such: a file
    // sent in small blocks then leaves in full segments. The block that completes the body is
    // sent plainly and pushes out what was held.
    Io().SetMoreFollows(!m_chunkedSending && m_bytesSent < m_announcedLength);
    int32_t rc = SocketSend(m_sendBuffer, total);
    Io().SetMoreFollows(false);
    m_sendLength = 0;
    if (rc != 0)
        return rc;
    return ReportProgress(room);
}

// Copies the bytes into the send buffer, so the caller's memory is free again on return. Without
// an open request, as after an abort, it fails.
int32_t ZTHttpBase::WriteBody(const void *data, uint16_t count) {
    if (!m_requestOpen || !m_sendBuffer)
        return ZTErr::ZTNET_CONNBROKEN;
    const uint32_t room = m_chunkedSending ? m_sendCapacity - (m_sizeDigits + 4u) : m_sendCapacity;
    const uint32_t dataStart = m_chunkedSending ? m_sizeDigits + 2u : 0u;
    const uint8_t *bytes = static_cast<const uint8_t *>(data);
    uint32_t left = count;
    for (;;) {
        // Tested before the check for remaining input, so a block filled exactly by the last byte
        // goes out in this call and FinishBody finds less than a full block.
        if (m_sendLength >= room) {
            int32_t rc = FlushBlock(room);
            if (rc != 0) {
                // A body broken off leaves the connection in the middle of a message: it is
                // closed so that no later request follows on it.
                AbortBody();
                return rc;
            }
        }
        if (left == 0)
            break;
        uint32_t piece = room - m_sendLength;
        if (piece > left)
            piece = left;
        std::memcpy(m_sendBuffer + dataStart + m_sendLength, bytes, piece);
        m_sendLength += piece;
        m_bytesSent += piece;
        bytes += piece;
        left -= piece;
    }
    return 0;
}

int32_t ZTHttpBase::FinishBody() {
    if (!m_requestOpen)
        return 0;
    int32_t rc = 0;
    bool lastSent = false;
    if (m_sendLength > 0) {
        uint32_t total = m_sendLength;
        if (m_chunkedSending) {
            WriteChunkFrame(m_sendLength);
            total = m_sizeDigits + 2u + m_sendLength + 2u;
            // Puts the closing chunk into the same send when at least 5 bytes of the block are
            // unused: with blocks of 8192, up to 8187 staged bytes. Otherwise it is sent on its
            // own below.
            if (total + kLastChunkLength <= m_sendCapacity) {
                std::memcpy(m_sendBuffer + total, kLastChunk, kLastChunkLength);
                total += kLastChunkLength;
                lastSent = true;
            }
        }
        rc = SocketSend(m_sendBuffer, total);
        m_sendLength = 0;
    }
    if (m_chunkedSending && !lastSent && rc == 0)
        rc = SocketSend(kLastChunk, kLastChunkLength);
    if (rc != 0) {
        AbortBody();
        return rc;
    }
    m_requestOpen = 0;
    EndProgress();
    return rc;
}

// Closing the socket is the only way to leave a half-sent message, since the server would take
// whatever came next as part of the body.
int32_t ZTHttpBase::AbortBody() {
    m_requestOpen = 0;
    m_sendLength = 0;
    if (m_socket.IsOpen()) {
        TraceText(ZTHttpTraceSocket, "socket close");
        m_socket.Close(1);
    }
    EndProgress();
    return 0;
}

// --- Writer and reader -------------------------------------------------------------------

int32_t HttpWriter::Write(const void *src, uint16_t count) {
    return m_client->WriteBody(src, count);
}

int32_t HttpWriter::Finish() {
    return m_client->FinishBody();
}

int32_t HttpWriter::Abort() {
    return m_client->AbortBody();
}

int16_t HttpReader::Read(void *dest, int16_t count) {
    return static_cast<int16_t>(ReadBlock(dest, count));
}

int32_t HttpReader::ReadBlock(void *dest, int32_t count) {
    // The error is looked at first, because ReadChunk clears m_inBody when it fails and the break
    // would then pass for a normal end.
    m_status = m_client->m_bodyError != 0 ? m_client->m_bodyError : m_client->m_inBody ? 0 : 1;
    uint8_t *out = static_cast<uint8_t *>(dest);
    int32_t total = 0;
    // Joins chunks into one read: with chunks of 5 and 7 bytes and 10 asked, the first step gives
    // 5 and the second 5 more, leaving 2 for the next read.
    while (total < count && m_status == 0) {
        int32_t got = 0;
        m_status = m_client->ReadBodyPart(out + total, count - total, got);
        total += got;
    }
    // A break fails the whole read: the body it cuts is no body to hand on.
    if ((m_status != 0 && m_status != 1) || (m_status == 1 && total == 0))
        return -1;
    return total;
}

// Checks error and end in the same order as ReadBlock, so both report a broken body alike.
int32_t HttpReader::ReadByte() {
    if (m_client->m_bodyError != 0) {
        m_status = m_client->m_bodyError;
        return -1;
    }
    if (!m_client->m_inBody) {
        m_status = 1;
        return -1;
    }
    uint8_t byte = 0;
    int32_t got = 0;
    m_status = m_client->ReadBodyPart(&byte, 1, got);
    if (m_status != 0 || got != 1)
        return -1;
    return byte;
}
