// Placed page items read back into values, and items moved on the pasteboard.
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <cmath>
#include <string>
#include <vector>

#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayoutDocUtils.h"
#include "host/core/InTransformArg.h"
#include "host/core/HostInterfacePtr.h"
#include "host/values/graphics/InImageItem.h"
#include "host/document/documents/common/InImageItemDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/layout/InPageItem.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/host/PlacementHost.h"

namespace in_lay_obj_utils_read_test {

using Layout = hostsim::HostLayout;
using Placement = hostsim::PageItemPlacement;
using hosttest::Box;
using hosttest::Corner;

// Compares the points as they are stored, without either geometry's transform. An outline defined
// at the origin thus matches one read from an item lying elsewhere on the page, and tests that
// care about the position check GetBounds as well.
void ExpectSamePaths(const InPathGeometry &read, const InPathGeometry &stored) {
    // The counts are asserted, not just expected, because the loops below index both geometries
    // with the same numbers.
    ASSERT_EQ(read.GetPathCount(), stored.GetPathCount());
    for (int32_t i = 0; i < read.GetPathCount(); ++i) {
        const InPath &a = read.GetPath(i), &b = stored.GetPath(i);
        EXPECT_EQ(a.IsOpen(), b.IsOpen());
        ASSERT_EQ(a.GetPointCount(), b.GetPointCount());
        for (int32_t j = 0; j < a.GetPointCount(); ++j) {
            EXPECT_EQ(a.GetPoint(j).GetAnchorType(), b.GetPoint(j).GetAnchorType());
            EXPECT_NEAR(a.GetPoint(j).GetAnchor().x, b.GetPoint(j).GetAnchor().x, 1e-9);
            EXPECT_NEAR(a.GetPoint(j).GetAnchor().y, b.GetPoint(j).GetAnchor().y, 1e-9);
            EXPECT_NEAR(a.GetPoint(j).GetRightDirection().x, b.GetPoint(j).GetRightDirection().x, 1e-9);
            EXPECT_NEAR(a.GetPoint(j).GetLeftDirection().y, b.GetPoint(j).GetLeftDirection().y, 1e-9);
        }
    }
}

// A document with an added spread and an added layer. Items go onto the first page of spread index
// 1, called page 2 here, and into the layer Pictures, so a reader that fell back on the first page
// or the first layer would give itself away.
class InLayObjUtilsReadTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("read");
        // The indexes [1] used below for the spread and its layer rely on this spread and the
        // layer Pictures having been added first.
        host.AddSpread(doc, 2);
        pictures = Placement::AddLayer(doc, PMString("Pictures"));
        spread = host.Spreads(doc)[1];
        layer = Layout::GetSpreadLayers(doc, spread)[1];
        const PMRect page = Layout::GetPasteboardBounds(doc, Layout::GetPages(doc, spread)[0]);
        origin = ZTRealPoint(page.Left(), page.Top());
        // The page's top-left corner is kept twice: origin in pasteboard coordinates, and
        // inSpread, converted in place, in the spread's own. Frame bounds are built from the
        // first, item matrices from the second.
        inSpread = origin;
        EXPECT_EQ(InLayoutUtils::PasteboardPointToInner(inSpread, H(spread)), 0);
    }
    // A frame of the size at (x, y) of page 2.
    UID FrameOnPage(double x, double y, double w, double h) {
        // The host takes pasteboard coordinates, so the page's origin is added to the page
        // position.
        return host.Frame(doc, layer, PMRect(origin.x + x, origin.y + y, origin.x + x + w, origin.y + y + h));
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    UID U(const IxUIDRef &h) const { return IxUIDRefToUIDRef(h).GetUID(); }
    // Tests take this before and after a call to see whether it added one undo step or none.
    int32_t Steps() const { return hostsim::CommandProcessor::Get().CountUndoSteps(doc); }
    PMRect Bounds(const IxUIDRef &h) const { return Layout::GetPasteboardBounds(doc, U(h)); }

    // The value placed on page 2 with its top-left corner at (10, 20) of the page plus its own.
    int32_t Place(InPageItem &value) {
        // Placing stores the new item's reference in the value's placedRef, and in those of its
        // members for a group. The tests use these references to find the items afterwards.
        return hosttest::PlaceValue(Doc(), value, ZTRealPoint(origin.x + 10, origin.y + 20), nullptr);
    }

    // A TIFF of w x h points (72 dpi) with two paths, the second the file's own clipping path
    // unless the file is to name none.
    std::string Picture(int w, int h, const char *clip = "Inner") {
        // The counter gives each picture its own file, picture1.tif, picture2.tif and so on, so a
        // later picture does not overwrite one that a frame already uses.
        const std::string path = folder.Local("picture" + std::to_string(++images) + ".tif");
        hosttest::WriteTwoPathTiff(path, w, h, clip);
        return path;
    }
    // An empty frame of the size at (10, 20) of page 2.
    UID EmptyFrame(double w, double h) {
        InPageItem box = Box(0, 0, w, h, 1);
        // A failed placement comes back as kInvalidUID, since a function with a result cannot use
        // ASSERT.
        return Place(box) == 0 ? U(box.placedRef) : kInvalidUID;
    }
    // The same frame with a picture imported into it.
    UID ImageFrame(double w, double h, int imageW, int imageH) {
        const UID frame = EmptyFrame(w, h);
        UIDRef imported;
        // The reference to the imported picture is not handed on; a test gets at the picture
        // through Content.
        EXPECT_EQ(InLayoutUtils::ImportFile(UIDRef(doc, frame), IDFile(Picture(imageW, imageH)), &imported), 0);
        return frame;
    }
    UID Content(UID frame) const {
        const auto children = Layout::GetChildren(doc, frame);
        // The picture is the frame's first child. A frame without content gives kInvalidUID.
        return children.empty() ? kInvalidUID : children.front();
    }

    // The slot guards stand before the host, so the writer and the colour maker are in place
    // before SetUp creates the document.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    // Declared before the host and thus destroyed after it, so the folder object outlives the
    // documents that use its picture files.
    testsupport::TempFolder folder{"read75"};
    int images = 0;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *doc = nullptr;
    UID spread = kInvalidUID, layer = kInvalidUID, pictures = kInvalidUID;
    ZTRealPoint origin, inSpread;
};

