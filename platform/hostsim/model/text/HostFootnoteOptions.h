// A document's footnote options (0x243 on the document root): numbering, texts, the two styles,
// spacing and placement, and the two rules (0 above the first footnote of a column, 1 above
// continued footnotes), each with its own on switch. Saved with the document.
#pragma once

namespace hostsim {

class ImplementationTable;

void RegisterFootnoteOptionImplementations(ImplementationTable &table);

} // namespace hostsim
