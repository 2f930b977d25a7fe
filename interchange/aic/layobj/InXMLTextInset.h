// The element "aic:textinset": the insets of a text frame.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

// Delivers its values from Start alone, since it takes no children of its own here.
class InXMLTextInset : public IXMLElement {
public:
    InXMLTextInset(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:textinset"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    // May be null, in which case Start reads nothing and returns 0.
    IInPageItemDriver *m_driver;
};
