// The element "aic:objectstyle": the object style applied to the item.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

class InXMLObjStyle : public IXMLElement {
public:
    InXMLObjStyle(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:objectstyle"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInPageItemDriver *m_driver;
};
