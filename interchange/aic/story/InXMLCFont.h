// "aic:cfont": the font family, with its face when "face" is not empty.
#pragma once

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLCFont : public IXMLElement {
public:
    InXMLCFont(InXMLHandler *context, IInStoryDriver *driver) : IXMLElement(context), m_driver(driver) {}
    ZTString GetName() override { return ZTString("aic:cfont"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInStoryDriver *m_driver;
};
