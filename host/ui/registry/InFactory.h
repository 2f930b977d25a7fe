// The static factory record of one host implementation.
#pragma once

#include "host/ui/registry/InFactoryRecord.h"
#include "platform/hostsim/sdk/FactoryRecord.h"

// The record of implementation Impl of host interface I under id, for an implementation beyond the
// implementation table (data/registry/Implementations.table makes the table's records).
template <class Impl, class I> class InFactory : public InFactoryRecord {
public:
    InFactory(ImplementationID id, const char *name)
        : InFactoryRecord(MakeFactoryRecord<Impl, I>(id, name), BeyondTable{}) {}
};
