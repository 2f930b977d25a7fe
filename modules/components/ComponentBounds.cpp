/*
 * Places, unites and drops rectangles by arithmetic alone, keeping no state between calls.
 */
#include "modules/components/ComponentBounds.h"

ZTRealRect ComponentBounds::Place(const ZTRealRect &layout, double x, double y, int32_t pageOffset, double pageWidth) {
    ZTRealRect rect = layout;
    // Moves to the absolute position first; with x 50, offset -1 and width 200 the left edge ends
    // at -150.
    rect.Offset(x - rect.left, y - rect.top);
    rect.Offset(pageOffset * pageWidth, 0.0);
    return rect;
}

void ComponentBounds::Unite(ZTRealRect &into, const ZTRealRect &rect, bool first) {
    if (first) {
        into = rect;
        return;
    }
    into.top = rect.top < into.top ? rect.top : into.top;
    into.left = rect.left < into.left ? rect.left : into.left;
    into.bottom = rect.bottom > into.bottom ? rect.bottom : into.bottom;
    into.right = rect.right > into.right ? rect.right : into.right;
}

ZTRealPoint ComponentBounds::DropPosition(const ZTRealPoint &drop, const ZTRealRect &component,
                                          const ZTRealRect &united) {
    // Keeps the component's distance within the union: lefts 30 and 10 with a drop at 100 give
    // 120.
    return ZTRealPoint(drop.x + component.left - united.left, drop.y + component.top - united.top);
}
