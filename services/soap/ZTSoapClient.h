// The system's one SOAP client: one endpoint and service namespace, named and typed parameters,
// one operation per call, one typed return value, an optional binary attachment each way, and
// the fault the server sent instead. Every call opens its own connection (and TLS session) and
// closes it at its end; nothing is sent twice.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "services/soap/ZTSoapParam.h"
#include "services/soap/ZTSoapParamArr.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SoapErr {
constexpr int32_t CALL_FAILED = 0x700C6;
constexpr int32_t SOAP_ERROR = 0x700C7;
constexpr int32_t UNKNOWN_TYPE = 0x700C8;
constexpr int32_t FAULT = 0x700C9;
constexpr int32_t CONFIG = 0x700CA;
} // namespace SoapErr

class ZTSoapClient {
public:
    ZTSoapClient(const ZTString &endpoint, const ZTString &serviceNamespace, int32_t useSystemProxy,
                 int32_t connectTimeoutSeconds);
    virtual ~ZTSoapClient();
    ZTSoapClient(const ZTSoapClient &) = delete;
    ZTSoapClient &operator=(const ZTSoapClient &) = delete;

    int32_t AddShort(const char *name, int16_t value);
    int32_t AddInt(const char *name, int32_t value);
    int32_t AddString(const char *name, const ZTString &value);
    int32_t AddWString(const char *name, const ZTWString &value);
    int32_t AddBool(const char *name, int32_t value);
    int32_t AddInts(const char *name, const ZTKeyArr &values);
    // The date travels as year-month-day, without the time.
    int32_t AddDate(const char *name, const ZTDatum &value);
    void ClearParams() { m_params.Reset(); }
    const ZTSoapParamArr &GetParams() const { return m_params; }

    void SetAttachment(const ZTString &name, const ZTBinary &bytes);
    void GetAttachment(ZTString &name, ZTBinary &bytes) const;

    int32_t Call(const char *operation);
    int32_t CallInt(const char *operation, const char *response, int32_t &out);
    int32_t CallString(const char *operation, const char *response, ZTString &out);
    int32_t CallWString(const char *operation, const char *response, ZTWString &out);
    int32_t CallStrings(const char *operation, const char *response, ZTStrArr &out);
    int32_t CallWStrings(const char *operation, const char *response, ZTWStrArr &out);
    int32_t CallInts(const char *operation, const char *response, ZTKeyArr &out);
    int32_t CallBool(const char *operation, const char *response, int32_t &out);

    ZTString GetFaultValue(const char *name) const;
    static int32_t GetTraceFlags();
    static void SetTraceFlags(int32_t flags);

    // Whether credentials may be sent to this endpoint: always over https; over plain http only
    // to the loopback address and only when the setting SOAP_PLAIN_CREDENTIALS is "1" (tests).
    static bool MayCarryCredentials(const ZTString &endpoint);

    const ZTString &GetSoap11Binding() const { return m_soap11; }
    const ZTString &GetSoap12Binding() const { return m_soap12; }
    // The MIME boundary of the next request with an attachment: 16 to 70 characters that MIME
    // allows in a boundary, another one at every call.
    static std::string NextMimeBoundary();
    // Receive and send time-out of a call in seconds (setting SOAP_IO_TIMEOUT, default 120).
    void SetIoTimeout(int32_t seconds) { m_ioTimeout = seconds; }

private:
    enum class Kind { None, Int, String, WString, Strings, WStrings, Ints, Bool };
    int32_t Run(const char *operation, const char *response, Kind kind, void *out);
    // The parameter of that name, appended when there is none; null when memory runs out.
    ZTSoapParam *Param(const char *name);
    std::string Describe() const;
    void TraceParams() const;
    void TraceResult(Kind kind, const char *response, const void *out) const;
    void ReportFault(const char *operation) const;

    int32_t m_connectTimeout;
    int32_t m_ioTimeout;
    ZTString m_endpoint;
    int32_t m_useSystemProxy;
    ZTString m_proxyHost;
    int32_t m_proxyPort = 0;
    ZTString m_namespace;
    ZTString m_soap11;
    ZTString m_soap12;
    ZTString m_operation;
    ZTSoapParamArr m_params;
    ZTString m_attachmentName;
    ZTBinary m_attachment;
    // The last fault's fields in the order they came; a repeated name keeps its place.
    std::vector<std::pair<std::string, std::string>> m_fault;
};
