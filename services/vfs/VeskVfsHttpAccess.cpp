#include "services/vfs/VeskVfsHttpAccess.h"

#include "base/core/stream/ZTRC4.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/object/ZTTickCount.h"
#include "base/core/stream/ZTBinHex.h"
#include "base/core/string/ZTCodePage.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTWMacBinaryWriter.h"
#include "base/net/HttpReader.h"
#include "base/net/ZTHttpClient.h"
#include "base/net/ZTProxySettings.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int32_t kReplyBuffer = 200;
constexpr int32_t kBlock = 16384;
// A download is received and written in blocks of this size.
constexpr int32_t kGetBlock = 16384;
constexpr size_t kPrologHead = 22;

// The reply buffer of the short requests; one for all clients, as calls never overlap.
uint8_t gReplyBuffer[kReplyBuffer + 1];

std::string Std(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}

ZTString Message(int32_t rc) {
    ZTString text;
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->GetMessage(rc, text, nullptr);
    if (text.GetLength() == 0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(rc));
        text = buffer;
    }
    return text;
}

std::string Narrow(const ZTWString &text) {
    return Std(ZTWideToString(text, ZTCodePageMerged));
}

} // namespace

std::string VfsLocalPath(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return std::string();
    return local;
}

ZTString VfsMessage(int32_t rc) {
    return Message(rc);
}

VeskVfsHttpAccess::VeskVfsHttpAccess(FileManager *owner) : m_owner(owner) {}

VeskVfsHttpAccess::~VeskVfsHttpAccess() {
    if (m_http) {
        m_http->Disconnect();
        delete m_http;
    }
}

void VeskVfsHttpAccess::Trace(const ZTString &line) const {
    if (m_trace)
        if (SubErrHand *h = SubErrHand::GetInstance())
            h->WriteLogA(line);
}

void VeskVfsHttpAccess::LogError(const char *operation, int32_t rc, bool always) const {
    if (rc == 0 || (!always && !m_trace))
        return;
    if (SubErrHand *h = SubErrHand::GetInstance()) {
        ZTString line;
        line.Format("VeskVfsHttpAccess::%s error=%s", operation, Message(rc).GetText());
        h->WriteLogA(line);
    }
}

void VeskVfsHttpAccess::Escape(const ZTString &text, ZTString &out) {
    std::string s;
    for (char c : Std(text)) {
        if (c == '\\')
            s += "\\\\";
        else if (c == '=')
            s += "\\-";
        else if (c == '&')
            s += "\\+";
        else
            s += c;
    }
    out = ZTString(s.c_str());
}

int32_t VeskVfsHttpAccess::MapVfsError(int32_t vfsError) {
    static const int32_t kCodes[] = {0,       0xF000E, 0xF000F, 0xF0010, 0xF0011, 0xF0012, 0xF0013, 0xF0014, 0xF0015,
                                     0xF0016, 0xF0017, 0xF0018, 0xF0019, 0xF001A, 0xF001B, 0xF001C, 0xF005F, 0xF0060};
    if (vfsError >= 0 && vfsError <= 17)
        return kCodes[vfsError];
    if (SubErrHand *h = SubErrHand::GetInstance()) {
        ZTString detail;
        detail.Format("VFSError %d", vfsError);
        h->SetErrorText(detail, VfsErr::UNKNOWN);
    }
    return VfsErr::UNKNOWN;
}

VeskVfsHttpAccess::ServerAddress VeskVfsHttpAccess::ParseServerAddress(const FileManagerParam &param) {
    ServerAddress a;
    std::string host = Std(param.hostUrl);
    std::string proxy = Std(param.proxyUrl);
    if (host.rfind("https://", 0) == 0) {
        a.tls = 1;
        host.erase(0, 8);
    } else if (host.rfind("http://", 0) == 0) {
        host.erase(0, 7);
    }
    const size_t slash = host.find('/');
    if (slash != std::string::npos) {
        a.servlet = host.substr(slash);
        host.erase(slash);
    }
    const size_t colon = host.find(':');
    if (colon != std::string::npos) {
        a.port = static_cast<uint16_t>(std::atoi(host.c_str() + colon + 1));
        host.erase(colon);
    }
    if (a.port == 0)
        a.port = a.tls ? 443 : 80;
    const size_t proxyColon = proxy.rfind(':');
    if (proxyColon != std::string::npos) {
        a.proxyPort = static_cast<uint16_t>(std::atoi(proxy.c_str() + proxyColon + 1));
        proxy.erase(proxyColon);
    }
    if (a.proxyPort == 0)
        a.proxyPort = 8080;
    if (proxy.empty()) {
        ZTString proxyHost;
        uint16_t systemPort = 0;
        if (ZTGetProxySettings(ZTProxySchemeHttp, ZTString(host.c_str()), proxyHost, systemPort) == 0 &&
            proxyHost.GetLength() > 0) {
            proxy = Std(proxyHost);
            a.proxyPort = systemPort;
        } else {
            a.proxyPort = 0;
        }
    }
    a.host = host;
    a.proxy = proxy;
    return a;
}

