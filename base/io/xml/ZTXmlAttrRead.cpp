#include "base/io/xml/ZTXmlAttrRead.h"

#include "base/io/xml/ZTXmlParserHandler.h"

#include <climits>
#include <cstdlib>

ZTWString ZTXmlAttrText(ZTXmlAttributes &attributes, const char *name) {
    ZTWString value;
    attributes.GetValue(name, value);
    return value;
}

ZTString ZTXmlAttrNarrow(ZTXmlAttributes &attributes, const char *name) {
    ZTString value;
    attributes.GetValue(name, value);
    return value;
}

int32_t ZTXmlDecimal(const ZTString &text) {
    const long long value = std::strtoll(text.GetText(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t ZTXmlAttrDecimal(ZTXmlAttributes &attributes, const char *name) {
    return ZTXmlDecimal(ZTXmlAttrNarrow(attributes, name));
}

ZTDatum ZTXmlAttrUtcDayMonthYear(ZTXmlAttributes &attributes, const char *name) {
    const ZTString text = ZTXmlAttrNarrow(attributes, name);
    ZTDatum date;
    int32_t parts[3] = {0, 0, 0};
    int32_t digits[3] = {0, 0, 0};
    int32_t part = 0;
    bool ok = text.GetLength() > 0;
    for (int32_t i = 0; ok && i < text.GetLength(); ++i) {
        const char c = text.GetText()[i];
        if (c == '/') {
            ok = digits[part] > 0 && ++part < 3;
        } else if (c >= '0' && c <= '9') {
            ok = ++digits[part] <= (part == 2 ? 4 : 2);
            parts[part] = parts[part] * 10 + (c - '0');
        } else {
            ok = false;
        }
    }
    if (!ok || part != 2 || digits[2] != 4 || digits[0] == 0 || digits[1] == 0)
        return date;
    if (date.SetFromTm(parts[2] - 1900, parts[1] - 1, parts[0], 0, 0, 0) != 0) {
        date.SetNull();
        return date;
    }
    if (!date.IsNull())
        date.UtcToLocal();
    return date;
}
