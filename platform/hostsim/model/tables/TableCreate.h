// The host's command that makes a table anchored in a story (0xB60E with its data 0xB613).
#pragma once

namespace hostsim {

class ImplementationTable;

void RegisterTableCreateImplementations(ImplementationTable &table);

} // namespace hostsim
