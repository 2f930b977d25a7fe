#include "services/soap/RestWebService.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/StringWriter.h"
#include "base/core/stream/TextWriter.h"
#include "base/core/stream/ZTBase64Writer.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/net/HttpReader.h"
#include "base/net/ZTHttpClient.h"
#include "base/net/ZTHttpHeader.h"
#include "base/net/ZTProxySettings.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

namespace rest_web_service {

constexpr int32_t kRestTrace = 0x4F;
constexpr int32_t kLinkTrace = 0x0F;
constexpr uint16_t kConnectTimeout = 15;
constexpr uint16_t kRetries = 3;

std::string Text(const ZTString &s) {
    return std::string(s.GetText() ? s.GetText() : "", static_cast<size_t>(s.GetLength()));
}

std::string Lower(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The proxy for a host as for the http scheme; a proxy without port takes 8080.
int32_t ProxyFor(const ZTString &host, ZTString &proxyHost, uint16_t &proxyPort) {
    proxyHost = ZTString();
    proxyPort = 0;
    const int32_t rc = ZTGetProxySettings(ZTProxySchemeHttp, host, proxyHost, proxyPort);
    if (rc == 0 && proxyHost.GetLength() > 0 && proxyPort == 0)
        proxyPort = 8080;
    return rc;
}

// The whole body with its line breaks dropped; a status other than 200 is a failure, so that an
// error page is never taken for an address.
int32_t ReadJoinedBody(ZTHttpClient &client, std::string &out) {
    std::string body;
    out.clear();
    if (int32_t rc = ReadWholeBody(client, body))
        return rc;
    for (char c : body)
        if (c != '\r' && c != '\n')
            out.push_back(c);
    return client.GetStatusCode() == 200 ? 0 : ZTErr::ZTHTTP_HTTPERROR;
}

std::string Base64(const std::string &bytes, int32_t &rc) {
    ZTString text;
    StringWriter target(text);
    ZTBase64Writer writer(&target, 0);
    rc = writer.Open();
    for (size_t at = 0; rc == 0 && at < bytes.size(); at += 0x4000) {
        const size_t n = std::min<size_t>(0x4000, bytes.size() - at);
        rc = writer.Write(bytes.data() + at, static_cast<uint16_t>(n));
    }
    const int32_t closed = writer.Close();
    if (rc == 0)
        rc = closed;
    return Text(text);
}

} // namespace rest_web_service

using namespace rest_web_service;

const ZTString RestWebService::kHttpHeaderAuthorization("Authorization");
const ZTString RestWebService::kHttpAuthSchemeBasic("Basic");
const ZTString RestWebService::kLinkAccessValidatePath("/link/v1/access/validate");

ZTString RestWebService::RestPathOf(const ZTString &servicesPath) {
    std::string path = servicesPath.GetLength() > 0 ? Text(servicesPath) : "/VeskWebServices/rest";
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && path.size() - slash > 2)
        path.erase(slash + 1);
    path += "rest";
    return ZTString(path.c_str());
}

bool RestWebService::IsAllowedLinkHost(const ZTString &host, const ZTString &servicesHost) {
    const std::string wanted = Lower(Text(host));
    if (wanted.empty())
        return false;
    if (wanted == Lower(Text(servicesHost)))
        return true;
    std::istringstream list(psys::GetSetting("REST_LINK_HOSTS"));
    std::string entry;
    while (std::getline(list, entry, ',')) {
        const size_t first = entry.find_first_not_of(" \t");
        const size_t last = entry.find_last_not_of(" \t");
        if (first != std::string::npos && Lower(entry.substr(first, last - first + 1)) == wanted)
            return true;
    }
    return false;
}

int32_t RestWebService::Connect(const ZTString &servicesAddress) {
    m_https = 0;
    m_host = ZTString();
    m_proxyHost = ZTString();
    m_linkPath = ZTString();
    m_port = 0;
    m_proxyPort = 0;
    if (servicesAddress.GetLength() == 0)
        return VESKNGERR_LINK_CONFIG;

    ZTConfigServerAddress rest;
    ZTSplitConfigServerAddress(servicesAddress, rest);
    const ZTString restPath = RestPathOf(rest.hasPath ? rest.servletPath : ZTString());
    ZTString proxyHost;
    uint16_t proxyPort = 0;
    int32_t rc = ProxyFor(rest.host, proxyHost, proxyPort);
    if (rc || rest.host.GetLength() == 0)
        return rc;

    ZTHttpClient client;
    client.SetTraceFlags(kRestTrace);
    rc = client.SetConnection(rest.https, rest.host, rest.port, proxyHost, proxyPort, kConnectTimeout);
    if (rc == 0)
        rc = client.Request(ZTHttpClient::METHOD_GET, ZTString((Text(restPath) + "/configuration/link").c_str()),
                            kRetries, nullptr);
    std::string link;
    if (rc == 0)
        rc = ReadJoinedBody(client, link);
    if (rc || link.empty())
        return rc;

    ZTConfigServerAddress parts;
    ZTSplitConfigServerAddress(ZTString(link.c_str()), parts);
    // The answer came without authentication: only the services' own host or one of the
    // configured list is taken.
    if (!IsAllowedLinkHost(parts.host, rest.host))
        return VESKNGERR_LINK_CONFIG;
    m_https = parts.https;
    m_host = parts.host;
    m_port = parts.port;
    m_linkPath = parts.hasPath ? parts.servletPath : ZTString("/VeskLink");
    return ProxyFor(m_host, m_proxyHost, m_proxyPort);
}

int32_t RestWebService::ValidateAccess(const ZTWString &user, const ZTWString &password) {
    m_access = ZTString();
    if (user.IsEmpty() || password.IsEmpty() || m_host.GetLength() == 0)
        return 0;
    // Basic credentials are readable by anyone on the way: verified TLS only.
    const std::string endpoint =
        std::string(m_https ? "https://" : "http://") + Text(m_host) + ":" + std::to_string(m_port) + "/";
    if (!ZTSoapClient::MayCarryCredentials(ZTString(endpoint.c_str())))
        return VESKNGERR_LINK_CONFIG;

    int32_t rc = 0;
    const std::string encoded = Base64(Text(ZTWideToString(user, 0)) + ":" + Text(ZTWideToString(password, 0)), rc);
    if (rc)
        return rc;

    ZTHttpClient client;
    client.SetTraceFlags(kLinkTrace);
    rc = client.SetConnection(m_https, m_host, m_port, m_proxyHost, m_proxyPort, kConnectTimeout);
    ZTHttpHeader header;
    header.Set(kHttpHeaderAuthorization.GetText(), ZTString((Text(kHttpAuthSchemeBasic) + " " + encoded).c_str()));
    if (rc == 0)
        rc = client.Request(ZTHttpClient::METHOD_GET,
                            ZTString((Text(m_linkPath) + Text(kLinkAccessValidatePath)).c_str()), kRetries, &header);
    // The client reports any status of 300 or more as an HTTP error: the link service answered.
    if (rc == ZTErr::ZTHTTP_HTTPERROR && client.GetStatusCode() >= 300)
        return VESKNGERR_LINK_AUTH;
    if (rc)
        return rc;
    if (client.GetStatusCode() != 200)
        return VESKNGERR_LINK_AUTH;
    m_access = ZTString(encoded.c_str());
    return 0;
}
