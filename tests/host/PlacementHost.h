// What the page-item placement tests build their values from: straight path points, rectangles,
// a text frame with every option set, a TIFF with two paths, and a value placed on a page.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/scheme/InMatrix.h"
#include "host/values/layout/InTextFrame.h"
#include "tests/host/ImageFiles.h"

namespace hosttest {

// A corner point: both directions on the anchor.
inline InPathPoint Corner(double x, double y) {
    InPathPoint p;
    p.SetAnchorType(InPathPoint::kStraightAnchor);
    p.SetAnchor(ZTRealPoint(x, y));
    p.SetLeftDirection(ZTRealPoint(x, y));
    p.SetRightDirection(ZTRealPoint(x, y));
    return p;
}

// A rectangle of the size with its top-left corner at (x, y) of the stored layout.
inline InPageItem Box(double x, double y, double w, double h, int16_t kind, const char16_t *layer = u"Pictures") {
    InPageItem value;
    value.layer = ZTWString(layer);
    value.contentType = kind;
    InPath path;
    for (const auto &[px, py] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
        EXPECT_EQ(path.AddPoint(Corner(px, py)), 0);
    EXPECT_EQ(value.geometry.AddPath(path), 0);
    return value;
}

// A group of two frames, as the stored layouts begin.
inline InPageItem TwoFrameGroup() {
    InPageItem group;
    EXPECT_EQ(group.members.AddCopy(Box(0, 0, 50, 30, 1)), 0);
    EXPECT_EQ(group.members.AddCopy(Box(60, 10, 20, 20, 1)), 0);
    return group;
}

// A text frame of two columns with inset and baseline grid, rotated 15 and skewed 10 degrees.
inline InPageItem RotatedTextFrame() {
    InPageItem text = Box(0, 100, 200, 80, 2);
    InMatrix m;
    m.SetRotationAngle(15);
    m.SetSkewAngle(10);
    text.geometry.SetTransform(m);
    text.textFrame.columns.columnCount = 2;
    text.textFrame.columns.gutterWidth = 12;
    text.textFrame.inset.inset = 4;
    text.textFrame.inset.sides = ZTRealRect(4, 4, 4, 4);
    text.textFrame.baselineGrid.useCustomGrid = 1;
    text.textFrame.baselineGrid.increment = 14;
    return text;
}

// Text-frame options with no field left at its default.
inline InTextFrame FilledTextFrame() {
    InTextFrame value;
    value.firstLineOffsetMethod = 1;
    value.minFirstLineOffset = 3.5;
    value.verticalJustification = 2;
    value.maxVerticalJustificationSpacing = 7.25;
    value.ignoreTextWrap = 1;
    value.columns.columnCount = 3;
    value.columns.gutterWidth = 8;
    value.columns.fixedColumnWidth = 1;
    value.columns.columnWidth = 40;
    value.inset.inset = 4;
    value.inset.sides = ZTRealRect(2, 3, 4, 5);
    value.baselineGrid.useCustomGrid = 1;
    value.baselineGrid.startOffset = 6;
    value.baselineGrid.offsetReference = 2;
    value.baselineGrid.increment = 14;
    value.baselineGrid.colorName = ZTWString(u"Green");
    return value;
}

// A TIFF of w x h points (72 dpi) with the paths "Outline" and "Inner"; the clipping path is the
// one named (none when empty).
inline void WriteTwoPathTiff(const std::string &path, int w, int h, const std::string &clip) {
    const std::vector<PhotoshopPath> paths{{"Outline", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                           {"Inner", {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}}};
    WriteTiff(path, w, h, 72, "rgb", PathResources(paths, clip));
}

// Both passes of placing the value with its top-left corner at the point plus its own top-left
// corner, behind the item when one is given.
inline int32_t PlaceValue(const IxUIDRef &document, InPageItem &value, const ZTRealPoint &corner,
                          const IxUIDRef *behind) {
    ZTRealRect bounds;
    int32_t rc = value.GetBounds(bounds, false);
    const ZTRealPoint at(corner.x + bounds.left, corner.y + bounds.top);
    IxUIDRef created;
    if (rc == 0)
        rc = InLayObjUtils::PutPageItemIntoDoc(document, value, 1, at, behind, 0, created);
    if (rc == 0)
        rc = InLayObjDocUtils::PutPageItemContent(at, value, nullptr, nullptr);
    return rc;
}

} // namespace hosttest
