#pragma once

#include "managers/impl/MgrImplBase.h"

// A manager over the registry alone; its SQL classes run without the object cache.
template <class Interface, class Impl> class MgrImplFactoryOnly : public MgrImplBase<Interface> {
public:
    explicit MgrImplFactoryOnly(ZTUnknown *registry) : MgrImplBase<Interface>(registry) {}

    ZTObject *Clone() const override { return new Impl(this->Registry()); }
};
