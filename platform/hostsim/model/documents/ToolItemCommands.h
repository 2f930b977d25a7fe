// The item commands a module tool's drag runs besides creation, transform and insertion: the
// path placed by a matrix (0x6214 with 0x16CF and 0x6201), the bounds fitted within a limit
// (0x2C26 with 0x2C1D and 0x830), the related setting (0x6222 with 0x1003 and 0x1004) and the
// deletion of page items (0xF02); and the drag's threshold flag a tracker carries (0x901).
#pragma once

namespace hostsim {

class ImplementationTable;

void RegisterToolItemImplementations(ImplementationTable &table);

} // namespace hostsim
