#include "db/remote/HttpDb.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ChunkReader.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"
#include "base/net/HttpReader.h"
#include "base/net/HttpWriter.h"
#include "base/net/ZTHttpBase.h"
#include "base/net/ZTProxySettings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The key the gateways of the installation were set up with.
constexpr char kDefaultRequestKey[] = "FjO[69(cK.7$r4bTR8ub*S7,fs>>.7-.O6s5+hBRi)f";
static_assert(sizeof(kDefaultRequestKey) == 44, "the request key has 43 characters");

constexpr int32_t kCompressedBlockSize = 32768;
constexpr uint16_t kDumpLimit = 65011;

std::string Trim(const std::string &text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A decimal number, the whole text; false for anything else.
bool ParseNumber(const std::string &text, long &out) {
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    errno = 0;
    char *end = nullptr;
    out = std::strtol(t.c_str(), &end, 10);
    return errno == 0 && end && *end == 0;
}

// A port from 0 (the default) to 65535.
int32_t ParsePort(const std::string &text, uint16_t &out) {
    out = 0;
    const std::string t = Trim(text);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
        return ZTErr::NUM_TYPMIS;
    long value = 0;
    if (!ParseNumber(t, value) || value < 0 || value > 65535)
        return ZTErr::NUM_TYPMIS;
    out = static_cast<uint16_t>(value);
    return 0;
}

void ReadOptions(const std::string &options, HttpDbSettings &s) {
    const std::string text = options.substr(std::min(options.size(), options.find_first_not_of(' ')));
    if (text.empty())
        return;
    if (text[0] >= '0' && text[0] <= '9') {
        const size_t comma = text.find(',');
        long value = 0;
        if (ParseNumber(text.substr(0, comma), value) && value >= 0 && value <= 600)
            s.timeout = static_cast<int32_t>(value);
        if (comma != std::string::npos && ParseNumber(text.substr(comma + 1), value) && value >= 0) {
            s.blockSize = value > 0 ? static_cast<int32_t>(value) : RemoteDb::kDefaultBlockSize;
            s.blockSizeGiven = 1;
        }
        return;
    }
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        entries.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // From the last entry to the first, so that of two equal keys the first one wins.
    for (size_t i = entries.size(); i-- > 0;) {
        const size_t eq = entries[i].find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = Trim(entries[i].substr(0, eq));
        long value = 0;
        if (key.empty() || !ParseNumber(entries[i].substr(eq + 1), value))
            continue;
        switch (key[0]) {
        case 'C':
        case 'c':
            s.cipher = value != 0;
            break;
        case 'D':
        case 'd':
            s.traceMask = static_cast<int32_t>(value);
            break;
        case 'M':
        case 'm':
            if (value >= 1 && value <= 3)
                s.protocol = static_cast<int32_t>(value);
            break;
        case 'P':
        case 'p':
            if (value >= 0) {
                s.blockSize = value > 0 ? static_cast<int32_t>(value) : RemoteDb::kDefaultBlockSize;
                s.blockSizeGiven = 1;
            }
            break;
        case 'T':
        case 't':
            if (value >= 0 && value <= 600)
                s.timeout = static_cast<int32_t>(value);
            break;
        case 'Z':
        case 'z':
            s.compress = value > 0;
            break;
        default:
            break;
        }
    }
    if (s.compress && !s.blockSizeGiven)
        s.blockSize = kCompressedBlockSize;
}

} // namespace

std::string HttpDb::RequestKey() {
    return psys::GetSetting("DBGATEWAY_KEY", kDefaultRequestKey);
}

HttpDb::HttpDb(SubErrHand *handler) : RemoteDb(handler), m_description("HttpDb") {
    const std::string key = RequestKey();
    m_cipher.SetKey(reinterpret_cast<const uint8_t *>(key.data()), static_cast<uint16_t>(key.size()));
}

HttpDb::~HttpDb() {
    psys::Delete(m_reader);
}

void *HttpDb::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void HttpDb::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t HttpDb::CreateSibling(ZTDb *&out) {
    out = new HttpDb(m_errHand);
    if (!out)
        return m_lastError = ZTErr::ALLOCERR;
    return 0;
}

ZTString HttpDb::GetDescription() const {
    return m_description;
}

void HttpDb::SwitchEncryption() {
    Trace("Encryption switched", nullptr);
    m_cipherOn = m_cipherOn ? 0 : 1;
}

int32_t HttpDb::IsEncrypted() const {
    return m_cipherOn;
}

bool HttpDb::TraceMaskHas(int32_t bits) const {
    const int32_t flags = m_client.GetTraceFlags();
    const int32_t mask = flags == -1 ? gHttpTraceMask : flags;
    return (mask & bits) != 0;
}

int32_t HttpDb::ParseConnectionText(const ZTString &connection, HttpDbSettings &s) {
    s = HttpDbSettings();
    std::string text(connection.GetText(), connection.GetLength());
    if (text.rfind("http://", 0) == 0) {
        text.erase(0, 7);
    } else if (text.rfind("https://", 0) == 0) {
        text.erase(0, 8);
        s.useTls = 1;
    }
    const size_t bracket = text.find('[');
    if (bracket != std::string::npos) {
        const size_t close = text.find(']', bracket);
        ReadOptions(text.substr(bracket + 1, close == std::string::npos ? std::string::npos : close - bracket - 1), s);
        text.erase(bracket);
    }
    const size_t slash = text.find('/');
    if (slash != std::string::npos) {
        s.path = ZTString(text.c_str() + slash);
        text.erase(slash);
    } else {
        s.path = "/";
    }
    const size_t paren = text.find('(');
    if (paren != std::string::npos) {
        std::string proxy = text.substr(paren + 1);
        while (!proxy.empty() && proxy.back() == ')')
            proxy.pop_back();
        const size_t colon = proxy.find(':');
        if (colon != std::string::npos) {
            const int32_t rc = ParsePort(proxy.substr(colon + 1), s.proxyPort);
            if (rc)
                return rc;
            proxy.erase(colon);
        }
        s.proxyHost = ZTString(proxy.c_str());
        s.proxyGiven = 1;
        text.erase(paren);
    }
    s.host = ZTString(text.c_str());
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const int32_t rc = ParsePort(text.substr(colon + 1), s.port);
        if (rc)
            return rc;
        text.erase(colon);
    }
    s.hostName = ZTString(text.c_str());
    if (s.hostName.IsEmpty())
        return ZTErr::DB_CONFINVAL;
    return 0;
}

