/*
 * Reads two 16-bit counts and passes them to the driver as one paragraph drop cap call.
 */
#include "interchange/ztxp/story/XpXMLPDropCap.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLPDropCap::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {
        {nullptr, "chars", 1, -1}, {nullptr, "lines", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLPDropCap::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    int16_t chars = 0;
    int16_t lines = 0;
    // Characters come first, then lines, matching the driver's argument order. Either read failing
    // returns its error before the driver is called, so no half-read drop cap gets through.
    if (int32_t rc = XpXMLReadShort(attributes, attributes.IndexOf("chars"), chars))
        return rc;
    if (int32_t rc = XpXMLReadShort(attributes, attributes.IndexOf("lines"), lines))
        return rc;
    return m_driver ? m_driver->BeginParaDropCap(chars, lines) : 0;
}
