// What the host needs to make an implementation in place inside an object.
#pragma once

#include <cstddef>

#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

struct FactoryRecord {
    ImplementationID id = kInvalidImpl;
    const char *name = "";
    size_t size = 0;
    size_t align = alignof(std::max_align_t);
    // Constructs the implementation at place for the object boss; answers its interface.
    IPMUnknown *(*create)(void *place, IPMUnknown *boss) = nullptr;
    void (*destroy)(void *place) = nullptr;
    // Null for an implementation that keeps nothing.
    void (*readWrite)(void *place, IPMStream &stream, ImplementationID id) = nullptr;
};
