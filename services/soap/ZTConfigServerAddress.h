#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// The parts of a configuration server's address.
struct ZTConfigServerAddress {
    int32_t https = 0;
    ZTString host;
    uint16_t port = 0;
    ZTString servletPath;
    int32_t hasPath = 0; // the address named the path
};
