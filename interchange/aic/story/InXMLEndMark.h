// "aic:endmark": the end of a mark, by type alone or with new data like "aic:beginmark".
#pragma once

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class IxStorageXMLAttrReader;

class InXMLEndMark : public IXMLElement {
public:
    InXMLEndMark(InXMLHandler *context, IInStoryDriver *driver, IxStorageXMLAttrReader *converter)
        : IXMLElement(context), m_driver(driver), m_converter(converter) {}
    ZTString GetName() override { return ZTString("aic:endmark"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    IInStoryDriver *m_driver;
    IxStorageXMLAttrReader *m_converter;
};
