/*
 * Reads one required text attribute into a value that is emptied before each start.
 */
#include "interchange/ztxp/frame/XpXMLNameAttr.h"

#include "base/io/xml/ZTXmlAttributes.h"

const ZTXmlAttrDesc *XpXMLNameAttr::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "name", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLNameAttr::OnStart(ZTXmlAttributes &attributes) {
    // Emptied before the base check, so a start that fails leaves empty text, not the value of an
    // earlier one.
    m_value.Empty();
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    m_value = attributes.GetValue(0);
    return 0;
}
