// What the drawing of a text frame's extras asks of its frames: the frame's text content (0xB301)
// and each column's story (0xCA12), so that a draw handler gets from the drawn frame to its story.
#pragma once

#include "platform/hostsim/runtime/ImplementationTable.h"

namespace hostsim {

void RegisterTextDrawingImplementations(ImplementationTable &table);

} // namespace hostsim
