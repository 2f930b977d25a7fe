/*
 * Answers a request for an image by key and version from the cache folder and, on a miss, lets the
 * access object download it from a plain URL under its cache name. Initialize has to run first: it
 * stores the settings, trims or makes the type folders and creates the access object that Get
 * relies on. After a download Get removes older versions of the same key and counts the new file,
 * which from time to time trims the folder.
 */
#include "services/vfs/DunkaFileManager.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "services/vfs/DunkaVfsHttpAccess.h"

#include <cstdarg>
#include <filesystem>
#include <new>
#include <string>

namespace fs = std::filesystem;

namespace {

// Types whose folders are made (or trimmed) at start; the others are made when first used.
const int32_t kStartTypes[] = {1, 2, 15, 3, 4, 11, 7, 8};

// Declared apart from its body to carry the format attribute, which lets the compiler check the
// arguments against the format; hence the casts to long for %ld at the calls.
ZTString Line(const char *format, ...) __attribute__((format(printf, 1, 2)));
ZTString Line(const char *format, ...) {
    ZTString out;
    va_list args;
    va_start(args, format);
    out.FormatV(format, args);
    va_end(args);
    return out;
}

} // namespace

// Called by Initialize, which turns a null result (memory ran out) into ALLOCERR.
VeskVfsHttpAccess *DunkaFileManager::CreateAccess() {
    return new (std::nothrow) DunkaVfsHttpAccess(this);
}

int32_t DunkaFileManager::Initialize(const FileManagerParam &param, ZTNotify *notifier, SubErrHand *textSource) {
    // The MacBinary trace and the try-later wait keep the constructor's values.
    const int32_t macBinLogging = m_param.macBinLogging;
    // Both values are saved before TakeSettings, because that call overwrites the whole of
    // m_param.
    const int32_t tryLater = m_param.tryLater;
    int32_t rc = TakeSettings(param, notifier, textSource);
    m_param.macBinLogging = macBinLogging;
    m_param.tryLater = tryLater;
    const std::string cache = VfsLocalPath(m_param.cachePath);
    std::error_code ec;
    if (rc == 0 && (cache.empty() || !fs::is_directory(cache, ec)))
        rc = 0xF0023;
    if (rc == 0) {
        fs::create_directory(VfsLocalPath(GetCacheFolder(0)), ec);
        for (int32_t type : kStartTypes) {
            const std::string folder = VfsLocalPath(GetCacheFolder(type));
            // Trimming can fail too: a folder that cannot be read gives an error, which ends the
            // start before an access object is made.
            if (fs::is_directory(folder, ec))
                rc = DeleteOldFiles(type, 0, 0);
            else if (!fs::create_directory(folder, ec))
                rc = 0xF0023;
            if (rc)
                break;
        }
    }
    if (rc == 0) {
        m_access = CreateAccess();
        rc = m_access ? m_access->Initialize(m_param) : ZTErr::ALLOCERR;
    }
    // The settings go to the log, the password never.
    Log(ZTString(rc == 0 ? "DunkaFileManager: Initialize OK" : "DunkaFileManager: Initialize failed"), false);
    Log(Line("Path=%s", cache.c_str()), false);
    Log(Line("CacheEntries=%ld", static_cast<long>(m_param.cacheEntries)), false);
    Log(Line("NumberOfFileVersions=%ld", static_cast<long>(m_param.numberOfFileVersions)), false);
    Log(ZTString(m_param.cacheLog ? "Logging switched on" : "Logging switched off"), false);
    Log(Line("User=%s", m_param.userName.GetText()), false);
    Log(Line("Host URL=%s", m_param.hostUrl.GetText()), false);
    Log(Line("Proxy URL=%s", m_param.proxyUrl.GetText()), false);
    Log(Line("Files types with resources=%s", m_param.formatsWithResource.GetText()), false);
    Log(Line("Time out=%ld seconds", static_cast<long>(m_param.timeout)), false);
    Log(Line("Http client mode=%ld", static_cast<long>(m_param.httpMode)), false);
    Log(Line("Http logging=%lx", static_cast<unsigned long>(m_param.httpLogging)), false);
    Log(Line("Check cache after %ld get actions", static_cast<long>(m_checkInterval)), false);
    return rc;
}

// Looks for version + 1 first, then for the version itself, and downloads only when neither is
// there: a request for version 3 is answered with a cached version 4. pathOut is set only when the
// result is 0.
int32_t DunkaFileManager::Get(int32_t key, const ZTString &url, int32_t type, ZTWPath &pathOut, int32_t version) {
    Log(ZTString("     ----------------------------------------"));
    int32_t used = version;
    ZTWPath cached = GetCachePath(key, type, version + 1);
    // Delete is used here as a look-up: non-zero means the file is there, and the path may have
    // gained the extension found in the folder.
    bool hit = Delete(type, cached) != 0;
    if (hit) {
        used = version + 1;
    } else {
        cached = GetCachePath(key, type, version);
        hit = Delete(type, cached) != 0;
    }
    if (hit) {
        // A cached version is answered as it is: not touched, not asked for again.
        pathOut = cached;
        Log(Line("Get %s alreay in cache", VfsLocalPath(cached).c_str()));
        return 0;
    }
    // The cast gives null both for a missing access object and for one of another class; either
    // ends as a broken connection.
    auto *access = dynamic_cast<DunkaVfsHttpAccess *>(m_access);
    int32_t rc = access ? 0 : ZTErr::ZTNET_CONNBROKEN;
    if (rc == 0) {
        std::error_code ec;
        fs::create_directories(VfsLocalPath(GetCacheFolder(type)), ec);
        rc = access->GetDunka(url, type, cached, used);
    }
    if (rc == 0) {
        // The download may have given the file the extension of its format.
        pathOut = access->GetLastPath();
        DeleteOldVersions(key, type, used);
        Log(Line("Get %s in cache", VfsLocalPath(pathOut).c_str()));
        CountNewFile(type, key);
    } else {
        Log(Line("DunkaFileManager::Get error=%s", VfsMessage(rc).GetText()));
    }
    return rc;
}
