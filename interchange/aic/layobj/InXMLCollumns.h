// The element "aic:collumns": the column settings of a text frame (the one spelling read).
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

class InXMLCollumns : public IXMLElement {
public:
    InXMLCollumns(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:collumns"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInPageItemDriver *m_driver;
};
