// Moving and resizing page items on the pasteboard: the transform, reference-point and contour
// utilities, an item's matrix to its parent and the fitting options of a frame's content. Every
// change runs the set-matrix command.
#pragma once

#include "platform/hostsim/sdk/HostTypes.h"

class ImplementationTable;

namespace hostsim {

// Each item scaled and moved so that its bounds under the matrix become the bounds.
ErrorCode ResizeItemsToBounds(const UIDList &items, const PMRect &bounds, const PMMatrix &matrix);
// A new reference-point context, counted.
IPMUnknown *NewReferencePointContext();
void RegisterTransformImplementations(ImplementationTable &table);

} // namespace hostsim
