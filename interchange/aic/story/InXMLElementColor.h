// The base of every colour attribute element (and of a gradient stop): it collects the one
// nested value, a tint, a colour definition or a gradient, for the operation called at its end.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGradientData.h"
#include "interchange/aic/story/IXMLElement.h"

enum class InXMLColorValueKind : int32_t { None = 0, Color = 1, Tint = 2, Gradient = 3 };

class InXMLElementColor : public IXMLElement {
public:
    explicit InXMLElementColor(InXMLHandler *context) : IXMLElement(context) {}

    // "aic:color", "aic:tint" and "aic:gradient" while there is a target.
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;

    void SetName(const ZTWString &name) { m_name = name; }
    void SetTint(const ZTWString &name, double tint) {
        m_name = name;
        m_tint = tint;
    }
    [[nodiscard]] int32_t SetColor(const ZTWString &name, int32_t space, const DoubleArr &values);

    InXMLColorValueKind GetValueKind() const { return m_kind; }
    const ZTWString &GetValueName() const { return m_name; }
    double GetTint() const { return m_tint; }
    const InColorData &GetColor() const { return m_color; }
    const InGradientData &GetGradient() const { return m_gradient; }
    InGradientData &GetGradient() { return m_gradient; }

protected:
    // Without a target no value child is read.
    virtual bool HasTarget() const = 0;

private:
    InXMLColorValueKind m_kind = InXMLColorValueKind::None;
    InGradientData m_gradient;
    InColorData m_color;
    ZTWString m_name;
    double m_tint = -1.0;
};