TEST_F(InLayObjUtilsReadTest, APlacedLayoutReadsBackIntoItsStoredValues) {
    InPageItem group = hosttest::TwoFrameGroup();
    ASSERT_EQ(group.members.GetCount(), 2);
    InPageItem text = hosttest::RotatedTextFrame();
    // A picture clipped by its second path, fitted and wrapped.
    InPageItem wrapped = Box(0, 300, 160, 80, 1);
    wrapped.standOff.mode = 2;
    wrapped.standOff.offsets = ZTRealRect(3, 4, 5, 6);
    // The empty name keeps the file from naming a clipping path of its own. Otherwise the second
    // path would be the file's own one and would read back as -1 instead of the index 1 expected
    // below.
    const std::string file = Picture(80, 40, "");
    wrapped.imageItem.SetFilePath(ZTString(file.c_str()));
    wrapped.imageItem.GetClipSettings().clipType = 3;
    // Path indexes count from 0, so 1 is the second path of the picture.
    wrapped.imageItem.GetClipSettings().embeddedPathIndex = 1;
    wrapped.imageItem.GetFitting().fittingType = 1;
    InColorData teal;
    teal.SetColorSpace(InColorData::kSpaceCMYK);
    for (const double v : {0.8, 0.0, 0.3, 0.1})
        ASSERT_EQ(teal.AddValue(v), 0);
    ASSERT_EQ(wrapped.attributes.SetFillColor(u"Teal", teal), 0);
    ASSERT_EQ(wrapped.attributes.SetStrokeWeight(2.5), 0);

    for (InPageItem *value : {&group, &text, &wrapped})
        ASSERT_EQ(Place(*value), 0);

    // Every value in full, page indexes from page 1 (base 0) and from page 2 (base 1).
    for (const int32_t base : {0, 1}) {
        SCOPED_TRACE(base);
        InPageItem readGroup, readText, readWrapped;
        IxUIDRefList styles;
        ASSERT_EQ(InLayObjDocUtils::ReadPageItem(group.placedRef, readGroup, base, 0, 2, &styles, nullptr), 0);
        ASSERT_EQ(InLayObjDocUtils::ReadPageItem(text.placedRef, readText, base, 0, 2, &styles, nullptr), 0);
        ASSERT_EQ(InLayObjDocUtils::ReadPageItem(wrapped.placedRef, readWrapped, base, 0, 2, &styles, nullptr), 0);

        // Reading puts the item's reference into ref, while placing put it into placedRef.
        EXPECT_TRUE(readGroup.ref == group.placedRef);
        ASSERT_EQ(readGroup.members.GetCount(), 2);
        // The group itself reads back without a layer name; its members carry "Pictures" instead.
        EXPECT_TRUE(readGroup.layer.IsEmpty());
        EXPECT_TRUE(readGroup.objectStyleName.IsEmpty());
        EXPECT_EQ(readGroup.GetSlugCount(), 0);
        for (int32_t i = 0; i < 2; ++i) {
            const InPageItem &member = *readGroup.members.GetAt(i);
            EXPECT_TRUE(member.ref == group.members.GetAt(i)->placedRef);
            EXPECT_EQ(member.contentType, 1);
            EXPECT_EQ(member.GetPage(), 1 - base);
            EXPECT_TRUE(member.layer == ZTWString(u"Pictures"));
            ExpectSamePaths(member.geometry, group.members.GetAt(i)->geometry);
        }
        // Page-relative: the group lies at (10, 20) of its page.
        ZTRealRect bounds;
        // ExpectSamePaths ignores the transform, so the position on the page needs this check of
        // its own.
        ASSERT_EQ(readGroup.GetBounds(bounds, false), 0);
        EXPECT_NEAR(bounds.left, 10, 1e-9);
        EXPECT_NEAR(bounds.top, 20, 1e-9);

        EXPECT_EQ(readText.contentType, 2);
        EXPECT_EQ(readText.GetPage(), 1 - base);
        ExpectSamePaths(readText.geometry, text.geometry);
        // The points above are compared unrotated; the rotation of 15 and the skew of 10 are held
        // in the transform and come back from there.
        EXPECT_NEAR(readText.geometry.GetTransform().GetRotationAngle(), 15, 1e-9);
        EXPECT_NEAR(readText.geometry.GetTransform().GetSkewAngle(), 10, 1e-9);
        EXPECT_NEAR(readText.geometry.GetTransform().GetXScale(), 1, 1e-9);
        EXPECT_EQ(readText.textFrame.columns.columnCount, 2);
        EXPECT_DOUBLE_EQ(readText.textFrame.columns.gutterWidth, 12);
        EXPECT_DOUBLE_EQ(readText.textFrame.inset.inset, 4);
        EXPECT_TRUE(readText.textFrame.inset.sides == text.textFrame.inset.sides);
        EXPECT_EQ(readText.textFrame.baselineGrid.useCustomGrid, 1);
        EXPECT_DOUBLE_EQ(readText.textFrame.baselineGrid.increment, 14);
        EXPECT_TRUE(readText.layer == ZTWString(u"Pictures"));

        EXPECT_EQ(readWrapped.standOff.mode, 2);
        EXPECT_TRUE(readWrapped.standOff.offsets == wrapped.standOff.offsets);
        EXPECT_EQ(readWrapped.standOff.wrapFlag, 0);
        ExpectSamePaths(readWrapped.geometry, wrapped.geometry);
        // Its graphic attributes, the fill colour the document did not have with them.
        double weight = 0;
        ASSERT_TRUE(readWrapped.attributes.GetStrokeWeight(&weight));
        EXPECT_DOUBLE_EQ(weight, 2.5);
        ZTWString fill;
        ASSERT_TRUE(readWrapped.attributes.GetFillColor(fill));
        EXPECT_TRUE(fill == ZTWString(u"Teal"));
        const InImageItem &picture = readWrapped.imageItem;
        EXPECT_EQ(std::string(picture.GetFilePath().GetText()), file);
        EXPECT_EQ(picture.GetClipSettings().clipType, 3);
        EXPECT_EQ(picture.GetClipSettings().embeddedPathIndex, 1);
        EXPECT_EQ(picture.GetFitting().fittingType, 1);
        // Clipped by the triangle: its three points, as the content holds them.
        ASSERT_EQ(picture.GetClipPath().GetPathCount(), 1);
        EXPECT_EQ(picture.GetClipPath().GetPath(0).GetPointCount(), 3);
    }
}

