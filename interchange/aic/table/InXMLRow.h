// "aic:row": one row's attributes.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInTableDriver.h"

class InXMLRow : public IXMLElement {
public:
    InXMLRow(InXMLHandler *context, IInTableDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:row"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInTableDriver *m_driver;
};
