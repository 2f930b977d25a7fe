// Reads the body of the current response of an HTTP client: by Content-Length, in chunked
// coding or until the server closes. Constructed on the stack after a request.
#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>

class ZTHttpBase;

class HttpReader : public ZTReader {
public:
    explicit HttpReader(ZTHttpBase &client) : m_client(&client) {}

    HttpReader(const HttpReader &) = delete;
    HttpReader &operator=(const HttpReader &) = delete;

    // The bytes read (fewer than asked only at the end of the body), or -1; the status is 1 at
    // the end of the body, else the error.
    int16_t Read(void *dest, int16_t count) override;
    // The next byte (0 to 255), or -1 with the status telling end or error.
    int32_t ReadByte() override;

private:
    ZTHttpBase *m_client;
};
