#include "interchange/aic/story/InXMLStp.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLStp::Start(ZTXmlAttributes &attributes) {
    return m_gradient->GetLocations().Add(InXMLReadHexReal(attributes, "loc"));
}

int32_t InXMLStp::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name != ZTString("aic:color"))
        return 0;
    return InXMLElementColor::CreateChild(name, attributes);
}

int32_t InXMLStp::End() {
    return m_gradient->GetColors().AddCopy(GetColor()) ? ZTErr::ALLOCERR : 0;
}
