// The elements "aic:leftdirpoint", "aic:anchorpoint" and "aic:rightdirpoint": read "x" and "y"
// into one point of a path point.
#pragma once

#include <cstdint>

#include "host/values/graphics/InPathPoint.h"
#include "interchange/aic/story/IXMLElement.h"

class InXMLRealPoint : public IXMLElement {
public:
    enum class Which : int32_t { Left, Anchor, Right };

    InXMLRealPoint(InXMLHandler *context, const ZTString &name, InPathPoint *point, Which which)
        : IXMLElement(context), m_name(name), m_point(point), m_which(which) {}

    ZTString GetName() override { return m_name; }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    ZTString m_name;
    InPathPoint *m_point;
    Which m_which;
};
