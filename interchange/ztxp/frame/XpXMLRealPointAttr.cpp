/*
 * Reads a point from two required attributes, after the base class has accepted the element.
 */
#include "interchange/ztxp/frame/XpXMLRealPointAttr.h"

#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLRealPointAttr::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "x", 1, -1}, {nullptr, "y", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLRealPointAttr::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    // The lookup is by name, so the attributes may stand in either order in the file.
    if (int32_t rc = XpXMLReadDouble(attributes, attributes.IndexOf("x"), m_value.x))
        return rc;
    return XpXMLReadDouble(attributes, attributes.IndexOf("y"), m_value.y);
}
