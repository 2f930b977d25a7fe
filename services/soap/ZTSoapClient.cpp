#include "services/soap/ZTSoapClient.h"

#include "ZTSoapH.h"

#include "base/core/object/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/net/ZTProxySettings.h"
#include "platform/sys/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// The run time's default namespace table; every call installs its own.
SOAP_NMAC struct Namespace namespaces[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", nullptr},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {nullptr, nullptr, nullptr, nullptr}};

namespace {

int32_t gTraceFlags = 0;

// Parameters whose values are secrets: never shown in a trace, whatever the flags say.
bool IsSecret(const std::string &name) {
    static const char *const kSecret[] = {"sid", "cryptedUserName", "cryptedPassword", "item0", "password", "pwd"};
    for (const char *s : kSecret)
        if (name == s)
            return true;
    return false;
}

std::string Std(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}

void Log(const std::string &line) {
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->WriteLogA(ZTString(line.substr(0, 65000).c_str()));
}

// The local name of a qualified tag.
std::string Local(const char *tag) {
    const char *colon = std::strrchr(tag, ':');
    return colon ? colon + 1 : tag;
}

struct Context {
    soap *s = nullptr;
    ~Context() {
        if (s) {
            soap_destroy(s);
            soap_end(s);
            soap_free(s);
        }
    }
};

} // namespace

ZTSoapClient::ZTSoapClient(const ZTString &endpoint, const ZTString &serviceNamespace, int32_t useSystemProxy,
                           int32_t connectTimeoutSeconds)
    : m_connectTimeout(connectTimeoutSeconds), m_endpoint(endpoint), m_useSystemProxy(useSystemProxy),
      m_namespace(serviceNamespace) {
    const std::string io = psys::GetSetting("SOAP_IO_TIMEOUT", "120");
    m_ioTimeout = std::atoi(io.c_str()) > 0 ? std::atoi(io.c_str()) : 120;
    const std::string ns = Std(serviceNamespace), ep = Std(endpoint);
    const size_t nsSlash = ns.rfind('/');
    const size_t epSlash = ep.rfind('/');
    if (nsSlash != std::string::npos) {
        const std::string p = ns.substr(0, nsSlash);
        if (epSlash != std::string::npos) {
            m_soap11 = ZTString((p + ep.substr(epSlash) + "SOAP11Binding").c_str());
            m_soap12 = ZTString((p + ep.substr(epSlash) + "SOAP12Binding").c_str());
        } else {
            m_soap11 = ZTString(p.c_str());
            m_soap12 = ZTString(p.c_str());
        }
    }
}

ZTSoapClient::~ZTSoapClient() = default;

int32_t ZTSoapClient::GetTraceFlags() {
    return gTraceFlags;
}
void ZTSoapClient::SetTraceFlags(int32_t flags) {
    gTraceFlags = flags;
}

bool ZTSoapClient::MayCarryCredentials(const ZTString &endpoint) {
    const std::string ep = Std(endpoint);
    if (ep.rfind("https://", 0) == 0)
        return true;
    if (ep.rfind("http://", 0) != 0 || psys::GetSetting("SOAP_PLAIN_CREDENTIALS") != "1")
        return false;
    std::string host = ep.substr(7);
    host = host.substr(0, host.find_first_of(":/"));
    return host == "127.0.0.1" || host == "localhost";
}

ZTSoapParam &ZTSoapClient::Param(const char *name) {
    for (ZTSoapParam &p : m_params)
        if (Std(p.name) == name) {
            p.items.clear();
            p.text.clear();
            return p;
        }
    m_params.emplace_back();
    m_params.back().name = ZTString(name);
    return m_params.back();
}

int32_t ZTSoapClient::AddShort(const char *name, int16_t value) {
    ZTSoapParam &p = Param(name);
    p.type = 2;
    p.text = std::to_string(value);
    return 0;
}
int32_t ZTSoapClient::AddInt(const char *name, int32_t value) {
    ZTSoapParam &p = Param(name);
    p.type = 3;
    p.text = std::to_string(value);
    return 0;
}
int32_t ZTSoapClient::AddString(const char *name, const ZTString &value) {
    ZTSoapParam &p = Param(name);
    p.type = 5;
    p.text = Std(value);
    return 0;
}
int32_t ZTSoapClient::AddWString(const char *name, const ZTWString &value) {
    ZTSoapParam &p = Param(name);
    p.type = 6;
    p.text = Std(ZTWStringToUTF8(value));
    return 0;
}
int32_t ZTSoapClient::AddBool(const char *name, int32_t value) {
    ZTSoapParam &p = Param(name);
    p.type = 7;
    p.text = value ? "true" : "false";
    return 0;
}
int32_t ZTSoapClient::AddInts(const char *name, const ZTKeyArr &values) {
    ZTSoapParam &p = Param(name);
    p.type = 8;
    for (int32_t i = 0; i < values.GetCount(); ++i)
        p.items.push_back(std::to_string(values.GetAt(i)));
    return 0;
}
int32_t ZTSoapClient::AddDate(const char *name, int32_t year, int32_t month, int32_t day) {
    ZTSoapParam &p = Param(name);
    p.type = 11;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    p.text = text;
    return 0;
}

void ZTSoapClient::SetAttachment(const ZTString &name, const std::string &bytes) {
    m_attachmentName = name;
    m_attachment = bytes;
}
void ZTSoapClient::GetAttachment(ZTString &name, std::string &bytes) const {
    name = m_attachmentName;
    bytes = m_attachment;
}

ZTString ZTSoapClient::GetFaultValue(const char *name) const {
    const auto it = m_fault.find(name);
    return it == m_fault.end() ? ZTString() : ZTString(it->second.substr(0, 65000).c_str());
}

std::string ZTSoapClient::Describe() const {
    std::string text = "SOAP call \"" + Std(m_operation) + "\" to: " + Std(m_endpoint);
    if (m_proxyHost.GetLength() > 0)
        text += " (" + Std(m_proxyHost) + ":" + std::to_string(m_proxyPort) + ")";
    return text;
}

std::string ZTSoapClient::ParamTrace() const {
    static const char *const kTags[] = {"",          "(byte)",    "(short)",     "(zt_int32)", "(double)",   "(string)",
                                        "(wstring)", "(boolean)", "(zt_int32s)", "(strings)",  "(wstrings)", "(date)"};
    std::string out;
    const bool values = (gTraceFlags & 8) != 0;
    for (const ZTSoapParam &p : m_params) {
        if (!out.empty())
            out += ", ";
        out += p.name.GetLength() ? Std(p.name) : "?";
        if (values) {
            out += "=";
            if (IsSecret(Std(p.name))) {
                out += "****";
            } else if (p.type >= 8 && p.type <= 10) {
                for (size_t i = 0; i < p.items.size(); ++i)
                    out += (i ? ", " : "") + p.items[i];
            } else {
                out += p.type == 5 || p.type == 6 ? "\"" + p.text + "\"" : p.text;
            }
        }
        out += p.type >= 1 && p.type <= 11 ? kTags[p.type] : "<none>";
    }
    return out;
}

int32_t ZTSoapClient::Call(const char *operation) {
    return Run(operation, nullptr, Kind::None, nullptr);
}
int32_t ZTSoapClient::CallInt(const char *operation, const char *response, int32_t &out) {
    return Run(operation, response, Kind::Int, &out);
}
int32_t ZTSoapClient::CallString(const char *operation, const char *response, ZTString &out) {
    return Run(operation, response, Kind::String, &out);
}
int32_t ZTSoapClient::CallWString(const char *operation, const char *response, ZTWString &out) {
    return Run(operation, response, Kind::WString, &out);
}
int32_t ZTSoapClient::CallStrings(const char *operation, const char *response, ZTStrArr &out) {
    return Run(operation, response, Kind::Strings, &out);
}
int32_t ZTSoapClient::CallWStrings(const char *operation, const char *response, ZTWStrArr &out) {
    return Run(operation, response, Kind::WStrings, &out);
}
int32_t ZTSoapClient::CallInts(const char *operation, const char *response, ZTKeyArr &out) {
    return Run(operation, response, Kind::Ints, &out);
}
int32_t ZTSoapClient::CallBool(const char *operation, const char *response, int32_t &out) {
    return Run(operation, response, Kind::Bool, &out);
}

int32_t ZTSoapClient::Run(const char *operation, const char *response, Kind kind, void *out) {
    m_operation = ZTString(operation);
    m_fault.clear();
    if (m_endpoint.GetLength() == 0)
        return SoapErr::CONFIG;
    Context context;
    context.s = soap_new1(SOAP_ENC_MIME | SOAP_MIME_POSTCHECK);
    if (!context.s)
        return ZTErr::ALLOCERR;
    soap *s = context.s;
    s->connect_timeout = m_connectTimeout;
    // A server that accepts and never answers must not hold the caller for ever.
    s->recv_timeout = m_ioTimeout;
    s->send_timeout = m_ioTimeout;
    soap_clr_imode(s, SOAP_ENC_MIME);
    soap_clr_omode(s, SOAP_ENC_MIME);

    const std::string endpoint = Std(m_endpoint);
    if (m_useSystemProxy) {
        std::string host = endpoint.substr(endpoint.find("://") == std::string::npos ? 0 : endpoint.find("://") + 3);
        host = host.substr(0, host.find_first_of(":/"));
        uint16_t port = 0;
        const int32_t rc = ZTGetProxySettings(ZTProxySchemeHttp, ZTString(host.c_str()), m_proxyHost, port);
        if (rc)
            return rc;
        m_proxyPort = port;
        if (m_proxyHost.GetLength() > 0) {
            // Through the proxy, https is tunnelled with CONNECT by the run time.
            s->proxy_host = m_proxyHost.GetText();
            s->proxy_port = m_proxyPort;
        }
    }
    auto report = [&](int32_t code) {
        const int error = s->error;
        const std::string text = "SOAP error. [" + std::to_string(error) + "]";
        if (SubErrHand *h = SubErrHand::GetInstance())
            h->SetErrorText(text.c_str(), code);
        Log(text + "\n" + Describe());
        return code;
    };
    if (endpoint.rfind("https://", 0) == 0) {
        const std::string caFile = psys::GetSetting("TLS_CA_FILE");
        if (soap_ssl_client_context(s, SOAP_SSL_DEFAULT, nullptr, nullptr, caFile.empty() ? nullptr : caFile.c_str(),
                                    nullptr, nullptr))
            return report(SoapErr::CALL_FAILED);
    }
    if (gTraceFlags) {
        Log(Describe());
        if (gTraceFlags & 2)
            Log("\tcall parameters: " + ParamTrace());
    }

    const std::string ns = Std(m_namespace), b11 = Std(m_soap11), b12 = Std(m_soap12);
    const Namespace table[] = {
        {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", nullptr},
        {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", nullptr},
        {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr},
        {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
        {"ns2", ns.c_str(), nullptr, nullptr},
        {"ns3", b11.c_str(), nullptr, nullptr},
        {"ns4", b12.c_str(), nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr}};
    soap_set_namespaces(s, table);
    soap_begin(s);
    if (!m_attachment.empty() && m_attachmentName.GetLength() > 0) {
        soap_set_mime(s, nullptr, nullptr);
        if (soap_set_mime_attachment(s, const_cast<char *>(m_attachment.data()), m_attachment.size(), SOAP_MIME_BINARY,
                                     "application/octet-stream", m_attachmentName.GetText(), nullptr, nullptr)) {
            soap_clr_mime(s);
            return report(SoapErr::CALL_FAILED);
        }
    }
    const std::string opTag = "ns2:" + std::string(operation);
    auto emit = [&]() -> int {
        if (soap_envelope_begin_out(s) || soap_putheader(s) || soap_body_begin_out(s) ||
            soap_element_begin_out(s, opTag.c_str(), 0, nullptr))
            return s->error;
        for (const ZTSoapParam &p : m_params) {
            const std::string tag = "ns2:" + Std(p.name);
            std::vector<std::string> texts = p.type >= 8 && p.type <= 10 ? p.items : std::vector<std::string>{p.text};
            if (p.type == 0)
                texts.clear();
            for (const std::string &t : texts) {
                // The sending mode is fixed when the message begins, so the flag goes there.
                if (p.type == 6)
                    s->mode |= SOAP_C_UTFSTRING;
                const int failed = soap_element_begin_out(s, tag.c_str(), 0, nullptr) ||
                                   soap_string_out(s, t.c_str(), 0) || soap_element_end_out(s, tag.c_str());
                s->mode &= ~SOAP_C_UTFSTRING;
                if (failed)
                    return s->error;
            }
        }
        if (soap_element_end_out(s, opTag.c_str()) || soap_body_end_out(s) || soap_envelope_end_out(s))
            return s->error;
        return SOAP_OK;
    };
    // 8-bit texts travel as ISO-8859-1, wide texts as UTF-8.
    if (kind == Kind::WString || kind == Kind::WStrings)
        soap_set_imode(s, SOAP_C_UTFSTRING);
    if (soap_begin_count(s))
        return report(SoapErr::CALL_FAILED);
    if ((s->mode & SOAP_IO_LENGTH) && emit())
        return report(SoapErr::CALL_FAILED);
    if (soap_end_count(s) || soap_connect(s, endpoint.c_str(), "") || emit() || soap_end_send(s))
        return report(SoapErr::CALL_FAILED);

    if (soap_begin_recv(s) || soap_envelope_begin_in(s) || soap_recv_header(s) || soap_body_begin_in(s))
        return report(SoapErr::CALL_FAILED);

    // A fault instead of the answer.
    if (soap_element_begin_in(s, "SOAP-ENV:Fault", 0, nullptr) == SOAP_OK) {
        while (soap_peek_element(s) == SOAP_OK) {
            const std::string local = Local(s->tag);
            if (local == "faultcode" || local == "faultstring" || local == "faultactor" || local == "detail") {
                const std::string tag = s->tag;
                char *value = nullptr;
                if (!soap_instring(s, tag.c_str(), &value, nullptr, 0, 1, 0, -1, nullptr))
                    break;
                std::string text = value ? value : "";
                std::string normal;
                for (size_t i = 0; i < text.size(); ++i) {
                    if (text[i] == '\r' || text[i] == '\n') {
                        normal += '\n';
                        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') &&
                            text[i + 1] != text[i])
                            ++i;
                    } else {
                        normal += text[i];
                    }
                }
                if (normal.size() > 65423)
                    normal = normal.substr(0, 65423) + "\n...";
                if (!normal.empty())
                    m_fault[local] = normal;
            } else if (soap_ignore_element(s)) {
                break;
            }
        }
        s->error = SOAP_OK;
    } else {
        s->error = SOAP_OK;
    }
    if (!m_fault.empty()) {
        std::string detail;
        for (const char *name : {"faultcode", "faultstring", "faultactor"}) {
            const auto it = m_fault.find(name);
            if (it != m_fault.end())
                detail += (detail.empty() ? "" : ", ") + std::string(name) + ": \"" + it->second + "\"";
        }
        if (SubErrHand *h = SubErrHand::GetInstance())
            h->SetErrorText(detail.substr(0, 65000).c_str(), SoapErr::FAULT);
        Log("SOAP call \"" + std::string(operation) + "\": " + detail);
        return SoapErr::FAULT;
    }

    if (kind != Kind::None) {
        const std::string respTag = "ns2:" + std::string(response);
        if (soap_element_begin_in(s, respTag.c_str(), 0, nullptr))
            return report(SoapErr::CALL_FAILED);
        if (kind == Kind::Strings)
            static_cast<ZTStrArr *>(out)->SetSize(0);
        if (kind == Kind::WStrings)
            static_cast<ZTWStrArr *>(out)->SetSize(0);
        if (kind == Kind::Ints)
            while (static_cast<ZTKeyArr *>(out)->GetCount() > 0)
                static_cast<ZTKeyArr *>(out)->RemoveAt(static_cast<ZTKeyArr *>(out)->GetCount() - 1);
        bool first = true;
        while (soap_peek_element(s) == SOAP_OK) {
            const bool isReturn = soap_match_tag(s, s->tag, "ns2:return") == SOAP_OK;
            const bool array = kind == Kind::Strings || kind == Kind::WStrings || kind == Kind::Ints;
            if (!isReturn) {
                if (array) {
                    s->error = SOAP_TAG_MISMATCH;
                    return report(SoapErr::UNKNOWN_TYPE);
                }
                if (first)
                    return SoapErr::CALL_FAILED;
                if (soap_ignore_element(s))
                    return report(SoapErr::CALL_FAILED);
                continue;
            }
            if (!array && !first) {
                if (soap_ignore_element(s))
                    return report(SoapErr::CALL_FAILED);
                continue;
            }
            first = false;
            char *value = nullptr;
            if (!soap_instring(s, "ns2:return", &value, nullptr, 0, 1, 0, -1, nullptr))
                return SoapErr::CALL_FAILED;
            const std::string text = value ? value : "";
            char *end = nullptr;
            switch (kind) {
            case Kind::Int: {
                const long v = std::strtol(text.c_str(), &end, 10);
                if (text.empty() || *end != '\0')
                    return SoapErr::CALL_FAILED;
                *static_cast<int32_t *>(out) = static_cast<int32_t>(v);
                break;
            }
            case Kind::String:
                *static_cast<ZTString *>(out) = ZTString(text.substr(0, 65000).c_str());
                break;
            case Kind::WString:
                *static_cast<ZTWString *>(out) = ZTWStringFromUTF8(ZTString(text.substr(0, 65000).c_str()));
                break;
            case Kind::Bool:
                *static_cast<int32_t *>(out) = strcasecmp(text.c_str(), "true") == 0 ? 1 : 0;
                break;
            case Kind::Strings:
                static_cast<ZTStrArr *>(out)->Add(ZTString(text.substr(0, 65000).c_str()));
                break;
            case Kind::WStrings:
                static_cast<ZTWStrArr *>(out)->Add(ZTWStringFromUTF8(ZTString(text.substr(0, 65000).c_str())));
                break;
            case Kind::Ints: {
                const long v = std::strtol(text.c_str(), &end, 10);
                if (text.empty() || *end != '\0')
                    return SoapErr::CALL_FAILED;
                static_cast<ZTKeyArr *>(out)->Add(static_cast<int32_t>(v));
                break;
            }
            default:
                break;
            }
        }
        if (first && !(kind == Kind::Strings || kind == Kind::WStrings || kind == Kind::Ints))
            return SoapErr::CALL_FAILED;
        s->error = SOAP_OK;
        if (soap_element_end_in(s, respTag.c_str()))
            return report(SoapErr::CALL_FAILED);
    }
    // The rest of the body.
    while (soap_peek_element(s) == SOAP_OK)
        if (soap_ignore_element(s))
            break;
    s->error = SOAP_OK;
    if (soap_body_end_in(s) || soap_envelope_end_in(s) || soap_end_recv(s)) {
        if (!(kind == Kind::None && s->error == SOAP_EOF))
            return report(SoapErr::CALL_FAILED);
    }
    m_attachmentName = ZTString();
    m_attachment.clear();
    if (s->mime.list && s->mime.list->ptr && s->mime.list->size > 0) {
        m_attachment.assign(s->mime.list->ptr, s->mime.list->size);
        m_attachmentName = ZTString(s->mime.list->id ? s->mime.list->id : "");
    }
    return 0;
}
