// The irregular part of the service-list reader; the rest is generated from
// ZTWebServiceXMLHandler.xmlelements.
#include "base/io/config/ZTWebServiceXMLHandler.h"

#include "base/core/container/LBArray.h"
#include "base/io/xml/ZTXmlAttrRead.h"

int32_t XmlWebService::OnStart(ZTXmlAttributes &attributes) {
    if (!m_services)
        return 0;
    const int32_t id = ZTXmlAttrDecimal(attributes, "id");
    const ZTString url = ZTXmlAttrNarrow(attributes, "url");
    m_services->Add(url, id);
    return 0;
}
