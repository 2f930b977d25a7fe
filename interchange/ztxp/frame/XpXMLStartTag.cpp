/*
 * Takes one named attribute of a start tag as a number and turns every failure into a plain value,
 * so callers have no error code to check. The 64-bit reader goes through strtoll and the
 * floating-point one through from_chars.
 */
#include "interchange/ztxp/frame/XpXMLStartTag.h"

#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXmlAttrRead.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

int32_t XpXMLTagLong(ZTXmlAttributes &attributes, const char *name) {
    return ZTXmlAttrDecimal(attributes, name);
}

int64_t XpXMLTagInt64(ZTXmlAttributes &attributes, const char *name) {
    const ZTString text = ZTXmlAttrNarrow(attributes, name);
    errno = 0;
    // strtoll stops at the first character that is no digit, so "12abc" gives 12, and an
    // overflowing number becomes the nearest 64-bit limit instead of wrapping.
    const long long value = std::strtoll(text.GetText(), nullptr, 10);
    return static_cast<int64_t>(value);
}

double XpXMLTagDouble(ZTXmlAttributes &attributes, const char *name) {
    const ZTString text = ZTXmlAttrNarrow(attributes, name);
    const char *first = text.GetText();
    const char *last = first + std::strlen(first);
    // from_chars accepts neither leading white space nor a plus sign, so both are skipped first: "
    // +1.5x" gives 1.5.
    while (first < last && (*first == ' ' || (*first >= '\t' && *first <= '\r')))
        ++first;
    if (first < last && *first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() ? value : 0.0;
}
