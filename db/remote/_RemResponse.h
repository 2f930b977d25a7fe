// One response of the database gateway, read as a stream.
#pragma once

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTZipReader.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"

#include <cstddef>
#include <cstdint>

class RemoteAccess;

// One response of the gateway, read as a stream after the transport removed cipher and
// compression. An error stored with it is what every read reports.
class _RemResponse : public ZTReader {
public:
    _RemResponse();
    ~_RemResponse() override;
    _RemResponse(const _RemResponse &) = delete;
    _RemResponse &operator=(const _RemResponse &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;
    // The stored error, else the status of the reader in use.
    int32_t GetStatus() const override;

    // Reads the whole body; a zlib stream with the default header is inflated on reading.
    int32_t Load(ZTReader &reader);
    void Reset();
    void SetError(int32_t code, const ZTString &text, const ZTString &detail);
    // The stored error code after handing its texts to the error handler; without one the
    // status of the reader in use.
    int32_t CheckError() const;

    int32_t GetErrorCode() const { return m_errorCode; }
    const ZTString &GetErrorText() const { return m_errorText; }
    int32_t GetServerStatus() const { return m_serverStatus; }
    void SetServerStatus(int32_t status) { m_serverStatus = status; }
    bool IsCompressed() const { return m_compressed != 0; }
    uint32_t GetBodySize() const { return m_body.GetSize(); }
    RemoteAccess *GetOwner() const { return m_owner; }
    void SetOwner(RemoteAccess *owner) { m_owner = owner; }

private:
    ZTReader &Source() const;

    int32_t m_errorCode = 0;
    ZTString m_errorText;
    ZTString m_detail;
    int32_t m_compressed = 0;
    ZTBinary m_body;
    mutable PtrReader m_plain;
    // Made for each compressed body: an inflating reader does not start over.
    ZTZipReader *m_zip = nullptr;
    RemoteAccess *m_owner = nullptr;
    int32_t m_serverStatus = 0;
};
