// The remote connection over HTTP: each request is the body of one POST to the gateway's
// servlet path, each response the body of the answer. The bodies may be enciphered with the
// request key, answers may come deflated, and the connection text names host, port, proxy, path
// and options.
#pragma once

#include "base/core/stream/RC4Reader.h"
#include "base/core/string/ZTString.h"
#include "db/remote/HttpDbSettings.h"
#include "db/remote/RemoteDb.h"
#include "base/net/ZTHttpClient.h"
#include "base/net/ZTHttpHeader.h"

#include <cstddef>
#include <cstdint>
#include <string>

class HttpReader;

class HttpDb : public RemoteDb {
public:
    // The request key the client and the gateway share, a setting of 43 printable characters.
    static std::string RequestKey();

    explicit HttpDb(SubErrHand *handler);
    ~HttpDb() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t CreateSibling(ZTDb *&out) override;
    int32_t OpenTransport() override;
    int32_t CloseTransport() override;
    int32_t SendRequestData(ChunkList &chunks) override;
    int32_t ReceiveResponseData(ZTReader *&out) override;
    ZTString GetDescription() const override;
    void SwitchEncryption() override;
    int32_t IsEncrypted() const override;

    // Reads a connection text: scheme, host and port, proxy in brackets, path and options in
    // square brackets. DB_CONFINVAL without a host; NUM_TYPMIS for a port that is no number
    // from 0 to 65535.
    static int32_t ParseConnectionText(const ZTString &text, HttpDbSettings &out);

    const ZTString &GetPath() const { return m_path; }
    const ZTHttpHeader &GetHeaders() const { return m_headers; }
    ZTHttpClient &GetClient() { return m_client; }

private:
    void DumpRequest(ChunkList &chunks);
    bool TraceMaskHas(int32_t bits) const;

    ZTString m_path;
    ZTHttpClient m_client;
    ZTHttpHeader m_headers;
    HttpReader *m_reader = nullptr;
    ZTString m_description;
    int32_t m_cipherOn = 1;
    RC4Reader m_cipher;
};
