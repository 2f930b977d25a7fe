#include "base/net/ZTHttpClient.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/io/file/ZTWFileReader.h"
#include "base/io/file/ZTWPath.h"
#include "base/net/HttpWriter.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

const char *const kMethodNames[] = {"OPTIONS", "GET", "HEAD", "POST", "PUT", "DELETE", "TRACE", "CONNECT"};

const char *ModeName(int32_t mode) {
    switch (mode) {
    case ZTHttpClient::PROTOCOL_HTTP10_KEEPALIVE:
        return "HTTP/1.0 with Keep-Alive";
    case ZTHttpClient::PROTOCOL_HTTP10:
        return "HTTP/1.0 Standard";
    default:
        return "HTTP/1.1";
    }
}

ZTString FromStd(const std::string &text) {
    size_t length = text.size() > ZTStringMaxLength ? ZTStringMaxLength : text.size();
    ZTString out;
    out.AssignCount(text.data(), static_cast<uint16_t>(length));
    return out;
}

void SetDetail(const ZTString &text, int32_t code) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(text, code);
}

// Version, code and reason of a status line; 0x70083 when it is malformed.
int32_t ParseStatusLine(const ZTString &line, ZTString &version, int32_t &code, ZTString &reason) {
    uint16_t blank = line.FindChar(' ');
    if (blank == ZTString::npos)
        return ZTErr::ZTHTTP_INVALHEADER;
    version = line.Mid(0, blank);
    ZTString rest = line.Mid(static_cast<uint16_t>(blank + 1));
    rest.TrimLeft(' ');
    reason.Empty();
    uint16_t next = rest.FindChar(' ');
    if (next != ZTString::npos) {
        reason = rest.Mid(static_cast<uint16_t>(next + 1));
        reason.TrimLeft(' ');
        rest = rest.Mid(0, next);
    }
    if (!ZTHttpParseWholeNumber(rest, code))
        return ZTErr::ZTHTTP_INVALHEADER;
    return 0;
}

void SetStatusDetail(int32_t code, const ZTString &reason) {
    ZTString detail = ZTStringFromLong(code);
    detail.AppendChar(' ');
    detail.Append(reason);
    SetDetail(detail, ZTErr::ZTHTTP_HTTPERROR);
}

// Counts what is taken from a body source, which cannot be rewound for another attempt.
class CountingReader : public ZTReader {
public:
    explicit CountingReader(ZTReader &inner) : m_inner(&inner) {}
    int32_t Open() override { return m_inner->Open(); }
    int32_t Close() override { return m_inner->Close(); }
    int16_t Read(void *dest, int16_t count) override {
        int16_t got = m_inner->Read(dest, count);
        if (got > 0)
            m_taken += uint32_t(got);
        return got;
    }
    int32_t ReadByte() override {
        int32_t got = m_inner->ReadByte();
        if (got >= 0)
            ++m_taken;
        return got;
    }
    int32_t GetStatus() const override { return m_inner->GetStatus(); }
    uint32_t GetTaken() const { return m_taken; }

private:
    ZTReader *m_inner;
    uint32_t m_taken = 0;
};

bool HasLineBreak(const ZTString &text) {
    return text.FindChar('\r') != ZTString::npos || text.FindChar('\n') != ZTString::npos;
}

// A line break inside the request line or a field would let a path or a value add fields or a
// second request of its own.
bool HeadIsClean(const ZTHttpHeader &head) {
    if (HasLineBreak(head.GetFirstLine()))
        return false;
    for (int32_t i = 0; i < head.GetCount(); ++i)
        if (HasLineBreak(head.GetNameAt(i)) || HasLineBreak(head.GetValueAt(i)))
            return false;
    return true;
}

bool IsFinal(int32_t rc) {
    return rc == 0 || rc == ZTErr::ZTHTTP_HTTPERROR || rc == ZTErr::CMDCANC;
}

} // namespace

ZTHttpClient::ZTHttpClient() = default;

ZTHttpClient::~ZTHttpClient() = default;

ZTString ZTHttpClient::GetName() const {
    ZTString name("HTTP");
    if (!m_host.IsEmpty()) {
        name.AppendChar('(');
        name.Append(m_host);
        name.AppendChar(':');
        name.Append(ZTStringFromULong(m_port));
        name.AppendChar(')');
    }
    return name;
}

void ZTHttpClient::AddSecretQueryKey(const char *key) {
    if (key && *key)
        m_secretQueryKeys.emplace_back(key);
}

