/*
 * Puts one owned colour or gradient attribute behind a colour handle and supplies the functions
 * that create, assign and compare such implementations. Values are replaced through SetValue,
 * whose kind check is what allows GetName to treat everything that is not a colour as a gradient.
 */
#include "host/values/graphics/IxColorInImpl.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/AsInImpl.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxColor.h"

#include <cmath>
#include <new>
#include <string>

namespace ix_color_in_impl {

bool IsColourKind(int32_t type) {
    return type == IxAttributeType::Color || type == IxAttributeType::Gradient;
}

IIxColor *CreateColorImpl() {
    return new (std::nothrow) IxColorInImpl();
}

int32_t AssignColorImpl(IIxColor &target, const IIxColor &source) {
    // The casts are unchecked: both arguments must be implementations made by this family.
    return static_cast<IxColorInImpl &>(target).Copy(static_cast<const IxColorInImpl &>(source));
}

int32_t DifferColorImpl(const IIxColor &a, const IIxColor &b) {
    const IxAttribute *first = static_cast<const IxColorInImpl &>(a).GetValue();
    const IxAttribute *second = static_cast<const IxColorInImpl &>(b).GetValue();
    // Two handles without a value are equal; one with and one without differ.
    if (!first || !second)
        return first != second ? 1 : 0;
    // Compare is reached only by attributes of the same kind.
    if (first->GetType() != second->GetType())
        return 1;
    return first->Compare(*second) != 0 ? 1 : 0;
}

} // namespace ix_color_in_impl

IxColorInImpl::IxColorInImpl() = default;

IxColorInImpl::~IxColorInImpl() {
    delete m_value;
}

IxColorInImpl *IxColorInImpl::Of(const IxColor &color) {
    return AsInImpl<IxColorInImpl>(color.GetImpl());
}

int32_t IxColorInImpl::Clear() {
    return m_value ? m_value->Clear() : 0;
}

int32_t IxColorInImpl::IsEmpty() const {
    return !m_value || m_value->IsEmpty() ? 1 : 0;
}

ZTWString IxColorInImpl::GetName() {
    if (!m_value)
        return ZTWString();
    if (m_value->GetType() == IxAttributeType::Color)
        return static_cast<const InAttributeColor *>(m_value)->GetName();
    return static_cast<const InAttributeGradient *>(m_value)->GetName();
}

void IxColorInImpl::SetValue(IxAttribute *value) {
    // Setting the value already held must return early, or the delete below would leave m_value
    // pointing at a destroyed object.
    if (value == m_value || (value && !ix_color_in_impl::IsColourKind(value->GetType())))
        return;
    delete m_value;
    m_value = value;
}

int32_t IxColorInImpl::Copy(const IxColorInImpl &other) {
    // Copying onto itself would otherwise delete the value before it could be cloned.
    if (&other == this)
        return 0;
    SetValue(nullptr);
    if (!other.m_value)
        return 0;
    IxAttribute *copy = other.m_value->Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    SetValue(copy);
    return 0;
}

ZTWString IxColorInImpl::GetDisplayName() const {
    // GetName is not const in the interface but changes nothing here, so the cast is harmless.
    ZTWString name = const_cast<IxColorInImpl *>(this)->GetName();
    if (!m_value || m_value->GetType() != IxAttributeType::Color)
        return name;
    const double tint = static_cast<const InAttributeColor *>(m_value)->GetTint();
    if (tint == InAttributeColor::kNoTint)
        return name;
    // The fraction is cut, not rounded: a tint of 49.9 gives " (49%)".
    const std::string suffix = " (" + std::to_string(static_cast<long long>(std::trunc(tint))) + "%)";
    // The suffix is plain ASCII, so each char widens to the same UTF-16 unit.
    for (char c : suffix)
        name.AppendChar(static_cast<char16_t>(c));
    return name;
}

IxImplFamily<IIxColor> IxColorInImplFamily() {
    IxImplFamily<IIxColor> family;
    family.create = ix_color_in_impl::CreateColorImpl;
    family.assign = ix_color_in_impl::AssignColorImpl;
    family.differ = ix_color_in_impl::DifferColorImpl;
    return family;
}
