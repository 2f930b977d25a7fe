// "aic:slug": one slug stored with a table or a page item, in the hex form or the slug converter's attributes.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"
#include "interchange/drivers/IInTableDriver.h"

class IxStorageXMLAttrReader;

class InXMLSlug : public IXMLElement {
public:
    InXMLSlug(InXMLHandler *context, IInTableDriver *driver, IxStorageXMLAttrReader *converter)
        : IXMLElement(context), m_driver(driver), m_converter(converter) {}
    InXMLSlug(InXMLHandler *context, IInPageItemDriver *driver, IxStorageXMLAttrReader *converter)
        : IXMLElement(context), m_pageItem(driver), m_converter(converter) {}

    ZTString GetName() override { return ZTString("aic:slug"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInTableDriver *m_driver = nullptr;
    IInPageItemDriver *m_pageItem = nullptr;
    IxStorageXMLAttrReader *m_converter;
};
