/*
 * Makes, copies and compares the style objects behind a text-style handle; the family routine
 * bundles these operations, while the style's values are handled by the XpTextStyle inside.
 */
#include "interchange/xp/objects/IxStyleXpImpl.h"

#include "interchange/xp/objects/AsXpImpl.h"
#include "ix/objects/IxStyle.h"

#include <new>

namespace ix_style_xp_impl {

IIxStyle *CreateStyleImpl() {
    return IxStyleXpImpl::New();
}

// Assigning a style returns nothing, so success is reported without a test. Both arguments must be
// IxStyleXpImpl objects, as the casts do not check.
int32_t AssignStyleImpl(IIxStyle &target, const IIxStyle &source) {
    static_cast<IxStyleXpImpl &>(target).Assign(static_cast<const IxStyleXpImpl &>(source));
    return 0;
}

int32_t DifferStyleImpl(const IIxStyle &a, const IIxStyle &b) {
    return static_cast<const IxStyleXpImpl &>(a).IsEqual(static_cast<const IxStyleXpImpl &>(b)) ? 0 : 1;
}

} // namespace ix_style_xp_impl

// m_value is built before m_style and may only keep the reference here.
IxStyleXpImpl::IxStyleXpImpl() : m_value(*this) {}

IxStyleXpImpl::~IxStyleXpImpl() = default;

IxStyleXpImpl *IxStyleXpImpl::New() {
    return new (std::nothrow) IxStyleXpImpl();
}

IxStyleXpImpl *IxStyleXpImpl::Of(const IxStyle &style) {
    return AsXpImpl<IxStyleXpImpl>(style.GetImpl());
}

IxImplFamily<IIxStyle> IxStyleXpImplFamily() {
    IxImplFamily<IIxStyle> family;
    family.create = ix_style_xp_impl::CreateStyleImpl;
    family.assign = ix_style_xp_impl::AssignStyleImpl;
    family.differ = ix_style_xp_impl::DifferStyleImpl;
    return family;
}
