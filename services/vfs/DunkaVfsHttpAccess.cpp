/*
 * Downloads an image from a plain URL over the HTTP client that otherwise serves the file server.
 * GetDunka first lets SetHost split the URL and point the client at its host, then InternalGet
 * fetches the body into a temporary file and renames it, and at last the client is connected to
 * the configured server again. That order matters because both kinds of request share one client.
 * The path of the finished file is left in the last path, where the file manager picks it up.
 */
#include "services/vfs/DunkaVfsHttpAccess.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTAtomicFileWriter.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/net/HttpReader.h"
#include "base/net/ZTHttpClient.h"
#include "services/vfs/FileManager.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

namespace {

// Stays below 32767, since the reader takes and returns its lengths as int16_t.
constexpr int32_t kBlock = 16384;
// A Dunka host gets this long to answer.
constexpr uint16_t kDunkaTimeout = 20;

std::string Std(const ZTString &text) {
    return std::string(text.GetText(), text.GetLength());
}

} // namespace

int32_t DunkaVfsHttpAccess::SetHost(const ZTString &url, ZTString &requestPath) {
    const std::string text = Std(url);
    {
        ZTString line;
        line.Format("DunkaVfsHttpAccess::SetHost(%s,%s) {", text.c_str(), requestPath.GetText());
        Trace(line);
    }
    // A URL that holds "http:/" is plain, one that holds "https://" goes over TLS. When it holds
    // both, the one that comes first is its scheme: an https address naming an http one in its
    // query stays on TLS.
    const std::size_t plainAt = text.find("http:/");
    const std::size_t tlsAt = text.find("https://");
    const bool scheme = plainAt != std::string::npos || tlsAt != std::string::npos;
    const int32_t tls = tlsAt != std::string::npos && (plainAt == std::string::npos || tlsAt < plainAt) ? 1 : 0;
    // With a scheme the host follows the run of "/" that begins at the first "/".
    const std::size_t hostStart = scheme ? text.find_first_not_of('/', text.find('/')) : 0;
    // Without a scheme the text up to the first "/" is the host, so "img/a.jpg" goes to "img"
    // without TLS. With one, the search may start one past hostStart, as the character there is
    // not a "/".
    const std::size_t pathStart = !scheme                          ? text.find('/')
                                  : hostStart == std::string::npos ? std::string::npos
                                                                   : text.find('/', hostStart + 1);
    int32_t rc = 0;
    std::string host;
    uint16_t port = 0;
    if (pathStart == std::string::npos) {
        rc = MALFORMED_URL;
    } else {
        host = text.substr(hostStart, pathStart - hostStart);
        // A port after the host name is the port to connect to, not part of the name.
        const std::size_t colon = host.rfind(':');
        if (colon != std::string::npos) {
            const std::string digits = host.substr(colon + 1);
            char *end = nullptr;
            const long value = std::strtol(digits.c_str(), &end, 10);
            // The whole text after the colon must be a number: an empty port, "80a" and 70000 are
            // all refused.
            if (digits.empty() || *end != '\0' || value < 1 || value > 65535)
                rc = MALFORMED_URL;
            // A value out of range is cut by the cast, but rc is already set then and the port is
            // not used. Without a colon the port stays 0.
            port = static_cast<uint16_t>(value);
            host.erase(colon);
        }
        if (host.empty())
            rc = MALFORMED_URL;
    }
    if (rc == MALFORMED_URL) {
        Trace(ZTString("DunkaVfsHttpAccess::SetHost() Malformed URL"));
    } else {
        requestPath = ZTString(text.substr(pathStart).c_str());
        rc = GetHttpClient()
                 ? GetHttpClient()->SetConnection(tls, ZTString(host.c_str()), port, ZTString(), 0, kDunkaTimeout)
                 : ZTErr::ZTNET_CONNBROKEN;
    }
    ZTString line;
    line.Format("} %ld=DunkaVfsHttpAccess::SetHost()", static_cast<long>(rc));
    Trace(line);
    return rc;
}