ZTString ZTHttpClient::MaskedHeadText(const ZTHttpHeader &head) const {
    std::string first(head.GetFirstLine().GetText(), head.GetFirstLine().GetLength());
    std::vector<std::string> keys = {"password", "pwd"};
    keys.insert(keys.end(), m_secretQueryKeys.begin(), m_secretQueryKeys.end());
    size_t query = first.find('?');
    while (query != std::string::npos && query < first.size()) {
        size_t start = query + 1;
        size_t end = first.find_first_of("& #", start);
        if (end == std::string::npos)
            end = first.size();
        size_t equals = first.find('=', start);
        if (equals != std::string::npos && equals < end) {
            std::string key = first.substr(start, equals - start);
            for (const std::string &secret : keys) {
                if (strcasecmp(key.c_str(), secret.c_str()) == 0) {
                    first.replace(equals + 1, end - equals - 1, "****");
                    end = equals + 5;
                    break;
                }
            }
        }
        if (end >= first.size() || first[end] != '&')
            break;
        query = end;
    }
    std::string text = first + "\r\n";
    for (int32_t i = 0; i < head.GetCount(); ++i) {
        const ZTString &name = head.GetNameAt(i);
        std::string value(head.GetValueAt(i).GetText(), head.GetValueAt(i).GetLength());
        if (strcasecmp(name.GetText(), "Authorization") == 0 ||
            strcasecmp(name.GetText(), "Proxy-Authorization") == 0) {
            // The scheme may show, the credentials never.
            size_t blank = value.find(' ');
            value = (blank == std::string::npos ? std::string() : value.substr(0, blank + 1)) + "****";
        }
        text.append(name.GetText(), name.GetLength());
        text += ": ";
        text += value;
        text += "\r\n";
    }
    text += "\r\n";
    return FromStd(text);
}

// --- Connection --------------------------------------------------------------------------

int32_t ZTHttpClient::SetConnection(int32_t useTls, const ZTString &host, uint16_t port, const ZTString &proxyHost,
                                    uint16_t proxyPort, uint16_t timeoutSeconds) {
    if (m_socket.IsOpen())
        Disconnect();
    TraceText(ZTHttpTraceCalls, "call SetConnection()");
    m_adapting = 1;
    m_mode = PROTOCOL_HTTP11;
    m_responses = 0;
    m_connects = 0;

    m_useTls = useTls;
    m_host = host;
    m_port = port != 0 ? port : (useTls ? 443 : 80);
    m_proxyHost = proxyHost;
    m_proxyPort = proxyPort;
    if (!m_proxyHost.IsEmpty() && m_proxyPort == 0)
        m_proxyPort = 8080;

    const bool viaProxy = !m_proxyHost.IsEmpty();
    const ZTString &target = viaProxy ? m_proxyHost : m_host;
    const uint16_t targetPort = viaProxy ? m_proxyPort : m_port;
    if (EffectiveTrace() & ZTHttpTraceSocket) {
        ZTString text("set socket connection ");
        text.Append(target);
        text.AppendText(", port = ");
        text.Append(ZTStringFromULong(targetPort));
        text.AppendText(", timeout = ");
        text.Append(ZTStringFromULong(timeoutSeconds));
        Trace(ZTHttpTraceSocket, text);
    }
    // Through a proxy the socket reaches the proxy in plain TCP; TLS to the server then runs
    // inside a CONNECT tunnel, so that the server's certificate is the one verified.
    int32_t rc = m_socket.SetConnection(viaProxy ? 0 : useTls, target, targetPort, timeoutSeconds, 0);
    if (rc != 0)
        TraceError("SetConnection()", rc);
    return rc;
}

int32_t ZTHttpClient::SetProtocol(int32_t mode) {
    m_mode = mode;
    m_adapting = 0;
    return 0;
}

int32_t ZTHttpClient::OpenTunnel(const ZTHttpHeader *header) {
    ZTString authority = m_host;
    authority.AppendChar(':');
    authority.Append(ZTStringFromULong(m_port));
    ZTHttpHeader request;
    ZTString line("CONNECT ");
    line.Append(authority);
    line.AppendText(" HTTP/1.1");
    request.SetFirstLine(line);
    request.Set("Host", authority);
    // Credentials for the proxy belong to the tunnel request only.
    if (header && header->Has("Proxy-Authorization"))
        request.Set("Proxy-Authorization", header->GetValue("Proxy-Authorization"));
    if (EffectiveTrace() & ZTHttpTraceRequest) {
        ZTString text("request =\n");
        text.Append(MaskedHeadText(request));
        Trace(ZTHttpTraceRequest, text);
    }
    std::string text = request.ToStdText();
    int32_t rc = SocketSend(text.data(), static_cast<uint32_t>(text.size()));
    if (rc != 0)
        return rc;

    m_recvLength = 0;
    m_recvPosition = 0;
    m_chunked = 0;
    m_bodyLength = -1;
    ZTHttpHeader reply;
    rc = reply.Read(*this, nullptr);
    if (rc != 0)
        return rc;
    ZTString version;
    ZTString reason;
    int32_t code = 0;
    rc = ParseStatusLine(reply.GetFirstLine(), version, code, reason);
    if (rc != 0)
        return rc;
    if (code < 200 || code > 299) {
        m_protocolVersion = version;
        m_statusCode = code;
        m_reason = reason;
        SetStatusDetail(code, reason);
        return ZTErr::ZTHTTP_HTTPERROR;
    }
    // Nothing of the proxy's may stay in front of the server's first bytes.
    m_recvLength = 0;
    m_recvPosition = 0;
    return m_socket.StartTls(m_host);
}

