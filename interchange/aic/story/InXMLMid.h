// "aic:mid": one gradient midpoint location.
#pragma once

#include "host/values/graphics/InGradientData.h"
#include "interchange/aic/story/IXMLElement.h"

// Appends its location to the gradient as its tag opens. The gradient is borrowed, must not be
// null and has to outlive the element.
class InXMLMid : public IXMLElement {
public:
    InXMLMid(InXMLHandler *context, InGradientData *gradient) : IXMLElement(context), m_gradient(gradient) {}
    ZTString GetName() override { return ZTString("aic:mid"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    InGradientData *m_gradient;
};
