// An object style's text frame options and the document's interface colours that its baseline
// grid names.
#pragma once

#include "platform/hostsim/runtime/ImplementationTable.h"

namespace hostsim {

void RegisterStyleTextFrameImplementations(ImplementationTable &table);

} // namespace hostsim
