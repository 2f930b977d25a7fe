/*
 * Starts the reading of a palette set. Each parse call makes its own parser that reports to this
 * handler. The first element arrives while no element is current and decides whether the content
 * goes to the set or is ignored; deeper ones take the base class's route.
 */
#include "ix/core/IxPaletteSetConfigXMLHandler.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlParser.h"
#include "ix/core/XmlElementConfig.h"
#include "ix/core/XmlElementIgnored.h"

#include <new>

int32_t IxPaletteSetConfigXMLHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    if (GetCurrent())
        return ZTXmlEleParserHandler::StartElement(name, attributes);
    if (name != ZTWString(u"uiconfig"))
        return XmlElementIgnored::Start(name, this, attributes);
    auto *root = new (std::nothrow) XmlElementConfig(this, m_set);
    return root ? root->OnStart(attributes) : ZTErr::ALLOCERR;
}

int32_t IxPaletteSetConfigXMLHandler::ParseFile(const ZTWString &path) {
    ZTXmlParser parser(this);
    return parser.ParseFile(path.GetText());
}

int32_t IxPaletteSetConfigXMLHandler::ParseText(const ZTWString &text) {
    ZTXmlParser parser(this);
    return parser.ParseString(text);
}
