/*
 * Fills the gradient held by the owning colour element; it keeps no copy, so stops and midpoints
 * are in place when the owner reaches its end tag.
 */
#include "interchange/aic/story/InXMLGradient.h"

#include <new>

#include "interchange/aic/story/InXMLElementColor.h"
#include "interchange/aic/story/InXMLMid.h"
#include "interchange/aic/story/InXMLStp.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLGradient::Start(ZTXmlAttributes &attributes) {
    m_owner->SetName(InXMLReadText(attributes, "name"));
    const ZTString type = InXMLReadString(attributes, "type");
    // Just "rad" gives a radial gradient; a missing or unknown type gives a linear one.
    m_owner->GetGradient().SetGradientType(type == ZTString("rad") ? InGradientData::kRadial : InGradientData::kLinear);
    return 0;
}

int32_t InXMLGradient::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name == ZTString("aic:stp"))
        return InXMLStartChild(new (std::nothrow) InXMLStp(m_context, &m_owner->GetGradient()), attributes);
    if (name == ZTString("aic:mid"))
        return InXMLStartChild(new (std::nothrow) InXMLMid(m_context, &m_owner->GetGradient()), attributes);
    return 0;
}
