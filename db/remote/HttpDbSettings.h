#pragma once

#include "base/core/string/ZTString.h"
#include "db/remote/RemoteDb.h"

#include <cstdint>

// What a connection text says.
struct HttpDbSettings {
    int32_t useTls = 0;
    ZTString host;      // with its port, as written
    ZTString hostName;  // without the port
    uint16_t port = 0;  // 0: the client's default
    ZTString proxyHost; // empty: the system's proxy for the host
    uint16_t proxyPort = 0;
    int32_t proxyGiven = 0;
    ZTString path;
    int32_t timeout = 15;
    int32_t blockSize = RemoteDb::kDefaultBlockSize;
    int32_t blockSizeGiven = 0; // P (or the short form) fixed it
    int32_t cipher = 1;
    int32_t compress = 0;
    int32_t traceMask = -1; // -1: not given
    int32_t protocol = 0;   // 0: the client adapts
};