TEST_F(InLayObjUtilsReadTest, PathGeometryIsReadToThePageTheSpreadOrTheParent) {
    InPageItem group;
    ASSERT_EQ(group.members.AddCopy(Box(0, 0, 50, 30, 1)), 0);
    // This box starts at (60, 10) of a group that is placed at (10, 20) of the page, so its corner
    // lies at (70, 30) of the page.
    ASSERT_EQ(group.members.AddCopy(Box(60, 10, 20, 20, 1)), 0);
    ASSERT_EQ(Place(group), 0);
    const IxUIDRef member = group.members.GetAt(1)->placedRef;
    const PMRect pasteboard = Bounds(member);
    // The member's corner as the document has it, turned from pasteboard into spread coordinates,
    // serves as an independent measure for the reads below.
    ZTRealPoint placed(pasteboard.Left(), pasteboard.Top());
    ASSERT_EQ(InLayoutUtils::PasteboardPointToInner(placed, H(spread)), 0);
    struct Case {
        int32_t inner, pageRelative;
    };
    for (const Case c : {Case{0, 1}, Case{0, 0}, Case{1, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.inner * 10 + c.pageRelative);
        InPathGeometry geometry;
        ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(member, geometry, c.inner, c.pageRelative), 0);
        ZTRealRect bounds;
        ASSERT_EQ(geometry.GetBounds(bounds), 0);
        // The page origin goes into the points without the page-relative flag; the climb only
        // without the inner flag; the page's top-left comes off the matrix with both.
        const double shiftX = c.pageRelative ? 0 : inSpread.x, shiftY = c.pageRelative ? 0 : inSpread.y;
        if (c.inner == 0 && c.pageRelative) {
            // 60 + 10 across and 10 + 20 down: the member's place in the group plus the group's
            // place on the page.
            EXPECT_NEAR(bounds.left, 70, 1e-9);
            EXPECT_NEAR(bounds.top, 30, 1e-9);
        } else if (c.inner == 0) {
            EXPECT_NEAR(bounds.left, placed.x + shiftX, 1e-9);
            EXPECT_NEAR(bounds.top, placed.y + shiftY, 1e-9);
        }
        const InPath &path = geometry.GetPath(0);
        // These are the points before the transform. With the page-relative flag they stay as the
        // box was defined: the first corner at x = 60 and the opposite one at y = 10 + 20 = 30.
        EXPECT_NEAR(path.GetPoint(0).GetAnchor().x, 60 + shiftX, 1e-9);
        EXPECT_NEAR(path.GetPoint(2).GetAnchor().y, 30 + shiftY, 1e-9);
        EXPECT_FALSE(path.IsOpen());
    }
}

TEST_F(InLayObjUtilsReadTest, AnItemWithoutWhatAReaderAsksForReadsAsTheDefault) {
    const UID frame = FrameOnPage(100, 100, 100, 50);
    InPageItem group;
    ASSERT_EQ(group.members.AddCopy(Box(0, 0, 50, 30, 1)), 0);
    ASSERT_EQ(Place(group), 0);

    // A group has no text wrap: the wrap stays the cleared one.
    InStandOff wrap;
    // Set to something other than the default, so the test can tell a wrap that was cleared from
    // one that was never touched.
    wrap.mode = 4;
    EXPECT_EQ(InLayObjDocUtils::ReadStandOff(group.placedRef, wrap, 0, 1, 2), 0);
    EXPECT_TRUE(wrap == InStandOff());
    // A document layer is no page item: only the handle.
    InPageItem root;
    // Marks the field in advance: on a layer the reader must leave it alone rather than empty it.
    root.layer = ZTWString(u"stale");
    EXPECT_EQ(InLayObjDocUtils::ReadPageItem(H(pictures), root, 0, 0, 2, nullptr, nullptr), 0);
    EXPECT_TRUE(root.ref == H(pictures));
    EXPECT_TRUE(root.layer == ZTWString(u"stale"));
    EXPECT_EQ(root.contentType, -1);
    // A frame without a wrap reads the wrap as none.
    InPageItem plain;
    ASSERT_EQ(InLayObjDocUtils::ReadPageItem(H(frame), plain, 0, 0, 2, nullptr, nullptr), 0);
    EXPECT_EQ(plain.standOff.mode, 0);
    EXPECT_EQ(plain.members.GetCount(), 0);
    // A wrap that follows the item's shape is flagged; without a stored contour its contour item
    // keeps the item's own outline.
    InStandOff shaped;
    // The wrap flag is not set here, and yet it reads back as 1 below: the reader derives it from
    // a mode that follows the shape.
    shaped.mode = 3;
    const UID contoured = EmptyFrame(40, 30);
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(contoured), shaped), 0);
    InStandOff read;
    ASSERT_EQ(InLayObjDocUtils::ReadStandOff(H(contoured), read, 0, 1, 2), 0);
    EXPECT_EQ(read.mode, 3);
    EXPECT_EQ(read.wrapFlag, 1);
    InPathGeometry outline;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(H(contoured), outline, 0, 1), 0);
    ASSERT_EQ(outline.GetPathCount(), 1);
    // The points are compared first and the bounds afterwards, because equal points say nothing
    // about where the two outlines lie.
    ExpectSamePaths(read.contour, outline);
    ZTRealRect a, b;
    ASSERT_EQ(read.contour.GetBounds(a), 0);
    ASSERT_EQ(outline.GetBounds(b), 0);
    EXPECT_NEAR(a.left, b.left, 1e-9);
    EXPECT_NEAR(a.top, b.top, 1e-9);
    EXPECT_NEAR(a.right - a.left, 40, 1e-9);
}

