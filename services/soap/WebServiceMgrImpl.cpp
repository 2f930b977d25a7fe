/*
 * Resolves web service numbers to addresses and downloads the database configuration, both by
 * posting a bodyless request to the configuration server. GetServiceURL answers from the cache
 * m_services; when that is empty and a configuration server is set, it first runs LoadServiceList,
 * and a number still missing is built from the login's base address and cached. LoadServiceList
 * refills the cache from the server's XML answer. ZTDatabaseConfigHelper::Load does not touch the
 * cache: it stores the downloaded file in the user's folder and then reads configuration files
 * into the caller's list.
 */
#include "services/soap/WebServiceMgrImpl.h"

#include "base/io/file/ZTAtomicFileWriter.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigIniHandler.h"
#include "base/io/config/ZTDatabaseConfigXMLHandler.h"
#include "base/io/config/ZTTextProviderXMLHandler.h"
#include "base/io/config/ZTWebServiceXMLHandler.h"
#include "base/io/file/ZTAtomicFileWriter.h"
#include "base/io/file/ZTWPath.h"
#include "base/net/HttpReader.h"
#include "base/net/ZTHttpClient.h"
#include "base/net/ZTProxySettings.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "services/soap/ZTDatabaseConfigHelper.h"
#include "services/soap/ZTSoapClient.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// The index is the service number, so the order is fixed: entry 22 is WorkflowExtService, matching
// workflowservice::kWorkflowService. Entry 0 is a filler, and the bound 34 in GetServiceName and
// LoadServiceList has to change together with the table.
const char *const kServiceNames[] = {"",
                                     "ComponentPickupService",
                                     "CompressionService",
                                     "ConnectionService",
                                     "DocSyncService",
                                     "JCPService",
                                     "JobsExtService",
                                     "VeskApplicationRegistryService",
                                     "VeskLayoutServerService",
                                     "MailService",
                                     "VeskResourcesService",
                                     "ThreadingService",
                                     "UISetsService",
                                     "VersionService",
                                     "EleLayoutService",
                                     "VerificationService",
                                     "SearchfolderService",
                                     "SolvaneIrisService",
                                     "SolvaneNpmService",
                                     "WebPreviewService",
                                     "PlaceholderService",
                                     "DocSynchronizerService",
                                     "WorkflowExtService",
                                     "OpenDocumentService",
                                     "AssetBinaryService",
                                     "AdvertisingCircleService",
                                     "DocChangesService",
                                     "SpellcheckBinaryService",
                                     "SpellcheckService",
                                     "DocumentBinaryService",
                                     "DidezarOziziro",
                                     "CompressionAsyncService",
                                     "ElementServiceNG",
                                     "SwitchOutService",
                                     "DocumentServiceNG"};

std::string Std(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}
std::string Narrow(const ZTWString &s) {
    return Std(ZTWideToString(s, ZTCodePageMerged));
}

// A POST without body to the configuration server; the body of a good answer.
int32_t Fetch(const ZTString &address, int32_t useProxy, const std::string &query, std::string &body) {
    ZTConfigServerAddress parts;
    ZTSplitConfigServerAddress(address, parts);
    // Both callers test for this 1 and take it as "no server configured": LoadServiceList turns it
    // into 0, and Load does not count it as a failed download.
    if (parts.host.GetLength() == 0)
        return 1; // nothing to ask
    ZTString proxyHost;
    uint16_t proxyPort = 0;
    if (useProxy) {
        const int32_t rc = ZTGetProxySettings(ZTProxySchemeHttp, parts.host, proxyHost, proxyPort);
        if (rc)
            return rc;
        // A proxy named without a port gets 8080; with no proxy host the port stays 0.
        if (proxyHost.GetLength() > 0 && proxyPort == 0)
            proxyPort = 8080;
    }
    ZTHttpClient client;
    int32_t rc = client.SetConnection(parts.https, parts.host, parts.port, proxyHost, proxyPort, 15);
    // The queries begin with "/?", so they can be appended directly to the servlet path: "/Conf"
    // and "/?cmd=wslist" give "/Conf/?cmd=wslist". This relies on ZTSplitConfigServerAddress
    // having cut the path's trailing slashes.
    if (rc == 0)
        rc = client.Request(ZTHttpClient::METHOD_POST, ZTString((Std(parts.servletPath) + query).c_str()), 3, nullptr,
                            nullptr, 0, nullptr, ZTString(), 1024);
    if (rc)
        return rc;
    // The body is read before the status is looked at, so after an HTTP error it may hold the
    // server's error page. Use it only when 0 is returned, as both callers do.
    if ((rc = ReadWholeBody(client, body)) != 0)
        return rc;
    return client.GetStatusCode() == 200 ? 0 : ZTErr::ZTHTTP_HTTPERROR;
}

} // namespace

