/*
 * Maps an attribute name to its End call on the driver through the shared row table. Character
 * style is handled apart, as a name accepted without a row.
 */
#include "interchange/ztxp/story/XpXMLEndAttr.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/story/XpStoryAttrRows.h"

const ZTXmlAttrDesc *XpXMLEndAttr::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "val", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

// A paragraph style has no end, so "pstyle" names nothing.
int32_t XpXMLEndAttr::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    ZTString local;
    (void)attributes.GetValue("val", local);
    const XpStoryAttrRow *row = XpFindStoryAttrRow(local);
    // The name is checked before the driver, so an unknown one is reported even when there is no
    // driver.
    if (!row && !(local == ZTString("cstyle"))) {
        ZTXmlReportAttrError(attributes, attributes.IndexOf("val"), ZTErr::XML_PARAMUNKNOWN);
        return ZTErr::XML_PARAMUNKNOWN;
    }
    if (!m_driver)
        return 0;
    // A null row can only mean "cstyle" here, since other names without a row have already
    // returned.
    return row ? row->end(*m_driver) : m_driver->EndCharStyle();
}
