// One row of the host's own class table: a class, one of its interfaces and the implementation behind it.
#pragma once

#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

struct HostClassRow {
    ClassID cls;
    const char *name;
    PMIID iid; // 0 on the row of a class without interfaces
    ImplementationID impl;
};

// The host's own classes, from classes.tsv.
std::vector<HostClassRow> HostClassRows();

} // namespace hostsim