int32_t VeskVfsHttpAccess::ConnectTo(const ServerAddress &address, const FileManagerParam &param) {
    return m_http ? m_http->SetConnection(address.tls, ZTString(address.host.c_str()), address.port,
                                          ZTString(address.proxy.c_str()), address.proxyPort,
                                          static_cast<uint16_t>(param.timeout))
                  : ZTErr::ZTNET_CONNBROKEN;
}

int32_t VeskVfsHttpAccess::Initialize(const FileManagerParam &param) {
    m_trace = param.cacheLog;
    m_macBinTrace = param.macBinLogging;
    const ServerAddress address = ParseServerAddress(param);
    m_servletPath = ZTString(address.servlet.empty() ? "/servlet/vfs" : address.servlet.c_str());

    if (m_http) {
        m_http->Disconnect();
        delete m_http;
    }
    m_http = new (std::nothrow) ZTHttpClient();
    if (!m_http)
        return ZTErr::ALLOCERR;
    // The request line carries the enciphered user and password: its trace shows the query masked.
    m_http->AddSecretQueryKey("p");
    m_http->SetTraceFlags(15);
    int32_t rc = ConnectTo(address, param);
    if (rc)
        return rc;
    if (param.httpMode != 0)
        m_http->SetProtocol(param.httpMode);
    Escape(param.userName, m_user);
    Escape(param.password, m_password);

    ZTString version("0");
    rc = Version(version);
    if (rc == 0 && version.GetLength() > 0 && version.GetText()[0] != '3')
        rc = VfsErr::VERSION_UNSUPPORTED;
    if (m_trace) {
        ZTString line;
        line.Format("VeskVfsHttpAccess::Initialize Host=%s:%d, Proxy=%s:%d, Timeout=%ld, Mode=%ld, Version=%s",
                    address.host.c_str(), address.port, address.proxy.c_str(), address.proxyPort,
                    static_cast<long>(param.timeout), static_cast<long>(param.httpMode), version.GetText());
        Trace(line);
    }
    return rc;
}

int32_t VeskVfsHttpAccess::BuildRequest(int32_t key, int32_t type, int32_t allowTryLater, int32_t local,
                                        ZTString &request) {
    std::string text = Std(request);
    text += "&type=" + Std(m_owner->GetTypeName(type));
    text += "&id=" + std::to_string(key);
    if (allowTryLater)
        text += "&allow-try-later=yes";
    if (local)
        text += "&local=yes";
    if (m_trace) {
        ZTString line;
        line.Format("VFS %s", text.c_str());
        Trace(line);
    }
    text += "&usr=" + Std(m_user) + "&pwd=" + Std(m_password);
    // ZTString holds under 64 KB; longer texts are refused by the cipher step anyway.
    if (text.size() > static_cast<size_t>(MAX_REQUEST))
        return ZTErr::CRYPT_INPUTTOOLONG;
    request = ZTString(text.c_str());
    return EncipherRequest(request);
}

int32_t VeskVfsHttpAccess::EncipherRequest(ZTString &request) {
    // A longer request would not fit the servlet's buffer: refused, never cut.
    if (request.GetLength() > MAX_REQUEST)
        return ZTErr::CRYPT_INPUTTOOLONG;
    const std::string key = ZTCipherKeyText();
    ZTRC4State state{};
    int32_t rc = ZTRC4SetKey(state, reinterpret_cast<const uint8_t *>(key.data()), static_cast<int32_t>(key.size()));
    if (rc)
        return rc;
    uint8_t buffer[MAX_REQUEST];
    rc = ZTRC4Transform(state, reinterpret_cast<const uint8_t *>(request.GetText()), request.GetLength(), buffer);
    if (rc)
        return rc;
    // Two digits per byte from a table: a formatted print per byte cost more than the request.
    static const char kDigits[] = "0123456789abcdef";
    std::string url = Std(m_servletPath) + "?p=";
    const size_t start = url.size();
    url.resize(start + 2 * static_cast<size_t>(request.GetLength()));
    for (int32_t k = 0; k < request.GetLength(); ++k) {
        url[start + 2 * static_cast<size_t>(k)] = kDigits[buffer[k] >> 4];
        url[start + 2 * static_cast<size_t>(k) + 1] = kDigits[buffer[k] & 0x0F];
    }
    std::memset(buffer, 0, sizeof buffer);
    request = ZTString(url.c_str());
    return 0;
}

