// A rectangle: filled with the back colour unless outline-only, framed with the fore colour.
#pragma once

#include "ix/window/IxPrimitive.h"

class IxPrimitiveRect : public IxPrimitive {
public:
    IxPrimitiveRect(double width, double height);
    explicit IxPrimitiveRect(const ZTRealRect &frame);
    IxPrimitiveRect(const IxPrimitiveRect &other);
    ~IxPrimitiveRect() override;
    IxPrimitive *Clone() const override;

    void SetStyle(int32_t style) { m_style = style; }
    void SetLineWidth(double width) { m_lineWidth = width; }
    double GetLineWidth() const { return m_lineWidth; }

private:
    double m_lineWidth = 1.0;
};
