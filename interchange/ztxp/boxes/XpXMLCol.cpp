/*
 * Selects a column of the table driver by number, sets its width and auto-fit from child elements
 * and ends it. The setters carry no column number, so they depend on BeginCol having come first.
 */
#include "interchange/ztxp/boxes/XpXMLCol.h"

#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/frame/XpXMLCharAttr.h"
#include "interchange/ztxp/frame/XpXMLDoubleAttr.h"
#include "interchange/ztxp/frame/XpXMLValueChild.h"

int32_t XpXMLCol::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const int32_t num = numbers.Long("num");
    return numbers.GetResult() ? numbers.GetResult() : m_driver->BeginCol(num);
}

int32_t XpXMLCol::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    // Stays 0 for an unknown name, which is thereby ignored. When the helper gives no value, rc is
    // what is returned and the setter is not called.
    int32_t rc = 0;
    if (name == ZTWString(u"ztxp:width")) {
        if (auto *value = XpXMLStartValueChild<XpXMLDoubleAttr>(name, GetHandler(), attributes, rc))
            return m_driver->SetColWidth(value->GetValue());
    } else if (name == ZTWString(u"ztxp:autofit")) {
        if (auto *value = XpXMLStartValueChild<XpXMLCharAttr>(name, GetHandler(), attributes, rc))
            return m_driver->SetColAutoFit(static_cast<uint8_t>(value->GetValue()));
    }
    return rc;
}

int32_t XpXMLCol::OnEnd() {
    return m_driver ? m_driver->EndCol() : 0;
}
