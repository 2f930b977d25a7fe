// "aic:table": begins and ends the table on its driver and creates its slug, attribute-group
// and row elements.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInTableDriver.h"

class InXMLTable : public IXMLElement {
public:
    InXMLTable(InXMLHandler *context, IInTableDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:table"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInTableDriver *m_driver;
};
