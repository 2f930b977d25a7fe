// One point of a page item's path: its anchor type, the anchor and its two direction points.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMPoint.h"

class PMPathPoint {
public:
    // Anchor types: a smooth point and a corner point.
    enum : int16_t { kSmooth = 0, kCorner = 2 };

    PMPathPoint() = default;
    // A corner point whose direction points lie on its anchor.
    PMPathPoint(const PMPoint &anchor) : fLeft(anchor), fAnchor(anchor), fRight(anchor) {}

    void ModifyAnchorType(int16_t type) { fType = type; }
    void SetLeftDirPoint(const PMPoint &point) { fLeft = point; }
    void SetAnchorPoint(const PMPoint &point) { fAnchor = point; }
    void SetRightDirPoint(const PMPoint &point) { fRight = point; }
    int16_t GetAnchorType() const { return fType; }
    const PMPoint &GetLeftDirPoint() const { return fLeft; }
    const PMPoint &GetAnchorPoint() const { return fAnchor; }
    const PMPoint &GetRightDirPoint() const { return fRight; }
    bool operator==(const PMPathPoint &other) const = default;

private:
    int16_t fType = kCorner;
    PMPoint fLeft, fAnchor, fRight;
};
