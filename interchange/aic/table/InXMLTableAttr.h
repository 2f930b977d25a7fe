// "aic:tableattr": brackets the table attributes and reads them.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInTableDriver.h"

// The driver is borrowed: nothing here deletes it, and it may be null, so the methods that use it
// test it first.
class InXMLTableAttr : public IXMLElement {
public:
    InXMLTableAttr(InXMLHandler *context, IInTableDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:tableattr"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInTableDriver *m_driver;
};