TEST_F(InLayObjUtilsReadTest, AContourWrapReadsBackWithItsStoredContour) {
    // A frame of 80 x 60 wrapped along a triangle inside it.
    InPageItem value = Box(0, 0, 80, 60, 1);
    value.standOff.mode = 3;
    value.standOff.wrapFlag = 1;
    InPath triangle;
    // The triangle runs from x = 10 to 70 and from y = 5 to 55, which gives the 60 x 50 contour
    // bounds checked below.
    for (const auto &[x, y] : {std::pair{10.0, 5.0}, {70.0, 30.0}, {10.0, 55.0}})
        ASSERT_EQ(triangle.AddPoint(Corner(x, y)), 0);
    ASSERT_EQ(value.standOff.contour.AddPath(triangle), 0);
    ASSERT_EQ(Place(value), 0);

    InPageItem read;
    ASSERT_EQ(InLayObjDocUtils::ReadPageItem(value.placedRef, read, 0, 0, 2, nullptr, nullptr), 0);
    EXPECT_EQ(read.standOff.mode, 3);
    EXPECT_EQ(read.standOff.wrapFlag, 1);
    ExpectSamePaths(read.standOff.contour, value.standOff.contour);
    // Page-relative, like the item's own outline: where the contour item lies from the page.
    InterfacePtr<IItemTextWrap> wrap(
        static_cast<IItemTextWrap *>(doc->Instantiate(U(value.placedRef), IItemTextWrap::kDefaultIID)));
    ASSERT_TRUE(wrap);
    // Starts out invalid, so a wrap that has no contour item is caught by the assertion after the
    // call.
    UID item = kInvalidUID;
    wrap->GetContourItemUID(item);
    ASSERT_NE(item, kInvalidUID);
    const PMRect onPasteboard = Bounds(H(item));
    ZTRealRect contour;
    ASSERT_EQ(read.standOff.contour.GetBounds(contour), 0);
    // The contour that was read counts from the page, the item's bounds from the pasteboard; the
    // page's origin is the difference.
    EXPECT_NEAR(contour.left + origin.x, onPasteboard.Left(), 1e-9);
    EXPECT_NEAR(contour.top + origin.y, onPasteboard.Top(), 1e-9);
    EXPECT_NEAR(contour.right - contour.left, 60, 1e-9);
    EXPECT_NEAR(contour.bottom - contour.top, 50, 1e-9);

    // What was read places the same contour again.
    ASSERT_EQ(Place(read), 0);
    InPageItem again;
    ASSERT_EQ(InLayObjDocUtils::ReadPageItem(read.placedRef, again, 0, 0, 2, nullptr, nullptr), 0);
    ExpectSamePaths(again.standOff.contour, read.standOff.contour);
    ZTRealRect placedAgain;
    ASSERT_EQ(again.standOff.contour.GetBounds(placedAgain), 0);
    EXPECT_NEAR(placedAgain.right - placedAgain.left, 60, 1e-9);
}

TEST_F(InLayObjUtilsReadTest, AnItemIsMovedWithItsBoundsTopLeftOnThePoint) {
    const UID frame = host.Frame(doc, layer, PMRect(100, 100, 200, 150));
    const int32_t steps = Steps();
    // The point is given in pasteboard coordinates. The frame of 100 x 50 keeps its size, so its
    // right and bottom edges end at 110 and 70.
    ASSERT_EQ(InLayObjDocUtils::MoveItemTo(H(frame), 10, 20), 0);
    const PMRect moved = Bounds(H(frame));
    EXPECT_NEAR(moved.Left(), 10, 1e-9);
    EXPECT_NEAR(moved.Top(), 20, 1e-9);
    EXPECT_NEAR(moved.Right(), 110, 1e-9);
    EXPECT_NEAR(moved.Bottom(), 70, 1e-9);
    // The move has to be a single undo step, so that one Undo brings the frame back to where it
    // was.
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_TRUE(hostsim::CommandProcessor::Get().Undo(doc));
    EXPECT_NEAR(Bounds(H(frame)).Left(), 100, 1e-9);
}

TEST_F(InLayObjUtilsReadTest, ARotatedItemIsTranslatedAndKeepsItsSizeAndRotation) {
    const UID frame = FrameOnPage(0, 0, 100, 50);
    InMatrix m;
    m.SetRotationAngle(30);
    // The matrix leads from the item to its parent, here the spread, so the translation starts
    // from the page's corner in spread coordinates and not from origin.
    m.SetXTranslation(inSpread.x + 100);
    m.SetYTranslation(inSpread.y + 100);
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, frame), m), 0);
    const PMRect before = Bounds(H(frame));
    ASSERT_NEAR(InLayObjDocUtils::GetRotationAngle(H(frame)), 30, 1e-9);
    // The point is meant for the top-left corner of the bounds around the turned frame, which is
    // not one of the frame's own corners.
    ASSERT_EQ(InLayObjDocUtils::MoveItemTo(H(frame), origin.x + 40, origin.y + 60), 0);
    const PMRect after = Bounds(H(frame));
    EXPECT_NEAR(after.Left(), origin.x + 40, 1e-9);
    EXPECT_NEAR(after.Top(), origin.y + 60, 1e-9);
    EXPECT_NEAR(after.Width(), before.Width(), 1e-9);
    EXPECT_NEAR(after.Height(), before.Height(), 1e-9);
    EXPECT_NEAR(InLayObjDocUtils::GetRotationAngle(H(frame)), 30, 1e-9);
    InPathGeometry geometry;
    // Read with the inner flag, the transform is the item's own one, so its rotation and scale
    // show that the move added nothing but a translation.
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(H(frame), geometry, 1, 0), 0);
    EXPECT_NEAR(geometry.GetTransform().GetRotationAngle(), 30, 1e-9);
    EXPECT_NEAR(geometry.GetTransform().GetXScale(), 1, 1e-9);
}

