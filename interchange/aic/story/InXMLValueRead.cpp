#include "interchange/aic/story/InXMLValueRead.h"

#include <charconv>
#include <cstring>

#include "ix/objects/IxHexNumbers.h"

namespace {

const char *SkipBlanks(const char *p) {
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    return p;
}

} // namespace

int32_t InXMLTextToInt(const ZTString &text) {
    const char *p = SkipBlanks(text.GetText());
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT64_C(0x80000000))
            value = INT64_C(0x80000000);
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

double InXMLTextToReal(const ZTString &text) {
    const char *p = SkipBlanks(text.GetText());
    const char *end = p + std::strlen(p);
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (*p == '+' || *p == '-')
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    return negative ? -value : value;
}

ZTString InXMLReadString(ZTXmlAttributes &attributes, const char *name) {
    ZTString value;
    attributes.GetValue(name, value);
    return value;
}

ZTWString InXMLReadText(ZTXmlAttributes &attributes, const char *name) {
    ZTWString value;
    attributes.GetValue(name, value);
    return value;
}

int32_t InXMLReadInt(ZTXmlAttributes &attributes, const char *name) {
    return InXMLTextToInt(InXMLReadString(attributes, name));
}

double InXMLReadReal(ZTXmlAttributes &attributes, const char *name) {
    return InXMLTextToReal(InXMLReadString(attributes, name));
}

double InXMLReadHexReal(ZTXmlAttributes &attributes, const char *name) {
    return HexToDouble(InXMLReadString(attributes, name));
}
