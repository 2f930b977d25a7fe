// The static factory record of one host implementation.
#pragma once

#include "host/ui/registry/InFactoryRecord.h"
#include "platform/hostsim/sdk/FactoryRecord.h"

// The record of implementation Impl of host interface I under id.
template <class Impl, class I> class InFactory : public InFactoryRecord {
public:
    InFactory(ImplementationID id, const char *name) : InFactoryRecord(MakeFactoryRecord<Impl, I>(id, name)) {}
};