int32_t ZTHttpClient::ConnectSocket(const ZTHttpHeader *header) {
    int32_t rc = m_socket.Connect();
    if (rc == 0 && m_useTls && !m_proxyHost.IsEmpty()) {
        rc = OpenTunnel(header);
        if (rc != 0)
            m_socket.Close(1);
    }
    if (rc != 0)
        return rc;
    ++m_connects;
    TraceText(ZTHttpTraceSocket, "socket connected");
    return 0;
}

void ZTHttpClient::CloseAfterBadHead(int32_t rc) {
    if (rc == ZTErr::ZTHTTP_INVALHEADER && m_socket.IsOpen()) {
        TraceText(ZTHttpTraceSocket, "socket close");
        m_socket.Close(1);
    }
}

int32_t ZTHttpClient::Disconnect() {
    m_requestOpen = 0;
    m_bodyPending = 0;
    m_inBody = 0;
    m_bodyError = 0;
    m_recvLength = 0;
    m_recvPosition = 0;
    TraceText(ZTHttpTraceCalls, "call Disconnect()");
    if (!m_socket.IsOpen())
        return 0;
    TraceText(ZTHttpTraceSocket, "socket close");
    return m_socket.Close(0);
}

bool ZTHttpClient::IsConnected() {
    return m_socket.CheckConnection() == 0;
}

// --- Status line and adaptation ----------------------------------------------------------

void ZTHttpClient::Adapt() {
    if (m_responses < 10) {
        ZTString version = m_protocolVersion.Mid(5);
        if (version.GetLength() >= 3 && version.GetAt(0) >= '1' && version.GetAt(2) >= '1')
            m_adapting = 0;
    } else {
        m_adapting = 0;
        // The server closed the connection after every response.
        if (m_connects >= m_responses)
            m_mode = PROTOCOL_HTTP10;
    }
    if (!m_adapting) {
        ZTString text("Adapted to protocoll ");
        text.AppendText(ModeName(m_mode));
        Trace(ZTHttpTraceCalls, text);
    }
}

int32_t ZTHttpClient::ReadStatusLine() {
    m_moreHeads = 0;
    ZTString version;
    ZTString reason;
    int32_t code = 0;
    int32_t rc = ParseStatusLine(m_responseHead.GetFirstLine(), version, code, reason);
    if (rc != 0)
        return rc;
    m_protocolVersion = version;
    m_statusCode = code;
    m_reason = reason;
    if (code < 100)
        return ZTErr::ZTHTTP_INVALHEADER;
    if (code < 200) {
        // Skipped, unless the open body waits for "100 Continue".
        if (!m_requestOpen) {
            m_moreHeads = 1;
            OnInformationalResponse();
        }
    } else {
        if (code >= 300) {
            rc = ZTErr::ZTHTTP_HTTPERROR;
            SetStatusDetail(code, reason);
        }
        // Error pages keep their body so that the caller can read them.
        if (code != 204 && code != 304 && m_method != METHOD_HEAD)
            m_bodyPending = 1;
    }
    ++m_responses;
    if (m_adapting)
        Adapt();
    return rc;
}

// --- Requests ----------------------------------------------------------------------------

