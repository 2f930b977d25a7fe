// Where stored components lie on the document's pasteboard: a stored layout's bounds moved to
// the component's stored position and shifted a page width per page of offset, the union of
// several, and the place of one component when a set of them is dropped at a point.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class ComponentBounds {
public:
    // The layout's bounds with their top-left at (x, y), moved by pageOffset page widths (to the
    // left for a negative offset).
    static ZTRealRect Place(const ZTRealRect &layout, double x, double y, int32_t pageOffset, double pageWidth);
    // The union; the first rectangle is taken as it is.
    static void Unite(ZTRealRect &into, const ZTRealRect &rect, bool first);
    // The component's top-left when the union's top-left goes to the drop point.
    static ZTRealPoint DropPosition(const ZTRealPoint &drop, const ZTRealRect &component, const ZTRealRect &united);
};