// The steps after the download run on failure as well, because SetHost may already have moved the
// client to the foreign host. The first error wins: the result of connecting back is reported only
// when the download itself went well.
int32_t DunkaVfsHttpAccess::GetDunka(const ZTString &url, int32_t type, const ZTWPath &target, int32_t version) {
    {
        ZTString line;
        line.Format("DunkaVfsHttpAccess::GetDunka(%s,%ld,%s,%ld) {", url.GetText(), static_cast<long>(type),
                    VfsLocalPath(target).c_str(), static_cast<long>(version));
        Trace(line);
    }
    ZTString requestPath;
    int32_t rc = SetHost(url, requestPath);
    {
        ZTString line;
        line.Format("DunkaVfsHttpAccess::GetDunka() rUrl:%s aCommand:%s nErr:%ld", url.GetText(), requestPath.GetText(),
                    static_cast<long>(rc));
        Trace(line);
    }
    if (rc == 0)
        rc = InternalGet(requestPath, type, target, version);

    // Whatever happened, the inherited requests go to the file server again.
    FileManagerParam param;
    // The settings are read from the owner, since the client no longer holds the file server's
    // address.
    GetOwner()->GetParam(param);
    const ServerAddress address = ParseServerAddress(param);
    {
        ZTString line;
        line.Format("DunkaVfsHttpAccess::GetDunka() aHostURL:%s aProxyURL:%s %ld", address.host.c_str(),
                    address.proxy.c_str(), static_cast<long>(address.port));
        Trace(line);
    }
    const int32_t restored = ConnectTo(address, param);
    if (rc == 0)
        rc = restored;
    ZTString line;
    line.Format("} %ld=DunkaVfsHttpAccess::GetDunka()", static_cast<long>(rc));
    Trace(line);
    return rc;
}