int32_t ZTHttpClient::RequestCore(int32_t method, const ZTString &path, const ZTHttpHeader *header,
                                  int32_t writerWanted, uint32_t contentLength, ZTNotify *notifier,
                                  const ZTString &progressText, uint16_t blockSize, HttpWriter **writerOut) {
    if (writerOut)
        *writerOut = nullptr;
    if (m_bodyPending)
        SkipMessage();
    m_bodyPending = 0;
    m_method = method;
    m_notifier = notifier;
    m_progressText = progressText;
    m_progressBegun = 0;
    m_inBody = 0;
    m_bodyError = 0;
    m_recvLength = 0;
    m_recvPosition = 0;
    m_requestOpen = 0;
    m_waitContinue = 0;
    if (method < METHOD_OPTIONS || method > METHOD_CONNECT)
        return ZTErr::ZTHTTP_INVALHEADER;

    const bool viaProxy = !m_proxyHost.IsEmpty();
    const bool tunnel = viaProxy && m_useTls;
    ZTString line(kMethodNames[method]);
    line.AppendChar(' ');
    if (viaProxy && !tunnel) {
        line.AppendText("http://");
        line.Append(m_host);
        if (m_port != 80) {
            line.AppendChar(':');
            line.Append(ZTStringFromULong(m_port));
        }
    }
    line.Append(path);
    line.AppendText(m_mode == PROTOCOL_HTTP11 ? " HTTP/1.1" : " HTTP/1.0");

    if (header)
        m_requestHead.CopyFrom(*header);
    else
        m_requestHead.Clear();
    m_requestHead.SetFirstLine(line);
    m_requestHead.Set("Host", m_host);
    // Inside a tunnel the server would see the proxy's credentials.
    if (tunnel)
        m_requestHead.Remove("Proxy-Authorization");
    if (m_mode == PROTOCOL_HTTP11) {
        if (m_requestHead.Has("Connection")) {
            ZTString value = m_requestHead.GetValue("Connection");
            value.MakeUpper();
            if (value.Find("CLOSE") == ZTString::npos)
                m_requestHead.Remove("Connection");
        }
    } else if (m_mode == PROTOCOL_HTTP10_KEEPALIVE) {
        m_requestHead.Set("Connection", "Keep-Alive");
    } else {
        m_requestHead.Remove("Connection");
    }
    if (writerWanted) {
        if (m_requestHead.GetValue("Expect").Find("100-continue") != ZTString::npos)
            m_waitContinue = 1;
        if (!m_requestHead.Has("Content-Type"))
            m_requestHead.Append("Content-Type", "application/octet-stream");
    }

    if (!HeadIsClean(m_requestHead))
        return ZTErr::ZTHTTP_INVALHEADER;
    int32_t rc = PrepareBody(writerWanted, contentLength, blockSize);
    if (rc != 0) {
        m_requestOpen = 0;
        return rc;
    }
    const std::string head = m_requestHead.ToStdText();
    if (EffectiveTrace() & ZTHttpTraceRequest) {
        ZTString text("request =\n");
        text.Append(MaskedHeadText(m_requestHead));
        Trace(ZTHttpTraceRequest, text);
    }

    if (m_mode == PROTOCOL_HTTP10 && m_socket.IsOpen())
        m_socket.Close(1);
    if (!m_transport && m_socket.CheckConnection() != 0)
        rc = ConnectSocket(header);

    if (rc == 0) {
        const bool stage =
            writerWanted && !m_waitContinue && !m_chunkedSending && head.size() <= size_t(m_sendCapacity);
        if (stage) {
            // The head leaves together with the first body block.
            std::memcpy(m_sendBuffer, head.data(), head.size());
            m_sendLength = static_cast<uint32_t>(head.size());
        } else {
            rc = SocketSend(head.data(), static_cast<uint32_t>(head.size()));
            if (rc == ZTErr::ZTNET_CONNBROKEN || rc == ZTErr::ZTNET_CLOSED) {
                // A persistent connection that the server dropped meanwhile.
                rc = ConnectSocket(header);
                if (rc == 0)
                    rc = SocketSend(head.data(), static_cast<uint32_t>(head.size()));
            }
        }
    }
    if (rc == 0 && m_waitContinue) {
        rc = ReadHeader();
        if (rc == 0 && m_statusCode >= 200) {
            SetStatusDetail(m_statusCode, m_reason);
            rc = ZTErr::ZTHTTP_HTTPERROR;
        }
    }
    CloseAfterBadHead(rc);
    if (rc != 0) {
        m_requestOpen = 0;
        m_sendLength = 0;
        return rc;
    }
    if (writerOut && writerWanted)
        *writerOut = m_writer;
    return 0;
}

int32_t ZTHttpClient::InitRequest(int32_t method, const ZTString &path, HttpWriter **writerOut,
                                  const ZTHttpHeader *header, uint32_t contentLength, ZTNotify *notifier,
                                  const ZTString &progressText, uint16_t blockSize) {
    TraceText(ZTHttpTraceCalls, "call InitRequest()");
    int32_t rc = RequestCore(method, path, header, writerOut != nullptr, contentLength, notifier, progressText,
                             blockSize, writerOut);
    if (rc != 0)
        TraceError("InitRequest()", rc);
    return rc;
}

