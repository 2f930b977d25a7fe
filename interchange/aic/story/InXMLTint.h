// "aic:tint": a swatch by name with a tint; no "tint" means -1.
#pragma once

#include "interchange/aic/story/IXMLElement.h"

class InXMLElementColor;

class InXMLTint : public IXMLElement {
public:
    InXMLTint(InXMLHandler *context, InXMLElementColor *owner) : IXMLElement(context), m_owner(owner) {}
    ZTString GetName() override { return ZTString("aic:tint"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    InXMLElementColor *m_owner;
};
