// The base of the host's own graphics ports: no host object, so it answers no interface and its
// life is its owner's.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

class LocalGraphicsPort : public IGraphicsPort {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

} // namespace hostsim
