// The element "aic:imageclipsettings": the clipping-path settings of an image.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

// Everything is taken from the attributes in Start; the class adds no child or end handling.
class InXMLImageClipSettings : public IXMLElement {
public:
    InXMLImageClipSettings(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:imageclipsettings"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    // May be null, in which case Start does nothing and returns 0.
    IInPageItemDriver *m_driver;
};
