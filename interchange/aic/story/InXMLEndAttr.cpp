/*
 * The "known" result is not examined, so an unrecognised name does not stop the import.
 */
#include "interchange/aic/story/InXMLEndAttr.h"

#include "interchange/aic/story/InXMLStoryElements.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLEndAttr::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    bool known = false;
    return InXMLStoryCallEnd(*m_driver, InXMLReadString(attributes, "val"), known);
}
