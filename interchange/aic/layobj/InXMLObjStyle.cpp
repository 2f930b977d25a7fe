/*
 * Passes the "name" text to SetObjectstyle; without a driver the element is accepted and ignored.
 */
#include "interchange/aic/layobj/InXMLObjStyle.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLObjStyle::Start(ZTXmlAttributes &attributes) {
    return m_driver ? m_driver->SetObjectstyle(InXMLReadText(attributes, "name")) : 0;
}
