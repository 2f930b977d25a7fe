/*
 * Reads an opcode and optional hex bytes, then begins or ends hidden data on the driver, depending
 * on the form. Decoding comes before the driver check, so malformed hex fails in either case.
 */
#include "interchange/ztxp/story/XpXMLHidden.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/io/xml/ZTXmlHex.h"

const ZTXmlAttrDesc *XpXMLHidden::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {
        {nullptr, "opcode", 1, -1}, {nullptr, "data", 0, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLHidden::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    int32_t opcode = 0;
    if (int32_t rc = XpXMLReadLong(attributes, attributes.IndexOf("opcode"), opcode))
        return rc;
    ZTBuffer bytes;
    ZTWString data;
    // Without "data" the buffer stays empty and the call still goes out, with a size of 0.
    if (attributes.GetValue("data", data))
        if (int32_t rc = ZTXmlHexDecode(data, bytes))
            return rc;
    if (!m_driver)
        return 0;
    // An empty buffer is passed as a null pointer with size 0, so the driver must look at the size
    // first.
    const uint8_t *first = bytes.GetSize() > 0 ? bytes.GetData() : nullptr;
    return m_form == 1 ? m_driver->BeginHidden(opcode, first, bytes.GetSize())
                       : m_driver->EndHidden(opcode, first, bytes.GetSize());
}
