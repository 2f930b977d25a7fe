// The request-body writer that an HTTP client hands out. It belongs to the client; callers never
// delete it.
#pragma once

#include "base/core/stream/ZTWriter.h"

#include <cstdint>

class ZTHttpBase;

class HttpWriter : public ZTWriter {
public:
    explicit HttpWriter(ZTHttpBase &client) : m_client(&client) {}
    ~HttpWriter() override = default;

    HttpWriter(const HttpWriter &) = delete;
    HttpWriter &operator=(const HttpWriter &) = delete;

    // The closing slot of a writer completes the body.
    int32_t Close() override { return Finish(); }
    // Drops the staged bytes and closes the connection.
    int32_t Abort() override;
    // Stages body bytes; full blocks go out at once.
    int32_t Write(const void *src, uint16_t count) override;

    // Sends what is staged (and the last chunk in chunked coding) and closes the request.
    int32_t Finish();

private:
    ZTHttpBase *m_client;
};
