#include "interchange/aic/layobj/InXMLTextInset.h"

#include "base/core/misc/ZTRealRect.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLTextInset::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    const double inset = InXMLReadReal(attributes, "inset");
    ZTRealRect insets;
    insets.left = InXMLReadReal(attributes, "left");
    insets.top = InXMLReadReal(attributes, "top");
    insets.right = InXMLReadReal(attributes, "right");
    insets.bottom = InXMLReadReal(attributes, "bottom");
    return m_driver->SetTextinset(inset, insets);
}