int32_t HttpDb::OpenTransport() {
    m_lastError = 0;
    m_cipherOn = 1;
    m_headers.Clear();
    m_description = "RemoteDb(";
    m_path.Empty();

    HttpDbSettings s;
    int32_t rc = ParseConnectionText(m_server, s);
    if (rc == 0 && !s.proxyGiven) {
        // Without a proxy of its own the connection takes the system's for the host.
        rc = ZTGetProxyForUrl(ZTProxySchemeHttp, s.hostName, s.proxyHost, s.proxyPort);
        if (rc == 0 && !s.proxyHost.IsEmpty() && s.proxyPort == 0)
            s.proxyPort = 8080;
    }
    m_description.Append(s.host);
    m_description.Append(s.path);
    m_description.AppendChar(' ');
    m_description.Append(m_database);
    m_description.AppendChar(')');
    if (rc) {
        m_path.Empty();
        return m_lastError = rc;
    }

    m_path = s.path;
    m_cipherOn = s.cipher;
    m_blockSize = s.blockSize;
    if (s.traceMask != -1)
        m_client.SetTraceFlags(s.traceMask);
    else
        m_client.SetTraceFlags(gHttpTraceMask ? -1 : 1);

    rc = m_client.SetConnection(s.useTls, s.hostName, s.port, s.proxyHost, s.proxyPort,
                                static_cast<uint16_t>(s.timeout));
    if (rc == 0) {
        m_headers.Append("Content-Type", ZTString("application/octet-stream"));
        if (s.compress)
            m_headers.Append("Accept-Encoding", ZTString("deflate"));
        if (s.protocol)
            rc = m_client.SetProtocol(s.protocol);
    }
    if (rc)
        m_path.Empty();
    return m_lastError = rc;
}

int32_t HttpDb::CloseTransport() {
    if (!m_client.GetSocket().IsOpen())
        return 0;
    return m_client.Disconnect();
}

void HttpDb::DumpRequest(ChunkList &chunks) {
    static const char kHex[] = "0123456789ABCDEF";
    ChunkReader reader(&chunks);
    uint32_t total = chunks.GetTotalSize();
    uint8_t header[kRemoteHeaderSize] = {};
    if (reader.Read(header, kRemoteHeaderSize) != kRemoteHeaderSize)
        return;
    const int16_t opcode = static_cast<int16_t>((header[8] << 8) | header[9]);
    // A login carries the password: only its header is shown.
    if (opcode == REMOTE_OP_LOGIN)
        total = kRemoteHeaderSize;
    reader.Open();
    std::string text = "Request data =\n";
    uint8_t block[1024];
    for (uint32_t done = 0; done < total;) {
        const uint32_t want = total - done < sizeof block ? total - done : static_cast<uint32_t>(sizeof block);
        const int16_t got = reader.Read(block, static_cast<int16_t>(want));
        if (got <= 0)
            break;
        for (int16_t i = 0; i < got; ++i) {
            text += kHex[block[i] >> 4];
            text += kHex[block[i] & 0x0F];
            text += ' ';
            if (text.size() > kDumpLimit) {
                Trace(ZTString(text.c_str()).GetText(), nullptr);
                text = "  more data =\n";
            }
        }
        done += static_cast<uint32_t>(got);
    }
    Trace(ZTString(text.c_str()).GetText(), nullptr);
}

int32_t HttpDb::SendRequestData(ChunkList &chunks) {
    ChunkReader reader(&chunks);
    // The dump shows statement texts and values: not while they are kept out of the log.
    if (TraceMaskHas(ZTHttpTraceData) && !(GetTraceLevel() & kTraceNoBinds))
        DumpRequest(chunks);
    ZTReader *source = &reader;
    int32_t rc = 0;
    if (m_cipherOn) {
        m_cipher.SetSource(&reader);
        rc = m_cipher.Open();
        source = &m_cipher;
    } else {
        rc = reader.Open();
    }
    if (rc)
        return rc;
    HttpWriter *writer = nullptr;
    rc = m_client.InitRequest(ZTHttpClient::METHOD_POST, m_path, &writer, &m_headers, chunks.GetTotalSize(), nullptr,
                              ZTString(), 0);
    if (rc == 0 && !writer)
        rc = ZTErr::ZTNET_CONNBROKEN;
    if (rc == 0)
        rc = writer->CopyFrom(*source);
    if (rc == 0)
        rc = writer->Finish();
    m_cipher.SetSource(nullptr);
    return rc;
}

int32_t HttpDb::ReceiveResponseData(ZTReader *&out) {
    out = nullptr;
    if (!m_reader) {
        m_reader = psys::New<HttpReader>(m_client);
        if (!m_reader)
            return ZTErr::ALLOCERR;
    }
    int32_t rc = m_client.FinishRequest();
    if (rc)
        return rc;
    if (m_cipherOn) {
        m_cipher.SetSource(m_reader);
        rc = m_cipher.Open();
        if (rc)
            return rc;
        out = &m_cipher;
    } else {
        out = m_reader;
    }
    return 0;
}
