// The irregular parts of the text-resource reader; the rest is generated from
// ZTTextProviderXMLHandler.xmlelements.
#include "base/io/config/ZTTextProviderXMLHandler.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/xml/ZTXmlParser.h"

int32_t ZTTextProviderXMLHandler::LanguageFromCode(const ZTWString &code) const {
    if (!m_languages)
        return 0;
    for (int32_t i = 0; i < m_languages->GetCount(); ++i)
        if (*m_languages->GetTextAt(i) == code)
            return m_languages->GetKeyAt(i);
    return 0;
}

int32_t ParseMemoWithHandler(ZTXmlParserHandler *handler, const ZTMemo &memo) {
    ZTXmlParser parser(handler);
    return parser.ParseMemo(memo);
}

int32_t XmlElementText::TextKey() const {
    return static_cast<int32_t>((static_cast<uint32_t>(m_blockId) << 16) + static_cast<uint32_t>(m_textId));
}

int32_t XmlElementLocale::OnText(ZTWString text) {
    if (!m_provider)
        return 0;
    const int32_t language = static_cast<ZTTextProviderXMLHandler *>(GetHandler())->LanguageFromCode(GetName());
    if (!language)
        return 0;
    if (m_provider->HasLanguage(language) != 0) {
        if (const int32_t err = m_provider->AddLanguage(language, GetName(), GetName()))
            return err;
    }
    m_collected.Append(text);
    return m_provider->SetText(language, m_key, m_collected, m_textName);
}
