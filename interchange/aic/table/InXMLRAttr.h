// "aic:rattr": brackets the rows' attributes; its begin is called too, so that a target
// that writes the group stays balanced.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInTableDriver.h"

class InXMLRAttr : public IXMLElement {
public:
    InXMLRAttr(InXMLHandler *context, IInTableDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:rattr"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInTableDriver *m_driver;
};
