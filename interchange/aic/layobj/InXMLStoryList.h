// The element "aic:storylist": brackets the stories of a layout object.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInLayObjDriver.h"

class InXMLStoryList : public IXMLElement {
public:
    InXMLStoryList(InXMLHandler *context, IInLayObjDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:storylist"); }
    // BeginStoryList, so that a target that writes aic text again keeps its nesting.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInLayObjDriver *m_driver;
};
