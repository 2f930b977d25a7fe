#include "interchange/aic/layobj/InXMLStandOff.h"

#include <new>

#include "base/core/misc/ZTRealRect.h"
#include "interchange/aic/layobj/InXMLStandOffPath.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLStandOff::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTRealRect offsets;
    offsets.left = InXMLReadReal(attributes, "left");
    offsets.top = InXMLReadReal(attributes, "top");
    offsets.right = InXMLReadReal(attributes, "right");
    offsets.bottom = InXMLReadReal(attributes, "bottom");
    return m_driver->BeginStandOff(static_cast<int16_t>(InXMLReadInt(attributes, "mode")),
                                   static_cast<int16_t>(InXMLReadInt(attributes, "form")), offsets);
}

int32_t InXMLStandOff::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:standoffpath"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLStandOffPath(m_context, m_driver), attributes);
}

int32_t InXMLStandOff::End() {
    return m_driver ? m_driver->EndStandOff() : 0;
}