int32_t VeskVfsHttpAccess::CheckHttpStatus() {
    if (m_http->GetStatusCode() == 500)
        return 0;
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->SetErrorNumber(m_http->GetStatusCode(), ZTErr::ZTHTTP_HTTPERROR);
    return ZTErr::ZTHTTP_HTTPERROR;
}

int32_t VeskVfsHttpAccess::ReadVFSProlog(uint8_t *buffer, ZTString &info, int32_t &prologLength, int32_t toRead,
                                         int32_t &inBuffer, ZTString *extra) {
    if (toRead > 0) {
        HttpReader reader(*m_http);
        int32_t got = 0;
        while (got < toRead) {
            const int16_t n = reader.Read(buffer + got, static_cast<int16_t>(toRead - got));
            if (n <= 0)
                break;
            got += n;
        }
        inBuffer = got;
        // Anything beyond the short reply is not ours to keep: the connection must be clean.
        if (m_http->IsBodyPending())
            m_http->SkipMessage();
    }
    if (inBuffer >= 6 && std::memcmp(buffer, "<HTML>", 6) == 0)
        return VfsErr::BAD_COMMAND;
    if (inBuffer >= 1 && buffer[0] == '<')
        return CheckHttpStatusText();
    // The prolog must lie inside the bytes read and its info text end there.
    if (inBuffer < static_cast<int32_t>(kPrologHead) + 1)
        return VfsErr::BAD_COMMAND;
    prologLength = buffer[0] | (buffer[1] << 8);
    const int32_t version = buffer[2] | (buffer[3] << 8);
    const int32_t error = buffer[4] | (buffer[5] << 8);
    if (prologLength < static_cast<int32_t>(kPrologHead) + 1 || prologLength > inBuffer)
        return VfsErr::BAD_COMMAND;
    const void *end = std::memchr(buffer + kPrologHead, 0, static_cast<size_t>(prologLength) - kPrologHead);
    if (!end)
        return VfsErr::BAD_COMMAND;
    info = ZTString(reinterpret_cast<const char *>(buffer + kPrologHead));
    if (error == 15 && prologLength < inBuffer && extra)
        *extra = ZTString(reinterpret_cast<const char *>(buffer + prologLength),
                          static_cast<uint16_t>(inBuffer - prologLength));
    if (m_trace) {
        ZTString line;
        line.Format("VeskVfsHttpAccess::ReadVFSProlog VFS error=%d, info=%s, length=%d, vers=%d", error, info.GetText(),
                    prologLength, version);
        Trace(line);
    }
    return MapVfsError(error);
}

int32_t VeskVfsHttpAccess::CheckHttpStatusText() {
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->SetErrorNumber(m_http->GetStatusCode(), ZTErr::ZTHTTP_HTTPERROR);
    return ZTErr::ZTHTTP_HTTPERROR;
}

int32_t VeskVfsHttpAccess::RepeatAction(int32_t rc, int32_t &tries) {
    if (rc == 0)
        return 0;
    int32_t repeat = 0;
    switch (rc) {
    case ZTErr::ZTNET_CONNBROKEN:
    case ZTErr::ZTNET_DISCON:
    case ZTErr::ZTNET_CLOSED:
    case 0xF0012:
    case 0xF0014:
    case 0xF0018:
    case VfsErr::NOT_COMPLETE:
    case VfsErr::SIZE_CHANGED:
        if (tries <= 3) {
            ++tries;
            repeat = 1;
        }
        break;
    case VfsErr::TRY_LATER:
        ++tries;
        WaitForNextTry();
        repeat = 1;
        break;
    default:
        break;
    }
    if (m_trace) {
        ZTString line;
        line.Format(repeat ? "VeskVfsHttpAccess::RepeatAction for error: %s"
                           : "VeskVfsHttpAccess::No RepeatAction for error: %s",
                    Message(rc).GetText());
        Trace(line);
    }
    return repeat;
}

void VeskVfsHttpAccess::WaitForNextTry() {
    Trace(ZTString("=>VeskVfsHttpAccess::WaitForNextTry"));
    FileManagerParam param;
    m_owner->GetParam(param);
    if (param.tryLater > 0)
        ZTSleep(static_cast<uint32_t>(param.tryLater) * 1000u);
    Trace(ZTString("<=VeskVfsHttpAccess::WaitForNextTry"));
}

