/*
 * Brackets a cell's content with BeginCell and EndCell on the table driver. The attribute and slug
 * children get the same driver, so what they send falls between those two calls. Without a driver
 * the element does nothing and returns 0.
 */
#include "interchange/ztxp/boxes/XpXMLCell.h"

#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/frame/XpXMLSlug.h"
#include "interchange/ztxp/boxes/XpXMLCellAttr.h"

#include <new>

int32_t XpXMLCell::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const int64_t id = numbers.Int64("id");
    const int32_t left = numbers.Long("left");
    const int32_t top = numbers.Long("top");
    const int32_t width = numbers.Long("width");
    const int32_t height = numbers.Long("height");
    const auto type = static_cast<int16_t>(numbers.Long("type"));
    // One check covers all six numbers; if it fails, BeginCell is not called.
    if (numbers.GetResult())
        return numbers.GetResult();
    return m_driver->BeginCell(id, left, top, width, height, type);
}

int32_t XpXMLCell::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IZTXmlElement *child = nullptr;
    if (name == ZTWString(u"ztxp:cellattr"))
        child = new (std::nothrow) XpXMLCellAttr(name, GetHandler(), m_driver);
    else if (name == ZTWString(u"ztxp:slug"))
        child = new (std::nothrow) XpXMLSlug(name, GetHandler(), m_driver);
    // An unknown name creates no child and is ignored with result 0.
    return child ? child->OnStart(attributes) : 0;
}

int32_t XpXMLCell::OnEnd() {
    return m_driver ? m_driver->EndCell() : 0;
}
