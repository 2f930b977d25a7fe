// The client of the product's HTTP file server: each request is one enciphered query parameter,
// each reply a binary prolog and the data. Errors of the servlet become result codes; network
// breaks and some servlet errors are tried again, "try later" answers are waited for.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "services/vfs/FileManagerParam.h"
#include "services/vfs/VfsHttpAccess.h"

#include <cstdint>
#include <functional>
#include <string>

class FileManager;
class ZTHttpClient;
class ZTNotify;

// The local file-system path of a path; empty when it cannot be mapped.
std::string VfsLocalPath(const ZTWPath &path);
// The message of a result code, for trace and log lines.
ZTString VfsMessage(int32_t rc);

namespace VfsErr {
constexpr int32_t UNKNOWN = 0xF000D;
constexpr int32_t FILE_NOT_FOUND = 0xF0011; // VFS error 4
constexpr int32_t TRY_LATER = 0xF001C;      // VFS error 15
constexpr int32_t NOT_COMPLETE = 0xF001D;
constexpr int32_t SIZE_CHANGED = 0xF001E;
constexpr int32_t BAD_COMMAND = 0xF001F;
constexpr int32_t NOT_SAVED = 0xF0022;
constexpr int32_t VERSION_UNSUPPORTED = 0x700D0;
} // namespace VfsErr

class VeskVfsHttpAccess : public VfsHttpAccess {
public:
    // The largest plain request; the cipher buffer's size.
    static constexpr int32_t MAX_REQUEST = 511;

    explicit VeskVfsHttpAccess(FileManager *owner);
    ~VeskVfsHttpAccess() override;

    int32_t Get(int32_t key, int32_t type, const ZTWPath &target, int32_t version) override;
    int32_t Put(int32_t key, int32_t type, const ZTWPath &source, int32_t version) override;
    int32_t Del(int32_t key, int32_t type, int32_t version) override;
    int32_t Copy(int32_t key, int32_t type, int32_t version, int32_t targetKey, int32_t targetType) override;
    int32_t Lock(int32_t key, int32_t type, int32_t lock) override;
    int32_t Master(int32_t key, int32_t type) override;
    int32_t Exist(int32_t key, int32_t type, int32_t local) override;
    int32_t Export(int32_t key, int32_t type, const ZTWString &target) override;

    int32_t Initialize(const FileManagerParam &param);
    int32_t Version(ZTString &versionOut);
    int32_t BuildRequest(int32_t key, int32_t type, int32_t allowTryLater, int32_t local, ZTString &request);
    int32_t EncipherRequest(ZTString &request);
    int32_t CheckHttpStatus();
    // Parses the prolog of the bytes in the buffer (after reading up to `toRead` body bytes into it).
    int32_t ReadVFSProlog(uint8_t *buffer, ZTString &info, int32_t &prologLength, int32_t toRead, int32_t &inBuffer,
                          ZTString *extra);
    int32_t RepeatAction(int32_t rc, int32_t &tries);
    void WaitForNextTry();
    int32_t ShowTryLaterProgress(const ZTString &fileText, const ZTString &extra, int32_t tries);
    static int32_t GetCodedType(const ZTString &info);
    // Decodes a downloaded BinHex file into the target (its data fork): 0, 0x70016 for a
    // damaged file, 0x70009 when the target cannot be written, 0x70019.
    static int32_t DecodeBinHex(const std::string &coded, const std::string &target);
    static int32_t MapVfsError(int32_t vfsError);
    static void Escape(const ZTString &text, ZTString &out);

    void SetNotifier(ZTNotify *notifier) { m_notifier = notifier; }
    ZTHttpClient *GetHttpClient() const { return m_http; }
    const ZTString &GetServletPath() const { return m_servletPath; }
    // Where the last successful Get left the file (it may have gained an extension).
    const ZTWPath &GetLastPath() const { return m_lastPath; }
    // The local form of GetLastPath(); empty when the last Get did not find it on its way.
    const std::string &GetLastLocalPath() const { return m_lastLocal; }
    // The local path of the next Get's target when the caller has found it already (a transfer
    // file it named in a folder it has just read): only a Get of that very target takes it, and
    // only once, so that no other path is ever written to a stale place.
    void SetTargetLocal(const ZTWPath &target, const std::string &local) {
        m_hintTarget = target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        m_hintLocal = local;
    }

protected:
    // The configured file server as Initialize reads it from the settings.
    struct ServerAddress {
        int32_t tls = 0;
        std::string host;
        uint16_t port = 0;
        std::string proxy;
        uint16_t proxyPort = 0;
        std::string servlet;
    };
    static ServerAddress ParseServerAddress(const FileManagerParam &param);
    // Points the HTTP client at the address with the settings' time-out.
    int32_t ConnectTo(const ServerAddress &address, const FileManagerParam &param);

    FileManager *GetOwner() const { return m_owner; }
    ZTNotify *GetNotifier() const { return m_notifier; }
    bool IsTracing() const { return m_trace != 0; }
    void SetLastPath(const ZTWPath &path) {
        m_lastPath = path;
        m_lastLocal.clear();
    }
    void Trace(const ZTString &line) const;

private:
    // Sends a request without body and reads the short reply.
    int32_t SimpleRequest(const ZTString &url, const ZTString &fileText, int32_t tries, ZTString *dataOut);
    // 0x70085 with the HTTP status as detail: a reply that is markup, not a prolog.
    int32_t CheckHttpStatusText();
    // The retry loop of the requests without file body.
    int32_t Loop(const char *operation, bool alwaysLog, const ZTString &fileText, ZTString *dataOut,
                 const std::function<ZTString(int32_t)> &traceLine, const std::function<int32_t(ZTString &)> &makeUrl);
    void LogError(const char *operation, int32_t rc, bool always) const;

    int32_t m_trace = 0;
    ZTNotify *m_notifier = nullptr;
    ZTString m_user;
    ZTString m_password;
    ZTString m_servletPath;
    int32_t m_macBinTrace = 0;
    ZTHttpClient *m_http = nullptr;
    FileManager *m_owner;
    ZTWPath m_lastPath;
    std::string m_lastLocal;
    ZTWString m_hintTarget;
    std::string m_hintLocal;
};
