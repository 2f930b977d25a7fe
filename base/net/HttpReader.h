// Reads the body of the current response of an HTTP client: by Content-Length, in chunked
// coding or until the server closes. Constructed on the stack after a request.
#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>
#include <string>

class ZTHttpBase;

class HttpReader : public ZTReader {
public:
    explicit HttpReader(ZTHttpBase &client) : m_client(&client) {}

    HttpReader(const HttpReader &) = delete;
    HttpReader &operator=(const HttpReader &) = delete;

    // The bytes read (fewer than asked only at the end of the body), or -1 at the end with
    // nothing read or at an error; the status is 1 at the end of the body, else the error. A
    // read that meets a break gives -1 even when some bytes came before it, and so does every
    // later read, with the same error.
    int16_t Read(void *dest, int16_t count) override;
    // The same for large blocks: as many bytes as asked except at the end of the body, or -1.
    int32_t ReadBlock(void *dest, int32_t count);
    // The next byte (0 to 255), or -1 with the status telling end or error.
    int32_t ReadByte() override;

private:
    ZTHttpBase *m_client;
};

// Appends the rest of the current response body to `body`, read in blocks of 1,024 bytes; 0 at
// its end, else the reader's error.
inline int32_t ReadWholeBody(ZTHttpBase &client, std::string &body) {
    HttpReader reader(client);
    char block[1024];
    for (;;) {
        const int16_t n = reader.Read(block, sizeof block);
        if (n <= 0)
            break;
        body.append(block, static_cast<size_t>(n));
    }
    const int32_t status = reader.GetStatus();
    return status == 0 || status == 1 ? 0 : status;
}