TEST_F(InLayObjUtilsReadTest, AnItemTurnsAboutAReferencePointGivenInAnotherSpace) {
    HostInterfacePtr<ITransformRoutines> transforms(
        static_cast<ITransformRoutines *>(UtilsBoss::QueryUtils(ITransformRoutines::kDefaultIID)));
    ASSERT_TRUE(transforms);
    for (const double angle : {90.0, 30.0, -45.0}) {
        SCOPED_TRACE(angle);
        const UID frame = FrameOnPage(10, 20, 100, 50);
        // Taken before the turn, because the frame's corner must still lie here after it.
        const PMRect before = Bounds(H(frame));
        // The frame's top-left corner, named in a space shifted by (7, -3) from the pasteboard.
        const PMReferencePointArg about =
            InTransformArg::ReferencePoint(PMPoint(before.Left() - 7, before.Top() + 3), PMMatrix::Translation(7, -3));
        UIDList items(doc);
        items.Append(frame);
        ASSERT_EQ(transforms->TransformItems(items, InTransformArg::Rotation(angle), about), 0);
        // The rotation record turns by the negated angle.
        EXPECT_NEAR(std::remainder(InLayObjDocUtils::GetRotationAngle(H(frame)) + angle, 360), 0, 1e-9);
        InterfacePtr<IItemBoundsSpace> item(
            static_cast<IItemBoundsSpace *>(doc->Instantiate(frame, IItemBoundsSpace::kDefaultIID)));
        ASSERT_TRUE(item);
        const PMRect inner = item->GetInnerBounds();
        double x = inner.Left(), y = inner.Top();
        // The inner top-left corner is the point the frame was turned about, so it must come out
        // where it was before. The corner of the outer bounds does move and would be no use for
        // this check.
        item->GetInnerToPasteboardMatrix().Transform(x, y);
        EXPECT_NEAR(x, before.Left(), 1e-9);
        EXPECT_NEAR(y, before.Top(), 1e-9);
        const double r = angle * 3.14159265358979323846 / 180;
        const PMRect after = Bounds(H(frame));
        // The box around a turned rectangle: for 90 degrees it is 50 wide and 100 high, for 30
        // degrees about 111.6 wide and 93.3 high.
        EXPECT_NEAR(after.Width(), 100 * std::fabs(std::cos(r)) + 50 * std::fabs(std::sin(r)), 1e-9);
        EXPECT_NEAR(after.Height(), 100 * std::fabs(std::sin(r)) + 50 * std::fabs(std::cos(r)), 1e-9);
    }
}

TEST_F(InLayObjUtilsReadTest, ANewSizeKeepsTheRotationAndTheItemsOwnTopLeftCorner) {
    // The item's own top-left corner in its parent, and its upright size with the scale it has.
    struct Shape {
        PMPoint corner;
        double width, height, angle;
    };
    const auto shape = [&](UID frame) {
        InPathGeometry geometry;
        EXPECT_EQ(InLayObjDocUtils::ReadGraphicItem(H(frame), geometry, 1, 0), 0);
        InterfacePtr<IItemBoundsSpace> item(
            static_cast<IItemBoundsSpace *>(doc->Instantiate(frame, IItemBoundsSpace::kDefaultIID)));
        // Without the interface the size falls to zero, so the comparisons fail instead of a null
        // pointer being used.
        const PMRect inner = item ? item->GetInnerBounds() : PMRect();
        double x = inner.Left(), y = inner.Top();
        // The corner is taken in the parent's space, where it can be compared before and after
        // whatever happened to the item's own coordinates.
        Placement::GetMatrixToParent(doc, frame).Transform(x, y);
        const InMatrix &m = geometry.GetTransform();
        // A resize may change the inner bounds, the scale or both. Their product is the upright
        // size in either case.
        return Shape{PMPoint(x, y), inner.Width() * m.GetXScale(), inner.Height() * m.GetYScale(),
                     m.GetRotationAngle()};
    };
    // At 200 degrees both the sine and the cosine are negative, which is why the expected bounds
    // below are built from absolute values.
    for (const double angle : {0.0, 30.0, 200.0}) {
        SCOPED_TRACE(angle);
        const UID frame = FrameOnPage(10, 20, 100, 50);
        // An angle of 0 keeps the matrix the frame was created with, which covers the item that
        // needs no turning.
        if (angle != 0) {
            InMatrix m;
            m.SetRotationAngle(angle);
            m.SetXTranslation(inSpread.x + 100);
            m.SetYTranslation(inSpread.y + 100);
            ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, frame), m), 0);
        }
        const Shape before = shape(frame);
        ASSERT_EQ(InLayObjDocUtils::SetSize(H(frame), 80, 40), 0);
        const Shape after = shape(frame);
        EXPECT_NEAR(after.width, 80, 1e-6);
        EXPECT_NEAR(after.height, 40, 1e-6);
        EXPECT_NEAR(after.angle, before.angle, 1e-6);
        // Turned upright about a corner of its bounds and back: its own corner did not move.
        EXPECT_NEAR(after.corner.X(), before.corner.X(), 1e-6);
        EXPECT_NEAR(after.corner.Y(), before.corner.Y(), 1e-6);
        // The bounds of the turned rectangle.
        const double r = before.angle * 3.14159265358979323846 / 180;
        const PMRect bounds = Bounds(H(frame));
        // For 30 degrees a frame of 80 x 40 has bounds of about 89.3 x 74.6. The requested size is
        // that of the frame itself, not that of its bounds.
        EXPECT_NEAR(bounds.Width(), 80 * std::fabs(std::cos(r)) + 40 * std::fabs(std::sin(r)), 1e-6);
        EXPECT_NEAR(bounds.Height(), 80 * std::fabs(std::sin(r)) + 40 * std::fabs(std::cos(r)), 1e-6);
    }
    // Unrotated, the bounds keep their top-left corner.
    const UID upright = FrameOnPage(10, 20, 100, 50);
    // The bounds start at (10, 20) of the page and take the new size, so they end at 10 + 80 = 90
    // and 20 + 40 = 60.
    ASSERT_EQ(InLayObjDocUtils::SetSize(H(upright), 80, 40), 0);
    EXPECT_NEAR(Bounds(H(upright)).Left(), origin.x + 10, 1e-9);
    EXPECT_NEAR(Bounds(H(upright)).Top(), origin.y + 20, 1e-9);
    EXPECT_NEAR(Bounds(H(upright)).Right(), origin.x + 90, 1e-9);
    EXPECT_NEAR(Bounds(H(upright)).Bottom(), origin.y + 60, 1e-9);
}

