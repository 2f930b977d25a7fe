/*
 * Checks path geometries, graphic layers and lists of layers against literal stored bytes, and the
 * bounds and offsets a geometry derives from its paths and transform. Stored-form tests write a
 * value, compare the hex text, then read the same text into another object and compare the
 * objects, so a change to the format has to be made in the literals too. Tests that pin exact
 * bytes keep a FullForms object alive from their first line. The geometry tests use small
 * rectangles whose results can be worked out by hand.
 */
#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InGraphicLayerInfo.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/scheme/InMatrix.h"
#include "tests/host/values/graphics/GraphicsStreamBytes.h"

#include <gtest/gtest.h>

namespace InPathGeometryTest {

using namespace GraphicsStreamBytes;

// Corners run from top left through top right, so GetPoint(1) is (right, top), which later tests
// rely on. Both directions sit on the anchor, which keeps the edges straight and the bounds equal
// to the corner extremes. AddPoint is checked with EXPECT because the ASSERT macros return without
// a value and cannot be used in a function that returns a path.
InPath Rectangle(double left, double top, double right, double bottom) {
    InPath path;
    const double corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (const auto &c : corners) {
        InPathPoint point;
        point.SetAnchorType(InPathPoint::kStraightAnchor);
        point.SetAnchor(ZTRealPoint(c[0], c[1]));
        point.SetLeftDirection(point.GetAnchor());
        point.SetRightDirection(point.GetAnchor());
        EXPECT_EQ(0, path.AddPoint(point));
    }
    return path;
}

InMatrix Rotation(double degrees) {
    InMatrix matrix;
    matrix.SetRotationAngle(degrees);
    return matrix;
}

// Compares edge by edge with a tolerance, for rectangles that went through a rotation, where
// rounding in doubles may leave a tiny residue that an exact comparison would reject.
void ExpectNear(const ZTRealRect &expected, const ZTRealRect &actual) {
    EXPECT_NEAR(expected.left, actual.left, 1e-9);
    EXPECT_NEAR(expected.top, actual.top, 1e-9);
    EXPECT_NEAR(expected.right, actual.right, 1e-9);
    EXPECT_NEAR(expected.bottom, actual.bottom, 1e-9);
}

TEST(InPathGeometryTest, StoredForms) {
    FullForms full;
    InPathGeometry geometry;
    EXPECT_TRUE(geometry.IsEmpty());
    EXPECT_EQ("6F FF", Written(geometry));

    // Paths first, then the transform, then the bounds that are not 0.0.
    InPath path;
    InPathPoint point;
    point.SetAnchor(ZTRealPoint(1, 2));
    // Both directions are put on the anchor (1, 2) because a direction that differs from it is
    // stored as well, which would lengthen the expected bytes.
    point.SetLeftDirection(point.GetAnchor());
    point.SetRightDirection(point.GetAnchor());
    ASSERT_EQ(0, path.AddPoint(point));
    ASSERT_EQ(0, geometry.AddPath(path));
    InMatrix transform;
    transform.SetXScale(2.0);
    geometry.SetTransform(transform);
    // Of the edges 0, 1, 2, 0 just the top and the right are expected in the stream; the two zero
    // edges must come back as defaults for the objects to compare equal.
    geometry.SetBoundsRect(ZTRealRect(0, 1, 2, 0));
    const char *bytes = "60 01 60 02 20 01 00 00 40 04 00 02 31 2E 40 05 00 02 32 2E 6F FF 6F FF "
                        "60 02 40 03 00 02 32 2E 6F FF "
                        "40 04 00 02 31 2E 40 05 00 02 32 2E 6F FF";
    EXPECT_EQ(bytes, Written(geometry));
    InPathGeometry back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(geometry, back);
    EXPECT_EQ(2.0, back.GetTransform().GetXScale());
    EXPECT_EQ(1, back.GetPathCount());

    // The paths and the transform still match here, so the inequality shows that the stored
    // rectangle takes part in the comparison.
    back.SetBoundsRect(ZTRealRect());
    EXPECT_NE(geometry, back);
}

TEST(InPathGeometryTest, BoundsOfPathsIgnoreTheStoredRectangle) {
    InPathGeometry geometry;
    geometry.SetBoundsRect(ZTRealRect(1, 2, 3, 4));
    ZTRealRect bounds;
    ASSERT_EQ(0, geometry.GetBounds(bounds));
    EXPECT_EQ(ZTRealRect(1, 2, 3, 4), bounds);
    // GetBounds falls back to the stored rectangle while there are no paths, but the matrix form
    // does not. It also has to overwrite the (1, 2, 3, 4) left in bounds by the call before.
    ASSERT_EQ(0, geometry.GetBoundsWithMatrix(InMatrix(), bounds));
    EXPECT_EQ(ZTRealRect(), bounds);

    ASSERT_EQ(0, geometry.AddPath(Rectangle(10, 20, 110, 70)));
    ASSERT_EQ(0, geometry.AddPath(Rectangle(-5, 30, 50, 90)));
    ASSERT_EQ(0, geometry.GetBounds(bounds));
    // The union of both rectangles: left min(10, -5), top min(20, 30), right max(110, 50), bottom
    // max(70, 90). The stored (1, 2, 3, 4) no longer counts.
    EXPECT_EQ(ZTRealRect(-5, 20, 110, 90), bounds);

    InMatrix shift;
    shift.SetXTranslation(100);
    geometry.SetTransform(shift);
    ASSERT_EQ(0, geometry.GetBounds(bounds));
    // The transform is applied to the union: -5 + 100 = 95 and 110 + 100 = 210, with top and
    // bottom unchanged.
    EXPECT_EQ(ZTRealRect(95, 20, 210, 90), bounds);
}

TEST(InPathGeometryTest, CopyTransformedPathsAppliesTransformThenExtra) {
    InPathGeometry geometry;
    ASSERT_EQ(0, geometry.AddPath(Rectangle(0, 0, 10, 10)));
    InMatrix scale;
    scale.SetXScale(2.0);
    geometry.SetTransform(scale);
    InMatrix shift;
    shift.SetXTranslation(5.0);

    InPathArr paths;
    ASSERT_EQ(0, geometry.CopyTransformedPaths(paths));
    // The second call adds to the same array instead of replacing its content, so index 0 holds
    // the plain copy and index 1 the one with the extra matrix.
    ASSERT_EQ(0, geometry.CopyTransformedPaths(paths, shift));
    ASSERT_EQ(2, paths.GetCount());
    // Corner 1 is (10, 0). The geometry's own scale gives 20 and the extra shift then gives 25;
    // the reverse order would give (10 + 5) * 2 = 30.
    EXPECT_EQ(ZTRealPoint(20, 0), paths.GetAt(0)->GetPoint(1).GetAnchor());
    EXPECT_EQ(ZTRealPoint(25, 0), paths.GetAt(1)->GetPoint(1).GetAnchor());
    // The geometry's own paths stay as they were.
    EXPECT_EQ(ZTRealPoint(10, 0), geometry.GetPath(0).GetPoint(1).GetAnchor());
}

TEST(InPathGeometryTest, TransformOffset) {
    // Both passes expect the same offsets, whether the rectangle comes from the stored bounds or
    // from a path. The pass is printed with a failure.
    for (bool withPaths : {false, true}) {
        InPathGeometry geometry;
        // The unbraced else is fine after ASSERT_EQ, because the gtest macros are built so that it
        // binds to this if.
        if (withPaths)
            ASSERT_EQ(0, geometry.AddPath(Rectangle(10, 20, 110, 70)));
        else
            geometry.SetBoundsRect(ZTRealRect(10, 20, 110, 70));

        InMatrix shift;
        shift.SetXTranslation(40);
        shift.SetYTranslation(-7);
        geometry.SetTransform(shift);
        // The point starts away from zero because GetTransformOffset adds to it. A pure shift
        // moves the corner and the bounds alike, so nothing is added.
        ZTRealPoint point(3, 4);
        ASSERT_EQ(0, geometry.GetTransformOffset(point));
        EXPECT_EQ(ZTRealPoint(3, 4), point) << withPaths;

        // A quarter turn maps (x, y) to (-y, x): the top-left corner (10, 20) lands on
        // (-20, 10), the turned bounds start at (-70, 10).
        geometry.SetTransform(Rotation(90));
        ASSERT_EQ(0, geometry.GetTransformOffset(point));
        // The offset is the mapped corner minus the start of the turned bounds: x gains -20 -
        // (-70) = 50, so 3 becomes 53, and y gains 10 - 10 = 0. The transform replaces the earlier
        // shift rather than adding to it.
        EXPECT_NEAR(53, point.x, 1e-9) << withPaths;
        EXPECT_NEAR(4, point.y, 1e-9) << withPaths;
        if (withPaths) {
            ZTRealRect bounds;
            ASSERT_EQ(0, geometry.GetBounds(bounds));
            ExpectNear(ZTRealRect(-70, 10, -20, 110), bounds);
        }
    }
}

TEST(InPathGeometryTest, CutPathInsideGeometryClearsIt) {
    InPathGeometry geometry;
    // The geometry starts with content, so it can be empty at the end only because the failed read
    // cleared it.
    geometry.SetBoundsRect(ZTRealRect(1, 1, 1, 1));
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(geometry, "40 03 00 02 31 2E 60 01 60 02 20 01 00 00"));
    EXPECT_TRUE(geometry.IsEmpty());
}

