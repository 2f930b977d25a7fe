// The element "aic:pathgeometry": collects a matrix and paths from its children and hands the
// geometry to the page-item driver at its end. The clipping path and the stand-off contour read
// alike and hand it to their own operations.
#pragma once

#include <cstdint>

#include "host/values/graphics/InPathGeometry.h"
#include "host/values/scheme/InMatrix.h"
#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInPageItemDriver.h"

class InXMLPathGeometry : public IXMLElement {
public:
    InXMLPathGeometry(InXMLHandler *context, IInPageItemDriver *driver) : IXMLElement(context), m_driver(driver) {}

    ZTString GetName() override { return ZTString("aic:pathgeometry"); }
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

protected:
    [[nodiscard]] virtual int32_t Deliver(const InPathGeometry &geometry);

    IInPageItemDriver *m_driver;

private:
    InPathGeometry m_geometry;
    InMatrix m_matrix;
};