int32_t VeskVfsHttpAccess::ShowTryLaterProgress(const ZTString &fileText, const ZTString &extra, int32_t tries) {
    int32_t rc = 0;
    int64_t limit = -2;
    const std::string text = Std(extra);
    const size_t slash = text.find('/');
    if (slash != std::string::npos) {
        limit = 0;
        char *endDone = nullptr;
        char *endTotal = nullptr;
        const std::string doneText = text.substr(0, slash), totalText = text.substr(slash + 1);
        const long long done = std::strtoll(doneText.c_str(), &endDone, 10);
        const long long total = std::strtoll(totalText.c_str(), &endTotal, 10);
        const bool parsed = !doneText.empty() && !totalText.empty() && endDone && *endDone == '\0';
        if (parsed && total >= done) {
            limit = total;
            if (m_notifier) {
                int16_t percent = 0;
                std::string sizeText = "0";
                if (done >= 1 && total >= 1) {
                    percent = static_cast<int16_t>(std::floor(static_cast<double>(done) * 100.0 / total + 0.5));
                    sizeText = std::to_string((done + 512) / 1024) + "/" + std::to_string((total + 512) / 1024);
                }
                ZTString message;
                message.Format(Std(m_owner->GetText(0x50137)).c_str(), fileText.GetText(), sizeText.c_str());
                if (m_notifier->Update(message.GetText(), percent) != 0)
                    rc = ZTErr::CMDCANC;
            }
        }
    }
    if (rc == 0 && limit <= 0 && limit + tries > 3)
        rc = VfsErr::UNKNOWN;
    return rc;
}

int32_t VeskVfsHttpAccess::DecodeBinHex(const std::string &coded, const std::string &target) {
    std::FILE *in = std::fopen(coded.c_str(), "rb");
    if (!in)
        return ZTErr::FILE_NOTFOUND;
    struct Decode {
        std::FILE *in;
        const std::string *out;
    } decode{in, &target};
    const int16_t status = ZTBinHexDecode(
        [](uint8_t *buffer, int32_t *count, void *user) -> int32_t {
            auto *d = static_cast<Decode *>(user);
            const size_t n = std::fread(buffer, 1, static_cast<size_t>(*count), d->in);
            *count = static_cast<int32_t>(n);
            return n == 0 ? ZTBINHEX_END : 0;
        },
        [](char *name, uint16_t *, uint32_t *, void *user) -> int32_t {
            auto *d = static_cast<Decode *>(user);
            if (d->out->size() + 1 > static_cast<size_t>(ZTBINHEX_NAME_BUFFER))
                return ZTErr::CRYPT_INPUTTOOLONG;
            std::memcpy(name, d->out->c_str(), d->out->size() + 1);
            return 0;
        },
        1, 1, &decode);
    std::fclose(in);
    switch (status) {
    case 0:
        return 0;
    case ZTBINHEX_NOMEMORY:
        return ZTErr::ALLOCERR;
    case ZTBINHEX_SHORTWRITE:
        return ZTErr::FILE_IOERR;
    default:
        // A damaged or cut coded file: the decoder has removed what it wrote.
        return ZTErr::FILE_INVALID;
    }
}

int32_t VeskVfsHttpAccess::GetCodedType(const ZTString &info) {
    const std::string text = Std(info);
    if (text == "MM")
        return 1;
    const size_t c = text.find('C');
    if (c == 2)
        return 1;
    const size_t b = text.find('B');
    if (b == 2)
        return 2;
    return 0;
}

int32_t VeskVfsHttpAccess::SimpleRequest(const ZTString &url, const ZTString &fileText, int32_t tries,
                                         ZTString *dataOut) {
    int32_t rc = m_http->Request(ZTHttpClient::METHOD_GET, url, 3, nullptr);
    if (rc == ZTErr::ZTHTTP_HTTPERROR)
        rc = CheckHttpStatus();
    if (rc)
        return rc;
    ZTString info, extra;
    int32_t prolog = 0, inBuffer = 0;
    std::memset(gReplyBuffer, 0, sizeof gReplyBuffer);
    rc = ReadVFSProlog(gReplyBuffer, info, prolog, kReplyBuffer, inBuffer, &extra);
    if (rc == 0 && dataOut) {
        const void *zero = std::memchr(gReplyBuffer + prolog, 0, static_cast<size_t>(inBuffer - prolog));
        const int32_t end = zero ? static_cast<int32_t>(static_cast<const uint8_t *>(zero) - gReplyBuffer) : inBuffer;
        *dataOut = ZTString(reinterpret_cast<const char *>(gReplyBuffer + prolog), static_cast<uint16_t>(end - prolog));
    }
    if (rc == VfsErr::TRY_LATER && m_notifier && extra.GetLength() > 0) {
        const int32_t shown = ShowTryLaterProgress(fileText, extra, tries);
        if (shown)
            rc = shown;
    }
    return rc;
}

int32_t VeskVfsHttpAccess::Loop(const char *operation, bool alwaysLog, const ZTString &fileText, ZTString *dataOut,
                                const std::function<ZTString(int32_t)> &traceLine,
                                const std::function<int32_t(ZTString &)> &makeUrl) {
    if (!m_http)
        return ZTErr::ZTNET_CONNBROKEN;
    int32_t tries = 1;
    int32_t rc = 0;
    do {
        Trace(traceLine(tries));
        ZTString url;
        rc = makeUrl(url);
        if (rc == 0)
            rc = SimpleRequest(url, fileText, tries, dataOut);
    } while (RepeatAction(rc, tries));
    LogError(operation, rc, alwaysLog);
    return rc;
}

