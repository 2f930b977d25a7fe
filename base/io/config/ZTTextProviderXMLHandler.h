// Reader of the text-resource documents: one XML document per text block,
//   <text-resource><block id="7"><text id="25" name="ALLOCERR"><en>...</en>...</text></block>
// whose language elements are stored in a ZTTextProvider under the key (block id << 16) + text
// id. Only the languages of the language table are read.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include <cstdint>

class LBArray2;
class ZTMemo;
class ZTTextProvider;
class ZTXmlParserHandler;

class ZTTextProviderXMLHandler : public ZTXmlEleParserHandler {
public:
    // The language table maps a language code (entry text) to a language id (entry key).
    // Neither the provider nor the table is owned.
    ZTTextProviderXMLHandler(ZTTextProvider *provider, const LBArray2 *languages);

    using ZTXmlEleParserHandler::StartElement;
    // Creates the root element for "text-resource"; any other root is unknown (0x700B8).
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;

    // The id of the code's exact entry in the language table; 0 when it has none.
    int32_t LanguageFromCode(const ZTWString &code) const;
    ZTTextProvider *GetProvider() const { return m_provider; }

private:
    ZTTextProvider *m_provider;
    const LBArray2 *m_languages;
};

// Parses one document from a memo through any handler; 0 or the parser's or handler's error.
int32_t ParseMemoWithHandler(ZTXmlParserHandler *handler, const ZTMemo &memo);

// The elements of the format. Each is created by its parent and deleted at its end tag.

class XmlElementResource : public IZTXmlElement {
public:
    XmlElementResource(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider);
    // Reads "block"; other children are skipped.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTTextProvider *m_provider;
};

class XmlElementBlock : public IZTXmlElement {
public:
    XmlElementBlock(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider);
    // Reads "id".
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    // Reads "text"; other children are skipped.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t GetBlockId() const { return m_blockId; }

private:
    ZTTextProvider *m_provider;
    int32_t m_blockId = 0;
};

class XmlElementText : public IZTXmlElement {
public:
    XmlElementText(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider, int32_t blockId);
    // Reads "id" and "name".
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    // Every child is a language element.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTTextProvider *m_provider;
    int32_t m_blockId;
    int32_t m_textId = 0;
    ZTWString m_textName;
};

class XmlElementLocale : public IZTXmlElement {
public:
    XmlElementLocale(ZTWString name, ZTTextProviderXMLHandler *handler, ZTTextProvider *provider, int32_t key,
                     const ZTWString &textName);
    // Stores the element's text in its language (registering the language when needed);
    // languages outside the table are skipped.
    int32_t OnText(ZTWString text) override;

private:
    ZTTextProvider *m_provider;
    int32_t m_key;
    ZTWString m_textName;
    // The text delivered so far: the parser may hand one text over in several pieces.
    ZTWString m_collected;
};
