/*
 * The list belongs to the parent element, which outlives this one.
 */
#include "interchange/aic/story/InXMLFrameID.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLFrameID::Start(ZTXmlAttributes &attributes) {
    return m_ids->AddUnique(InXMLReadInt(attributes, "id"));
}
