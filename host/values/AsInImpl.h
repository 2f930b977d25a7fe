// The host model's one downcast from a framework interface to its implementation class: the
// implementation of the host kind behind the interface, null for none or another kind.
#pragma once

#include "ix/objects/AsKindImpl.h"
#include "ix/objects/IxHostKind.h"

template <class Impl, class I> Impl *AsInImpl(I *impl) {
    return AsKindImpl<Impl>(impl, IxHostKind::Host);
}
