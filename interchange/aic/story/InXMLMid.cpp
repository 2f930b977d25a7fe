/*
 * Returns the result of Add, so a failed append is reported.
 */
#include "interchange/aic/story/InXMLMid.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLMid::Start(ZTXmlAttributes &attributes) {
    return m_gradient->GetMidpoints().Add(InXMLReadHexReal(attributes, "loc"));
}
