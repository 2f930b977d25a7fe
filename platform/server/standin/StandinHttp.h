// The stand-in server's parts speak HTTP through the loopback servers' shared serving loop.
#pragma once

#include "platform/server/common/ServerHttp.h"

namespace pstand {

using psrv::Handler;
using psrv::OpenListener;
using psrv::ParseBoundedNumber;
using psrv::Request;
using psrv::Response;

// The value of a hexadecimal digit of either case, -1 for any other character.
inline int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace pstand
