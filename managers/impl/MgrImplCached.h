#pragma once

#include "managers/impl/MgrImplBase.h"

class ZTObjHashTable;

// A manager over the registry and the object cache.
template <class Interface, class Impl> class MgrImplCached : public MgrImplBase<Interface> {
public:
    MgrImplCached(ZTUnknown *registry, ZTObjHashTable *cache) : MgrImplBase<Interface>(registry), m_cache(cache) {}

    ZTObject *Clone() const override { return new Impl(this->Registry(), m_cache); }

protected:
    ZTObjHashTable *Cache() const { return m_cache; }

private:
    ZTObjHashTable *m_cache; // not owned; may be null
};
