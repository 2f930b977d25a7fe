/*
 * Turns the text the XML writer hands over into UTF-8 and appends it to the target string, so
 * successive writes build up one document. 8-bit text goes through ZTXmlCodePageToUTF8, wide text
 * is converted directly, and single characters are appended without conversion.
 */
#include "base/io/xml/ZTUTF8XMLStringWriter.h"

#include "base/core/string/ZTUtf8.h"

ZTString ZTXmlCodePageToUTF8(const ZTString &text, int32_t codePage) {
    if (text.FindChar('\x04') == ZTString::npos)
        return ZTCodePageToUTF8(text, codePage);
    ZTString kept;
    const char *s = text.GetText();
    for (uint16_t i = 0; i < text.GetLength(); ++i)
        if (s[i] != '\x04')
            kept.AppendChar(s[i]);
    return ZTCodePageToUTF8(kept, codePage);
}

int32_t ZTUTF8XMLStringWriter::WriteWString(const ZTWString &text) {
    m_target->Append(ZTWStringToUTF8(text));
    return 0;
}

int32_t ZTUTF8XMLStringWriter::WriteString(const ZTString &text) {
    return WriteStringCP(text, 0);
}

int32_t ZTUTF8XMLStringWriter::WriteChar(char ch) {
    if (ch)
        m_target->AppendChar(ch);
    return 0;
}

int32_t ZTUTF8XMLStringWriter::WriteStringCP(const ZTString &text, int32_t codePage) {
    m_target->Append(ZTXmlCodePageToUTF8(text, codePage));
    return 0;
}
