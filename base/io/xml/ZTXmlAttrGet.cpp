#include "base/io/xml/ZTXmlAttrGet.h"

#include "base/core/object/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"

void ZTXmlReportAttrError(ZTXmlAttributes &attributes, int32_t i, int32_t code) {
    SubErrHand *errors = SubErrHand::GetInstance();
    if (!errors)
        return;
    ZTWString text = attributes.GetName(i);
    text.Append(u"=\"");
    text.Append(attributes.GetValue(i));
    text.AppendChar(u'"');
    errors->SetErrorText(ZTWideToString(text, ZTCodePageMerged), code);
}

namespace {

// The value as 8-bit text; false when a unit has no byte in code page 1000 (such a text is no
// number or date anyway).
bool ValueText(ZTXmlAttributes &attributes, int32_t i, ZTString &text) {
    const ZTWString value = attributes.GetValue(i);
    text = ZTXmlToString(value.GetText(), value.GetLength());
    return text.GetLength() == value.GetLength();
}

bool ReadNumber(ZTXmlAttributes &attributes, int32_t i, ZTNumber &number) {
    ZTString text;
    return ValueText(attributes, i, text) && number.SetText(text) == 0;
}

// The checks without the report, for readers built on another one.
bool ReadLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value) {
    ZTNumber number;
    int32_t result = 0;
    if (!ReadNumber(attributes, i, number) || number.GetLong(result) != 0)
        return false;
    value = result;
    return true;
}

bool ReadInRange(ZTXmlAttributes &attributes, int32_t i, int32_t low, int32_t high, int32_t &value) {
    int32_t n = 0;
    if (!ReadLong(attributes, i, n) || n < low || n > high)
        return false;
    value = n;
    return true;
}

bool ReadWChar(ZTXmlAttributes &attributes, int32_t i, uint16_t &value, bool asCharacter) {
    if (asCharacter) {
        const ZTWString text = attributes.GetValue(i);
        if (text.GetLength() != 1)
            return false;
        value = text.GetAt(0);
        return true;
    }
    int32_t n = 0;
    if (!ReadInRange(attributes, i, -32768, 32767, n))
        return false;
    value = static_cast<uint16_t>(n);
    return true;
}

int32_t Report(ZTXmlAttributes &attributes, int32_t i) {
    ZTXmlReportAttrError(attributes, i, ZTErr::XML_SYNTAX);
    return ZTErr::XML_SYNTAX;
}

} // namespace

int32_t ZTXmlAttrGetLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value) {
    value = 0;
    return ReadLong(attributes, i, value) ? 0 : Report(attributes, i);
}

int32_t ZTXmlAttrGetInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value) {
    value = 0;
    ZTNumber number;
    int64_t result = 0;
    if (!ReadNumber(attributes, i, number) || number.GetInt64(result) != 0)
        return Report(attributes, i);
    value = result;
    return 0;
}

int32_t ZTXmlAttrGetDouble(ZTXmlAttributes &attributes, int32_t i, double &value) {
    value = 0;
    ZTNumber number;
    double result = 0;
    if (!ReadNumber(attributes, i, number) || number.GetDouble(result) != 0)
        return Report(attributes, i);
    value = result;
    return 0;
}

int32_t ZTXmlAttrGetNumber(ZTXmlAttributes &attributes, int32_t i, ZTNumber &value) {
    value.Clear();
    if (ReadNumber(attributes, i, value))
        return 0;
    value.Clear();
    return Report(attributes, i);
}

int32_t ZTXmlAttrGetDate(ZTXmlAttributes &attributes, int32_t i, ZTDatum &value) {
    value.SetNull();
    ZTString text;
    if (ValueText(attributes, i, text) && value.Parse(text, ZTString("YYYY-MM-DD hh:mm:ss")) == 0)
        return 0;
    value.SetNull();
    return Report(attributes, i);
}

int32_t ZTXmlAttrGetShort(ZTXmlAttributes &attributes, int32_t i, int16_t &value) {
    value = 0;
    int32_t n = 0;
    if (!ReadInRange(attributes, i, -32768, 32767, n))
        return Report(attributes, i);
    value = static_cast<int16_t>(n);
    return 0;
}

int32_t ZTXmlAttrGetWChar(ZTXmlAttributes &attributes, int32_t i, uint16_t &value, bool asCharacter) {
    value = 0;
    return ReadWChar(attributes, i, value, asCharacter) ? 0 : Report(attributes, i);
}

int32_t ZTXmlAttrGetChar(ZTXmlAttributes &attributes, int32_t i, char &value, bool asCharacter) {
    value = 0;
    if (asCharacter) {
        uint16_t unit = 0;
        const uint8_t byte = ReadWChar(attributes, i, unit, true) ? ZTUnitToCodePage(unit, ZTCodePageMerged) : 0;
        if (!byte)
            return Report(attributes, i);
        value = static_cast<char>(byte);
        return 0;
    }
    int32_t n = 0;
    if (!ReadInRange(attributes, i, -128, 127, n))
        return Report(attributes, i);
    value = static_cast<char>(n);
    return 0;
}
