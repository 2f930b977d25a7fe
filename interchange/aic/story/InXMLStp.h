// "aic:stp": one gradient stop, its location and its colour; every stop adds exactly one of each.
#pragma once

#include "host/values/graphics/InGradientData.h"
#include "interchange/aic/story/InXMLElementColor.h"

class InXMLStp : public InXMLElementColor {
public:
    InXMLStp(InXMLHandler *context, InGradientData *gradient) : InXMLElementColor(context), m_gradient(gradient) {}
    ZTString GetName() override { return ZTString("aic:stp"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    // Only "aic:color".
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

protected:
    bool HasTarget() const override { return true; }

private:
    InGradientData *m_gradient;
};
