// "aic:ptabr": the tab stops of its "aic:tbstp" children, handed over at its end tag.
#pragma once

#include "host/values/text/InTabStopArr.h"
#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLPTabR : public IXMLElement {
public:
    InXMLPTabR(InXMLHandler *context, IInStoryDriver *driver) : IXMLElement(context), m_driver(driver) {}
    ZTString GetName() override { return ZTString("aic:ptabr"); }
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

    InTabStopArr &GetTabs() { return m_tabs; }

private:
    IInStoryDriver *m_driver;
    InTabStopArr m_tabs;
};
