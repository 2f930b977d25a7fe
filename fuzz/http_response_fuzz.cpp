// Feeds arbitrary bytes to the HTTP client as the server's side of a connection: status lines,
// heads, interim answers, and bodies by length, in chunks or until the close, for up to three
// requests on one connection. The first byte chooses the method (GET or HEAD) and how the bytes
// arrive (in pieces of 1 to 63 bytes, or as much as the client asks for). Any crash, hang or
// unbounded memory is a finding; every result code is an acceptable answer to bad input.
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/net/HttpReader.h"
#include "base/net/ZTHttpClient.h"
#include "base/net/ZTSocket.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace http_response_fuzz {

// An open connection whose server answers with the recorded bytes and then closes.
class RecordedServer : public ZTSocket {
public:
    RecordedServer(const uint8_t *data, size_t size, uint32_t piece) : m_data(data), m_size(size), m_piece(piece) {}

    int32_t Connect() override { return 0; }
    int32_t Close(int32_t) override { return 0; }
    int32_t Send(const void *, uint32_t size, uint32_t &sentOut) override {
        sentOut = size;
        return 0;
    }
    int32_t Receive(void *buffer, uint32_t size, uint32_t &receivedOut) override {
        receivedOut = 0;
        if (m_position >= m_size)
            return ZTErr::ZTNET_CLOSED;
        const size_t n = std::min<size_t>({size, m_piece, m_size - m_position});
        std::memcpy(buffer, m_data + m_position, n);
        m_position += n;
        receivedOut = static_cast<uint32_t>(n);
        return 0;
    }
    bool AtEnd() const { return m_position >= m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
    uint32_t m_piece;
    size_t m_position = 0;
};

} // namespace http_response_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The network layer starts with the first socket and stops with the last; one socket kept
    // for the whole run spares each input the TLS set-up.
    static ZTSocket &keeper = *new ZTSocket();
    static const int32_t started = keeper.SetConnection(0, ZTString("fuzz.invalid"), 80, 5, 0);
    if (started != 0 || size < 1)
        return 0;
    const uint8_t control = data[0];
    const uint32_t piece = (control & 0x3F) == 0x3F ? 0xFFFFFFFFu : (control & 0x3Fu) + 1u;
    const int32_t method = (control & 0x40) ? ZTHttpClient::METHOD_HEAD : ZTHttpClient::METHOD_GET;
    http_response_fuzz::RecordedServer server(data + 1, size - 1, piece);

    ZTHttpClient client;
    client.SetTraceFlags(0);
    if (client.SetConnection(0, "fuzz.invalid", 80, ZTString(), 0, 5) != 0)
        return 0;
    client.SetTransport(&server);
    for (int request = 0; request < 3 && !server.AtEnd(); ++request) {
        if (client.InitRequest(method, "/", nullptr, nullptr, 0, nullptr, ZTString(), 0) != 0)
            break;
        const int32_t rc = client.FinishRequest();
        if (rc != 0 && rc != ZTErr::ZTHTTP_HTTPERROR)
            break;
        HttpReader reader(client);
        uint8_t block[700];
        while (reader.Read(block, static_cast<int16_t>(sizeof block)) > 0) {
        }
        if (reader.GetStatus() != 1)
            break;
    }
    client.SetTransport(nullptr);
    return 0;
}
