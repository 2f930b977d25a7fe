// The XPress-style model's one downcast from a framework interface to its implementation class:
// the implementation of the XPress kind behind the interface, null for none or another kind.
#pragma once

#include "ix/objects/AsKindImpl.h"
#include "ix/objects/IxHostKind.h"

template <class Impl, class I> Impl *AsXpImpl(I *impl) {
    return AsKindImpl<Impl>(impl, IxHostKind::XPress);
}
