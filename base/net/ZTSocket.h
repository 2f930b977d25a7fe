// The TCP client connection of the system's own network clients, plain or through TLS, with
// send and receive time-outs. Every socket or TLS failure becomes one of the network result
// codes (0x70077 to 0x70082) with a detail text left with the error handler.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

struct ssl_st;
struct bio_st;

class ZTSocket {
public:
    ZTSocket();
    virtual ~ZTSocket();

    ZTSocket(const ZTSocket &) = delete;
    ZTSocket &operator=(const ZTSocket &) = delete;

    // Slot 1: opens the connection; on failure the object is closed but stays configured.
    virtual int32_t Connect();
    // Slot 2: closing a closed socket does nothing and returns 0.
    virtual int32_t Close(int32_t ignoreErrors = 0);
    // Slot 3: sends all bytes; sentOut is the count actually sent.
    virtual int32_t Send(const void *data, uint32_t size, uint32_t &sentOut);
    // Slot 4: receives at most size bytes in one pass; receivedOut is 0 on failure.
    virtual int32_t Receive(void *buffer, uint32_t size, uint32_t &receivedOut);
    // Slot 5: stores the time-out and applies it to an existing socket.
    virtual int32_t SetTimeout(uint16_t seconds, uint16_t milliseconds);
    // Slots 6 and 7.
    virtual uint16_t GetTimeoutSeconds() const { return m_timeoutSeconds; }
    virtual uint16_t GetTimeoutMilliseconds() const { return m_timeoutMilliseconds; }

    // Starts the network when needed, closes an open connection and stores the target. The
    // resolved address is forgotten; nothing is sent.
    int32_t SetConnection(int32_t useTls, const ZTString &host, uint16_t port, uint16_t timeoutSeconds,
                          uint16_t timeoutMilliseconds);
    // 0 when open and not closed by the peer; 0x7007A when not open; 0x70082 (after closing)
    // when the peer has closed it.
    int32_t CheckConnection();
    bool IsOpen() const;
    // Runs TLS over the open plain connection (a tunnel through a proxy); the server's
    // certificate must be valid for serverName.
    int32_t StartTls(const ZTString &serverName);

    const ZTString &GetHost() const { return m_host; }
    uint16_t GetPort() const { return m_port; }
    int32_t IsTls() const { return m_useTls; }
    // The descriptor of the connection (plain or under TLS), -1 when closed.
    int GetNativeHandle() const;
    // While set, plain sends tell the system that more bytes follow at once, so that many small
    // sends travel as full segments and wake the peer once per segment instead of once per call.
    // The send after the last one of a message must come with it cleared.
    void SetMoreFollows(bool more) { m_moreFollows = more; }
    uint32_t GetSendBlock() const { return m_sendBlock; }
    uint32_t GetReceiveBlock() const { return m_receiveBlock; }

private:
    int32_t ConnectTcp();
    int32_t ConnectTls();
    int32_t WrapTls(const ZTString &serverName);
    int32_t Resolve();
    int32_t Wait(int32_t forRead);
    int32_t ApplyTimeout(int fd);
    int32_t TlsError(const char *operation, int32_t defaultCode);
    // Closes the connection when the code says it is lost.
    int32_t CloseOnLoss(int32_t code);

    int m_socket = -1;
    uint32_t m_address = 0; // network byte order; 0 = not resolved
    ZTString m_host;
    uint16_t m_port = 0;
    uint16_t m_timeoutSeconds = 0;
    uint16_t m_timeoutMilliseconds = 0;
    uint32_t m_sendBlock = 0;
    uint32_t m_receiveBlock = 0;
    int32_t m_useTls = 0;
    bool m_moreFollows = false;
    ssl_st *m_ssl = nullptr; // borrowed from m_bio
    bio_st *m_bio = nullptr; // TLS filter over the socket; owns the descriptor
};

// The name of the local computer; "localhost" when the system gives none.
int32_t ZTGetLocalHostName(ZTString &nameOut);
