// Where a point of a dialog falls on one of its trees.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "ix/window/IxTreeCtrl.h"

#include <cstdint>

// Whether the point lies inside the tree's frame; no tree holds nothing.
[[nodiscard]] inline bool TreeHoldsPoint(const IxTreeCtrl *tree, const ZTRealPoint &point) {
    if (!tree)
        return false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    tree->GetFrame(left, top, right, bottom);
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

// The tree's row under a point of the dialog, as the tree answers for its own coordinates.
[[nodiscard]] inline int32_t TreeNodeAtPoint(const IxTreeCtrl &tree, const ZTRealPoint &point) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    tree.GetFrame(left, top, right, bottom);
    return tree.GetNodeAtPoint(point.x - left, point.y - top);
}