int32_t VeskVfsHttpAccess::Version(ZTString &versionOut) {
    versionOut = ZTString("0");
    return Loop(
        "Version", false, ZTString(), &versionOut,
        [](int32_t tries) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Version(%ld)", static_cast<long>(tries));
            return line;
        },
        [this](ZTString &url) {
            url = ZTString("cmd=Version");
            return EncipherRequest(url);
        });
}

int32_t VeskVfsHttpAccess::Del(int32_t key, int32_t type, int32_t version) {
    const ZTString typeName = m_owner->GetTypeName(type);
    return Loop(
        "Del", true, m_owner->GetCacheFileName(key, type, version), nullptr,
        [&](int32_t tries) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Del(%ld) key=%ld, type=%s, vers=%ld", static_cast<long>(tries),
                        static_cast<long>(key), typeName.GetText(), static_cast<long>(version));
            return line;
        },
        [&](ZTString &url) {
            url = ZTString("cmd=Del");
            return BuildRequest(key, type, 0, 0, url);
        });
}

int32_t VeskVfsHttpAccess::Copy(int32_t key, int32_t type, int32_t version, int32_t targetKey, int32_t targetType) {
    const ZTString typeName = m_owner->GetTypeName(type);
    const ZTString targetName = m_owner->GetTypeName(targetType);
    return Loop(
        "Copy", false, m_owner->GetCacheFileName(key, type, version), nullptr,
        [&](int32_t tries) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Copy(%ld) key=%ld, type=%s, vers=%ld, tokey=%ld, totype=%s",
                        static_cast<long>(tries), static_cast<long>(key), typeName.GetText(),
                        static_cast<long>(version), static_cast<long>(targetKey), targetName.GetText());
            return line;
        },
        [&](ZTString &url) {
            const std::string text = "cmd=Copy&fromtype=" + Std(typeName) + "&fromid=" + std::to_string(key) +
                                     "&totype=" + Std(targetName) + "&toid=" + std::to_string(targetKey) +
                                     "&usr=" + Std(m_user) + "&pwd=" + Std(m_password);
            if (text.size() > static_cast<size_t>(MAX_REQUEST))
                return ZTErr::CRYPT_INPUTTOOLONG;
            url = ZTString(text.c_str());
            return EncipherRequest(url);
        });
}

int32_t VeskVfsHttpAccess::Lock(int32_t key, int32_t type, int32_t lock) {
    const ZTString typeName = m_owner->GetTypeName(type);
    return Loop(
        "Lock", true, m_owner->GetCacheFileName(key, type, 0), nullptr,
        [&](int32_t tries) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Lock(%ld) key=%ld, type=%s, lock=%ld", static_cast<long>(tries),
                        static_cast<long>(key), typeName.GetText(), static_cast<long>(lock));
            return line;
        },
        [&](ZTString &url) {
            url = ZTString(lock ? "cmd=Lock&lock=yes" : "cmd=Lock&lock=no");
            return BuildRequest(key, type, 0, 0, url);
        });
}

int32_t VeskVfsHttpAccess::Master(int32_t key, int32_t type) {
    const ZTString typeName = m_owner->GetTypeName(type);
    return Loop(
        "Master", true, m_owner->GetCacheFileName(key, type, 0), nullptr,
        [&](int32_t tries) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Master(%ld) key=%ld, type=%s", static_cast<long>(tries),
                        static_cast<long>(key), typeName.GetText());
            return line;
        },
        [&](ZTString &url) {
            url = ZTString("cmd=Master");
            return BuildRequest(key, type, 1, 0, url);
        });
}

int32_t VeskVfsHttpAccess::Exist(int32_t key, int32_t type, int32_t local) {
    const ZTString typeName = m_owner->GetTypeName(type);
    return Loop(
        "Exist", false, m_owner->GetCacheFileName(key, type, 0), nullptr,
        [&](int32_t tries) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Exist(%ld) key=%ld, type=%s%s", static_cast<long>(tries),
                        static_cast<long>(key), typeName.GetText(), local ? ", local=yes" : "");
            return line;
        },
        [&](ZTString &url) {
            url = ZTString("cmd=Exist");
            return BuildRequest(key, type, 0, local, url);
        });
}

