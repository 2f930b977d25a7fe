// "aic:beginmark": a text mark that begins here, in the hex form ("type" and "data") or in the
// attribute form of the mark converter.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTBuffer.h"
#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class IxStorageXMLAttrReader;

class InXMLStartMark : public IXMLElement {
public:
    InXMLStartMark(InXMLHandler *context, IInStoryDriver *driver, IxStorageXMLAttrReader *converter)
        : IXMLElement(context), m_driver(driver), m_converter(converter) {}
    ZTString GetName() override { return ZTString("aic:beginmark"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

    // The record of a mark or slug element of the given type into bytes: 0 with read set when
    // there is one, 0 with read clear when the attribute form has no converter for the type (a
    // log line names it), 0x70056 for bad hex data, else the converter's result.
    [[nodiscard]] static int32_t ReadRecord(ZTXmlAttributes &attributes, int32_t type,
                                            IxStorageXMLAttrReader *converter, const char *what, ZTBuffer &bytes,
                                            bool &read);
    // The "type" of the element: 0x70056 when it is missing.
    [[nodiscard]] static int32_t ReadType(ZTXmlAttributes &attributes, int32_t &type);

private:
    IInStoryDriver *m_driver;
    IxStorageXMLAttrReader *m_converter;
};
