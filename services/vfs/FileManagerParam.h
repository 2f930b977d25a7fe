// The settings of the file manager and its file-server access.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class ZTConfig;
class ZTDatabaseConfig;
class ZTWConfig;
class ZTWString;

struct FileManagerParam {
    int32_t cacheEntries = 0;
    int32_t numberOfFileVersions = 0;
    int32_t cacheLog = 0;
    ZTWPath cachePath;
    ZTString userName;
    ZTString password;
    ZTString hostUrl;
    ZTString proxyUrl;
    ZTString formatsWithResource;
    int32_t timeout = 0;
    int32_t httpMode = 0;
    int32_t httpLogging = 0;
    int32_t macBinLogging = 0;
    int32_t tryLater = 0;

    // Fills the settings at login: the cache folder from the INI's "General" / "CachePath" and
    // the connection's "vsf-cache-path" (else "vfs-name"), the file-server settings from the
    // central configuration's section of that name below "VESK", and the login's user and
    // password. name receives "vfs-name". 0xF0023 when the cache's parent folder cannot be
    // made. Any pointer may be null.
    int32_t Read(const ZTWString &user, const ZTWString &loginPassword, ZTWConfig *central, ZTConfig *ini,
                 ZTDatabaseConfig *connections, ZTWString &name);
};
