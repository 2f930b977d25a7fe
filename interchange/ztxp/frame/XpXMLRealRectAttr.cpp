/*
 * Reads a rectangle from four required attributes, stopping at the first that fails.
 */
#include "interchange/ztxp/frame/XpXMLRealRectAttr.h"

#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLRealRectAttr::GetAttrTable() {
    // The table is static because the caller gets a bare pointer to it; the row with null names
    // marks its end, so new attributes go before it.
    static const ZTXmlAttrDesc table[] = {{nullptr, "left", 1, -1},
                                          {nullptr, "top", 1, -1},
                                          {nullptr, "right", 1, -1},
                                          {nullptr, "bottom", 1, -1},
                                          {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLRealRectAttr::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    // Each side is stored as soon as it is read: if "right" fails, left and top are already new
    // while right and bottom have not both been read. Use the value only after a result of 0.
    if (int32_t rc = XpXMLReadDouble(attributes, attributes.IndexOf("left"), m_value.left))
        return rc;
    if (int32_t rc = XpXMLReadDouble(attributes, attributes.IndexOf("top"), m_value.top))
        return rc;
    if (int32_t rc = XpXMLReadDouble(attributes, attributes.IndexOf("right"), m_value.right))
        return rc;
    return XpXMLReadDouble(attributes, attributes.IndexOf("bottom"), m_value.bottom);
}
