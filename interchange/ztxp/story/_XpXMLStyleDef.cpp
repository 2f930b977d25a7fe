#include "interchange/ztxp/story/_XpXMLStyleDef.h"

#include "base/io/xml/ZTXmlAttrRead.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/frame/XpXMLHandler.h"
#include "interchange/ztxp/story/XpStoryAttrRows.h"
#include "interchange/ztxp/story/XpXMLStoryAttrChild.h"

int32_t _XpXMLStyleDef::StartAttrChild(const ZTWString &name, ZTXmlAttributes &attributes, bool paragraphs) {
    const ZTString local = XpXMLHandler::GetLocalName(name);
    if (local.GetLength() == 0)
        return IZTXmlElement::OnChild(name, attributes);
    const int32_t owner = local.GetText()[0] == 'c' ? 1 : 2;
    if (owner == 2 && !paragraphs)
        return IZTXmlElement::OnChild(name, attributes);
    const XpStoryAttrRow *row = XpFindStoryAttrRow(local);
    if (!row || row->owner != owner)
        return IZTXmlElement::OnChild(name, attributes);
    return XpXMLHandleAttrChild(*row, name, GetHandler(), m_driver, attributes);
}

int16_t _XpXMLStyleDef::ReadNumber(ZTXmlAttributes &attributes, const char *name) {
    if (attributes.IndexOf(name) < 0)
        return 0;
    return static_cast<int16_t>(static_cast<uint16_t>(ZTXmlAttrDecimal(attributes, name)));
}
