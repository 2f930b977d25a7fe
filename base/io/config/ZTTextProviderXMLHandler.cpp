#include "base/io/config/ZTTextProviderXMLHandler.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXmlParser.h"

#include <climits>
#include <cstdlib>
#include <new>

namespace {

// The number the text starts with, as the C runtime's atoi reads it (0 without digits);
// out-of-range numbers saturate.
int32_t ReadId(ZTXmlAttributes &attributes, const char *name) {
    ZTString text;
    attributes.GetValue(name, text);
    const long long value = std::strtoll(text.GetText(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t TextKey(int32_t blockId, int32_t textId) {
    return static_cast<int32_t>((static_cast<uint32_t>(blockId) << 16) + static_cast<uint32_t>(textId));
}

} // namespace

// --- Handler ---

ZTTextProviderXMLHandler::ZTTextProviderXMLHandler(ZTTextProvider *provider, const LBArray2 *languages)
    : m_provider(provider), m_languages(languages) {}

int32_t ZTTextProviderXMLHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    if (GetCurrent() || !name.EqualsText(u"text-resource"))
        return ZTXmlEleParserHandler::StartElement(name, attributes);
    auto *root = new (std::nothrow) XmlElementResource(name, this, m_provider);
    if (!root)
        return ZTErr::ALLOCERR;
    return root->OnStart(attributes);
}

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

// --- Elements ---

XmlElementResource::XmlElementResource(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider)
    : IZTXmlElement(name, handler, 1), m_provider(provider) {}

int32_t XmlElementResource::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!name.EqualsText(u"block"))
        return 0;
    auto *block =
        new (std::nothrow) XmlElementBlock(name, static_cast<ZTTextProviderXMLHandler *>(GetHandler()), m_provider);
    if (!block)
        return ZTErr::ALLOCERR;
    return block->OnStart(attributes);
}

XmlElementBlock::XmlElementBlock(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider)
    : IZTXmlElement(name, handler, 1), m_provider(provider) {}

int32_t XmlElementBlock::OnStart(ZTXmlAttributes &attributes) {
    m_blockId = ReadId(attributes, "id");
    return 0;
}

int32_t XmlElementBlock::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!name.EqualsText(u"text"))
        return 0;
    auto *text = new (std::nothrow)
        XmlElementText(name, static_cast<ZTTextProviderXMLHandler *>(GetHandler()), m_provider, m_blockId);
    if (!text)
        return ZTErr::ALLOCERR;
    return text->OnStart(attributes);
}

XmlElementText::XmlElementText(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider,
                               int32_t blockId)
    : IZTXmlElement(name, handler, 1), m_provider(provider), m_blockId(blockId) {}

int32_t XmlElementText::OnStart(ZTXmlAttributes &attributes) {
    m_textId = ReadId(attributes, "id");
    attributes.GetValue("name", m_textName);
    return 0;
}

int32_t XmlElementText::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    auto *locale = new (std::nothrow) XmlElementLocale(name, static_cast<ZTTextProviderXMLHandler *>(GetHandler()),
                                                       m_provider, TextKey(m_blockId, m_textId), m_textName);
    if (!locale)
        return ZTErr::ALLOCERR;
    return locale->OnStart(attributes);
}

XmlElementLocale::XmlElementLocale(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider,
                                   int32_t key, const ZTWString &textName)
    : IZTXmlElement(name, handler, 1), m_provider(provider), m_key(key), m_textName(textName) {}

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
