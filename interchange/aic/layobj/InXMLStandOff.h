// The element "aic:standoff": the text wrap of the item, with its contour.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

// Passes one driver through the whole element: Start opens the stand-off on it, the contour child
// receives it, and End closes the stand-off.
class InXMLStandOff : public IXMLElement {
public:
    InXMLStandOff(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:standoff"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    // May be null, which turns the element into a no-op; it is not deleted here.
    IInPageItemDriver *m_driver;
};
