// The host model's one downcast from a framework interface to its implementation class: the
// implementation of the host kind behind the interface, null for none or another kind.
#pragma once

#include "ix/objects/IxHostKind.h"

#include <type_traits>

template <class Impl, class I> Impl *AsInImpl(I *impl) {
    // A story answers its kind through a non-const slot; asking changes nothing.
    return impl && const_cast<std::remove_const_t<I> *>(impl)->GetLibType() == IxHostKind::Host
               ? static_cast<Impl *>(impl)
               : nullptr;
}
