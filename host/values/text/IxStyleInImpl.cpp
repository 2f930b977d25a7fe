/*
 * Provides the functions that create, assign and compare host style implementations for a style
 * handle, and the way back from a handle to its implementation.
 */
#include "host/values/text/IxStyleInImpl.h"

#include "host/values/AsInImpl.h"
#include "ix/objects/IxStyle.h"

#include <new>

namespace ix_style_in_impl {

IIxStyle *CreateStyleImpl() {
    // Null when memory runs out, not an exception.
    return new (std::nothrow) IxStyleInImpl();
}

int32_t AssignStyleImpl(IIxStyle &target, const IIxStyle &source) {
    // The unchecked casts require host implementations on both sides. Only the style is copied,
    // and m_value stays with its own object.
    static_cast<IxStyleInImpl &>(target).GetStyle() = static_cast<const IxStyleInImpl &>(source).GetStyle();
    return 0;
}

int32_t DifferStyleImpl(const IIxStyle &a, const IIxStyle &b) {
    return static_cast<const IxStyleInImpl &>(a).GetStyle() != static_cast<const IxStyleInImpl &>(b).GetStyle() ? 1 : 0;
}

} // namespace ix_style_in_impl

IxStyleInImpl::IxStyleInImpl() : m_value(*this) {}

IxStyleInImpl::~IxStyleInImpl() = default;

IxStyleInImpl *IxStyleInImpl::Of(const IxStyle &style) {
    return AsInImpl<IxStyleInImpl>(style.GetImpl());
}

IxImplFamily<IIxStyle> IxStyleInImplFamily() {
    IxImplFamily<IIxStyle> family;
    family.create = ix_style_in_impl::CreateStyleImpl;
    family.assign = ix_style_in_impl::AssignStyleImpl;
    family.differ = ix_style_in_impl::DifferStyleImpl;
    return family;
}
