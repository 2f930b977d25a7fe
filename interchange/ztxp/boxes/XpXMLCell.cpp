#include "interchange/ztxp/boxes/XpXMLCell.h"

#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/frame/XpXMLSlug.h"
#include "interchange/ztxp/frame/XpXMLStartTag.h"
#include "interchange/ztxp/boxes/XpXMLCellAttr.h"

#include <new>

int32_t XpXMLCell::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    return m_driver->BeginCell(XpXMLTagInt64(attributes, "id"), XpXMLTagLong(attributes, "left"),
                               XpXMLTagLong(attributes, "top"), XpXMLTagLong(attributes, "width"),
                               XpXMLTagLong(attributes, "height"),
                               static_cast<int16_t>(XpXMLTagLong(attributes, "type")));
}

int32_t XpXMLCell::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IZTXmlElement *child = nullptr;
    if (name == ZTWString(u"ztxp:cellattr"))
        child = new (std::nothrow) XpXMLCellAttr(name, GetHandler(), m_driver);
    else if (name == ZTWString(u"ztxp:slug"))
        child = new (std::nothrow) XpXMLSlug(name, GetHandler(), m_driver);
    return child ? child->OnStart(attributes) : 0;
}

int32_t XpXMLCell::OnEnd() {
    return m_driver ? m_driver->EndCell() : 0;
}
