/*
 * Holds one optional colour attribute, which it owns, and answers as an empty colour while there
 * is none.
 */
#include "interchange/xp/attributes/IxColorXpImpl.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/xp/styles/XpAttributeColor.h"
#include "ix/objects/IxHostKind.h"

#include <new>

IxColorXpImpl::IxColorXpImpl() = default;

IxColorXpImpl::~IxColorXpImpl() {
    delete m_color;
}

int32_t IxColorXpImpl::Clear() {
    return m_color ? m_color->Clear() : 0;
}

bool IxColorXpImpl::IsEmpty() const {
    return m_color ? m_color->IsEmpty() : true;
}

int32_t IxColorXpImpl::GetLibType() const {
    return IxHostKind::XPress;
}

ZTWString IxColorXpImpl::GetName() const {
    return m_color ? m_color->GetColor().GetName() : ZTWString();
}

int32_t IxColorXpImpl::Assign(const IxColorXpImpl &other) {
    if (&other == this)
        return 0;
    SetColor(nullptr);
    if (!other.m_color)
        return 0;
    // The old colour is already gone at this point, so a failed clone leaves this object empty.
    IxAttribute *copy = other.m_color->Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    SetColor(static_cast<XpAttributeColor *>(copy));
    return 0;
}

// Takes ownership of the colour; null just drops the old one. Without the test for the same
// pointer, the colour would be deleted and then kept.
void IxColorXpImpl::SetColor(XpAttributeColor *color) {
    if (color == m_color)
        return;
    delete m_color;
    m_color = color;
}

IxColorXpImpl *CreateIxColorXpImpl() {
    return new (std::nothrow) IxColorXpImpl();
}
