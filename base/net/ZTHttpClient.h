// The system's own HTTP/1.1 client: one connection to one server, directly or through a proxy,
// plain or TLS, reused request after request. It writes the request line and head itself,
// streams the request body with a known length or in chunked coding, reads the status line and
// the response head and adapts its use of persistent connections to what the server does.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/net/ZTHttpBase.h"

#include <cstdint>
#include <string>
#include <vector>

class HttpWriter;
class ZTNotify;
class ZTReader;
class ZTWPath;

class ZTHttpClient : public ZTHttpBase {
public:
    // Methods by index.
    static constexpr int32_t METHOD_OPTIONS = 0;
    static constexpr int32_t METHOD_GET = 1;
    static constexpr int32_t METHOD_HEAD = 2;
    static constexpr int32_t METHOD_POST = 3;
    static constexpr int32_t METHOD_PUT = 4;
    static constexpr int32_t METHOD_DELETE = 5;
    static constexpr int32_t METHOD_TRACE = 6;
    static constexpr int32_t METHOD_CONNECT = 7;

    // Protocol modes.
    static constexpr int32_t PROTOCOL_HTTP11 = 1;
    static constexpr int32_t PROTOCOL_HTTP10_KEEPALIVE = 2;
    static constexpr int32_t PROTOCOL_HTTP10 = 3;

    ZTHttpClient();
    ~ZTHttpClient() override;

    ZTString GetName() const override;
    int32_t ReadStatusLine() override;
    // Called for each interim (1xx) response that is skipped; 0 here.
    virtual int32_t OnInformationalResponse() { return 0; }

    // Fixes the server and resets the adaptation; a port of 0 becomes 443 with TLS, 80 without,
    // a proxy port of 0 becomes 8080. Nothing is sent; the socket connects at the first request.
    int32_t SetConnection(int32_t useTls, const ZTString &host, uint16_t port, const ZTString &proxyHost,
                          uint16_t proxyPort, uint16_t timeoutSeconds);
    // Fixes the protocol mode (1 to 3) and ends the adaptation.
    int32_t SetProtocol(int32_t mode);

    // Sends the request head without retry; with writerOut the body writer is stored there. A
    // content length of 0 with a writer sends the body in chunked coding.
    int32_t InitRequest(int32_t method, const ZTString &path, HttpWriter **writerOut, const ZTHttpHeader *header,
                        uint32_t contentLength, ZTNotify *notifier, const ZTString &progressText, uint16_t blockSize);
    // Completes an open body and reads the response head.
    int32_t FinishRequest();

    // A request without body, run at most 1 + retries times.
    int32_t Request(int32_t method, const ZTString &path, uint16_t retries, const ZTHttpHeader *header);
    // The general request: with a body source the body is copied from it and no retry is made.
    int32_t Request(int32_t method, const ZTString &path, uint16_t retries, const ZTHttpHeader *header,
                    ZTReader *bodySource, uint32_t contentLength, ZTNotify *notifier, const ZTString &progressText,
                    uint16_t blockSize);
    // The body is the content of a file, sent with its size as Content-Length; each attempt
    // reads the file from its start.
    int32_t Request(int32_t method, const ZTString &path, uint16_t retries, const ZTWPath &file,
                    const ZTHttpHeader *header, ZTNotify *notifier, const ZTString &progressText, uint16_t blockSize);
    // The body comes from a reader; an attempt is repeated only while nothing has been taken
    // from the reader, since it cannot be rewound.
    int32_t Request(int32_t method, const ZTString &path, uint16_t retries, ZTReader &bodySource,
                    uint32_t contentLength, const ZTHttpHeader *header, ZTNotify *notifier,
                    const ZTString &progressText, uint16_t blockSize);

    // Forgets any open request or body and closes the socket; the close result.
    int32_t Disconnect();
    // Whether the connection is open and not closed by the server.
    bool IsConnected();

    // The last status line and the server.
    int32_t GetStatusCode() const { return m_statusCode; }
    const ZTString &GetReason() const { return m_reason; }
    const ZTString &GetProtocolVersion() const { return m_protocolVersion; }
    int32_t GetProtocol() const { return m_mode; }
    bool IsAdapting() const { return m_adapting != 0; }
    int32_t GetResponseCount() const { return m_responses; }
    int32_t GetConnectCount() const { return m_connects; }
    const ZTString &GetHost() const { return m_host; }
    uint16_t GetPort() const { return m_port; }
    const ZTString &GetProxyHost() const { return m_proxyHost; }
    uint16_t GetProxyPort() const { return m_proxyPort; }

    // A query parameter whose value the request trace shows as asterisks ("password" and "pwd"
    // are always masked, as are the authorization fields).
    void AddSecretQueryKey(const char *key);

private:
    int32_t RequestCore(int32_t method, const ZTString &path, const ZTHttpHeader *header, int32_t writerWanted,
                        uint32_t contentLength, ZTNotify *notifier, const ZTString &progressText, uint16_t blockSize,
                        HttpWriter **writerOut);
    // The attempts of the general request; traced as the error of "Request()".
    int32_t RunRequest(int32_t method, const ZTString &path, uint16_t retries, const ZTHttpHeader *header,
                       ZTReader *bodySource, uint32_t contentLength, ZTNotify *notifier, const ZTString &progressText,
                       uint16_t blockSize);
    int32_t ConnectSocket(const ZTHttpHeader *header);
    // TLS to the server through a CONNECT tunnel of the proxy.
    int32_t OpenTunnel(const ZTHttpHeader *header);
    void CloseAfterBadHead(int32_t rc);
    void Adapt();
    ZTString MaskedHeadText(const ZTHttpHeader &head) const;

    ZTString m_host;
    ZTString m_proxyHost;
    uint16_t m_port = 0;
    uint16_t m_proxyPort = 0;
    ZTString m_protocolVersion;
    int32_t m_statusCode = 0;
    ZTString m_reason;
    int32_t m_method = METHOD_GET;
    int32_t m_adapting = 1;
    int32_t m_mode = PROTOCOL_HTTP11;
    int32_t m_responses = 0;
    int32_t m_connects = 0;

    int32_t m_useTls = 0;
    // The request waits for "100 Continue" before its body.
    int32_t m_waitContinue = 0;
    std::vector<std::string> m_secretQueryKeys;
};
