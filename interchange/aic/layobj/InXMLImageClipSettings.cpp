#include "interchange/aic/layobj/InXMLImageClipSettings.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLImageClipSettings::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    return m_driver->SetImageclipsettings(
        static_cast<int16_t>(InXMLReadInt(attributes, "type")), InXMLReadReal(attributes, "tolerance"),
        InXMLReadReal(attributes, "inset"), InXMLReadInt(attributes, "threshold"), InXMLReadInt(attributes, "invert"),
        InXMLReadInt(attributes, "highres"), InXMLReadInt(attributes, "allowhols"),
        InXMLReadInt(attributes, "restricttoframe"), static_cast<int16_t>(InXMLReadInt(attributes, "alphaindex")),
        static_cast<int16_t>(InXMLReadInt(attributes, "embpathindex")));
}
