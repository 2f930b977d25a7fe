/*
 * Passes element starts to the base handler and strips the format's prefix from element names.
 */
#include "interchange/ztxp/frame/XpXMLHandler.h"

#include "base/core/string/ZTCodePage.h"

int32_t XpXMLHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    return ZTXmlEleParserHandler::StartElement(name, attributes);
}

ZTString XpXMLHandler::GetLocalName(const ZTWString &name) {
    const ZTString narrow = ZTWideToString(name, ZTCodePageMerged);
    // The length test comes first so the comparison stays inside the text. "ztxp:slug" gives
    // "slug"; a bare "ztxp:" gives empty text, just like a name without the prefix.
    if (narrow.GetLength() < 5 || std::char_traits<char>::compare(narrow.GetText(), "ztxp:", 5) != 0)
        return ZTString();
    return ZTString(narrow.GetText() + 5);
}
