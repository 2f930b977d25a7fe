// "aic:endattr": ends the story attribute named by its "val" (the element name without "aic:").
#pragma once

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLEndAttr : public IXMLElement {
public:
    InXMLEndAttr(InXMLHandler *context, IInStoryDriver *driver) : IXMLElement(context), m_driver(driver) {}
    ZTString GetName() override { return ZTString("aic:endattr"); }
    // An unknown or empty name calls nothing and gives 0.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInStoryDriver *m_driver;
};
