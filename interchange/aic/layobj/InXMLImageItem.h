// The element "aic:imageitem": the image in a frame with its matrix, clipping path and settings
// and its colour; the matrix goes to the driver at the end, and only when it is not the identity.
#pragma once

#include <cstdint>

#include "host/values/scheme/InMatrix.h"
#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

class InXMLImageItem : public IXMLElement {
public:
    InXMLImageItem(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:imageitem"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInPageItemDriver *m_driver;
    InMatrix m_matrix;
};