TEST_F(InLayObjUtilsReadTest, ARotatedRectangleResizedKeepsItsCornersOnCommonEdges) {
    // Uneven angles and sizes are included because turning an item upright and back leaves small
    // rounding errors in the corners, which round numbers might hide.
    struct Case {
        double angle, width, height;
    } cases[] = {{30, 80, 40}, {200, 80, 40}, {47.3, 123.456, 0.789}, {-71.9, 33.3, 66.6}, {359.9, 10.01, 250.3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        const UID frame = EmptyFrame(100, 50);
        InMatrix m;
        m.SetRotationAngle(c.angle);
        m.SetXTranslation(inSpread.x + 100);
        m.SetYTranslation(inSpread.y + 100);
        ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, frame), m), 0);
        ASSERT_EQ(InLayObjDocUtils::SetSize(H(frame), c.width, c.height), 0);
        InPathGeometry geometry;
        // Page-relative and without the inner flag, as the outline of an item is read for its
        // value in ReadPageItem.
        ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(H(frame), geometry, 0, 1), 0);
        ASSERT_EQ(geometry.GetPathCount(), 1);
        const InPath &path = geometry.GetPath(0);
        ASSERT_EQ(path.GetPointCount(), 4);
        ZTRealPoint p[4];
        for (int32_t i = 0; i < 4; ++i)
            p[i] = path.GetPoint(i).GetAnchor();
        // Exactly equal, not merely close: the corners share their edges again.
        const bool upright = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
        const bool across = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
        EXPECT_TRUE(upright || across);
        EXPECT_FALSE(path.IsOpen());
        // The remainder lets -71.9 match 288.1, as both are the same rotation.
        EXPECT_NEAR(std::remainder(InLayObjDocUtils::GetRotationAngle(H(frame)) - c.angle, 360), 0, 1e-6);
        InterfacePtr<IItemBoundsSpace> item(
            static_cast<IItemBoundsSpace *>(doc->Instantiate(frame, IItemBoundsSpace::kDefaultIID)));
        ASSERT_TRUE(item);
        const PMMatrix toPasteboard = item->GetInnerToPasteboardMatrix();
        // The common edges must not be bought with a wrong size, so the upright size is measured
        // on the item itself, within a tolerance.
        EXPECT_NEAR(item->GetInnerBounds().Width() * toPasteboard.GetXScale(), c.width, 1e-6);
        EXPECT_NEAR(item->GetInnerBounds().Height() * toPasteboard.GetYScale(), c.height, 1e-6);
    }
}

TEST_F(InLayObjUtilsReadTest, ARotatedItemThatCannotBeReadIsNotTurned) {
    // A rotated frame that lies on no spread: its outline cannot be read against a page.
    const UID loose = doc->NewUID(hostid::kClass_6201);
    InMatrix m;
    m.SetRotationAngle(30);
    // Setting the matrix works without a spread, so the item really is rotated and just its
    // reading fails.
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, loose), m), 0);
    ASSERT_NE(InLayObjDocUtils::GetRotationAngle(H(loose)), 0);
    InPathGeometry geometry;
    // The reader's own error code is kept, because SetSize must hand on exactly this one.
    const int32_t unreadable = InLayObjDocUtils::ReadGraphicItem(H(loose), geometry, 0, 1);
    ASSERT_NE(unreadable, 0);
    // The matrix and the undo count are taken before the call. SetSize turns a rotated item
    // upright for the resize, so it has to notice the failure before that turn; otherwise the item
    // would be left upright.
    const PMMatrix before = Placement::GetMatrixToParent(doc, loose);
    const int32_t steps = Steps();
    EXPECT_EQ(InLayObjDocUtils::SetSize(H(loose), 80, 40), unreadable);
    EXPECT_EQ(Placement::GetMatrixToParent(doc, loose), before);
    EXPECT_EQ(Steps(), steps);
}

TEST_F(InLayObjUtilsReadTest, AFramesImageReadsBackWithItsFileClippingAndMatrix) {
    const UID frame = EmptyFrame(200, 100);
    // Made with the default clip name, so the second path is also the clipping path the file
    // itself names.
    const std::string file = Picture(100, 50);
    InImageItem image;
    image.SetFilePath(ZTString(file.c_str()));
    image.GetClipSettings().clipType = 3;
    image.GetClipSettings().embeddedPathIndex = 1;
    image.GetFitting().fittingType = 1;
    image.GetFitting().fittingOption1 = 7;
    ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(H(frame), image, ZTWString(), nullptr), 0);

    // The file's own clipping path reads as -1, and with flag 0x10 as its index.
    for (const int32_t flags : {0, 0x10}) {
        SCOPED_TRACE(flags);
        InImageItem read;
        IxUIDRefList styles;
        ASSERT_EQ(InLayObjDocUtils::ReadImageItem(H(frame), read, flags, &styles), 0);
        EXPECT_EQ(std::string(read.GetFilePath().GetText()), file);
        EXPECT_TRUE(read.IsBoundsRelative());
        EXPECT_EQ(read.GetVersion(), 2);
        EXPECT_EQ(read.GetClipSettings().clipType, 3);
        // The same stored path gives two answers: without flags -1 stands for the file's own
        // clipping path, while 0x10 asks for its index, which is 1.
        EXPECT_EQ(read.GetClipSettings().embeddedPathIndex, flags ? 1 : -1);
        EXPECT_EQ(read.GetFitting().fittingType, 1);
        EXPECT_EQ(read.GetFitting().fittingOption1, 7);
        // The translation counts from the content's bounds' top-left corner.
        const ZTRealRect &bounds = read.GetBounds();
        EXPECT_NEAR(bounds.right - bounds.left, 100, 1e-9);
        const PMMatrix m = Placement::GetMatrixToParent(doc, Content(frame));
        // The content's matrix counts from the content's own origin. Adding the bounds' corner
        // gives the translation of the picture's top-left corner, which is what a bounds-relative
        // value holds.
        EXPECT_NEAR(read.GetImageMatrix().GetXTranslation(), m.GetXTranslation() + bounds.left, 1e-9);
        EXPECT_NEAR(read.GetImageMatrix().GetYTranslation(), m.GetYTranslation() + bounds.top, 1e-9);
    }

    // The page-item reader takes the image into its value.
    InPageItem value;
    ASSERT_EQ(InLayObjDocUtils::ReadPageItem(H(frame), value, 0, 0, 2, nullptr, nullptr), 0);
    EXPECT_EQ(value.contentType, 1);
    EXPECT_EQ(value.nestedItems.GetCount(), 0);
    EXPECT_EQ(std::string(value.imageItem.GetFilePath().GetText()), file);

    // An empty frame leaves the value as it was.
    InImageItem untouched;
    // A version the reader does not write, as a read picture gets 2, so it shows that the value
    // was left alone.
    untouched.SetVersion(9);
    EXPECT_EQ(InLayObjDocUtils::ReadImageItem(H(FrameOnPage(300, 10, 50, 50)), untouched, 0, nullptr), 0);
    EXPECT_EQ(untouched.GetVersion(), 9);
    EXPECT_TRUE(untouched.GetFilePath().IsEmpty());
}

