#include "modules/mobile/MobileXmlOutput.h"

#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXmlEscape.h"

void MobileXmlOutput::Start(const char *name) {
    if (Ok())
        m_result = m_writer.StartElement(name);
}

void MobileXmlOutput::End(const char *name) {
    if (Ok())
        m_result = m_writer.EndElement(name);
}

void MobileXmlOutput::Text(const char *name, const ZTWString &value) {
    if (Ok())
        m_result = m_writer.WriteAttribute(name, MobileXmlEscape(value), false);
}

void MobileXmlOutput::Number(const char *name, int32_t value) {
    if (Ok())
        m_result = m_writer.WriteAttributeLong(name, value);
}

void MobileXmlOutput::DateTime(const char *name, const ZTDatum &value) {
    if (!Ok())
        return;
    ZTString text;
    value.Format(text, "%d/%m/%Y %H:%M:%S");
    m_result = m_writer.WriteAttributeA(name, text, false, 0);
}

void MobileXmlOutput::UtcDateTime(const char *name, const ZTDatum &value) {
    ZTDatum utc(value);
    if (!utc.IsNull())
        utc.LocalToUtc();
    DateTime(name, utc);
}

void MobileXmlOutput::Date(const char *name, const ZTDatum &value) {
    if (!Ok())
        return;
    ZTString text;
    value.Format(text, "%d/%m/%Y");
    m_result = m_writer.WriteAttributeA(name, text, false, 0);
}

void MobileXmlOutput::Points(const char *name, const ZTKeyArr &points) {
    if (!Ok())
        return;
    ZTWString text;
    for (int32_t i = 0; i < points.GetCount(); ++i) {
        if (i > 0)
            text.AppendChar(u',');
        ZTString number;
        number.Format("%ld", points.GetAt(i));
        for (uint16_t k = 0; k < number.GetLength(); ++k)
            text.AppendChar(static_cast<char16_t>(number.GetText()[k]));
    }
    m_result = m_writer.WriteAttribute(name, text, false);
}

void MobileXmlOutput::Step(int32_t result) {
    if (Ok())
        m_result = result;
}

namespace mobile_xml_output {

void AppendAscii(ZTWString &out, const char *text) {
    for (; *text; ++text)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*text)));
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace mobile_xml_output

using namespace mobile_xml_output;

ZTWString MobileXmlEscape(const ZTWString &text) {
    ZTWString out;
    out.Reserve(text.GetLength());
    const char16_t *units = text.GetText();
    const int32_t length = text.GetLength();
    for (int32_t i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        switch (unit) {
        case u'\t':
            AppendAscii(out, "&#9;");
            continue;
        case u'\n':
            AppendAscii(out, "&#10;");
            continue;
        case u'\r':
            AppendAscii(out, "&#13;");
            continue;
        case 0xFFFE:
        case 0xFFFF:
            out.AppendChar(u'?');
            continue;
        default:
            break;
        }
        if (IsHighSurrogate(unit) && i + 1 < length && IsLowSurrogate(units[i + 1])) {
            out.AppendChar(unit);
            out.AppendChar(units[++i]);
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            out.AppendChar(u'?');
        } else if (const char *replacement = unit < 256 ? ZTXmlEscapeChar(unit) : nullptr) {
            AppendAscii(out, replacement);
        } else {
            out.AppendChar(unit);
        }
    }
    return out;
}

int32_t WriteMobileXmlFile(const ZTWPath &path, const std::function<void(MobileXmlOutput &)> &body) {
    ZTUTF8XMLFileWriter file(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), true);
    ZTXMLWriter writer(&file);
    MobileXmlOutput out(writer);
    out.Step(writer.WriteDeclaration("1.0"));
    if (out.Ok())
        body(out);
    const int32_t closed = writer.Close();
    return out.Ok() ? closed : out.Result();
}
