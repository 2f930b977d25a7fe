#include "ix/window/IxPrimitiveText.h"

#include <new>

IxPrimitiveText::IxPrimitiveText(const ZTRealRect &frame, const ZTWString &text) : IxPrimitive(frame), m_text(text) {
    MakeImpl(kIxPrimitiveText);
}

IxPrimitiveText::IxPrimitiveText(const IxPrimitiveText &other)
    : IxPrimitive(other), m_text(other.m_text), m_flags(other.m_flags), m_margins(other.m_margins) {
    MakeImpl(kIxPrimitiveText);
}

IxPrimitiveText::~IxPrimitiveText() = default;

IxPrimitive *IxPrimitiveText::Clone() const {
    return new (std::nothrow) IxPrimitiveText(*this);
}

int32_t IxPrimitiveText::GetHorizontalPlacement() const {
    if (m_flags & 0x100)
        return 2;
    return (m_flags & 0x10) ? 3 : 1;
}

int32_t IxPrimitiveText::GetVerticalPlacement() const {
    if (m_flags & 0x100000)
        return 2;
    return (m_flags & 0x10000) ? 3 : 1;
}
