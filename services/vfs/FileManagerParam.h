// The settings of the file manager and its file-server access.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class ZTDatabaseConfig;
class ZTWConfig;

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
};