int32_t VeskVfsHttpAccess::Export(int32_t key, int32_t type, const ZTWString &target) {
    const ZTString typeName = m_owner->GetTypeName(type);
    const std::string targetText = Narrow(target);
    return Loop(
        "Export", true, m_owner->GetCacheFileName(key, type, 0), nullptr,
        [&](int32_t tries) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Export(%ld) key=%ld, type=%s, path=%s", static_cast<long>(tries),
                        static_cast<long>(key), typeName.GetText(), targetText.c_str());
            return line;
        },
        [&](ZTString &url) {
            // The target travels unescaped; an "&" in it would split the request's fields.
            if (targetText.find('&') != std::string::npos)
                return VfsErr::BAD_COMMAND;
            if (targetText.size() > static_cast<size_t>(MAX_REQUEST))
                return ZTErr::CRYPT_INPUTTOOLONG;
            url = ZTString(("cmd=Export&target=" + targetText).c_str());
            return BuildRequest(key, type, 1, 0, url);
        });
}

int32_t VeskVfsHttpAccess::Get(int32_t key, int32_t type, const ZTWPath &target, int32_t version) {
    if (!m_http)
        return ZTErr::ZTNET_CONNBROKEN;
    const ZTString typeName = m_owner->GetTypeName(type);
    const ZTString fileText = m_owner->GetCacheFileName(key, type, version);
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kGetBlock + 1]);
    if (!block)
        return ZTErr::ALLOCERR;
    bool notifierPrepared = false;
    bool cancelled = false;
    int32_t codedType = 0;
    // A target its caller has looked up already needs no look-up of its own; the hint holds
    // for this one Get only.
    std::string targetLocal;
    if (!m_hintLocal.empty() && target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) == m_hintTarget)
        targetLocal = m_hintLocal;
    m_hintTarget = ZTWString();
    m_hintLocal.clear();
    m_lastLocal.clear();
    std::string finalLocal;
    ZTWPath working(target);
    int32_t tries = 1;
    int32_t rc = 0;
    do {
        cancelled = false;
        working = target;
        codedType = 0;
        // Mapping the path costs file-system lookups: only for a trace that is written.
        if (m_trace) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Get(%ld) key=%ld, type=%s, vers=%ld, path=%s", static_cast<long>(tries),
                        static_cast<long>(key), typeName.GetText(), static_cast<long>(version),
                        VfsLocalPath(target).c_str());
            Trace(line);
        }
        ZTString url("cmd=Get");
        rc = BuildRequest(key, type, 1, 0, url);
        if (rc == 0)
            rc = m_http->Request(ZTHttpClient::METHOD_GET, url, 3, nullptr);
        if (rc == ZTErr::ZTHTTP_HTTPERROR)
            rc = CheckHttpStatus();
        int64_t total = 0;
        int32_t contentLength = 0;
        std::FILE *file = nullptr;
        std::unique_ptr<ZTWMacBinaryWriter> macBinary;
        std::string workingLocal;
        if (rc == 0) {
            contentLength = m_http->GetBodyLength();
            if (contentLength < 0)
                contentLength = 0;
            if (m_trace) {
                ZTString line;
                line.Format("VeskVfsHttpAccess::Get ContentLen=%ld", static_cast<long>(contentLength));
                Trace(line);
            }
            if (!m_http->IsBodyPending()) {
                rc = m_http->SkipMessage();
                if (rc == 0)
                    rc = ZTErr::ZTNET_CONNBROKEN;
            }
        }
        if (rc == 0) {
            if (m_notifier && !notifierPrepared) {
                notifierPrepared = true;
                if (!m_notifier->IsBusy())
                    m_notifier->SetHostBarFlag(1);
                m_notifier->Begin(1);
                m_notifier->Update(fileText.GetText(), 0);
            }
            HttpReader reader(*m_http);
            uint32_t lastUpdate = 0;
            bool first = true;
            int32_t inBlock = 0;
            for (;;) {
                inBlock = 0;
                while (inBlock < kGetBlock) {
                    const int32_t n = reader.ReadBlock(block.get() + inBlock, kGetBlock - inBlock);
                    if (n <= 0)
                        break;
                    inBlock += n;
                }
                const int32_t status = reader.GetStatus();
                if (inBlock == 0 && status != 0) {
                    if (status != 1)
                        rc = status;
                    break;
                }
                total += inBlock;
                int32_t start = 0;
                bool updated = false;
                ZTString extra;
                if (first) {
                    first = false;
                    ZTString info;
                    int32_t prolog = 0;
                    rc = ReadVFSProlog(block.get(), info, prolog, 0, inBlock, &extra);
                    if (rc == 0) {
                        start = prolog;
                        codedType = GetCodedType(info);
                        if (codedType == 1)
                            working.SetExtension(ZTWString(u"hqx"));
                        workingLocal = codedType != 1 && !targetLocal.empty() ? targetLocal : VfsLocalPath(working);
                        if (codedType == 2) {
                            macBinary.reset(new ZTWMacBinaryWriter(working));
                            if (macBinary->Open() != 0)
                                rc = ZTErr::FILE_NOTFOUND;
                        } else {
                            file = workingLocal.empty() ? nullptr : std::fopen(workingLocal.c_str(), "wb");
                            if (!file)
                                rc = ZTErr::FILE_NOTFOUND;
                            else
                                // The blocks are large already: each goes to the file in one write.
                                std::setvbuf(file, nullptr, _IONBF, 0);
                        }
                    }
                }
                if (m_notifier) {
                    if (rc == VfsErr::TRY_LATER && extra.GetLength() > 0) {
                        const int32_t shown = ShowTryLaterProgress(fileText, extra, tries);
                        if (shown)
                            rc = shown;
                    } else if (rc != 0) {
                        cancelled = m_notifier->WasCancelled() != 0;
                    } else if ((contentLength > 0 && total == contentLength) || lastUpdate == 0 ||
                               ZTTickCount() - lastUpdate >= 6) {
                        lastUpdate = ZTTickCount() | 1u;
                        ZTString message;
                        int16_t percent = 0;
                        if (contentLength < 1) {
                            message.Format(Std(m_owner->GetText(0x500CD)).c_str(), fileText.GetText(),
                                           static_cast<long>((total + 512) / 1024));
                        } else {
                            message.Format(Std(m_owner->GetText(0x500CC)).c_str(), fileText.GetText(),
                                           static_cast<long>((total + 512) / 1024),
                                           static_cast<long>((contentLength + 512) / 1024));
                            percent = static_cast<int16_t>(std::lround(total * 100.0 / contentLength));
                        }
                        cancelled = m_notifier->Update(message.GetText(), percent) != 0;
                        updated = true;
                    }
                }
                // A quiet block leaves the processor to the other threads for a moment.
                if (rc == 0 && (status == 0 || status == 1) && !updated)
                    ZTSleep(1);
                if (cancelled) {
                    m_http->Disconnect();
                    break;
                }
                if (rc != 0)
                    break;
                const int32_t count = inBlock - start;
                if (count > 0) {
                    if (macBinary) {
                        // The writer takes at most 64 KB per call.
                        for (int32_t done = 0; rc == 0 && done < count; done += 32768)
                            rc = macBinary->Write(block.get() + start + done,
                                                  static_cast<uint16_t>(std::min<int32_t>(32768, count - done)));
                    } else if (std::fwrite(block.get() + start, 1, static_cast<size_t>(count), file) !=
                               static_cast<size_t>(count)) {
                        rc = ZTErr::FILE_NOTFOUND;
                    }
                }
                if (rc != 0 || status != 0) {
                    if (status != 0 && status != 1 && rc == 0)
                        rc = status;
                    break;
                }
            }
            if (rc != 0 && m_http->IsBodyPending())
                m_http->Disconnect();
        }
        if (file && std::fclose(file) != 0 && rc == 0)
            rc = ZTErr::FILE_NOTFOUND;
        if (macBinary) {
            const int32_t closed = macBinary->Close();
            if (rc == 0)
                rc = closed;
            macBinary.reset();
        }
        if (rc == 0 && !cancelled && contentLength != 0 && total != contentLength) {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Get File not complete - %ld/%ld (try %ld)", static_cast<long>(total),
                        static_cast<long>(contentLength), static_cast<long>(tries));
            if (SubErrHand *h = SubErrHand::GetInstance())
                h->WriteLogA(line);
            rc = VfsErr::NOT_COMPLETE;
        }
        ZTWPath final(target);
        finalLocal = workingLocal;
        if (rc == 0 && !cancelled && m_trace) {
            static const char *const kCoded[] = {"NOT coded", "HQX coded", "MacBinary coded"};
            ZTString line;
            line.Format("VeskVfsHttpAccess::Get %s (CodedType=%s)", workingLocal.c_str(), kCoded[codedType]);
            Trace(line);
        }
        if (rc == 0 && !cancelled && codedType == 1) {
            if (m_notifier)
                cancelled = m_notifier->Update(Std(m_owner->GetText(0x500CF)).c_str(), 50) != 0;
            const std::string decoded = VfsLocalPath(target);
            {
                ZTString line;
                line.Format("VeskVfsHttpAccess::Get Start Decode %s to %s", workingLocal.c_str(), decoded.c_str());
                Trace(line);
            }
            finalLocal = decoded;
            if (!cancelled)
                rc = DecodeBinHex(workingLocal, decoded);
            Trace(ZTString("VeskVfsHttpAccess::Get End Decode"));
            if (rc == 0 && !cancelled) {
                std::error_code ec;
                std::filesystem::remove(workingLocal, ec);
                if (m_notifier)
                    cancelled = m_notifier->Update(Std(m_owner->GetText(0x500CF)).c_str(), 100) != 0;
            }
        }
        if (rc == 0 && !cancelled) {
            // A name without extension gets the one of the detected format.
            if (target.GetExtension().GetLength() == 0 && type != 7 && type != 9) {
                const int32_t format = FileTypeDetect(target);
                ZTWString extension;
                FileTypeExtension(format, extension);
                if (extension.GetLength() > 0) {
                    final.SetExtension(extension);
                    finalLocal = VfsLocalPath(final);
                    std::error_code ec;
                    std::filesystem::rename(VfsLocalPath(target), finalLocal, ec);
                    if (ec)
                        rc = ZTErr::FILE_NOTFOUND;
                }
            }
            m_lastPath = final;
            m_lastLocal = rc == 0 ? finalLocal : std::string();
        }
        if (cancelled && rc == 0)
            rc = ZTErr::CMDCANC;
        if (m_trace) {
            std::error_code ec;
            const auto size = std::filesystem::file_size(VfsLocalPath(rc == 0 ? m_lastPath : target), ec);
            ZTString line;
            line.Format("VeskVfsHttpAccess::Get file=%s size=%ld", VfsLocalPath(rc == 0 ? m_lastPath : target).c_str(),
                        ec ? -1L : static_cast<long>(size));
            Trace(line);
        }
        if (rc != 0) {
            // A failed download leaves no file behind, coded or not.
            std::error_code ec;
            std::filesystem::remove(VfsLocalPath(target), ec);
            if (!workingLocal.empty())
                std::filesystem::remove(workingLocal, ec);
        }
        if (cancelled)
            break;
    } while (RepeatAction(rc, tries));
    if (notifierPrepared)
        m_notifier->End();
    if (rc != 0 && m_trace) {
        ZTString line;
        line.Format("VeskVfsHttpAccess::Get file=%s removed (error: %s)", VfsLocalPath(target).c_str(),
                    Message(rc).GetText());
        Trace(line);
    }
    LogError("Get", rc, true);
    return rc;
}

