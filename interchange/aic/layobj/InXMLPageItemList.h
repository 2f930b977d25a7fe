// The element "aic:pageitemlist": brackets the top-level page items of a layout object.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInLayObjDriver.h"

class InXMLPageItemList : public IXMLElement {
public:
    InXMLPageItemList(InXMLHandler *context, IInLayObjDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:pageitemlist"); }
    // BeginPageItemList, so that a target that writes aic text again keeps its nesting.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInLayObjDriver *m_driver;
};
