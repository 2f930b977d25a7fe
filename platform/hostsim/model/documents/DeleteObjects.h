// The host's command that deletes the objects of its item list.
#pragma once

#include "platform/hostsim/runtime/HostDataBase.h"

namespace hostsim {

void RegisterDeleteObjectImplementations(ImplementationTable &table);

} // namespace hostsim