InGraphicLayer Layer(const char16_t *name, int32_t id, int16_t visibility) {
    InGraphicLayer layer;
    layer.SetName(name);
    layer.SetLayerId(id);
    layer.SetVisibility(visibility);
    return layer;
}

// Id -1 and visibility 2 add nothing to the expected bytes, while id 7 and visibility 0 do. A
// member missing from the stream therefore cannot be taken as 0.
TEST(InPathGeometryTest, GraphicLayerStoredForms) {
    FullForms full;
    struct Case {
        InGraphicLayer layer;
        const char *bytes;
    } cases[] = {
        {InGraphicLayer(), "6F FF"},
        {Layer(u"AB", -1, 2), "90 01 00 00 00 02 00 41 00 42 6F FF"},
        {Layer(u"", 7, 0), "30 02 00 00 00 07 20 03 00 00 6F FF"},
    };
    for (Case &c : cases) {
        EXPECT_EQ(c.bytes, Written(c.layer));
        // The target holds other values beforehand, so a read that leaves omitted members
        // untouched would fail the comparison.
        InGraphicLayer back = Layer(u"x", 3, 1);
        ASSERT_EQ(0, ReadHex(back, c.bytes));
        EXPECT_EQ(c.layer, back);
    }
    InGraphicLayer values;
    // Zero is written out here like -1, so these two values do not treat it as unset.
    values.SetLayerValue1(0);
    values.SetLayerValue2(-1);
    EXPECT_EQ("30 04 00 00 00 00 30 05 FF FF FF FF 6F FF", Written(values));
}

