// The command that makes a spread the one a layout view shows (0x50B with its data 0x1005: the
// document and the view's layout data; the item list names the spread), as a tool drag starting
// over another spread runs it.
#pragma once

namespace hostsim {

class ImplementationTable;

void RegisterToolSpreadImplementations(ImplementationTable &table);

} // namespace hostsim
