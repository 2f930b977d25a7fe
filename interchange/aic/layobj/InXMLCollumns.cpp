#include "interchange/aic/layobj/InXMLCollumns.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLCollumns::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    return m_driver->SetCollumns(InXMLReadInt(attributes, "count"), InXMLReadReal(attributes, "gutterwidth"),
                                 InXMLReadInt(attributes, "fixed"), InXMLReadReal(attributes, "fixedwidth"));
}
