// The proxy to use for a URL or host, from the current user's Internet settings (the values
// "ProxyServer", "ProxyOverride", "ProxyEnable" and "UseProxySettings").
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// Scheme numbers of the lookup; 0 stands for none.
constexpr int32_t ZTProxySchemeHttp = 1;
constexpr int32_t ZTProxySchemeHttps = 2;
constexpr int32_t ZTProxySchemeFtp = 3;

// The proxy for a URL of the scheme; an empty host and port 0 mean a direct connection.
int32_t ZTGetProxyForUrl(int32_t scheme, const ZTString &url, ZTString &proxyHostOut, uint16_t &proxyPortOut);
// The same for a bare host name. 0, or 0x70019 when the bypass list could not grow.
int32_t ZTGetProxySettings(int32_t scheme, const ZTString &host, ZTString &proxyHostOut, uint16_t &proxyPortOut);

// Whether the host is exempt from the proxy under one "ProxyOverride" entry.
bool ZTProxyBypassMatches(const ZTString &host, const ZTString &entry);
