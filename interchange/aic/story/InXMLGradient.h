// "aic:gradient": its name and type, and the stops and midpoints of its children.
#pragma once

#include "interchange/aic/story/IXMLElement.h"

class InXMLElementColor;

class InXMLGradient : public IXMLElement {
public:
    InXMLGradient(InXMLHandler *context, InXMLElementColor *owner) : IXMLElement(context), m_owner(owner) {}
    ZTString GetName() override { return ZTString("aic:gradient"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InXMLElementColor *m_owner;
};
