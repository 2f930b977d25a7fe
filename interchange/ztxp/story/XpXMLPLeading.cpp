/*
 * Reads a fractional leading value and a flag, and passes both to the driver in one call once each
 * has been read.
 */
#include "interchange/ztxp/story/XpXMLPLeading.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLPLeading::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {
        {nullptr, "val", 1, -1}, {nullptr, "relative", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLPLeading::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    double value = 0;
    bool relative = false;
    if (int32_t rc = XpXMLReadDouble(attributes, attributes.IndexOf("val"), value))
        return rc;
    if (int32_t rc = XpXMLReadBool(attributes, attributes.IndexOf("relative"), relative))
        return rc;
    // The driver takes the flag as a number, so true is sent as 1 and false as 0.
    return m_driver ? m_driver->BeginParaLeading(value, relative ? 1 : 0) : 0;
}
