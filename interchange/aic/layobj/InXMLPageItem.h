// The element "aic:pageitem": obtains its page-item driver from the layout-object driver (a
// top-level item) or from its parent item's driver (a child item), begins and ends the item on
// it and creates the elements of the item's parts.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInLayObjDriver.h"
#include "interchange/drivers/IInPageItemDriver.h"

class InXMLPageItem : public IXMLElement {
public:
    InXMLPageItem(InXMLHandler *context, IInLayObjDriver *layObj) : IXMLElement(context), m_layObj(layObj) {}
    InXMLPageItem(InXMLHandler *context, IInPageItemDriver *parent) : IXMLElement(context), m_parent(parent) {}

    ZTString GetName() override { return ZTString("aic:pageitem"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInLayObjDriver *m_layObj = nullptr;
    IInPageItemDriver *m_parent = nullptr;
    IInPageItemDriver *m_driver = nullptr;
};
