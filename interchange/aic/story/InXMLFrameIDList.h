// "aic:frameidlist": the frame ids of its "aic:frameid" children, handed over at its end tag.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLFrameIDList : public IXMLElement {
public:
    InXMLFrameIDList(InXMLHandler *context, IInStoryDriver *driver) : IXMLElement(context), m_driver(driver) {}
    ZTString GetName() override { return ZTString("aic:frameidlist"); }
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInStoryDriver *m_driver;
    ZTKeyArr m_ids;
};