void ZTSplitConfigServerAddress(const ZTString &address, ZTConfigServerAddress &out) {
    std::string u = Std(address);
    out.https = u.rfind("https://", 0) == 0 ? 1 : 0;
    out.servletPath = ZTString("/VeskConfigServer/VeskConfigServer");
    out.hasPath = 0;
    // The path's "/" comes after the scheme's "//".
    const size_t from = out.https ? 8 : 7;
    const size_t slash = u.size() > from ? u.find('/', from) : std::string::npos;
    if (slash != std::string::npos && u.size() - slash > 1) {
        std::string path = u.substr(slash);
        u.erase(slash);
        // Stops at one character, so a path made of slashes alone still leaves "/".
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        out.servletPath = ZTString(path.c_str());
        out.hasPath = 1;
    }
    out.port = 0;
    const size_t colon = u.rfind(':');
    if (colon != std::string::npos && colon >= static_cast<size_t>(out.https ? 6 : 5)) {
        const std::string digits = u.substr(colon + 1);
        u.erase(colon);
        if (!digits.empty()) {
            const int value = std::atoi(digits.c_str());
            // A port text that atoi reads as 0 becomes 80, while a missing port, or a colon with
            // nothing behind it, leaves 0 in the result.
            out.port = static_cast<uint16_t>(value == 0 ? 80 : value);
        }
    }
    while (!u.empty() && u.back() == ':')
        u.pop_back();
    const size_t first = u.find(':');
    if (first != std::string::npos)
        u.erase(0, first + 1);
    while (!u.empty() && u[0] == '/')
        u.erase(0, 1);
    out.host = ZTString(u.c_str());
}

// A number outside the table gives an empty name, which GetServiceURL takes as an unknown service.
ZTString WebServiceMgrImpl::GetServiceName(int32_t service) const {
    return ZTString(service >= 1 && service <= 34 ? kServiceNames[service] : "");
}

ZTString WebServiceMgrImpl::GetServiceNamespace(const ZTString &serviceName) {
    // For "UISetsService" the key is WS_NAMESPACE_UISetsService. An empty value counts as not set
    // and leads on to the general setting.
    const std::string specific = psys::GetSetting("WS_NAMESPACE_" + Std(serviceName));
    if (!specific.empty())
        return ZTString(specific.c_str());
    return ZTString(psys::GetSetting("WS_NAMESPACE", "http://services.vesk/xsd").c_str());
}

