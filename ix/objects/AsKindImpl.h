// The one downcast from a framework interface to a layout model's implementation class: the
// implementation behind the interface when it is of that kind (IxHostKind), null for none or
// another kind. Each model names its kind once (AsInImpl, AsXpImpl).
#pragma once

#include "ix/objects/IxHostKind.h"

#include <cstdint>
#include <type_traits>

template <class Impl, class I> Impl *AsKindImpl(I *impl, int32_t kind) {
    // A story answers its kind through a non-const slot; asking changes nothing.
    return impl && const_cast<std::remove_const_t<I> *>(impl)->GetLibType() == kind ? static_cast<Impl *>(impl)
                                                                                    : nullptr;
}

// The implementation of that kind behind a handle (IxStory, IxTabObj, IxLayObj ...).
template <class Impl, class Handle> Impl *ImplOfKind(const Handle &handle, int32_t kind) {
    return AsKindImpl<Impl>(handle.GetImpl(), kind);
}
