/*
 * Reads three 16-bit values and passes them to the driver as one keep together call, made only
 * once all three have been read.
 */
#include "interchange/ztxp/story/XpXMLPKeepTgt.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLPKeepTgt::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {
        {nullptr, "all", 1, -1}, {nullptr, "start", 1, -1}, {nullptr, "end", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

// "all" keeps its low 8 bits: it is not reduced to 0 or 1.
int32_t XpXMLPKeepTgt::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    int16_t all = 0;
    int16_t start = 0;
    int16_t end = 0;
    if (int32_t rc = XpXMLReadShort(attributes, attributes.IndexOf("all"), all))
        return rc;
    if (int32_t rc = XpXMLReadShort(attributes, attributes.IndexOf("start"), start))
        return rc;
    if (int32_t rc = XpXMLReadShort(attributes, attributes.IndexOf("end"), end))
        return rc;
    // The cast works modulo 256: 257 arrives as 1, 256 as 0 and -1 as 255. "start" and "end" are
    // passed on unchanged, sign included.
    return m_driver ? m_driver->BeginParaKeepTogether(static_cast<uint8_t>(all), start, end) : 0;
}
