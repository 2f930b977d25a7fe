/*
 * Looks up an attribute by name and converts its text to the requested type. Apart from
 * ReadWString, which asks the list for wide text directly, the reads get their text from Value.
 * The return code does not reveal a missing attribute: outputs are cleared first or computed from
 * an empty text, which gives 0 for the plain numeric types.
 */
#include "base/io/xml/ZTXMLAttrReader.h"

#include <climits>
#include <cstdlib>

#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "base/io/xml/ZTXmlParserHandler.h"

namespace {

// atoi of the original run time: a value beyond the 32-bit range is held at its bound.
int32_t TextToLong(const ZTString &text) {
    // Parsing stops at the first character that does not belong to the number: "12px" gives 12,
    // and a text with no leading number gives 0.
    const long n = std::strtol(text.GetText(), nullptr, 10);
    if (n > INT32_MAX)
        return INT32_MAX;
    if (n < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(n);
}

} // namespace

ZTString ZTXMLAttrReader::Value(const ZTString &name, bool *found) {
    ZTString value;
    const bool exists = m_attributes && m_attributes->GetValue(name.GetText(), value);
    // A missing attribute and one with an empty value both return an empty text; only this flag
    // tells them apart.
    if (found)
        *found = exists;
    return value;
}

int32_t ZTXMLAttrReader::ReadDate(const ZTString &name, ZTDatum &value) {
    value.SetNull();
    bool found = false;
    const ZTString text = Value(name, &found);
    if (found)
        value.Parse(text, ZTString());
    return 0;
}

int32_t ZTXMLAttrReader::ReadWString(const ZTString &name, ZTWString &value) {
    value.Empty();
    if (m_attributes)
        m_attributes->GetValue(name.GetText(), value);
    return 0;
}

int32_t ZTXMLAttrReader::ReadString(const ZTString &name, ZTString &value) {
    value = Value(name);
    return 0;
}

int32_t ZTXMLAttrReader::ReadNumber(const ZTString &name, ZTNumber &value) {
    value.Clear();
    bool found = false;
    const ZTString text = Value(name, &found);
    if (found)
        value.SetText(text);
    return 0;
}

int32_t ZTXMLAttrReader::ReadDouble(const ZTString &name, double &value) {
    value = std::atof(Value(name).GetText());
    return 0;
}

int32_t ZTXMLAttrReader::ReadLong(const ZTString &name, int32_t &value) {
    value = TextToLong(Value(name));
    return 0;
}

int32_t ZTXMLAttrReader::ReadShort(const ZTString &name, int16_t &value) {
    value = static_cast<int16_t>(TextToLong(Value(name)));
    return 0;
}

int32_t ZTXMLAttrReader::ReadShort(const ZTString &name, uint16_t &value) {
    // Only the low 16 bits are kept, so "-1" reads as 65535.
    value = static_cast<uint16_t>(TextToLong(Value(name)));
    return 0;
}

int32_t ZTXMLAttrReader::ReadChar(const ZTString &name, char &value) {
    const ZTString text = Value(name);
    // Exactly one byte is taken as the character; "AB" gives 0 just as an empty value does.
    value = text.GetLength() == 1 ? text.GetText()[0] : '\0';
    return 0;
}

int32_t ZTXMLAttrReader::ReadChar(const ZTString &name, unsigned char &value) {
    char ch = 0;
    ReadChar(name, ch);
    value = static_cast<unsigned char>(ch);
    return 0;
}
