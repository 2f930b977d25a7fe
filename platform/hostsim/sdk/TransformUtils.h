// The host's conversions between the pasteboard and an item's own (inner) coordinates, through
// the item's geometry (0x16C8).
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"

inline PMMatrix InnerToPasteboardMatrix(const IItemBoundsSpace *geometry) {
    return geometry ? geometry->GetInnerToPasteboardMatrix() : PMMatrix();
}

// A rectangle becomes the enclosing rectangle of its converted corners.
inline void TransformPasteboardRectToInner(const IItemBoundsSpace *geometry, PMRect *rect) {
    if (geometry && rect)
        *rect = InnerToPasteboardMatrix(geometry).Inverse().Transform(*rect);
}

inline void TransformInnerRectToPasteboard(const IItemBoundsSpace *geometry, PMRect *rect) {
    if (geometry && rect)
        *rect = InnerToPasteboardMatrix(geometry).Transform(*rect);
}

inline void TransformPasteboardPointToInner(const IItemBoundsSpace *geometry, PMPoint *point) {
    if (!geometry || !point)
        return;
    double x = point->X(), y = point->Y();
    InnerToPasteboardMatrix(geometry).Inverse().Transform(x, y);
    *point = PMPoint(x, y);
}