int32_t ZTHttpClient::FinishRequest() {
    TraceText(ZTHttpTraceCalls, "call FinishRequest()");
    int32_t rc = 0;
    if (m_requestOpen)
        rc = FinishBody();
    if (rc == 0)
        rc = ReadHeader();
    CloseAfterBadHead(rc);
    if (rc != 0)
        TraceError("FinishRequest()", rc);
    return rc;
}

int32_t ZTHttpClient::RunRequest(int32_t method, const ZTString &path, uint16_t retries, const ZTHttpHeader *header,
                                 ZTReader *bodySource, uint32_t contentLength, ZTNotify *notifier,
                                 const ZTString &progressText, uint16_t blockSize) {
    const int32_t writerWanted = bodySource != nullptr;
    if (bodySource)
        retries = 0;
    int32_t rc = 0;
    for (uint32_t attempt = 0; attempt <= retries; ++attempt) {
        if (attempt > 0)
            TraceText(ZTHttpTraceRequest, "retry request");
        HttpWriter *writer = nullptr;
        rc = RequestCore(method, path, header, writerWanted, contentLength, notifier, progressText, blockSize,
                         writerWanted ? &writer : nullptr);
        if (rc == 0 && bodySource) {
            rc = writer->CopyFrom(*bodySource);
            // A body cut short by its source must not reach the server as a complete one.
            if (rc != 0 && m_requestOpen)
                AbortBody();
        }
        if (rc == 0) {
            if (m_requestOpen)
                rc = FinishBody();
            if (rc == 0)
                rc = ReadHeader();
            CloseAfterBadHead(rc);
        }
        if (IsFinal(rc))
            break;
    }
    if (rc != 0)
        TraceError("Request()", rc);
    return rc;
}

int32_t ZTHttpClient::Request(int32_t method, const ZTString &path, uint16_t retries, const ZTHttpHeader *header) {
    TraceText(ZTHttpTraceCalls, "call Request( <no data> )");
    return RunRequest(method, path, retries, header, nullptr, 0, nullptr, ZTString(), 0);
}

int32_t ZTHttpClient::Request(int32_t method, const ZTString &path, uint16_t retries, const ZTHttpHeader *header,
                              ZTReader *bodySource, uint32_t contentLength, ZTNotify *notifier,
                              const ZTString &progressText, uint16_t blockSize) {
    return RunRequest(method, path, retries, header, bodySource, contentLength, notifier, progressText, blockSize);
}

int32_t ZTHttpClient::Request(int32_t method, const ZTString &path, uint16_t retries, const ZTWPath &file,
                              const ZTHttpHeader *header, ZTNotify *notifier, const ZTString &progressText,
                              uint16_t blockSize) {
    TraceText(ZTHttpTraceCalls, "call Request( ZTWPath )");
    ZTWPath source(file);
    int32_t size = 0;
    int32_t rc = 0;
    if (!source.Exists() || source.GetKind() != ZTWPath::KIND_FILE)
        rc = ZTErr::FILE_NOTFOUND;
    else
        rc = source.GetSize(size);
    if (rc != 0) {
        TraceError("Request( File )", rc);
        return rc;
    }
    const ZTWString fullPath = source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    for (uint32_t attempt = 0; attempt <= retries; ++attempt) {
        if (attempt > 0)
            TraceText(ZTHttpTraceRequest, "retry request");
        ZTWFileReader reader(fullPath, 1);
        rc = RunRequest(method, path, 0, header, &reader, static_cast<uint32_t>(size), notifier, progressText,
                        blockSize);
        if (IsFinal(rc))
            break;
    }
    return rc;
}

int32_t ZTHttpClient::Request(int32_t method, const ZTString &path, uint16_t retries, ZTReader &bodySource,
                              uint32_t contentLength, const ZTHttpHeader *header, ZTNotify *notifier,
                              const ZTString &progressText, uint16_t blockSize) {
    TraceText(ZTHttpTraceCalls, "call Request( ZTChunkArr )");
    if (header && header->GetValue("Transfer-Encoding").Find("chunked") != ZTString::npos)
        contentLength = 0;
    CountingReader counted(bodySource);
    int32_t rc = 0;
    for (uint32_t attempt = 0; attempt <= retries; ++attempt) {
        if (attempt > 0) {
            // A repeat would send only what the reader still holds.
            if (counted.GetTaken() > 0)
                break;
            TraceText(ZTHttpTraceRequest, "retry request");
        }
        rc = RunRequest(method, path, 0, header, &counted, contentLength, notifier, progressText, blockSize);
        if (IsFinal(rc))
            break;
    }
    return rc;
}
