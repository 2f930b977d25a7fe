/*
 * Makes SOAP calls over the gSOAP run time. A caller adds named parameters, each kept as a typed
 * private copy in a ZTSoapParam, may set an attachment, and then uses one of the Call methods,
 * which all end in Run. Run opens a context and connection for that one call, writes the
 * parameters and reads either a fault, kept in m_fault, or the typed result; the first attachment
 * of the reply takes the place of the request's. Failure texts go to SubErrHand and the log, and
 * the process-wide trace flags decide what else is logged.
 */
#include "services/soap/ZTSoapClient.h"

#include "ZTSoapH.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/net/ZTProxySettings.h"
#include "platform/sys/Settings.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>

// The run time's default namespace table; every call installs its own.
SOAP_NMAC struct Namespace namespaces[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", nullptr},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {nullptr, nullptr, nullptr, nullptr}};

namespace {

// The address of an endpoint as a failure names it: without a user and password it may carry.
std::string ShownAddress(const std::string &endpoint) {
    const size_t scheme = endpoint.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = endpoint.find_first_of("/?#", start);
    const size_t at = endpoint.rfind('@', end == std::string::npos ? std::string::npos : end);
    if (at == std::string::npos || at < start)
        return endpoint;
    return endpoint.substr(0, start) + endpoint.substr(at + 1);
}

// One value for the whole process. Any bit set logs the call line; 2 adds the parameters, 4 the
// result and its attachment, and 8 shows values as well as names.
int32_t gTraceFlags = 0;

// Longest lines of the traces and the fault log; all stay below the 8-bit string's 65,535.
constexpr size_t kParamLine = 65513;
// A parameter text cut to this length gains "..." and, on a new line, two tabs: 65,516 + 3 + 2 =
// 65,521, still below the limit.
constexpr size_t kParamText = 65516;
constexpr size_t kResultLine = 65518;
constexpr size_t kFaultLine = 65510;
constexpr size_t kFaultDetail = 65520;
// A cut value gains "\n..." (4), a name of at most 11 characters, and the colon, blank and quotes
// (4): 65,423 + 19 = 65,442, so one entry fits on a continued fault line.
constexpr size_t kFaultValue = 65423;

// Parameters whose values are secrets: never shown in a trace, whatever the flags say.
bool IsSecret(const std::string &name) {
    // The comparison is exact, including upper and lower case, so a new secret parameter has to be
    // added here under the very name it is given in the Add call.
    static const char *const kSecret[] = {"sid", "cryptedUserName", "cryptedPassword", "item0", "password", "pwd"};
    for (const char *s : kSecret)
        if (name == s)
            return true;
    return false;
}

// Answers that carry a session id or a database login.
bool IsSecretResult(const std::string &response) {
    return response == "loginToServerResponse" || response == "checkLoginParamsResponse";
}

std::string Std(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}

void Log(const std::string &line) {
    // The length is limited before the cast, because 65,536 would wrap to 0 in 16 bits. Without a
    // handler the line is dropped.
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->WriteLogA(ZTString(line.data(), static_cast<uint16_t>(std::min<size_t>(line.size(), 65535))));
}

// Appends a text to a log line; a line that would pass the limit is written out first and the
// text goes on in a new line after the continuation mark.
void AppendOrContinue(std::string &line, const char *separator, const std::string &text, size_t limit,
                      const char *mark) {
    // With the limit 65,513, a line of 65,500, the separator ", " and a text of 20 make 65,522:
    // the line is written out and the text starts the next one. The new line is not measured here,
    // so callers first cut a text that would not fit on a line of its own.
    if (line.size() + std::strlen(separator) + text.size() > limit) {
        Log(line);
        line = mark + text;
    } else {
        line += separator + text;
    }
}

std::string Utf8(const char16_t *text) {
    return Std(ZTWStringToUTF8(ZTWString(text)));
}

// A private copy of a text array, item by item; null when memory runs out.
template <class Arr> Arr *CopyItems(const Arr &items) {
    // All or nothing: if one item cannot be added, the partial copy is deleted. SetObject turns
    // the null into ALLOCERR.
    auto *copy = new (std::nothrow) Arr;
    for (int32_t i = 0; copy && i < items.GetCount(); ++i)
        if (copy->Add(items[i]) != 0) {
            delete copy;
            copy = nullptr;
        }
    return copy;
}

// The trace tags by type code.
const char *const kTags[] = {"",          "(byte)",    "(short)",     "(zt_int32)", "(double)",   "(string)",
                             "(wstring)", "(boolean)", "(zt_int32s)", "(strings)",  "(wstrings)", "(date)"};

// The local name of a qualified tag.
std::string Local(const char *tag) {
    // Cuts at the last colon: "SOAP-ENV:detail" gives "detail", and a tag without a prefix comes
    // back whole.
    const char *colon = std::strrchr(tag, ':');
    return colon ? colon + 1 : tag;
}

// The run time's own send, under the guard below.
struct SendHook {
    int (*send)(soap *, const char *, size_t) = nullptr;
};

// Writing to a connection the peer has reset raises SIGPIPE; inside TLS the library writes
// without MSG_NOSIGNAL, so the signal is held back and swallowed for the write.
int GuardedSend(soap *s, const char *data, size_t n) {
    // Run stores the hook in the context's user pointer before it installs this function.
    auto *hook = static_cast<SendHook *>(s->user);
    sigset_t pipe, old, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigemptyset(&pending);
    sigpending(&pending);
    // A SIGPIPE that was already pending does not come from this write, so it is left for whoever
    // waits for it.
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    // Blocking it for this thread is enough, since a SIGPIPE caused by a write is delivered to the
    // writing thread.
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    const int rc = hook->send(s, data, n);
    if (!pendingBefore) {
        sigemptyset(&pending);
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) == 1) {
            timespec none{0, 0};
            // The zero timeout takes the signal without waiting, and an interrupted call is
            // repeated. This has to happen before the old mask returns, or the signal would be
            // delivered at that moment.
            while (sigtimedwait(&pipe, nullptr, &none) == -1 && errno == EINTR) {
            }
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return rc;
}

// Whether an xsi:type allows reading an integer return: none, "xsd:zt_int32", or an int,
// short or byte type under any prefix.
bool IsIntegerType(const char *type) {
    // A missing type is accepted here because Run still checks that the whole text is a number.
    if (!type || !*type || std::strcmp(type, "xsd:zt_int32") == 0)
        return true;
    const std::string local = Local(type);
    // "xsd:int" and "ns5:short" pass, "xsd:long" does not.
    return local == "int" || local == "short" || local == "byte";
}

// Whether the element just peeked carries one of the simple types the run time decodes on its own.
bool IsSimpleValueType(soap *s) {
    // The type attribute is empty when the element carried none; such an element is not treated as
    // a simple value.
    if (!*s->type)
        return false;
    for (const char *type : {"xsd:byte", "xsd:short", "xsd:zt_int32", "xsd:double", "xsd:string"})
        if (soap_match_tag(s, s->type, type) == SOAP_OK)
            return true;
    return false;
}

} // namespace

ZTSoapClient::ZTSoapClient(const ZTString &endpoint, const ZTString &serviceNamespace, int32_t useSystemProxy,
                           int32_t connectTimeoutSeconds)
    : m_connectTimeout(connectTimeoutSeconds), m_endpoint(endpoint), m_useSystemProxy(useSystemProxy),
      m_namespace(serviceNamespace) {
    const std::string io = psys::GetSetting("SOAP_IO_TIMEOUT", "120");
    // Zero, a negative number and text that is no number all fall back to 120 seconds.
    m_ioTimeout = std::atoi(io.c_str()) > 0 ? std::atoi(io.c_str()) : 120;
    const std::string ns = Std(serviceNamespace), ep = Std(endpoint);
    const size_t nsSlash = ns.rfind('/');
    const size_t epSlash = ep.rfind('/');
    // The binding names join the namespace up to its last slash with the endpoint's last part:
    // "a/xsd" and "b/MailService" give "a/MailServiceSOAP11Binding". An endpoint without a slash
    // leaves just "a" for both, and a namespace without one leaves both empty. Run declares them
    // as ns3 and ns4.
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

// Decides by the address alone whether a user name and password may be sent to it. https is enough
// by itself; plain http needs the setting SOAP_PLAIN_CREDENTIALS at "1" and one of the two
// loopback names as host; another scheme is refused.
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

// The type code decides how the memory is given back: 8 to 11 are objects made with new and need
// the cast for their destructor, the rest are malloc blocks or null. Code and value therefore have
// to be set together. Afterwards the parameter is empty, so a second call does no harm.
void ZTSoapParam::FreeValue() {
    switch (type) {
    case 8:
        delete static_cast<ZTKeyArr *>(value);
        break;
    case 9:
        delete static_cast<ZTStrArr *>(value);
        break;
    case 10:
        delete static_cast<ZTWStrArr *>(value);
        break;
    case 11:
        delete static_cast<ZTDatum *>(value);
        break;
    default:
        std::free(value);
        break;
    }
    value = nullptr;
    type = 0;
    length = 0;
}

// The old value is freed first: the bytes must not point into it, and when memory runs out the
// parameter stays empty instead of keeping its former value.
int32_t ZTSoapParam::SetBlock(int32_t code, const void *bytes, int32_t n) {
    FreeValue();
    void *block = std::malloc(static_cast<size_t>(n));
    if (!block)
        return ZTErr::ALLOCERR;
    std::memcpy(block, bytes, static_cast<size_t>(n));
    value = block;
    type = code;
    length = n;
    return 0;
}

int32_t ZTSoapParam::SetByte(int8_t v) {
    return SetBlock(1, &v, sizeof v);
}
int32_t ZTSoapParam::SetShort(int16_t v) {
    return SetBlock(2, &v, sizeof v);
}
int32_t ZTSoapParam::SetInt(int32_t v) {
    return SetBlock(3, &v, sizeof v);
}
int32_t ZTSoapParam::SetDouble(double v) {
    return SetBlock(4, &v, sizeof v);
}
// The length includes the closing zero, which WireTexts takes off again for types 5 and 7.
int32_t ZTSoapParam::SetString(const ZTString &v) {
    return SetBlock(5, v.GetText(), v.GetLength() + 1);
}
// The length is in bytes and includes the two-byte zero, so "ab" takes 6. WireTexts reads the text
// up to that zero.
int32_t ZTSoapParam::SetWString(const ZTWString &v) {
    return SetBlock(6, v.GetText(), (v.GetLength() + 1) * static_cast<int32_t>(sizeof(char16_t)));
}
// Kept as the word that goes over the wire, so WireTexts can treat it like a string.
int32_t ZTSoapParam::SetBool(int32_t v) {
    const char *text = v ? "true" : "false";
    return SetBlock(7, text, static_cast<int32_t>(std::strlen(text)) + 1);
}

// Takes over the copy, which FreeValue later deletes by its code. Callers empty the parameter
// first, since the old value would be lost here; a null copy leaves it empty and gives ALLOCERR.
int32_t ZTSoapParam::SetObject(int32_t code, void *copy, int32_t size) {
    if (!copy)
        return ZTErr::ALLOCERR;
    value = copy;
    type = code;
    length = size;
    return 0;
}

int32_t ZTSoapParam::SetInts(const ZTKeyArr &v) {
    FreeValue();
    auto *copy = new (std::nothrow) ZTKeyArr;
    // A copy with fewer keys than the source counts as failed too, so that a shortened list is not
    // sent.
    if (copy && (copy->AssignKeys(v) != 0 || copy->GetCount() != v.GetCount())) {
        delete copy;
        copy = nullptr;
    }
    return SetObject(8, copy, static_cast<int32_t>(sizeof(ZTKeyArr)));
}
int32_t ZTSoapParam::SetStrings(const ZTStrArr &v) {
    FreeValue();
    return SetObject(9, CopyItems(v), static_cast<int32_t>(sizeof(ZTStrArr)));
}
int32_t ZTSoapParam::SetWStrings(const ZTWStrArr &v) {
    FreeValue();
    return SetObject(10, CopyItems(v), static_cast<int32_t>(sizeof(ZTWStrArr)));
}
int32_t ZTSoapParam::SetDate(const ZTDatum &v) {
    FreeValue();
    return SetObject(11, new (std::nothrow) ZTDatum(v), static_cast<int32_t>(sizeof(ZTDatum)));
}

// Gives the texts that Run writes, one element for each: three keys become three elements of the
// same name, and an empty array or an empty parameter becomes none. TraceText uses the same texts,
// so the trace shows what is sent.
std::vector<std::string> ZTSoapParam::WireTexts() const {
    std::vector<std::string> texts;
    if (!value)
        return texts;
    switch (type) {
    case 1:
        texts.push_back(std::to_string(*static_cast<const int8_t *>(value)));
        break;
    case 2:
        texts.push_back(std::to_string(*static_cast<const int16_t *>(value)));
        break;
    case 3:
        texts.push_back(std::to_string(*static_cast<const int32_t *>(value)));
        break;
    case 4: {
        char text[40];
        // 17 significant digits are enough to get the same double back. The longest form, such as
        // -1.7976931348623157E+308, has 24 characters and fits the buffer.
        std::snprintf(text, sizeof text, "%.17G", *static_cast<const double *>(value));
        texts.push_back(text);
        break;
    }
    case 5:
    case 7:
        texts.emplace_back(static_cast<const char *>(value), static_cast<size_t>(length - 1));
        break;
    case 6:
        texts.push_back(Utf8(static_cast<const char16_t *>(value)));
        break;
    case 8: {
        const auto &keys = *static_cast<const ZTKeyArr *>(value);
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            texts.push_back(std::to_string(keys.GetAt(i)));
        break;
    }
    case 9: {
        const auto &items = *static_cast<const ZTStrArr *>(value);
        for (int32_t i = 0; i < items.GetCount(); ++i)
            texts.push_back(Std(items[i]));
        break;
    }
    case 10: {
        const auto &items = *static_cast<const ZTWStrArr *>(value);
        for (int32_t i = 0; i < items.GetCount(); ++i)
            texts.push_back(Std(ZTWStringToUTF8(items[i])));
        break;
    }
    case 11: {
        ZTString text;
        static_cast<const ZTDatum *>(value)->Format(text, "%Y-%m-%d");
        texts.push_back(Std(text));
        break;
    }
    default:
        break;
    }
    return texts;
}

// Makes the trace form of one parameter. A short "uicType" of 3 becomes "uicType=3(short)" with
// values and "uicType(short)" without them; a secret one shows "****" in place of its value.
std::string ZTSoapParam::TraceText(bool withValues) const {
    std::string out = name.GetLength() ? Std(name) : "?";
    if (type < 1 || type > 11)
        return out + "<none>";
    const bool array = type >= 8 && type <= 10;
    const std::vector<std::string> texts = WireTexts();
    if (withValues) {
        out += "=";
        if (IsSecret(Std(name))) {
            out += "****";
        } else {
            const bool quoted = type == 5 || type == 6 || type == 9 || type == 10;
            for (size_t i = 0; i < texts.size(); ++i)
                out += (i ? ", " : "") + (quoted ? "\"" + texts[i] + "\"" : texts[i]);
        }
        // A shown boolean or wide text speaks for itself.
        if (type == 6 || type == 7)
            return out;
    }
    // Two or more numbers or wide texts are recognizable as a list and get no tag: keys 4 and 5
    // under "ids" show as "ids=4, 5", a single 4 as "ids=4(zt_int32s)". String arrays keep their
    // tag at any count.
    if (array && type != 9 && texts.size() >= 2)
        return out;
    return out + kTags[type];
}

// The array owns its parameters: every one is deleted, whatever the new size, before the base
// class drops the pointers.
void ZTSoapParamArr::SetSize(int32_t n) {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete GetParam(i);
    ZTPtrArr::SetSize(n);
}

// Finds the parameter by name or appends an empty one. Adding a name again therefore replaces its
// value and keeps its place, and the elements go out in the order in which the names were first
// added. Null means that memory ran out or the list refused the entry, which the Add methods
// report as ALLOCERR.
ZTSoapParam *ZTSoapClient::Param(const char *name) {
    for (int32_t i = 0; i < m_params.GetCount(); ++i)
        if (Std(m_params.GetParam(i)->name) == name)
            return m_params.GetParam(i);
    auto *param = new (std::nothrow) ZTSoapParam(ZTString(name));
    if (param && m_params.Add(param) != 0) {
        // The list did not take it, so it is still owned here.
        delete param;
        param = nullptr;
    }
    return param;
}

int32_t ZTSoapClient::AddShort(const char *name, int16_t value) {
    ZTSoapParam *p = Param(name);
    return p ? p->SetShort(value) : ZTErr::ALLOCERR;
}
int32_t ZTSoapClient::AddInt(const char *name, int32_t value) {
    ZTSoapParam *p = Param(name);
    return p ? p->SetInt(value) : ZTErr::ALLOCERR;
}
int32_t ZTSoapClient::AddString(const char *name, const ZTString &value) {
    ZTSoapParam *p = Param(name);
    return p ? p->SetString(value) : ZTErr::ALLOCERR;
}
int32_t ZTSoapClient::AddWString(const char *name, const ZTWString &value) {
    ZTSoapParam *p = Param(name);
    return p ? p->SetWString(value) : ZTErr::ALLOCERR;
}
int32_t ZTSoapClient::AddBool(const char *name, int32_t value) {
    ZTSoapParam *p = Param(name);
    return p ? p->SetBool(value) : ZTErr::ALLOCERR;
}
int32_t ZTSoapClient::AddInts(const char *name, const ZTKeyArr &values) {
    ZTSoapParam *p = Param(name);
    return p ? p->SetInts(values) : ZTErr::ALLOCERR;
}
int32_t ZTSoapClient::AddDate(const char *name, const ZTDatum &value) {
    ZTSoapParam *p = Param(name);
    return p ? p->SetDate(value) : ZTErr::ALLOCERR;
}

// The next call sends the attachment only if both the name and the bytes are non-empty, and drops
// it once the answer's envelope has been read.
void ZTSoapClient::SetAttachment(const ZTString &name, const ZTBinary &bytes) {
    m_attachmentName = name;
    m_attachment = bytes;
}
// After a successful call this is the reply's attachment, or empty if there was none. After a call
// that failed before its answer was read, it is still the one set for the request.
void ZTSoapClient::GetAttachment(ZTString &name, ZTBinary &bytes) const {
    name = m_attachmentName;
    bytes = m_attachment;
}

ZTString ZTSoapClient::GetFaultValue(const char *name) const {
    // An absent field gives an empty text. That is unambiguous, because Run stores no empty fault
    // values. The names are without prefix, such as "faultstring".
    for (const auto &[field, text] : m_fault)
        if (field == name)
            return ZTString(text.data(), static_cast<uint16_t>(std::min<size_t>(text.size(), 65535)));
    return ZTString();
}

std::string ZTSoapClient::Describe() const {
    std::string text = "SOAP call \"" + Std(m_operation) + "\" to: " + Std(m_endpoint);
    if (m_proxyHost.GetLength() > 0)
        text += " (" + Std(m_proxyHost) + ":" + std::to_string(m_proxyPort) + ")";
    return text;
}

void ZTSoapClient::TraceParams() const {
    std::string line = "\tcall parameters: ";
    // Without flag 8 only names and type tags are logged.
    const bool values = (gTraceFlags & 8) != 0;
    for (int32_t i = 0; i < m_params.GetCount(); ++i) {
        std::string text = m_params.GetParam(i)->TraceText(values);
        if (text.size() > kParamText)
            text = text.substr(0, kParamText) + "...";
        AppendOrContinue(line, i ? ", " : "", text, kParamLine, "\t\t");
    }
    Log(line);
}

void ZTSoapClient::TraceResult(Kind kind, const char *response, const void *out) const {
    // Indexed by the numeric value of the kind, so a new kind needs its heading at the matching
    // place.
    static const char *const kHeads[] = {"",
                                         "\tzt_int32 result: ",
                                         "\tstring result: ",
                                         "\twstring result: ",
                                         "\tstring array result: ",
                                         "\twstring array result: ",
                                         "\tzt_int32 array result: ",
                                         "\tboolean result: "};
    std::string line = kHeads[static_cast<int>(kind)] + std::string(response);
    if (!(gTraceFlags & 8)) {
        Log(line);
        return;
    }
    line += "=";
    // Has to come before any value is formatted: these answers are masked whole, by the name of
    // the response and not by a parameter name.
    if (IsSecretResult(response)) {
        Log(line + "****");
        return;
    }
    // A single value is cut to fit the line; array items continue on further lines.
    auto single = [&](const std::string &text) {
        // The 3 leaves room for the dots, so a cut line is exactly kResultLine long: a heading of
        // 40 characters leaves 65,475 for the text.
        if (line.size() + text.size() > kResultLine)
            Log(line + text.substr(0, kResultLine - line.size() - 3) + "...");
        else
            Log(line + text);
    };
    std::vector<std::string> items;
    switch (kind) {
    case Kind::Int:
    case Kind::Bool:
        single(std::to_string(*static_cast<const int32_t *>(out)));
        return;
    case Kind::String:
        single(Std(*static_cast<const ZTString *>(out)));
        return;
    case Kind::WString:
        single(Std(ZTWStringToUTF8(*static_cast<const ZTWString *>(out))));
        return;
    case Kind::Strings: {
        const auto &a = *static_cast<const ZTStrArr *>(out);
        for (int32_t i = 0; i < a.GetCount(); ++i)
            items.push_back("\"" + Std(a[i]) + "\"");
        break;
    }
    case Kind::WStrings: {
        const auto &a = *static_cast<const ZTWStrArr *>(out);
        for (int32_t i = 0; i < a.GetCount(); ++i)
            items.push_back("\"" + Std(ZTWStringToUTF8(a[i])) + "\"");
        break;
    }
    case Kind::Ints: {
        const auto &a = *static_cast<const ZTKeyArr *>(out);
        for (int32_t i = 0; i < a.GetCount(); ++i)
            items.push_back(std::to_string(a.GetAt(i)));
        break;
    }
    default:
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        std::string item = items[i];
        // An item above 65,515 is cut to 65,512; with the dots and the two tabs of a continued
        // line that makes 65,517, one below the limit.
        if (item.size() > kResultLine - 3)
            item = item.substr(0, kResultLine - 6) + "...";
        AppendOrContinue(line, i ? "," : "", item, kResultLine, "\t\t");
    }
    Log(line);
}

// Builds two texts in one pass over m_fault. The error handler gets one text without the "detail"
// field, limited to kFaultDetail so that its length fits 16 bits; the log gets all fields, spread
// over several lines where needed.
void ZTSoapClient::ReportFault(const char *operation) const {
    std::string detail;
    bool full = false;
    std::string line = "SOAP call \"" + std::string(operation) + "\": ";
    bool firstEntry = true;
    for (const auto &[name, value] : m_fault) {
        const std::string entry = name + ": \"" + value + "\"";
        if (name != "detail" && !full) {
            const std::string piece = (detail.empty() ? "" : ", ") + entry;
            // The cut leaves 4 characters for the dots and the quote, so the text ends at
            // kFaultDetail exactly.
            if (detail.size() + piece.size() > kFaultDetail) {
                // The last entry is cut so that the text still ends with its closing quote.
                detail += piece.substr(0, kFaultDetail - detail.size() - 4) + "...\"";
                // Later fields are left out of the handler's text, as nothing may follow the cut;
                // the log line still receives them.
                full = true;
            } else {
                detail += piece;
            }
        }
        AppendOrContinue(line, firstEntry ? "" : ", ", entry, kFaultLine, "\t...");
        firstEntry = false;
    }
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->SetErrorText(ZTString(detail.data(), static_cast<uint16_t>(detail.size())), SoapErr::FAULT);
    Log(line);
}

// For operations without a result: Run then reads no response element and accepts a connection
// that ends while the message is being closed.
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

std::string ZTSoapClient::NextMimeBoundary() {
    // The run time would draw a boundary from the TLS library's random source at every call, a
    // cost that one call per page of a long document adds up. Drawn once per process, the stem
    // stays unguessable for the texts a request carries; the counter tells the calls apart. The
    // run time still draws its own when an attachment holds the boundary.
    static const std::string stem = [] {
        std::random_device source;
        char text[32];
        // Two equals signs and three times eight hex digits make 26 characters, which fit with the
        // closing zero.
        std::snprintf(text, sizeof text, "==%08x%08x%08x", source(), source(), source());
        return std::string(text);
    }();
    // Atomic, because clients on different threads share the counter. The first boundary of the
    // process ends in ".1==".
    static std::atomic<uint64_t> calls{0};
    return stem + "." + std::to_string(++calls) + "==";
}

// Carries one call through from finding the proxy to reading the attachments. The pointer passed
// as out has to match the kind, since it is cast without a check; the Call methods pair them.
// FAULT means that the server answered with a fault, whose fields are then in m_fault; other codes
// stand for failures on the way or an answer of the wrong shape.
int32_t ZTSoapClient::Run(const char *operation, const char *response, Kind kind, void *out) {
    m_operation = ZTString(operation);
    // Cleared before the first return, so GetFaultValue speaks only of the latest call.
    m_fault.clear();
    if (m_endpoint.GetLength() == 0)
        return SoapErr::CONFIG;

    const std::string endpoint = Std(m_endpoint);
    // Looked up anew for each call and kept in members, because Describe names the proxy in traces
    // and failure texts.
    m_proxyHost = ZTString();
    m_proxyPort = 0;
    if (m_useSystemProxy) {
        std::string host = endpoint.substr(endpoint.find("://") == std::string::npos ? 0 : endpoint.find("://") + 3);
        host = host.substr(0, host.find_first_of(":/"));
        uint16_t port = 0;
        const int32_t rc = ZTGetProxySettings(ZTProxySchemeHttp, ZTString(host.c_str()), m_proxyHost, port);
        if (rc)
            return rc;
        m_proxyPort = port;
    }
    const bool tls = endpoint.rfind("https://", 0) == 0;
    const std::string caFile = tls ? psys::GetSetting("TLS_CA_FILE") : std::string();
    unsigned short tlsFlags = SOAP_SSL_DEFAULT;
    if (tls) {
        // The server's chain and host name are checked, as on every TLS connection of the system;
        // only a test server on loopback may go unchecked (the same setting as for the sockets).
        std::string host = endpoint.substr(8);
        host = host.substr(0, host.find_first_of(":/"));
        const bool loopback = host == "localhost" || host.rfind("127.", 0) == 0;
        if (loopback && psys::GetSetting("TLS_NO_VERIFY") == "1")
            tlsFlags = SOAP_SSL_NO_AUTHENTICATION;
    }
    // A context of its own for every call, destroyed at its end with the connection it opened:
    // no connection outlives a call, and no request is ever sent a second time.
    struct Context {
        // With this mode the run time leaves the attachments unread after the envelope, and the
        // loop near the end of Run fetches them.
        soap *s = soap_new1(SOAP_MIME_POSTCHECK);
        SendHook hook;
        ~Context() {
            if (s) {
                // The run time needs this order: managed objects first, then its data, the context
                // itself last. As a destructor it covers each return below.
                soap_clr_mime(s);
                soap_destroy(s);
                soap_end(s);
                soap_free(s);
            }
        }
    } context;
    if (!context.s)
        return ZTErr::ALLOCERR;
    soap *s = context.s;
    s->socket_flags = MSG_NOSIGNAL;
    // The original send has to be saved before it is replaced, or the guard would end up calling
    // itself.
    context.hook.send = s->fsend;
    s->user = &context.hook;
    s->fsend = GuardedSend;
    s->connect_timeout = m_connectTimeout;
    // A server that accepts and never answers must not hold the caller for ever.
    s->recv_timeout = m_ioTimeout;
    s->send_timeout = m_ioTimeout;
    const std::string proxyHost = Std(m_proxyHost);
    if (!proxyHost.empty()) {
        // Through the proxy, https is tunnelled with CONNECT by the run time.
        s->proxy_host = proxyHost.c_str();
        s->proxy_port = m_proxyPort;
    }
    // Turns a failure of the run time into text for the error handler and the log and hands the
    // code back, so that callers can write it as one return. It reads s->error, so nothing may
    // reset that between the failure and this call.
    auto report = [&](int32_t code) {
        const std::string number = " [" + std::to_string(s->error) + "]";
        std::string text = "ZTSoapClient error" + number;
        SubErrHand *h = SubErrHand::GetInstance();
        ZTString message;
        // The handler's own wording is preferred; without a handler or a message the fixed text
        // above stays.
        if (h && h->GetMessage(SoapErr::SOAP_ERROR, message, nullptr) == 0 && message.GetLength() > 0)
            text = Std(message) + number;
        // No connection to the server: the detail says so and names the address it could not reach.
        if (s->error == SOAP_TCP_ERROR) {
            ZTString unreachable;
            if (!h || h->LookupText(ZTErr::ZTNET_UNREACHABLE, unreachable) != 0 || unreachable.GetLength() == 0)
                unreachable = "Network server is unreachable.";
            text += " " + Std(unreachable) + " \"" + ShownAddress(endpoint) + "\"";
        }
        if (h)
            h->SetErrorText(text.c_str(), code);
        Log(text + "\n" + Describe());
        return code;
    };
    // Has to be done before soap_connect, which makes the TLS handshake. An empty TLS_CA_FILE is
    // passed as null, not as an empty file name.
    if (tls && soap_ssl_client_context(s, tlsFlags, nullptr, nullptr, caFile.empty() ? nullptr : caFile.c_str(),
                                       nullptr, nullptr))
        return report(SoapErr::CALL_FAILED);
    const bool sendAttachment = m_attachment.GetSize() > 0 && m_attachmentName.GetLength() > 0;
    if (gTraceFlags) {
        Log(Describe());
        if (gTraceFlags & 2) {
            TraceParams();
            if (sendAttachment)
                Log("\tcall attachment \"" + Std(m_attachmentName) +
                    "\" (lenght=" + std::to_string(m_attachment.GetSize()) + ")");
        }
    }

    const std::string ns = Std(m_namespace), b11 = Std(m_soap11), b12 = Std(m_soap12);
    // The run time expects the first four entries in this order. The operation, its parameters and
    // the answer use ns2. The table holds pointers into the three strings above, which therefore
    // must not change while it is installed.
    const Namespace table[] = {
        {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", nullptr},
        {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", nullptr},
        {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr},
        {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
        {"ns2", ns.c_str(), nullptr, nullptr},
        {"ns3", b11.c_str(), nullptr, nullptr},
        {"ns4", b12.c_str(), nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr}};
    // The table lives as long as this call: the context goes back to the default before its end.
    struct Namespaces {
        // Declared after the context and the table and thus destroyed before them, so the context
        // does not point to a table that is gone.
        soap *s;
        ~Namespaces() { soap_set_namespaces(s, namespaces); }
    } restore{s};
    soap_set_namespaces(s, table);
    // Lives as long as the call: the run time may keep the pointer.
    const std::string boundary = sendAttachment ? NextMimeBoundary() : std::string();
    const std::string opTag = "ns2:" + std::string(operation);
    // Writes the whole envelope. It may run twice, first to count and then to send, so both passes
    // have to produce the same bytes and the parameters must not change in between.
    auto emit = [&]() -> int {
        if (soap_envelope_begin_out(s) || soap_putheader(s) || soap_body_begin_out(s) ||
            soap_element_begin_out(s, opTag.c_str(), 0, nullptr))
            return s->error;
        for (int32_t i = 0; i < m_params.GetCount(); ++i) {
            const ZTSoapParam &p = *m_params.GetParam(i);
            const std::string tag = "ns2:" + Std(p.name);
            for (const std::string &t : p.WireTexts()) {
                // Wide texts are already UTF-8; 8-bit texts go out as ISO-8859-1.
                if (p.type == 6 || p.type == 10)
                    s->mode |= SOAP_C_UTFSTRING;
                const int failed = soap_element_begin_out(s, tag.c_str(), 0, nullptr) ||
                                   soap_string_out(s, t.c_str(), 0) || soap_element_end_out(s, tag.c_str());
                // Reset before the error check and before the next text, so that an 8-bit
                // parameter after a wide one is not written as UTF-8.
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

    soap_begin(s);
    if (sendAttachment) {
        // The run time keeps a pointer to the attachment's bytes and does not copy them, so
        // m_attachment has to stay untouched until the request is out. It is cleared only after
        // the answer has been read.
        soap_set_mime(s, boundary.c_str(), nullptr);
        if (soap_set_mime_attachment(s, reinterpret_cast<char *>(m_attachment.GetData()), m_attachment.GetSize(),
                                     SOAP_MIME_BINARY, "application/octet-stream", m_attachmentName.GetText(), nullptr,
                                     nullptr)) {
            soap_clr_mime(s);
            return report(SoapErr::CALL_FAILED);
        }
    }
    // When the run time needs the length for the header, a first pass of emit only counts; the
    // second one after soap_connect sends. The chain stops at the first step that fails, which
    // leaves its cause in s->error for the report.
    if (soap_begin_count(s) || ((s->mode & SOAP_IO_LENGTH) && emit()) || soap_end_count(s) ||
        soap_connect(s, endpoint.c_str(), "") || emit() || soap_end_send(s) || soap_begin_recv(s))
        return report(SoapErr::CALL_FAILED);
    // The connection must not live on in a program this one starts.
    if (soap_valid_socket(s->socket))
        ::fcntl(s->socket, F_SETFD, ::fcntl(s->socket, F_GETFD) | FD_CLOEXEC);
    if (soap_envelope_begin_in(s) || soap_recv_header(s) || soap_body_begin_in(s))
        return report(SoapErr::CALL_FAILED);

    // A fault instead of the answer.
    if (soap_element_begin_in(s, "SOAP-ENV:Fault", 0, nullptr) == SOAP_OK) {
        while (soap_peek_element(s) == SOAP_OK) {
            const std::string local = Local(s->tag);
            if (local == "faultcode" || local == "faultstring" || local == "faultactor" || local == "detail") {
                // Copied because s->tag is the context's own buffer and changes as the element is
                // read.
                const std::string tag = s->tag;
                char *value = nullptr;
                if (!soap_instring(s, tag.c_str(), &value, nullptr, 0, 1, 0, -1, nullptr))
                    break;
                std::string text = value ? value : "";
                std::string normal;
                for (size_t i = 0; i < text.size(); ++i) {
                    // Makes a single "\n" of CR, LF or a pair of the two in either order. Two
                    // equal characters stay two breaks: "a\r\n\nb" becomes "a\n\nb", keeping its
                    // blank line.
                    if (text[i] == '\r' || text[i] == '\n') {
                        normal += '\n';
                        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') &&
                            text[i + 1] != text[i])
                            ++i;
                    } else {
                        normal += text[i];
                    }
                }
                if (normal.size() > kFaultValue)
                    normal = normal.substr(0, kFaultValue) + "\n...";
                if (!normal.empty()) {
                    // A field that occurs again replaces the earlier value, so each name is held
                    // once, in the order of first appearance.
                    auto at = std::find_if(m_fault.begin(), m_fault.end(),
                                           [&](const auto &entry) { return entry.first == local; });
                    if (at == m_fault.end())
                        m_fault.emplace_back(local, normal);
                    else
                        at->second = normal;
                }
            } else if (soap_ignore_element(s)) {
                break;
            }
        }
        // Running out of elements ends the loop with an error code set; it is cleared because
        // later steps look at s->error.
        s->error = SOAP_OK;
    } else {
        // The usual case: the element was not a fault. The failed match left its code behind but
        // did not consume the element, so the result can still be read from it.
        s->error = SOAP_OK;
    }
    if (!m_fault.empty()) {
        ReportFault(operation);
        return SoapErr::FAULT;
    }

    if (kind != Kind::None) {
        const std::string respTag = "ns2:" + std::string(response);
        if (soap_element_begin_in(s, respTag.c_str(), 0, nullptr))
            return report(SoapErr::CALL_FAILED);
        // Arrays are emptied only once the response element has matched, so a call that fails
        // earlier leaves the caller's content as it was. From here on a failure can leave a partly
        // filled array.
        if (kind == Kind::Strings)
            static_cast<ZTStrArr *>(out)->SetSize(0);
        if (kind == Kind::WStrings)
            static_cast<ZTWStrArr *>(out)->SetSize(0);
        if (kind == Kind::Ints)
            while (static_cast<ZTKeyArr *>(out)->GetCount() > 0)
                static_cast<ZTKeyArr *>(out)->RemoveAt(static_cast<ZTKeyArr *>(out)->GetCount() - 1);
        bool first = true;
        while (soap_peek_element(s) == SOAP_OK) {
            // An array collects each "return" element, while a single value takes the first one
            // and passes over the others.
            const bool isReturn = soap_match_tag(s, s->tag, "ns2:return") == SOAP_OK;
            const bool array = kind == Kind::Strings || kind == Kind::WStrings || kind == Kind::Ints;
            if (!isReturn) {
                // An array answer may contain nothing but "return" elements. The code is set by
                // hand, since peeking at the element succeeded and the report would otherwise have
                // no cause to show.
                if (array) {
                    s->error = SOAP_TAG_MISMATCH;
                    return report(SoapErr::UNKNOWN_TYPE);
                }
                // For a single value, the first element has to be "return"; foreign ones are
                // skipped only after it.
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
            if (kind == Kind::Int && !IsIntegerType(s->type))
                return SoapErr::CALL_FAILED;
            char *value = nullptr;
            if (!soap_instring(s, "ns2:return", &value, nullptr, 0, 1, 0, -1, nullptr))
                return SoapErr::CALL_FAILED;
            // Copied, because the run time's text belongs to the context. An element without a
            // value counts as an empty text.
            const std::string text = value ? value : "";
            char *end = nullptr;
            switch (kind) {
            case Kind::Int: {
                const long v = std::strtol(text.c_str(), &end, 10);
                // The number has to fill the whole text: "12" passes, "12x" and an empty text fail
                // the call.
                if (text.empty() || *end != '\0')
                    return SoapErr::CALL_FAILED;
                *static_cast<int32_t *>(out) = static_cast<int32_t>(v);
                break;
            }
            // 65,000 characters stay below the string's limit of 65,535; the rest of a longer text
            // is dropped. The other text kinds are cut the same way.
            case Kind::String:
                *static_cast<ZTString *>(out) = ZTString(text.substr(0, 65000).c_str());
                break;
            case Kind::WString:
                *static_cast<ZTWString *>(out) = ZTWStringFromUTF8(ZTString(text.substr(0, 65000).c_str()));
                break;
            // The word "true" in any mix of upper and lower case gives 1, any other text 0.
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
        // An empty array is a valid answer, but a single value has to be present.
        if (first && !(kind == Kind::Strings || kind == Kind::WStrings || kind == Kind::Ints))
            return SoapErr::CALL_FAILED;
        // Peeking past the last element left a code behind, which must not be taken for a failure
        // of the end tag.
        s->error = SOAP_OK;
        if (soap_element_end_in(s, respTag.c_str()))
            return report(SoapErr::CALL_FAILED);
    }
    // The rest of the body: an element of a simple type is read and ends the call as failed,
    // any other is passed over.
    while (soap_peek_element(s) == SOAP_OK) {
        if (IsSimpleValueType(s)) {
            const std::string tag = s->tag;
            char *value = nullptr;
            soap_instring(s, tag.c_str(), &value, nullptr, 0, 1, 0, -1, nullptr);
            // Set by hand, so that the report names a type error even if the element itself was
            // read without one.
            s->error = SOAP_TYPE;
            return report(SoapErr::CALL_FAILED);
        }
        if (soap_ignore_element(s))
            break;
    }
    s->error = SOAP_OK;
    if (soap_body_end_in(s) || soap_envelope_end_in(s) || soap_end_recv(s)) {
        // An operation without a result may be answered by closing the connection early; an end of
        // file here then still counts as success.
        if (!(kind == Kind::None && s->error == SOAP_EOF))
            return report(SoapErr::CALL_FAILED);
    }
    // Logged only after the whole envelope has been read, so a result is not traced for a call
    // that breaks off before that.
    if (kind != Kind::None && (gTraceFlags & 4))
        TraceResult(kind, response, out);
    // The request's attachment goes now, so that a reply without one leaves both fields empty.
    m_attachmentName = ZTString();
    m_attachment.Clear();
    // The parts after the envelope are read now, each into memory; the first one counts.
    soap_multipart *first = nullptr;
    if (soap_check_mime_attachments(s)) {
        // Fetches the parts to the end even though one is used, since only then does s->error tell
        // a complete message from one that broke off.
        while (soap_multipart *part = soap_recv_mime_attachment(s, nullptr))
            if (!first)
                first = part;
        if (s->error)
            return report(SoapErr::CALL_FAILED);
    }
    // A first part without content counts as no attachment, even if another one follows it.
    if (first && first->ptr && first->size > 0) {
        if (m_attachment.SetData(first->ptr, static_cast<uint32_t>(first->size)) != 0)
            return ZTErr::ALLOCERR;
        // The name is the part's content id and may be missing. It then stays empty while the
        // bytes are still delivered, so callers should go by the size.
        m_attachmentName = ZTString(first->id ? first->id : "");
        if (gTraceFlags & 4) {
            const std::string name = Std(m_attachmentName);
            Log("\tresult attachment" + (name.empty() ? std::string() : "\"" + name + "\"") +
                " (lenght=" + std::to_string(m_attachment.GetSize()) + ")");
        }
    }
    return 0;
}
