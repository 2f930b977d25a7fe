// The numbers of one start tag read by name as the C runtime's atoi, _atoi64 and atof read them
// (ZTXmlAttrGetLeading...; a missing attribute reads as 0), keeping the first refusal, so that an
// element reads all its numbers and then either calls its driver or refuses the tag.
#pragma once

#include <cstdint>

class ZTXmlAttributes;

class ZTXmlLeadingNumbers {
public:
    explicit ZTXmlLeadingNumbers(ZTXmlAttributes &attributes) : m_attributes(attributes) {}
    ZTXmlLeadingNumbers(const ZTXmlLeadingNumbers &) = delete;
    ZTXmlLeadingNumbers &operator=(const ZTXmlLeadingNumbers &) = delete;

    int32_t Long(const char *name);
    int64_t Int64(const char *name);
    double Double(const char *name);

    // 0, or 0x700B7 for the first number that did not fit; its name="value" is the detail text
    // left with the error handler.
    int32_t GetResult() const { return m_result; }

private:
    ZTXmlAttributes &m_attributes;
    int32_t m_result = 0;
};
