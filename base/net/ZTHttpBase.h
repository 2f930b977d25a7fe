// The message layer of the HTTP client: the connection with its receive and send buffers, the
// request and response heads, the framing of response bodies (length, chunked, until close),
// chunked sending, upload progress and tracing. As a reader it gives the raw bytes of the
// connection through the receive buffer.
#pragma once

#include "base/core/stream/ZTReader.h"
#include "base/core/string/ZTString.h"
#include "base/net/ZTHttpHeader.h"
#include "base/net/ZTSocket.h"

#include <cstdint>
#include <string>

class HttpWriter;
class HttpReader;
class ZTNotify;

// The process-wide default trace bits of HTTP clients whose own trace bits are -1.
extern const int32_t gHttpTraceMask;

// A whole number from 0 to 2,147,483,647 in decimal digits only (lengths and status codes).
bool ZTHttpParseWholeNumber(const ZTString &text, int32_t &out);

// Trace bits of an HTTP client.
constexpr int32_t ZTHttpTraceErrors = 0x01;
constexpr int32_t ZTHttpTraceCalls = 0x02;
constexpr int32_t ZTHttpTraceRequest = 0x04;
constexpr int32_t ZTHttpTraceResponseHead = 0x08;
constexpr int32_t ZTHttpTraceChunks = 0x10;
constexpr int32_t ZTHttpTraceSocket = 0x20;
constexpr int32_t ZTHttpTraceData = 0x40;

class ZTHttpBase : public ZTReader {
public:
    ZTHttpBase();
    ~ZTHttpBase() override;

    ZTHttpBase(const ZTHttpBase &) = delete;
    ZTHttpBase &operator=(const ZTHttpBase &) = delete;

    // Raw bytes of the connection through the receive buffer. -1 when none; for a body without
    // length and without chunking, a connection closed or broken by the server is the end.
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

    // "HTTP", with "(" host ":" port ")" once a host is set.
    virtual ZTString GetName() const = 0;
    // Interprets the first line of the response head just read.
    virtual int32_t ReadStatusLine() = 0;
    // Whether a response body must carry its length; no by default.
    virtual int32_t IsLengthRequired() { return 0; }

    // -1 follows gHttpTraceMask.
    void SetTraceFlags(int32_t flags) { m_traceFlags = flags; }
    int32_t GetTraceFlags() const { return m_traceFlags; }

    bool IsBodyPending() const { return m_bodyPending != 0; }
    // 0 when no body is pending; the Content-Length when known; -1 for chunked bodies and
    // bodies that run until the server closes.
    int32_t GetBodyLength() const;
    // Reads and discards the rest of the current response body.
    int32_t SkipMessage();

    const ZTHttpHeader &GetRequestHeader() const { return m_requestHead; }
    const ZTHttpHeader &GetResponseHeader() const { return m_responseHead; }
    ZTSocket &GetSocket() { return m_socket; }
    // Sends and receives through an already open connection of the caller's (a recorded
    // exchange, for one) instead of the own socket; null goes back to the own socket.
    void SetTransport(ZTSocket *transport) { m_transport = transport; }

protected:
    friend class HttpWriter;
    friend class HttpReader;

    // Reads response heads until a final one (or an interim one while a body is open) and
    // settles the framing of its body.
    int32_t ReadHeader();
    // One step of body reading: 0 with the count read, 1 at the end, or an error.
    int32_t ReadBodyPart(uint8_t *buffer, int32_t count, int32_t &countOut);
    int32_t ReadChunk();
    int32_t Refill();
    // Raw bytes as Read gives them, for counts beyond 16 bits: the count read or -1.
    int32_t ReadRaw(uint8_t *dest, int32_t count);
    void TraceReceive(uint32_t got) const;

    // Content-Length or chunked coding for the request head, the send buffer and the writer.
    int32_t PrepareBody(int32_t writerWanted, uint32_t contentLength, uint16_t blockSize);
    int32_t WriteBody(const void *data, uint16_t count);
    int32_t FinishBody();
    int32_t AbortBody();
    int32_t SocketSend(const void *data, uint32_t size);

    // The trace bits in force; none without a log to take the lines, so that no text is made for nothing.
    int32_t EffectiveTrace() const;
    void Trace(int32_t bit, const ZTString &text) const;
    void TraceText(int32_t bit, const char *text) const;
    void TraceError(const char *operation, int32_t code) const;

    int32_t m_traceFlags = -1;
    uint8_t *m_recvBuffer = nullptr;
    uint32_t m_recvCapacity = 8192;
    uint32_t m_recvLength = 0;
    uint32_t m_recvPosition = 0;
    int32_t m_chunked = 0;
    int32_t m_inBody = 0;
    int32_t m_textBody = 0;
    int32_t m_bodyLength = -1;
    uint32_t m_bodyRead = 0;
    // The error that broke off the current body; 0 while it is whole.
    int32_t m_bodyError = 0;
    uint8_t *m_sendBuffer = nullptr;
    uint32_t m_sendCapacity = 0;
    uint32_t m_sendLength = 0;
    uint16_t m_sizeDigits = 0;
    uint32_t m_announcedLength = 0;
    uint32_t m_bytesSent = 0;
    int32_t m_requestOpen = 0;
    int32_t m_chunkedSending = 0;
    HttpWriter *m_writer = nullptr;
    ZTSocket m_socket;
    ZTSocket *m_transport = nullptr;
    ZTSocket &Io() { return m_transport ? *m_transport : m_socket; }
    ZTHttpHeader m_requestHead;
    ZTHttpHeader m_responseHead;
    int32_t m_bodyPending = 0;
    ZTNotify *m_notifier = nullptr;
    ZTString m_progressText;

    // Set by the status line: the head was interim and the next one follows.
    int32_t m_moreHeads = 0;
    // The client began a level of the notifier that it must end again.
    int32_t m_progressBegun = 0;

private:
    int32_t FlushBlock(uint32_t room);
    void WriteChunkFrame(uint32_t count);
    int32_t ReportProgress(uint32_t room);
    void EndProgress();
    int32_t ReadLine(std::string &line);
};
