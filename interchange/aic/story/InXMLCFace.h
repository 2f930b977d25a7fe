// "aic:cface": the font face with its flag (written inverted as "iaxis") and its axis count.
#pragma once

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLCFace : public IXMLElement {
public:
    InXMLCFace(InXMLHandler *context, IInStoryDriver *driver) : IXMLElement(context), m_driver(driver) {}
    ZTString GetName() override { return ZTString("aic:cface"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInStoryDriver *m_driver;
};
