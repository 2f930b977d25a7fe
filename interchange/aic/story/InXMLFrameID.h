// "aic:frameid": adds its "id" to the list unless it is there already.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLFrameID : public IXMLElement {
public:
    InXMLFrameID(InXMLHandler *context, IInStoryDriver *driver, ZTKeyArr *ids)
        : IXMLElement(context), m_driver(driver), m_ids(ids) {}
    ZTString GetName() override { return ZTString("aic:frameid"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInStoryDriver *m_driver;
    ZTKeyArr *m_ids;
};
