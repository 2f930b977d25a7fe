// Graphic attributes as objects: each of the class that names the attribute, with its value
// interfaces, and the attribute lists of object styles that hold them.
#pragma once

#include "platform/hostsim/runtime/ImplementationTable.h"

class AttributeBossList;
class IPMStream;

namespace hostsim {

void RegisterGraphicAttributeImplementations(ImplementationTable &table);
// A list of attribute objects as the saved form holds it: each one's class and value bytes.
void XferAttributeList(IPMStream &s, AttributeBossList &list);

} // namespace hostsim
