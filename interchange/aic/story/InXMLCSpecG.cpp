/*
 * Passes the glyph's number and name to the driver and returns the driver's result.
 */
#include "interchange/aic/story/InXMLCSpecG.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLCSpecG::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    return m_driver->SetCspecg(InXMLReadInt(attributes, "id"), InXMLReadText(attributes, "name"));
}
