/*
 * Reads two numbers and passes them to the driver as one character trapping call. Both are read
 * first, so a bad second value leaves the driver untouched.
 */
#include "interchange/ztxp/story/XpXMLCTrap.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLCTrap::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {
        {nullptr, "val", 1, -1}, {nullptr, "custom", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLCTrap::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    int16_t value = 0;
    int32_t custom = 0;
    if (int32_t rc = XpXMLReadShort(attributes, attributes.IndexOf("val"), value))
        return rc;
    if (int32_t rc = XpXMLReadLong(attributes, attributes.IndexOf("custom"), custom))
        return rc;
    // Only the low byte of "val" survives, reinterpreted as signed: 255 becomes -1 and 200 becomes
    // -56. "custom" keeps its full 32 bits.
    return m_driver ? m_driver->BeginCharTrap(static_cast<int8_t>(static_cast<uint8_t>(value)), custom) : 0;
}
