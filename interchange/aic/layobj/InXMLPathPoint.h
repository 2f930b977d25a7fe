// The element "aic:pathpoint": reads the point type and fills the three points from its children.
#pragma once

#include <cstdint>

#include "host/values/graphics/InPathPoint.h"
#include "interchange/aic/story/IXMLElement.h"

class InXMLPathPoint : public IXMLElement {
public:
    InXMLPathPoint(InXMLHandler *context, InPathPoint *point) : IXMLElement(context), m_point(point) {}

    ZTString GetName() override { return ZTString("aic:pathpoint"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InPathPoint *m_point;
};
