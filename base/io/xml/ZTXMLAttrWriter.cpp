/*
 * Turns each typed value into text and passes it to the XML writer as an escaped attribute. 8-bit
 * texts go through Write8 with code page 0, while wide strings take the writer's wide call. The
 * writer must have a start tag open at that moment, otherwise its error code comes back to the
 * caller.
 */
#include "base/io/xml/ZTXMLAttrWriter.h"

#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "base/io/xml/ZTXMLWriter.h"

int32_t ZTXMLAttrWriter::Write8(const ZTString &name, const ZTString &text) {
    return m_writer ? m_writer->WriteAttributeA(name, text, true, 0) : 0;
}

int32_t ZTXMLAttrWriter::WriteDate(const ZTString &name, const ZTDatum &value) {
    return Write8(name, value.FormatDateTime());
}

int32_t ZTXMLAttrWriter::WriteWString(const ZTString &name, const ZTWString &value) {
    return m_writer ? m_writer->WriteAttribute(name, value, true) : 0;
}

int32_t ZTXMLAttrWriter::WriteString(const ZTString &name, const ZTString &value) {
    return Write8(name, value);
}

int32_t ZTXMLAttrWriter::WriteNumber(const ZTString &name, const ZTNumber &value) {
    return Write8(name, value.GetText());
}

int32_t ZTXMLAttrWriter::WriteDouble(const ZTString &name, const double &value) {
    ZTString text;
    // Six digits follow the decimal point, so 1234567.89 is written as 1.234568e+06 and the
    // remaining digits are lost.
    text.Format("%e", value);
    return Write8(name, text);
}

int32_t ZTXMLAttrWriter::WriteLong(const ZTString &name, const int32_t &value) {
    ZTString text;
    text.Format("%d", value);
    return Write8(name, text);
}

int32_t ZTXMLAttrWriter::WriteUShort(const ZTString &name, const uint16_t &value) {
    ZTString text;
    text.Format("%d", static_cast<int32_t>(value));
    return Write8(name, text);
}

int32_t ZTXMLAttrWriter::WriteShort(const ZTString &name, const int16_t &value) {
    ZTString text;
    text.Format("%d", static_cast<int32_t>(value));
    return Write8(name, text);
}

int32_t ZTXMLAttrWriter::WriteChar(const ZTString &name, const char &value) {
    ZTString text;
    // A 0 character becomes an empty value, but the attribute itself is still written.
    if (value)
        text.AppendChar(value);
    return Write8(name, text);
}

int32_t ZTXMLAttrWriter::WriteChar(const ZTString &name, const unsigned char &value) {
    const char ch = static_cast<char>(value);
    return WriteChar(name, ch);
}
