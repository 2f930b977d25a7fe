// The REST side of the server's web services: where the link service runs, and the check of the
// user's credentials against it with HTTP Basic authentication. The object keeps the link
// service's connection data and, after a successful check, the Basic credentials.
//
// The link address comes unauthenticated from the REST side, so its host must be one of the
// hosts the setting REST_LINK_HOSTS lists (comma separated); the credentials go only over https,
// or over http to loopback where tests allow it (SOAP_PLAIN_CREDENTIALS, as for the SOAP calls).
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTWString;

class RestWebService {
public:
    RestWebService() = default;
    virtual ~RestWebService() = default;
    RestWebService(const RestWebService &) = delete;
    RestWebService &operator=(const RestWebService &) = delete;

    // Asks the REST side of the services address where the link service runs and keeps its
    // connection data; an empty answer leaves the host empty (no link service).
    int32_t Connect(const ZTString &servicesAddress);
    // Checks the credentials against the link service; 200 keeps them as the access text.
    int32_t ValidateAccess(const ZTWString &user, const ZTWString &password);

    int32_t IsHttps() const { return m_https; }
    const ZTString &GetHost() const { return m_host; }
    uint16_t GetPort() const { return m_port; }
    const ZTString &GetProxyHost() const { return m_proxyHost; }
    uint16_t GetProxyPort() const { return m_proxyPort; }
    const ZTString &GetLinkPath() const { return m_linkPath; }
    // The Base64 text of "user:password" after a successful check, else empty.
    const ZTString &GetAccess() const { return m_access; }

    // The texts of the link access check; given their values once at load, never written.
    static const ZTString kHttpHeaderAuthorization; // "Authorization"
    static const ZTString kHttpAuthSchemeBasic;     // "Basic"
    static const ZTString kLinkAccessValidatePath;  // "/link/v1/access/validate"

    // The REST path for the path of a services address (empty: none given).
    static ZTString RestPathOf(const ZTString &servicesPath);
    // Whether a host the REST side names may receive the user's credentials: the host of the
    // configured services address, or one on the setting REST_LINK_HOSTS.
    static bool IsAllowedLinkHost(const ZTString &host, const ZTString &servicesHost);

private:
    int32_t m_https = 0;
    ZTString m_host;
    uint16_t m_port = 0;
    ZTString m_proxyHost;
    uint16_t m_proxyPort = 0;
    ZTString m_linkPath;
    ZTString m_access;
};
