#include "interchange/ztxp/frame/XpXMLValueRead.h"

#include "base/io/xml/ZTXmlAttrGet.h"

int32_t XpXMLReadDouble(ZTXmlAttributes &attributes, int32_t i, double &value) {
    return ZTXmlAttrGetDouble(attributes, i, value);
}

int32_t XpXMLReadInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value) {
    return ZTXmlAttrGetInt64(attributes, i, value);
}

int32_t XpXMLReadLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value) {
    return ZTXmlAttrGetLong(attributes, i, value);
}

int32_t XpXMLReadShort(ZTXmlAttributes &attributes, int32_t i, int16_t &value) {
    return ZTXmlAttrGetShort(attributes, i, value);
}

int32_t XpXMLReadSmall(ZTXmlAttributes &attributes, int32_t i, int8_t &value) {
    char c = 0;
    const int32_t rc = ZTXmlAttrGetChar(attributes, i, c, false);
    value = rc ? 0 : static_cast<int8_t>(c);
    return rc;
}

int32_t XpXMLReadBool(ZTXmlAttributes &attributes, int32_t i, bool &value) {
    char c = 0;
    const int32_t rc = ZTXmlAttrGetChar(attributes, i, c, true);
    value = rc == 0 && c != '0';
    return rc;
}