TEST_F(InLayObjUtilsReadTest, TheGraphicLayersSetAtPlacementReadBack) {
    const std::string file = Picture(60, 40);
    InImageItem image;
    image.SetFilePath(ZTString(file.c_str()));
    // The second layer keeps the file's visibility; the others are hidden and shown differently.
    for (const int16_t visibility : {0, 2, 1}) {
        InGraphicLayer layer;
        // The three share one name, and yet the file's names come back below, so the visibilities
        // are given to the file's layers by their order and not by name.
        layer.SetName(ZTWString(u"placed"));
        layer.SetVisibility(visibility);
        ASSERT_EQ(image.GetGraphicLayers().AddLayer(layer), 0);
    }
    const UID frame = EmptyFrame(100, 100);
    ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(H(frame), image, ZTWString(), nullptr), 0);

    InImageItem read;
    ASSERT_EQ(InLayObjDocUtils::ReadImageItem(H(frame), read, 0, nullptr), 0);
    const InGraphicLayerInfo &layers = read.GetGraphicLayers();
    ASSERT_EQ(layers.GetLayerCount(), 3);
    struct Expected {
        const char16_t *name;
        int32_t id;
        int16_t visibility;
        int32_t overridden;
    };
    // The last number tells whether the placement overrode the file's visibility: 1 for the layers
    // given 0 and 1, and 0 for the second one, whose 2 keeps what the file says.
    const Expected expected[] = {{u"Layer 1", 1, 0, 1}, {u"Layer 2", 2, 2, 0}, {u"Layer 3", 3, 1, 1}};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const InGraphicLayer &layer = layers.GetLayer(i);
        EXPECT_EQ(layer.GetName(), ZTWString(expected[i].name));
        EXPECT_EQ(layer.GetLayerId(), expected[i].id);
        EXPECT_EQ(layer.GetVisibility(), expected[i].visibility);
        EXPECT_EQ(layer.GetLayerValue1(), 2);
        EXPECT_EQ(layer.GetLayerValue2(), expected[i].overridden);
    }

    // What was read places the same layers again.
    const UID again = EmptyFrame(100, 100);
    ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(H(again), read, ZTWString(), nullptr), 0);
    InImageItem reread;
    ASSERT_EQ(InLayObjDocUtils::ReadImageItem(H(again), reread, 0, nullptr), 0);
    // Now the value goes in with the file's names and ids instead of "placed", and it must come
    // back equal as a whole.
    EXPECT_EQ(reread.GetGraphicLayers(), layers);

    // A picture without layers reads none.
    const UID plain = EmptyFrame(100, 100);
    InImageItem unlayered;
    // The same file as above, so the difference lies in the value alone: without layers set at
    // placement none are read back.
    unlayered.SetFilePath(ZTString(file.c_str()));
    ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(H(plain), unlayered, ZTWString(), nullptr), 0);
    InImageItem none;
    ASSERT_EQ(InLayObjDocUtils::ReadImageItem(H(plain), none, 0, nullptr), 0);
    EXPECT_EQ(none.GetGraphicLayers().GetLayerCount(), 0);
}

