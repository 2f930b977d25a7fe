// The margins of a page (0x513 on the page): four widths, 36 points each on a new page, saved with
// the document.
#pragma once

namespace hostsim {

class ImplementationTable;

void RegisterPageMarginImplementations(ImplementationTable &table);

} // namespace hostsim
