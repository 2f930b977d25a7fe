// The component area and area share objects: the area in other units, the excluded flag, the
// shape as polygons with the area computed from them, and the setters of a share, each marking
// a tracked object modified only when a value changes.
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/ZTRealPolygon.h"
#include "managers/domain/components/ComponentArea.h"
#include "managers/domain/components/ComponentAreaShare.h"
#include "managers/values/ComponentAreaBlob.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace component_area_objects_test {

constexpr int32_t kModified = 2;

srfData AreaRow(double area, int32_t flags = 0) {
    srfData row;
    row.srfkeyi = 41;
    row.srfkomkeyi = 7;
    row.srfkavkeyi = 3;
    row.srfsnei = 1;
    row.srfsnli = 2;
    row.srfaref = area;
    row.srfflgi = flags;
    return row;
}

// A polygon through the points; closed repeats the first point at the end.
ZTPolygon *Polygon(std::initializer_list<std::pair<int32_t, int32_t>> points, bool closed = true) {
    auto *polygon = psys::New<ZTPolygon>();
    for (const auto &[x, y] : points)
        EXPECT_EQ(polygon->Add(ZTPair(x, y)), 0);
    if (closed) {
        EXPECT_EQ(polygon->Close(), 0);
    }
    return polygon;
}

ZTPolygon *Square(int32_t left, int32_t top, int32_t side) {
    return Polygon({{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}});
}

// The polygons of the shape blob as point lists.
std::vector<std::vector<std::pair<int32_t, int32_t>>> ShapeOf(const ComponentArea &area) {
    ComponentAreaBlob blob;
    EXPECT_EQ(ReadObjectFromBlob(area.GetRow().srfshpb, blob), 0);
    std::vector<std::vector<std::pair<int32_t, int32_t>>> out;
    for (int32_t i = 0; i < blob.GetPolygons().GetCount(); ++i) {
        const ZTPolygon *polygon = blob.GetPolygons().GetAt(i);
        std::vector<std::pair<int32_t, int32_t>> points;
        for (int32_t p = 0; p < polygon->GetCount(); ++p)
            points.emplace_back(polygon->GetPoint(p).x, polygon->GetPoint(p).y);
        out.push_back(points);
    }
    return out;
}

TEST(ComponentAreaObjects, AreaInEveryUnit) {
    const ComponentArea area(nullptr, AreaRow(5184));
    struct Case {
        int32_t unit;
        double expected;
    };
    for (const Case &c : {Case{0, 5184.0}, Case{1, 1.0}, Case{2, 645.16}, Case{3, 6.4516}, Case{7, 5184.0}})
        EXPECT_NEAR(area.GetArea(c.unit), c.expected, 1e-9) << "unit " << c.unit;
}

TEST(ComponentAreaObjects, ExcludedFlagChangesOnlyItsBitAndMarksModifiedOnChange) {
    ComponentArea area(nullptr, AreaRow(10, 0x11));
    area.SetExcluded(0);
    EXPECT_EQ(area.GetState().GetState(), 1) << "clearing a clear flag changes nothing";
    area.SetExcluded(1);
    EXPECT_EQ(area.GetRow().srfflgi, 0x13);
    EXPECT_EQ(area.IsExcluded(), 1);
    EXPECT_EQ(area.GetState().GetState(), kModified);
    std::unique_ptr<ComponentArea> copy(static_cast<ComponentArea *>(area.Clone()));
    copy->SetExcluded(0);
    EXPECT_EQ(copy->GetRow().srfflgi, 0x11);
    EXPECT_EQ(area.GetRow().srfflgi, 0x13) << "the copy has a row of its own";
}

TEST(ComponentAreaObjects, PolygonsBecomeTheShapeAndTheirJoinedArea) {
    ComponentArea area(nullptr, AreaRow(999));
    PolygonArr polygons;
    ASSERT_EQ(polygons.Add(Square(0, 0, 10)), 0);
    ASSERT_EQ(polygons.Add(Square(5, 0, 10)), 0);
    ASSERT_EQ(area.SetPolygons(polygons, 1), 0);
    // Two overlapping squares of 100 cover 150.
    EXPECT_NEAR(area.GetArea(0), 150.0, 1e-6);
    EXPECT_EQ(area.GetState().GetState(), kModified);
    const auto shape = ShapeOf(area);
    ASSERT_EQ(shape.size(), 2u);
    EXPECT_EQ(shape[1], (std::vector<std::pair<int32_t, int32_t>>{{5, 0}, {15, 0}, {15, 10}, {5, 10}, {5, 0}}));

    // Without recompute the area stays as it is.
    ComponentArea kept(nullptr, AreaRow(999));
    PolygonArr one;
    ASSERT_EQ(one.Add(Square(0, 0, 4)), 0);
    ASSERT_EQ(kept.SetPolygons(one, 0), 0);
    EXPECT_EQ(kept.GetArea(0), 999.0);
    EXPECT_EQ(ShapeOf(kept).size(), 1u);
}

