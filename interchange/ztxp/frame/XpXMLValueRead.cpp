/*
 * Reads the attribute at a given index as a number or a flag for the value elements and returns 0
 * or an error code. The integer readers first refuse text with a separator, then leave digits and
 * range to the ZTXmlAttrGet helpers. The double reader goes straight to its helper, and the flag
 * reader takes a single character.
 */
#include "interchange/ztxp/frame/XpXMLValueRead.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"

namespace {

// A whole number of the format has no decimal separator at all: "12.0" is no integer.
bool XpXMLHasSeparator(ZTXmlAttributes &attributes, int32_t i) {
    const ZTWString text = attributes.GetValue(i);
    return text.FindChar(u'.') >= 0 || text.FindChar(u',') >= 0;
}

// Reports the error against the attribute before returning it, so the integer readers can refuse
// the text in one return statement.
int32_t XpXMLNotWhole(ZTXmlAttributes &attributes, int32_t i) {
    ZTXmlReportAttrError(attributes, i, ZTErr::XML_SYNTAX);
    return ZTErr::XML_SYNTAX;
}

} // namespace

int32_t XpXMLReadDouble(ZTXmlAttributes &attributes, int32_t i, double &value) {
    return ZTXmlAttrGetDouble(attributes, i, value);
}

int32_t XpXMLReadInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value) {
    value = 0;
    if (XpXMLHasSeparator(attributes, i))
        return XpXMLNotWhole(attributes, i);
    return ZTXmlAttrGetInt64(attributes, i, value);
}

int32_t XpXMLReadLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value) {
    value = 0;
    if (XpXMLHasSeparator(attributes, i))
        return XpXMLNotWhole(attributes, i);
    return ZTXmlAttrGetLong(attributes, i, value);
}

int32_t XpXMLReadShort(ZTXmlAttributes &attributes, int32_t i, int16_t &value) {
    value = 0;
    if (XpXMLHasSeparator(attributes, i))
        return XpXMLNotWhole(attributes, i);
    return ZTXmlAttrGetShort(attributes, i, value);
}

int32_t XpXMLReadSmall(ZTXmlAttributes &attributes, int32_t i, int8_t &value) {
    char c = 0;
    if (XpXMLHasSeparator(attributes, i)) {
        value = 0;
        return XpXMLNotWhole(attributes, i);
    }
    // The last argument picks the reading: false takes the text as a small number, true, as in
    // XpXMLReadBool, as one character.
    const int32_t rc = ZTXmlAttrGetChar(attributes, i, c, false);
    value = rc ? 0 : static_cast<int8_t>(c);
    return rc;
}

int32_t XpXMLReadBool(ZTXmlAttributes &attributes, int32_t i, bool &value) {
    char c = 0;
    const int32_t rc = ZTXmlAttrGetChar(attributes, i, c, true);
    // Any character but '0' counts as true, so "1" and "x" both set the flag; a failed read leaves
    // it false.
    value = rc == 0 && c != '0';
    return rc;
}
