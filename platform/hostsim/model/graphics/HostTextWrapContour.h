// The text wrap of page items with its contour path item.
#pragma once

namespace hostsim {

class ImplementationTable;

void RegisterTextWrapContourImplementations(ImplementationTable &table);

} // namespace hostsim