// The host's layer id is identity: it stays out of the checksum but not out of comparison.
TEST(InPathGeometryTest, LayerIdStaysOutOfTheChecksum) {
    InGraphicLayer a = Layer(u"Background", 7, 2);
    InGraphicLayer b = Layer(u"Background", 8, 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.GetChecksum(), b.GetChecksum());
    EXPECT_NE(Written(a), Written(b));

    // Also when the layers sit inside a list whose checksum is taken.
    InGraphicLayerInfo listA, listB;
    ASSERT_EQ(0, listA.AddLayer(a));
    ASSERT_EQ(0, listB.AddLayer(b));
    EXPECT_NE(listA, listB);
    EXPECT_EQ(listA.GetChecksum(), listB.GetChecksum());
    // The checksum pass ends with the checksum: the next write has the id again.
    EXPECT_NE(Written(listA), Written(listB));

    // The counterpart: a changed visibility does alter the checksum, so the equal checksums above
    // are not a sign that layers are ignored.
    InGraphicLayer hidden = Layer(u"Background", 7, 1);
    EXPECT_NE(a.GetChecksum(), hidden.GetChecksum());
}

TEST(InPathGeometryTest, GraphicLayerInfoReadsOldStreams) {
    FullForms full;
    InGraphicLayerInfo info;
    info.SetLayerInfoValue(3);
    ASSERT_EQ(0, info.AddLayer(Layer(u"A", 1, 2)));
    ASSERT_EQ(0, info.AddLayer(Layer(u"B", -1, 0)));
    const char *bytes = "30 02 00 00 00 03 "
                        "60 03 90 01 00 00 00 01 00 41 30 02 00 00 00 01 6F FF "
                        "60 03 90 01 00 00 00 01 00 42 20 03 00 00 6F FF 6F FF";
    EXPECT_EQ(bytes, Written(info));
    InGraphicLayerInfo back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(info, back);
    // Older streams begin with a text that is read and dropped.
    ASSERT_EQ(0, ReadHex(back, std::string("50 01 00 03 6F 6C 64 ") + bytes));
    // The target already held two layers from the read before, so equality also shows that reading
    // replaces the list instead of appending to it.
    EXPECT_EQ(info, back);

    // The same two layers in the other order make a different list; position counts in the
    // comparison.
    InGraphicLayerInfo swapped;
    swapped.SetLayerInfoValue(3);
    ASSERT_EQ(0, swapped.AddLayer(info.GetLayer(1)));
    ASSERT_EQ(0, swapped.AddLayer(info.GetLayer(0)));
    EXPECT_NE(info, swapped);
    InGraphicLayerInfo copy(info);
    EXPECT_EQ(info, copy);
}

} // namespace InPathGeometryTest
