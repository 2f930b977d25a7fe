// The stand-in server's parts speak HTTP through the loopback servers' shared serving loop.
#pragma once

#include "platform/server/common/ServerHttp.h"

namespace pstand {

using psrv::Handler;
using psrv::OpenListener;
using psrv::ParseBoundedNumber;
using psrv::Request;
using psrv::Response;

} // namespace pstand