// A value percent-encoded for the query: an "&" or "=" in a password must not start another field.
static std::string QueryValue(const std::string &value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: isalnum must not get a negative value, and the shift must yield a
    // table index from 0 to 15 for bytes above 127. "&" is 0x26 and becomes "%26".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Starts by emptying the cache, so a return before the parsing leaves no addresses behind. A
// missing login or host is not an error and gives 0 with an empty list.
int32_t WebServiceMgrImpl::LoadServiceList() {
    m_services.Clear();
    ZTConfigServerAddress parts;
    ZTSplitConfigServerAddress(m_configServer, parts);
    if (!m_context || parts.host.GetLength() == 0)
        return 0;
    // The query carries the password in the clear: only over https (or to loopback when allowed).
    if (!ZTSoapClient::MayCarryCredentials(m_configServer))
        return 0x700CA;
    const std::string query = "/?cmd=wslist&user=" + QueryValue(Narrow(m_context->GetUserName())) +
                              "&password=" + QueryValue(Narrow(m_context->GetPassword())) +
                              "&config=" + QueryValue(Narrow(m_context->GetConfigName()));
    std::string body;
    int32_t rc = Fetch(m_configServer, 1, query, body);
    if (rc == 1)
        return 0;
    if (rc)
        return rc;
    // A document type on the first line is cut out, so that the parser never fetches its DTD.
    const size_t lineEnd = body.find('\n');
    const size_t doctype = body.find("<!DOCTYPE");
    if (doctype != std::string::npos && doctype < lineEnd) {
        // Both marks have to lie on the first line. The 6 is the length of the closing mark, so
        // the declaration goes including its ">". If the body has no line break, lineEnd is npos
        // and the whole body counts as the first line.
        const size_t dtd = body.find(".dtd\">", doctype);
        if (dtd != std::string::npos && dtd < lineEnd)
            body.erase(doctype, dtd + 6 - doctype);
    }
    ZTMemo memo;
    // A ZTString holds at most 65,535 characters, so the body goes over in pieces: 150,000 bytes
    // become 60,000, 60,000 and 30,000.
    for (size_t at = 0; at < body.size(); at += 60000)
        memo.Append(ZTString(body.substr(at, 60000).c_str()));
    ZTString base;
    ZTWebServiceXMLHandler handler(&base, &m_services);
    rc = ParseMemoWithHandler(&handler, memo);
    // Runs after the parser, so addresses the server listed itself are kept and only absent
    // numbers are filled in: 22 becomes base + "/WorkflowExtService". Without a base address
    // nothing is added.
    if (base.GetLength() > 0)
        for (int32_t n = 1; n <= 34; ++n)
            if (m_services.FindKey(n) < 0)
                m_services.Add(ZTString((Std(base) + "/" + kServiceNames[n]).c_str()), n);
    return rc;
}

ZTString WebServiceMgrImpl::GetServiceURL(int32_t service) {
    // Any cached address, including one built below, makes the list non-empty, and then the server
    // is not asked again from here.
    if (m_services.GetCount() == 0 && m_configServer.GetLength() > 0)
        LoadServiceList();
    const int32_t found = m_services.FindKey(service);
    if (found >= 0)
        return *m_services.GetTextAt(found);
    ZTString base;
    if (m_context) {
        // The login's own services address comes first; the central one is asked for only when
        // that is empty.
        base = m_context->GetServicesURL();
        if (base.GetLength() == 0 && !m_context->GetCentralServicesURL(base))
            return ZTString();
    }
    // No login, no base address or an unknown number all end in an empty result, and nothing is
    // cached for them.
    if (base.GetLength() == 0 || GetServiceName(service).GetLength() == 0)
        return ZTString();
    const ZTString address((Std(base) + "/" + Std(GetServiceName(service))).c_str());
    m_services.Add(address, service);
    return address;
}

// The local files are read whether or not the download worked, so the list can be filled even
// though the return value reports a failed download. Callers should look at both.
int32_t ZTDatabaseConfigHelper::Load(ZTDatabaseConfig &list) {
    list.Clear();
    ZTWPath folder;
    int32_t rc = folder.SetAppDataFolder(0);
    folder.InsertPart(ZTWString(u"zentavia"), INT_MAX);
    const ZTWString folderText = folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (rc == 0 &&
        psys::MapToLocalPath(std::u16string(folderText.GetText(), static_cast<size_t>(folderText.GetLength())), local))
        rc = ZTErr::FILE_NOTFOUND;
    bool downloadFailed = false;
    std::string body;
    const int32_t fetched = Fetch(m_address, m_useSystemProxy, "/?cmd=get&file=vesk-db-config.xml", body);
    if (fetched == 0 && rc == 0) {
        // Written beside the file and renamed, so that a broken download never leaves half a file.
        std::error_code ec;
        // With the error code argument the call does not throw; a folder that could not be made
        // shows in the result of the write below.
        std::filesystem::create_directories(local, ec);
        downloadFailed = !ZTAtomicFileWriter::WriteFile(local + "/vesk-db-config.xml", body);
    } else if (fetched != 1) {
        // Also reached when the download worked but the folder could not be determined, since
        // there is then no place to store the body.
        downloadFailed = true;
    }
    ZTDatabaseConfigXMLHandler reader(&list);
    int32_t result = reader.Load(ZTWString(u"vesk-db-config.xml"));
    if (downloadFailed)
        result = 0xF0050;
    // Read second and into the same list; its result does not influence the return value.
    ZTDatabaseConfigXMLHandler user(&list);
    user.Load(ZTWString(u"vesk-user-config.xml"));
    // The ini file is a fallback, read only if neither XML file brought a section.
    if (list.GetSectionCount() == 0) {
        ZTDatabaseConfigIniHandler ini(&list);
        ini.Read(ZTWString(u"Vesk3DB.ini"));
    }
    return result;
}

ZTObject *WebServiceMgrImpl::Clone() const {
    auto *copy = new WebServiceMgrImpl(m_context);
    copy->m_factory = m_factory;
    return copy;
}

// With a registry set, even the manager's own id is answered there. Alone, a match adds a
// reference that the caller has to release.
ZTUnknown *WebServiceMgrImpl::QueryInterface(int32_t id) {
    if (m_factory)
        return m_factory->QueryInterface(id);
    if (id != kInterfaceId)
        return nullptr;
    AddRef();
    return this;
}