int32_t VeskVfsHttpAccess::Put(int32_t key, int32_t type, const ZTWPath &source, int32_t version) {
    if (!m_http)
        return ZTErr::ZTNET_CONNBROKEN;
    const ZTString typeName = m_owner->GetTypeName(type);
    const ZTString fileText = m_owner->GetCacheFileName(key, type, version);
    const std::string local = VfsLocalPath(source);
    int32_t tries = 1;
    int32_t rc = 0;
    do {
        {
            ZTString line;
            line.Format("VeskVfsHttpAccess::Put(%ld) key=%ld, type=%s, vers=%ld, path=%s", static_cast<long>(tries),
                        static_cast<long>(key), typeName.GetText(), static_cast<long>(version), local.c_str());
            Trace(line);
        }
        if (m_notifier) {
            const int32_t running = m_notifier->IsBusy();
            m_notifier->Begin(1);
            if (!running)
                m_notifier->SetHostBarFlag(1);
        }
        std::error_code ec;
        const auto sizeBefore = std::filesystem::file_size(local, ec);
        ZTString url("cmd=Put&info=II");
        rc = ec ? ZTErr::FILE_NOTFOUND : BuildRequest(key, type, 0, 0, url);
        if (rc == 0) {
            ZTString message;
            message.Format(Std(m_owner->GetText(0x500CE)).c_str(), fileText.GetText());
            rc = m_http->Request(ZTHttpClient::METHOD_POST, url, 3, source, nullptr, m_notifier, message,
                                 static_cast<uint16_t>(kBlock));
            if (rc == ZTErr::ZTHTTP_HTTPERROR)
                rc = CheckHttpStatus();
        }
        ZTString extra;
        if (rc == 0) {
            ZTString info;
            int32_t prolog = 0, inBuffer = 0;
            rc = ReadVFSProlog(gReplyBuffer, info, prolog, kReplyBuffer, inBuffer, &extra);
        }
        if (rc == 0) {
            const auto sizeAfter = std::filesystem::file_size(local, ec);
            if (m_trace) {
                ZTString line;
                line.Format("VeskVfsHttpAccess::Put Start size=%ld, Check size=%ld", static_cast<long>(sizeBefore),
                            static_cast<long>(ec ? -1 : static_cast<long>(sizeAfter)));
                Trace(line);
            }
            if (ec || sizeAfter != sizeBefore)
                rc = VfsErr::SIZE_CHANGED;
        } else if (rc == VfsErr::TRY_LATER && m_notifier && extra.GetLength() > 0) {
            const int32_t shown = ShowTryLaterProgress(fileText, extra, tries);
            if (shown)
                rc = shown;
        }
        // The caller's file stays: only files this client made itself are removed.
        if (m_notifier)
            m_notifier->End();
    } while (RepeatAction(rc, tries));
    if (rc != 0) {
        LogError("Put", rc, true);
        if (SubErrHand *h = SubErrHand::GetInstance())
            h->SetErrorText(Message(rc), VfsErr::NOT_SAVED);
        rc = VfsErr::NOT_SAVED;
    }
    return rc;
}
