// "aic:color": a process colour definition, its space by name and its components in hex words.
#pragma once

#include "interchange/aic/story/IXMLElement.h"

class InXMLElementColor;

class InXMLColor : public IXMLElement {
public:
    InXMLColor(InXMLHandler *context, InXMLElementColor *owner) : IXMLElement(context), m_owner(owner) {}
    ZTString GetName() override { return ZTString("aic:color"); }
    // The result of storing the components (0x70019), so that a colour never goes missing quietly.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    InXMLElementColor *m_owner;
};
