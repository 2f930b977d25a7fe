// Graphic attributes as objects: each of the class that names the attribute, with its value
// interfaces, and the attribute lists of object styles that hold them.
#pragma once

#include "platform/hostsim/runtime/ImplementationTable.h"

namespace hostsim {

void RegisterGraphicAttributeImplementations(ImplementationTable &table);

} // namespace hostsim
