/*
 * Collects XML output in one UTF-16 string. Wide text is appended as it comes; 8-bit text is first
 * widened, from the Western code page or from the one the caller names. The writes return 0, and
 * GetText copies the collection out.
 */
#include "base/io/xml/_ZTXmlWStringBase.h"

#include "base/core/string/ZTCodePage.h"

int32_t _ZTXmlWStringBase::WriteWString(const ZTWString &text) {
    m_text.Append(text);
    return 0;
}

int32_t _ZTXmlWStringBase::WriteString(const ZTString &text) {
    m_text.Append(ZTStringToWide(text, ZTCodePageWestern));
    return 0;
}

int32_t _ZTXmlWStringBase::WriteChar(char ch) {
    const char16_t unit = ZTCodePageToUnit(static_cast<uint8_t>(ch), ZTCodePageWestern);
    if (unit)
        m_text.AppendChar(unit);
    return 0;
}

int32_t _ZTXmlWStringBase::WriteStringCP(const ZTString &text, int32_t codePage) {
    m_text.Append(ZTStringToWide(text, codePage));
    return 0;
}

int32_t _ZTXmlWStringBase::Close() {
    return 0;
}

void _ZTXmlWStringBase::GetText(ZTWString &out, bool clear) {
    out = m_text;
    if (clear)
        m_text.Empty();
}
