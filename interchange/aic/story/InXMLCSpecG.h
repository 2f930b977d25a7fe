// "aic:cspecg": a special glyph by number and name.
#pragma once

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

// Does its work in Start; children, text and the end tag fall to the base, which returns 0. The
// driver may be null.
class InXMLCSpecG : public IXMLElement {
public:
    InXMLCSpecG(InXMLHandler *context, IInStoryDriver *driver) : IXMLElement(context), m_driver(driver) {}
    ZTString GetName() override { return ZTString("aic:cspecg"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInStoryDriver *m_driver;
};
