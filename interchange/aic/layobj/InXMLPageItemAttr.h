// The element "aic:pageitemattr": brackets the attributes of the item and reads them.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

// Does not fetch or release a driver of its own: it works on the one that InXMLPageItem obtained,
// and so must not be used after that item's End has given the driver back.
class InXMLPageItemAttr : public IXMLElement {
public:
    InXMLPageItemAttr(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:pageitemattr"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    // Borrowed; null makes Start, CreateChild and End return 0 without a call.
    IInPageItemDriver *m_driver;
};
