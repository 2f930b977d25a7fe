// The bounds of an element's components on one spread: the spread of the element's lowest page
// that has a component, in the coordinates of that spread's pages laid side by side. A component
// on another spread is either on a lower page (its spread takes over) or left out: its rectangle
// is in its own spread's coordinates and would widen the bounds with a wrong area.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ElementSpreadBounds {
public:
    // One component: its page number within the document, the spread holding that page and its
    // rectangle on the spread (PageGeometry::RectOnSpread).
    void Add(int32_t pageNumber, const IxUIDRef &spread, const ZTRealRect &rect);

    // (0, 0, 0, 0) while no component was added.
    const ZTRealRect &GetBounds() const { return m_bounds; }
    const IxUIDRef &GetSpread() const { return m_spread; }
    // 0x7FFF while no component was added.
    int32_t GetLowestPage() const { return m_lowestPage; }

private:
    ZTRealRect m_bounds;
    IxUIDRef m_spread;
    bool m_hasSpread = false;
    int32_t m_lowestPage = 0x7FFF;
};
