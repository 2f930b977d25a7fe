// The system's one SOAP client: one endpoint and service namespace, named and typed parameters,
// one operation per call, one typed return value, an optional binary attachment each way, and
// the fault the server sent instead. Every call runs on a fresh run-time context.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"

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

// One call parameter: its element name, type code and an owned copy of its value, kind by
// type code (1 byte, 2 short, 3 zt_int32, 4 double, 5 8-bit text, 6 UTF-16 text, 7 the text
// "true" or "false", 8 ZTKeyArr, 9 ZTStrArr, 10 ZTWStrArr, 11 ZTDatum).
class ZTSoapParam {
public:
    explicit ZTSoapParam(const ZTString &paramName) : name(paramName) {}
    ~ZTSoapParam() { FreeValue(); }
    ZTSoapParam(const ZTSoapParam &) = delete;
    ZTSoapParam &operator=(const ZTSoapParam &) = delete;

    // Each frees the old value by its type code, then keeps a private copy; 0x70019 when
    // memory runs out (the parameter then has no value).
    int32_t SetByte(int8_t v);
    int32_t SetShort(int16_t v);
    int32_t SetInt(int32_t v);
    int32_t SetDouble(double v);
    int32_t SetString(const ZTString &v);
    int32_t SetWString(const ZTWString &v);
    int32_t SetBool(int32_t v);
    int32_t SetInts(const ZTKeyArr &v);
    int32_t SetStrings(const ZTStrArr &v);
    int32_t SetWStrings(const ZTWStrArr &v);
    int32_t SetDate(const ZTDatum &v);
    void FreeValue();

    // The texts that go on the wire, one per element (none for an empty array or no value);
    // 8-bit texts stay in their code page, wide texts become UTF-8.
    std::vector<std::string> WireTexts() const;
    // The parameter's part of the call-parameter trace; values only when asked.
    std::string TraceText(bool withValues) const;

    ZTString name;
    int32_t type = 0;
    void *value = nullptr;
    int32_t length = 0;

private:
    int32_t SetBlock(int32_t code, const void *bytes, int32_t n);
    // Takes an owned copy (null: memory ran out).
    int32_t SetObject(int32_t code, void *copy, int32_t size);
};

// Owns its parameters: the destructor and a reset delete them.
class ZTSoapParamArr : public ZTPtrArr {
public:
    ~ZTSoapParamArr() override { SetSize(0); }
    void SetSize(int32_t n) override;
    void Reset() { SetSize(0); }
    ZTSoapParam *GetParam(int32_t i) const { return static_cast<ZTSoapParam *>(GetAt(i)); }
};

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
