// The element "aic:imageclippath": the image's clipping path, read like "aic:pathgeometry".
#pragma once

#include <cstdint>

#include "interchange/aic/layobj/InXMLPathGeometry.h"

class InXMLImageClipPath : public InXMLPathGeometry {
public:
    InXMLImageClipPath(InXMLHandler *context, IInPageItemDriver *driver) : InXMLPathGeometry(context, driver) {}

    ZTString GetName() override { return ZTString("aic:imageclippath"); }

protected:
    [[nodiscard]] int32_t Deliver(const InPathGeometry &geometry) override;
};
