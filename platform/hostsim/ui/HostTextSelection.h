// The host parts a text selection is made through: the tool utility (0x19B) over the session's
// tools and the selection's context (0x182), whose calls a test reads back.
#pragma once

#include <cstdint>

namespace hostsim::ui {

// How often the selection's context was prepared in this process (a test compares counts).
int32_t ContextPrepareCount();

} // namespace hostsim::ui

namespace hostsim {

class ImplementationTable;
void RegisterTextSelectionImplementations(ImplementationTable &table);

} // namespace hostsim
