// The element "aic:standoffpath": the contour of the text wrap, read like "aic:pathgeometry".
#pragma once

#include <cstdint>

#include "interchange/aic/layobj/InXMLPathGeometry.h"

class InXMLStandOffPath : public InXMLPathGeometry {
public:
    InXMLStandOffPath(InXMLHandler *context, IInPageItemDriver *driver) : InXMLPathGeometry(context, driver) {}

    ZTString GetName() override { return ZTString("aic:standoffpath"); }

protected:
    [[nodiscard]] int32_t Deliver(const InPathGeometry &geometry) override;
};