TEST(ComponentAreaObjects, AnOpenPolygonIsRefusedAndChangesNothing) {
    ComponentArea area(nullptr, AreaRow(80));
    PolygonArr polygons;
    ASSERT_EQ(polygons.Add(Square(0, 0, 10)), 0);
    ASSERT_EQ(polygons.Add(Polygon({{0, 0}, {10, 0}, {10, 10}}, false)), 0);
    EXPECT_EQ(area.SetPolygons(polygons, 1), ZTErr::REALGEO_POLYNOTCLOSED);
    EXPECT_EQ(area.GetArea(0), 80.0);
    EXPECT_TRUE(area.GetRow().srfshpb.IsEmpty());
    EXPECT_EQ(area.GetState().GetState(), 1);
}

TEST(ComponentAreaObjects, APolygonWithAHoleGivesItsContoursAndTheCoveredArea) {
    PolygonArr contours;
    ASSERT_EQ(contours.Add(Square(0, 0, 20)), 0);
    ASSERT_EQ(contours.Add(Square(5, 5, 10)), 0);
    const ZTRealPolygon framed(contours);
    ComponentArea area(nullptr, AreaRow(0));
    ASSERT_EQ(area.SetPolygon(framed, 1), 0);
    EXPECT_NEAR(area.GetArea(0), 300.0, 1e-6);
    EXPECT_EQ(ShapeOf(area).size(), 2u);
}

TEST(ComponentAreaObjects, TheSameShapeAgainLeavesTheAreaUnchanged) {
    ComponentArea area(nullptr, AreaRow(16));
    PolygonArr polygons;
    ASSERT_EQ(polygons.Add(Square(0, 0, 4)), 0);
    ComponentAreaBlob blob;
    ASSERT_EQ(blob.SetPolygons(polygons), 0);
    ZTBinary bytes;
    ASSERT_EQ(WriteObjectToBlob(blob, bytes), 0);
    srfData row = AreaRow(16);
    row.srfshpb = bytes;
    ComponentArea shaped(nullptr, row);
    ASSERT_EQ(shaped.SetPolygons(polygons, 0), 0);
    EXPECT_EQ(shaped.GetState().GetState(), 1);
    ASSERT_EQ(area.SetShapeBlob(bytes), 0);
    EXPECT_EQ(area.GetState().GetState(), kModified);
}

TEST(ComponentAreaObjects, ShareSettersKeepKeyAndRowTogether) {
    spzData row;
    row.spzprokeyi = 5;
    row.spzkavkeyi = 3;
    row.spzsrfkeyi = 41;
    row.spzwgtf = 0.5;
    ComponentAreaShare share(nullptr, row, 7);
    EXPECT_EQ(share.GetFirstPage(), -1);
    EXPECT_EQ(share.GetLastPage(), -1);
    share.SetWeight(0.5);
    share.SetShareFlags(0);
    share.SetAreaKey(41);
    EXPECT_EQ(share.GetState().GetState(), 1);
    share.SetAreaKey(42);
    EXPECT_EQ(share.GetKey().spzsrfkeyi, 42);
    EXPECT_EQ(share.GetRow().spzsrfkeyi, 42);
    EXPECT_EQ(share.GetState().GetState(), kModified);
    const ComponentAreaShare paged(nullptr, row, 9, 4, 6);
    std::unique_ptr<ComponentAreaShare> copy(static_cast<ComponentAreaShare *>(paged.Clone()));
    EXPECT_EQ(copy->GetComponentKey(), 9);
    EXPECT_EQ(copy->SelectedLinkKey(), 9);
    EXPECT_EQ(copy->GetFirstPage(), 4);
    EXPECT_EQ(copy->GetLastPage(), 6);
}

} // namespace component_area_objects_test
