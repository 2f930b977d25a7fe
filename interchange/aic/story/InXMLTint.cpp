#include "interchange/aic/story/InXMLTint.h"

#include "interchange/aic/story/InXMLElementColor.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLTint::Start(ZTXmlAttributes &attributes) {
    const double tint = attributes.IndexOf("tint") >= 0 ? InXMLReadHexReal(attributes, "tint") : -1.0;
    m_owner->SetTint(InXMLReadText(attributes, "name"), tint);
    return 0;
}