// Each round of the loop is one complete try: request, read into a temporary file, check the
// length, then rename. Only a complete body gets the cache name. A result of 0 sets the last path;
// any other result removes the target.
int32_t DunkaVfsHttpAccess::InternalGet(const ZTString &requestPath, int32_t type, const ZTWPath &target,
                                        int32_t version) {
    const std::string targetLocal = VfsLocalPath(target);
    {
        ZTString line;
        line.Format("DunkaVfsHttpAccess::InternalGet(%s,%ld,%s,%ld) {", requestPath.GetText(), static_cast<long>(type),
                    targetLocal.c_str(), static_cast<long>(version));
        Trace(line);
    }
    ZTHttpClient *http = GetHttpClient();
    ZTNotify *notifier = GetNotifier();
    const ZTString typeName = GetOwner()->GetTypeName(type);
    ZTWPath final(target);
    int32_t tries = 1;
    int32_t rc = 0;
    do {
        {
            ZTString line;
            line.Format("->DunkaVfsHttpAccess::InternalGet() nTryCount:%ld", static_cast<long>(tries));
            Trace(line);
        }
        // These are set anew in each round, so that a failed try hands neither its writer nor a
        // detected extension on to the next.
        bool cancelled = false;
        bool notifierBegun = false;
        std::unique_ptr<ZTAtomicFileWriter> file;
        final = target;
        rc = http ? http->Request(ZTHttpClient::METHOD_GET, requestPath, 3, nullptr) : ZTErr::ZTNET_CONNBROKEN;
        // An error page is no image, whatever its status.
        if (rc == ZTErr::ZTHTTP_HTTPERROR) {
            if (SubErrHand *h = SubErrHand::GetInstance())
                h->SetErrorNumber(http->GetStatusCode(), rc);
            // The page's body is not read: the connection cannot carry another request.
            http->Disconnect();
        }
        // 0 stands for a length that is not known; a negative one is turned into it. The progress
        // then stays at 0 percent and the check for completeness is left out.
        int32_t contentLength = 0;
        int64_t total = 0;
        if (rc == 0) {
            contentLength = http->GetBodyLength();
            if (contentLength < 0)
                contentLength = 0;
            if (!http->IsBodyPending()) {
                rc = http->SkipMessage();
            } else {
                std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kBlock]);
                // The body goes to a new file beside the target, renamed to it only when complete.
                file = std::make_unique<ZTAtomicFileWriter>(targetLocal);
                if (!block)
                    rc = ZTErr::ALLOCERR;
                if (rc == 0 && notifier) {
                    notifierBegun = true;
                    notifier->Begin(0);
                    notifier->SetHostBarFlag(1);
                    ZTString message;
                    // The size is rounded to the nearest KB: 1535 bytes show as 1, 1536 as 2. With
                    // no known length the text with a single number is used, so the arguments must
                    // match the chosen text.
                    if (contentLength < 1) {
                        message.Format(Std(GetOwner()->GetText(0x500CD)).c_str(), typeName.GetText(), 0L);
                    } else {
                        message.Format(Std(GetOwner()->GetText(0x500CC)).c_str(), typeName.GetText(), 0L,
                                       static_cast<long>((contentLength + 512) / 1024));
                    }
                    cancelled = notifier->Update(message.GetText(), 0) != 0;
                }
                if (rc == 0 && !cancelled) {
                    // The reply has no prolog: the data start with the first byte.
                    if (!file->Open())
                        rc = ZTErr::FILE_NOTFOUND;
                }
                HttpReader reader(*http);
                while (rc == 0 && !cancelled) {
                    int32_t inBlock = 0;
                    // One read may give less than asked for, so the block is filled by several.
                    // This matters below, where a block that is not full is taken as the end of
                    // the body.
                    while (inBlock < kBlock) {
                        const int16_t n = reader.Read(block.get() + inBlock, static_cast<int16_t>(kBlock - inBlock));
                        if (n <= 0)
                            break;
                        inBlock += n;
                    }
                    // 0 means that more may follow and 1 that the body has ended; other values are
                    // errors. The bytes of the block are written before this is judged, so the
                    // last part of the body is not lost.
                    const int32_t status = reader.GetStatus();
                    if (inBlock > 0 && !file->Write(block.get(), static_cast<std::size_t>(inBlock)))
                        rc = ZTErr::FILE_NOTFOUND;
                    total += inBlock;
                    if (rc == 0 && status != 0 && status != 1)
                        rc = status;
                    if (rc == 0 && notifier) {
                        // Known lengths show at least 1 percent from the first block on: 16384 of
                        // 10000000 bytes would round to 0. The double factor keeps the product
                        // from overflowing.
                        const int16_t percent =
                            contentLength > 0
                                ? static_cast<int16_t>(std::max(1L, std::lround(total * 100.0 / contentLength)))
                                : 0;
                        cancelled = notifier->Update("", percent) != 0;
                    }
                    // A block that is not full, or the end of the body, ends the reading.
                    if (status != 0 || inBlock < kBlock)
                        break;
                }
                // The rest of the body is still on the connection and would be read as the start
                // of the next reply.
                if (rc != 0 || cancelled)
                    http->Disconnect();
                // A connection that ends early can look like a normal end. With 5000 bytes
                // announced and 4096 received, this error keeps the file from being renamed below.
                if (rc == 0 && !cancelled && contentLength != 0 && total != contentLength)
                    rc = VfsErr::NOT_COMPLETE;
            }
        }
        if (rc == 0 && !cancelled && file && file->IsOpen()) {
            // A name without extension gets the one of the detected format, read from the
            // complete download before it takes its name.
            if (target.GetExtension().GetLength() == 0) {
                const std::string &temporary = file->TemporaryPath();
                // The format is read from the temporary file, so its name takes the place of the
                // target's name in the same folder. When no format is detected the final name
                // stays without extension, and the cache look-up still finds it that way.
                ZTWPath written(target);
                written.SetPartText(
                    ZTStringToWide(temporary.substr(temporary.rfind('/') + 1).c_str(), ZTCodePageMerged), INT_MAX, 1);
                ZTWString extension;
                FileTypeExtension(FileTypeDetect(written), extension);
                if (extension.GetLength() > 0)
                    final.SetExtension(extension);
            }
            if (!file->CommitAs(VfsLocalPath(final)))
                rc = ZTErr::FILE_NOTFOUND;
        }
        // An unfinished download is given up: nothing of it stays in the cache.
        file.reset();
        if (notifierBegun)
            notifier->End();
        // Until here a cancel leaves rc at 0, which is why the conditions above test both.
        if (cancelled && rc == 0)
            rc = ZTErr::CMDCANC;
        {
            // For the trace alone; -1 shows that there is no file of the final name.
            std::error_code ec;
            const auto size = std::filesystem::file_size(VfsLocalPath(final), ec);
            ZTString line;
            line.Format("DunkaVfsHttpAccess::GetInternal() file=%s size=%ld", VfsLocalPath(final).c_str(),
                        ec ? -1L : static_cast<long>(size));
            Trace(line);
        }
        // Leaves before RepeatAction is asked, so a cancelled download is not tried again.
        if (cancelled)
            break;
    } while (RepeatAction(rc, tries));
    if (rc == 0) {
        SetLastPath(final);
    } else {
        // A file of the target name would be taken for a valid copy by the next look-up. Removing
        // a name that does not exist is no error here.
        std::error_code ec;
        std::filesystem::remove(targetLocal, ec);
        ZTString line;
        line.Format("DunkaVfsHttpAccess::InternalGet() rPath=%s removed ", targetLocal.c_str());
        Trace(line);
    }
    ZTString line;
    line.Format("} %ld=DunkaVfsHttpAccess::InternalGet() aErrText:%s", static_cast<long>(rc), VfsMessage(rc).GetText());
    Trace(line);
    return rc;
}