TEST_F(InLayObjUtilsReadTest, ContentIsFittedIntoItsFrameByEachMode) {
    // A frame of 200 x 100 points with a picture of 100 x 100 points: the picture's place on the
    // page after the fit, and the frame's size.
    struct Case {
        uint32_t mode;
        double left, top, width, height, frameWidth;
    };
    // Mode 0 fits the frame to the picture, so its width drops from 200 to 100. Mode 2 doubles the
    // picture to 200 x 200, which fills the width and overhangs the frame's height of 100. Modes 3
    // and 5 centre it, leaving (200 - 100) / 2 = 50 on the left, while 1 and 4 keep it at the
    // frame's corner.
    const Case cases[] = {
        {0, 0, 0, 100, 100, 100},  {1, 0, 0, 100, 100, 200}, {2, 0, 0, 200, 200, 200},
        {3, 50, 0, 100, 100, 200}, {4, 0, 0, 100, 100, 200}, {5, 50, 0, 100, 100, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // A new frame for each mode, since a fit changes the picture or the frame and the next
        // mode must start from the same state.
        const UID frame = ImageFrame(200, 100, 100, 100);
        ASSERT_EQ(InLayObjDocUtils::FitFrameContent(H(frame), c.mode), 0);
        const PMRect picture = Bounds(H(Content(frame))), box = Bounds(H(frame));
        // The frame's top-left corner stays where it is in each mode, even when mode 0 changes its
        // width.
        EXPECT_NEAR(box.Left(), origin.x + 10, 1e-9);
        EXPECT_NEAR(box.Top(), origin.y + 20, 1e-9);
        EXPECT_NEAR(box.Width(), c.frameWidth, 1e-9);
        EXPECT_NEAR(box.Height(), 100, 1e-9);
        EXPECT_NEAR(picture.Left(), origin.x + 10 + c.left, 1e-9);
        EXPECT_NEAR(picture.Top(), origin.y + 20 + c.top, 1e-9);
        EXPECT_NEAR(picture.Width(), c.width, 1e-9);
        EXPECT_NEAR(picture.Height(), c.height, 1e-9);
    }
    // A picture larger than the frame, centred, overhangs on every side.
    const UID large = ImageFrame(200, 100, 300, 200);
    ASSERT_EQ(InLayObjDocUtils::FitFrameContent(H(large), 3), 0);
    const PMRect over = Bounds(H(Content(large)));
    // Centring gives (200 - 300) / 2 = -50 across and (100 - 200) / 2 = -50 down, so the offsets
    // may be negative and are not cut off at the frame's edge.
    EXPECT_NEAR(over.Left(), origin.x + 10 - 50, 1e-9);
    EXPECT_NEAR(over.Top(), origin.y + 20 - 50, 1e-9);
}

TEST_F(InLayObjUtilsReadTest, NothingChangesForAnEmptyOrFlatFrameOrAnUnknownMode) {
    const UID empty = FrameOnPage(0, 0, 100, 100);
    const UID frame = ImageFrame(200, 100, 100, 100);
    // A frame of width 0 that still has a picture: there is content to fit, but no area to fit it
    // into.
    const UID flat = ImageFrame(0, 100, 100, 100);
    // Counted after the frames and pictures are set up, so that just the fit calls below can
    // change it.
    const int32_t steps = Steps();
    const PMMatrix content = Placement::GetMatrixToParent(doc, Content(frame));
    const PMMatrix flatContent = Placement::GetMatrixToParent(doc, Content(flat));
    EXPECT_EQ(InLayObjDocUtils::FitFrameContent(H(empty), 1), 0);
    // An unknown mode is ignored and still returns 0; it is not reported as an error.
    EXPECT_EQ(InLayObjDocUtils::FitFrameContent(H(frame), 6), 0);
    // Mode 0 is among these although it would normally fit the frame to its content: the flat
    // frame keeps its width of 0.
    for (const uint32_t mode : {0u, 1u, 2u, 5u})
        EXPECT_EQ(InLayObjDocUtils::FitFrameContent(H(flat), mode), 0);
    // Unchanged matrices are not enough: a call that does nothing must not leave an undo step
    // either.
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(Placement::GetMatrixToParent(doc, Content(frame)) == content);
    EXPECT_TRUE(Placement::GetMatrixToParent(doc, Content(flat)) == flatContent);
    EXPECT_NEAR(Bounds(H(flat)).Width(), 0, 1e-9);
}

TEST_F(InLayObjUtilsReadTest, AWrapEqualToTheObjectStylesIsLeftOutUnlessEverythingIsRead) {
    const UID style = hostsim::ObjectStyles::AddStyle(doc, hostsim::ObjectStyles::RootGroup(doc), u"Wrapped");
    ASSERT_NE(style, kInvalidUID);
    {
        InterfacePtr<IItemTextWrap> wrap(
            static_cast<IItemTextWrap *>(doc->Instantiate(style, IItemTextWrap::kDefaultIID)));
        ASSERT_TRUE(wrap);
        // The style's wrap is built to equal the value named same below: mode 2 with a margin of 3
        // on each of the four sides.
        wrap->SetWrapMode(2, 0);
        for (int32_t side = 0; side < 4; ++side)
            wrap->SetWrapMargin(side, 3);
    }
    InterfacePtr<IStyleCategorySet> categories(
        static_cast<IStyleCategorySet *>(doc->Instantiate(style, IStyleCategorySet::kDefaultIID)));
    ASSERT_TRUE(categories);
    InStandOff same;
    same.mode = 2;
    same.offsets = ZTRealRect(3, 3, 3, 3);
    InStandOff other = same;
    // One differing side is enough to make this the item's own wrap.
    other.offsets.left = 8;

    struct Case {
        const InStandOff *wrap;
        bool category;
        int32_t flags;
        bool stored;
    };
    // The wrap is left out just when it equals the style's, the style enables the category and the
    // flags are 0. Each further case changes one of these three conditions, and the wrap is kept.
    const Case cases[] = {
        {&same, true, 0, false}, {&same, true, 2, true}, {&same, false, 0, true}, {&other, true, 0, true}};
    IxUIDRefList styles;
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        // The style is shared by the cases, so the category is switched both ways here; otherwise
        // a case would inherit the state of the one before.
        if (c.category)
            categories->EnableCategory(0x37C8);
        else
            categories->DisableCategory(0x37C8);
        const UID frame = EmptyFrame(100, 50);
        ASSERT_EQ(InLayoutDocUtils::ApplyObjectStyle(UIDRef(doc, frame), ZTWString(u"Wrapped")), 0);
        // Written after the style is applied, so the frame holds a wrap of its own even where it
        // equals the style's.
        ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(frame), *c.wrap), 0);
        InPageItem value;
        // The same list is passed for each case, so it collects the styles met across four frames.
        ASSERT_EQ(InLayObjDocUtils::ReadPageItem(H(frame), value, 0, 0, c.flags, &styles, nullptr), 0);
        EXPECT_TRUE(value.objectStyleName == ZTWString(u"Wrapped"));
        if (c.stored)
            EXPECT_TRUE(value.standOff == *c.wrap);
        else
            EXPECT_TRUE(value.standOff == InStandOff());
    }
    // Each style met goes into the list once.
    ASSERT_EQ(styles.GetCount(), 1);
    EXPECT_TRUE(*styles.GetAt(0) == H(style));
}

} // namespace in_lay_obj_utils_read_test
