/*
 * Turns the hex text of one attribute into a stored record: the bytes are decoded into the
 * record's buffer first, and Read then interprets them.
 */
#include "interchange/ztxp/frame/XpXMLStorageAttr.h"

#include "base/io/xml/ZTXmlAttributes.h"
#include "base/io/xml/ZTXmlHex.h"

int32_t XpXMLStorageAttr::OnStart(ZTXmlAttributes &attributes) {
    // Starts from a fresh record, so nothing of an earlier start tag can reach Read when the
    // attribute is missing.
    m_value = IxStorageData(0);
    if (attributes.GetLength() == 1 && attributes.GetName(0) == ZTWString(u"data")) {
        if (int32_t rc = ZTXmlHexDecode(attributes.GetValue(0), m_value.GetBuffer()))
            return rc;
    }
    return m_value.Read();
}
