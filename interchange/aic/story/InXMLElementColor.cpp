/*
 * Picks the reader for the nested colour value and keeps what it delivers until the derived
 * element asks for it. The value children hold a pointer back to this element and write into it.
 */
#include "interchange/aic/story/InXMLElementColor.h"

#include <new>

#include "interchange/aic/story/InXMLColor.h"
#include "interchange/aic/story/InXMLGradient.h"
#include "interchange/aic/story/InXMLTint.h"

int32_t InXMLElementColor::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!HasTarget())
        return 0;
    IXMLElement *child = nullptr;
    if (name == ZTString("aic:color")) {
        // The kind is set before the child starts, so it stands even if the child stores nothing;
        // with several value children, the last one decides it.
        m_kind = InXMLColorValueKind::Color;
        child = new (std::nothrow) InXMLColor(m_context, this);
    } else if (name == ZTString("aic:tint")) {
        m_kind = InXMLColorValueKind::Tint;
        child = new (std::nothrow) InXMLTint(m_context, this);
    } else if (name == ZTString("aic:gradient")) {
        m_kind = InXMLColorValueKind::Gradient;
        child = new (std::nothrow) InXMLGradient(m_context, this);
    } else {
        return 0;
    }
    return InXMLStartChild(child, attributes);
}

int32_t InXMLElementColor::SetColor(const ZTWString &name, int32_t space, const DoubleArr &values) {
    m_name = name;
    m_color.SetColorSpace(space);
    return m_color.SetValues(values);
}
