/*
 * Works a colour handle through one owned colour attribute that may be absent. Clear, IsEmpty and
 * GetName pass on to the attribute and have their own answer when nothing is held. SetColor is
 * where the pointer gets replaced, so Assign goes through it for both dropping and taking over.
 * The family at the end bundles create, assign and differ for the handle side.
 */
#include "interchange/xp/styles/IxColorXpImpl.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/xp/styles/XpAttributeColor.h"
#include "ix/objects/IxHostKind.h"

#include <new>

IxColorXpImpl::IxColorXpImpl() = default;

IxColorXpImpl::~IxColorXpImpl() {
    delete m_color;
}

// Empties the attribute but goes on holding it, so GetColor stays non-null afterwards.
int32_t IxColorXpImpl::Clear() {
    return m_color ? m_color->Clear() : 0;
}

int32_t IxColorXpImpl::IsEmpty() const {
    return m_color ? m_color->IsEmpty() : true;
}

int32_t IxColorXpImpl::GetLibType() const {
    return IxHostKind::XPress;
}

ZTWString IxColorXpImpl::GetName() {
    return m_color ? m_color->GetColor().GetName() : ZTWString();
}

int32_t IxColorXpImpl::Assign(const IxColorXpImpl &other) {
    // Dropping the held colour below would otherwise delete the very attribute to be cloned.
    if (&other == this)
        return 0;
    SetColor(nullptr);
    if (!other.m_color)
        return 0;
    IxAttribute *copy = other.m_color->Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    SetColor(static_cast<XpAttributeColor *>(copy));
    return 0;
}

void IxColorXpImpl::SetColor(XpAttributeColor *color) {
    // Setting the held pointer again must not delete it and then keep it.
    if (color == m_color)
        return;
    delete m_color;
    m_color = color;
}

IxColorXpImpl *CreateIxColorXpImpl() {
    return new (std::nothrow) IxColorXpImpl();
}

namespace ix_color_xp_impl {

IIxColor *CreateColorImpl() {
    return CreateIxColorXpImpl();
}

int32_t AssignColorImpl(IIxColor &target, const IIxColor &source) {
    // The casts are unchecked: both handles must be IxColorXpImpl objects.
    return static_cast<IxColorXpImpl &>(target).Assign(static_cast<const IxColorXpImpl &>(source));
}

int32_t DifferColorImpl(const IIxColor &a, const IIxColor &b) {
    const XpAttributeColor *first = static_cast<const IxColorXpImpl &>(a).GetColor();
    const XpAttributeColor *second = static_cast<const IxColorXpImpl &>(b).GetColor();
    // Two handles without an attribute are equal; one without differs from one that holds even a
    // cleared attribute.
    if (!first || !second)
        return first != second ? 1 : 0;
    return first->Compare(*second) != 0 ? 1 : 0;
}

} // namespace ix_color_xp_impl

IxImplFamily<IIxColor> IxColorXpImplFamily() {
    IxImplFamily<IIxColor> family;
    family.create = ix_color_xp_impl::CreateColorImpl;
    family.assign = ix_color_xp_impl::AssignColorImpl;
    family.differ = ix_color_xp_impl::DifferColorImpl;
    return family;
}
