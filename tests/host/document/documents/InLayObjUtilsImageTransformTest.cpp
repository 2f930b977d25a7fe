// The image inside a graphic frame scaled, moved and its rotation read as the user sees it.
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <cmath>
#include <string>

#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "ix/objects/IxAttributeMakers.h"
#include "host/values/graphics/InImageItem.h"
#include "host/values/graphics/InPathGeometry.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/PlacementHost.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace in_lay_obj_utils_image_transform_test {

using Layout = hostsim::HostLayout;

// Sets up a document whose second spread has two pages and puts frames with pictures on the first
// of them. The tests change the image through InLayObjDocUtils and read its matrix back through
// the same host code, and in places straight from the simulated host.
class InLayObjUtilsImageTransformTest : public testing::Test {
protected:
    void SetUp() override {
        // Done here and not in a constructor, because SetUp runs after all members exist, so the
        // slots declared after the host are in place when the document is made.
        doc = host.NewDocument("image");
        host.AddSpread(doc, 2);
        pictures = hostsim::PageItemPlacement::AddLayer(doc, PMString("Pictures"));
        // The second spread does not start at the pasteboard's origin, so positions on its first
        // page are given as this page's corner plus an offset.
        const UID spread = host.Spreads(doc)[1];
        const PMRect page = Layout::GetPasteboardBounds(doc, Layout::GetPages(doc, spread)[0]);
        origin = ZTRealPoint(page.Left(), page.Top());
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // A frame of 200 x 100 points at (10, 20) of the first page with a picture of 100 x 50 points.
    UID ImageFrame() {
        // The last argument of Box chooses the kind of frame: 1 gives a graphic frame, 2 a text
        // frame.
        InPageItem box = hosttest::Box(0, 0, 200, 100, 1);
        if (hosttest::PlaceValue(H(doc->GetRootUID()), box, ZTRealPoint(origin.x + 10, origin.y + 20), nullptr) != 0)
            return kInvalidUID;
        // Placing the box fills in its placedRef, the only link from the value to the frame in the
        // document.
        const UID frame = IxUIDRefToUIDRef(box.placedRef).GetUID();
        // A counter in the name keeps the pictures of several frames in one test apart.
        const std::string path = folder.Local("picture" + std::to_string(++images) + ".tif");
        hosttest::WriteTwoPathTiff(path, 100, 50, "Inner");
        UIDRef imported;
        // EXPECT is needed because ASSERT cannot be used in a function that returns a value. A
        // failed import still returns the frame, so tests check its content where they depend on
        // it.
        EXPECT_EQ(InLayoutUtils::ImportFile(UIDRef(doc, frame), IDFile(path), &imported), 0);
        return frame;
    }
    UID Content(UID frame) const {
        const auto children = Layout::GetChildren(doc, frame);
        return children.empty() ? kInvalidUID : children.front();
    }
    // The image's matrix relative to its frame, as the reading code reports it. Scales in it do
    // not include the frame's own scale.
    InMatrix ImageMatrix(UID frame) const {
        InImageItem image;
        EXPECT_EQ(InLayObjDocUtils::ReadImageItem(H(frame), image, 2, nullptr), 0);
        return image.GetImageMatrix();
    }

    // Members are destroyed in reverse order, so these slots and the folder stay in place until
    // the host is gone.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::TempFolder folder{"imagetransform"};
    int images = 0;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *doc = nullptr;
    UID pictures = kInvalidUID;
    // Top left corner of the second spread's first page, in pasteboard coordinates.
    ZTRealPoint origin;
};

// The requested scale is what shows on the page, so the image's own scale becomes the request
// divided by the frame's scale.
TEST_F(InLayObjUtilsImageTransformTest, TheScaleSeenOnThePageIsSetThroughTheFramesOwnScale) {
    const UID frame = ImageFrame();
    ASSERT_NE(Content(frame), kInvalidUID);
    const InMatrix before = ImageMatrix(frame);

    // Negative scales change nothing.
    for (const auto &[sx, sy] : {std::pair{-1.0, 1.0}, std::pair{1.0, -0.5}}) {
        // A negative scale is ignored and not reported: the code is 0 and the matrix stays exactly
        // the same. Each pair has just one negative value, so one is enough to stop both
        // directions.
        EXPECT_EQ(InLayObjDocUtils::SetImageScale(H(frame), sx, sy), 0);
        EXPECT_EQ(ImageMatrix(frame), before);
    }

    // An unscaled frame: the image takes the scales as they are, and keeps its offset.
    ASSERT_EQ(InLayObjDocUtils::SetImageScale(H(frame), 0.5, 0.25), 0);
    InMatrix m = ImageMatrix(frame);
    EXPECT_NEAR(m.GetXScale(), 0.5, 1e-9);
    EXPECT_NEAR(m.GetYScale(), 0.25, 1e-9);
    // Scaling must not move the image, so the offset is compared with the one from before.
    EXPECT_NEAR(m.GetXTranslation(), before.GetXTranslation(), 1e-9);
    EXPECT_NEAR(m.GetYTranslation(), before.GetYTranslation(), 1e-9);

    // Within a frame scaled 2.0 horizontally a requested 1.0 is 0.5 of the image's own.
    InPathGeometry geometry;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(H(frame), geometry, 0, 0), 0);
    InMatrix stretched = geometry.GetTransform();
    stretched.SetXScale(2.0);
    // Only the frame is stretched here; the image still has its own 0.5 and 0.25 from the step
    // above.
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, frame), stretched), 0);
    ASSERT_EQ(InLayObjDocUtils::SetImageScale(H(frame), 1.0, 1.0), 0);
    m = ImageMatrix(frame);
    // Across, 1.0 / 2.0 gives 0.5; down, the frame is unscaled and 1.0 / 1.0 gives 1.0. The
    // vertical value moves from 0.25 to 1.0, so the request replaces the old scale and is not
    // multiplied with it.
    EXPECT_NEAR(m.GetXScale(), 0.5, 1e-9);
    EXPECT_NEAR(m.GetYScale(), 1.0, 1e-9);
}

// ImageFrame always places on an ordinary page, so this test builds its frame by hand on a layer
// of the master spread.
TEST_F(InLayObjUtilsImageTransformTest, AnImageOnAMasterSpreadIsScaledAndMovedAsOnAPage) {
    const UID master = hostsim::HostViews::AddMasterSpread(doc, u"A-Master", 2);
    ASSERT_NE(master, kInvalidUID);
    const std::vector<UID> layers = Layout::GetSpreadLayers(doc, master);
    ASSERT_FALSE(layers.empty());
    // The frame is laid out from the master page's own pasteboard position: 10 to 210 across and
    // 20 to 120 down, again 200 x 100.
    const PMRect page = Layout::GetPasteboardBounds(doc, Layout::GetPages(doc, master)[0]);
    const UID frame =
        host.Frame(doc, layers[0], PMRect(page.Left() + 10, page.Top() + 20, page.Left() + 210, page.Top() + 120));
    ASSERT_NE(frame, kInvalidUID);
    const std::string path = folder.Local("master.tif");
    hosttest::WriteTwoPathTiff(path, 100, 50, "Inner");
    UIDRef imported;
    ASSERT_EQ(InLayoutUtils::ImportFile(UIDRef(doc, frame), IDFile(path), &imported), 0);
    ASSERT_NE(Content(frame), kInvalidUID);

    ASSERT_EQ(InLayObjDocUtils::SetImageScale(H(frame), 0.5, 0.25), 0);
    InMatrix m = ImageMatrix(frame);
    EXPECT_NEAR(m.GetXScale(), 0.5, 1e-9);
    EXPECT_NEAR(m.GetYScale(), 0.25, 1e-9);
    ASSERT_EQ(InLayObjDocUtils::SetImageOffset(H(frame), 12, 7), 0);
    m = ImageMatrix(frame);
    EXPECT_NEAR(m.GetXTranslation(), 12, 1e-9);
    EXPECT_NEAR(m.GetYTranslation(), 7, 1e-9);
    // Moving the image after scaling it must leave the scale alone.
    EXPECT_NEAR(m.GetXScale(), 0.5, 1e-9);
}

// Code 0 here means "nothing to do" as well as "done", so a caller cannot learn from it whether an
// image was changed.
TEST_F(InLayObjUtilsImageTransformTest, OnlyAGraphicFrameWithContentIsChanged) {
    // A text frame and an empty graphic frame: nothing to scale or move, and no error.
    InPageItem text = hosttest::Box(0, 200, 100, 40, 2);
    ASSERT_EQ(hosttest::PlaceValue(H(doc->GetRootUID()), text, ZTRealPoint(origin.x, origin.y + 200), nullptr), 0);
    InPageItem empty = hosttest::Box(0, 300, 100, 40, 1);
    ASSERT_EQ(hosttest::PlaceValue(H(doc->GetRootUID()), empty, ZTRealPoint(origin.x, origin.y + 300), nullptr), 0);
    // Both items go through the same three calls; the rotation of an image that is not there is 0.
    for (const IxUIDRef &item : {text.placedRef, empty.placedRef}) {
        EXPECT_EQ(InLayObjDocUtils::SetImageScale(item, 2, 2), 0);
        EXPECT_EQ(InLayObjDocUtils::SetImageOffset(item, 5, 5), 0);
        EXPECT_EQ(InLayObjDocUtils::GetImageRotation(item), 0);
    }
}

TEST_F(InLayObjUtilsImageTransformTest, TheOffsetCountsFromTheImagesBoundsAndKeepsItsScale) {
    const UID frame = ImageFrame();
    // Scaled first, so that the offset has a scale other than 1 to preserve.
    ASSERT_EQ(InLayObjDocUtils::SetImageScale(H(frame), 0.5, 0.5), 0);
    ASSERT_EQ(InLayObjDocUtils::SetImageOffset(H(frame), 12, 7), 0);
    const InMatrix m = ImageMatrix(frame);
    EXPECT_NEAR(m.GetXTranslation(), 12, 1e-9);
    EXPECT_NEAR(m.GetYTranslation(), 7, 1e-9);
    EXPECT_NEAR(m.GetXScale(), 0.5, 1e-9);
    // The image's top-left corner lies there in the frame.
    InImageItem image;
    ASSERT_EQ(InLayObjDocUtils::ReadImageItem(H(frame), image, 2, nullptr), 0);
    const ZTRealRect b = image.GetBounds();
    // Transform changes its arguments in place, so the corner is copied and the bounds stay usable
    // for the expected values.
    double x = b.left, y = b.top;
    hostsim::PageItemPlacement::GetMatrixToParent(doc, Content(frame)).Transform(x, y);
    // The offset counts from the image's left edge, so the host's matrix holds 12 less b.left.
    // With a left edge of 10, for example, the corner lands at 10 * 0.5 + 12 - 10 = 7; with an
    // edge at 0 it lands at 12.
    EXPECT_NEAR(x, 12 + b.left * 0.5 - b.left, 1e-9);
    EXPECT_NEAR(y, 7 + b.top * 0.5 - b.top, 1e-9);
    // The same offset again is no change.
    EXPECT_EQ(InLayObjDocUtils::SetImageOffset(H(frame), 12, 7), 0);
    // Compared without a tolerance: a repeated offset must not add even a rounding error.
    EXPECT_EQ(ImageMatrix(frame), m);
}

// Without a flip the result is the matrix angle with its sign turned, brought into 0 to 360: 30
// gives -30 and so 330, and -90 gives 90. With a negative vertical scale 45 and 300 come back as
// they are, while 200 comes back as 20.
TEST_F(InLayObjUtilsImageTransformTest, TheRotationIsNormalisedAndFlippedImagesTurnedBack) {
    struct Case {
        double angle, yScale, expected;
    };
    const Case cases[] = {
        {0, 1, 0}, {-90, 1, 90}, {30, 1, 330}, {200, -1, 20}, {45, -1, 45}, {300, -1, 300},
    };
    // One frame serves all cases, because each case starts from a new matrix and overwrites the
    // image's old one completely.
    const UID frame = ImageFrame();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        InMatrix m;
        m.SetRotationAngle(c.angle);
        m.SetYScale(c.yScale);
        ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, Content(frame)), m), 0);
        EXPECT_NEAR(InLayObjDocUtils::GetImageRotation(H(frame)), c.expected, 1e-9);
    }
}

// Puts a turned image into a turned frame and runs the lookup, page, size, scale and offset calls
// on it in sequence. Later steps build on the state left by earlier ones, so their order matters.
TEST_F(InLayObjUtilsImageTransformTest, ARotatedFrameWithItsImageIsFoundPlacedResizedAndItsImageKept) {
    const UID frame = ImageFrame();
    ASSERT_NE(Content(frame), kInvalidUID);
    // The image turned and moved inside the frame, then the frame turned on the page.
    InMatrix inside;
    // The image angle of -90 is the one that reads as 90 near the end, after the frame has been
    // resized.
    inside.SetRotationAngle(-90);
    inside.SetXTranslation(5);
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, Content(frame)), inside), 0);
    InPathGeometry geometry;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(H(frame), geometry, 1, 0), 0);
    InMatrix turned = geometry.GetTransform();
    turned.SetRotationAngle(30);
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, frame), turned), 0);
    // Read back and not assumed to be 30, since the sign of a matrix angle and of a reported angle
    // can differ.
    const double rotation = InLayObjDocUtils::GetRotationAngle(H(frame));
    // With a rotation of 0 the later check that it is kept would prove nothing.
    ASSERT_NE(rotation, 0);
    // Turned bounds well inside the page.
    ASSERT_EQ(InLayObjDocUtils::MoveItemTo(H(frame), origin.x + 40, origin.y + 60), 0);

    // Found at the centre of its bounds as a graphic frame, not as a text frame.
    ZTRealRect bounds;
    // The upright box around the turned frame: a 200 x 100 frame at 30 degrees needs about 223 x
    // 187.
    ASSERT_EQ(InLayObjUtils::GetGeometryBounds(H(frame), bounds), 0);
    const UID spread = host.Spreads(doc)[1];
    // The centre of these bounds is also the centre of the turned frame, whereas their corners lie
    // outside its outline.
    const double x = (bounds.left + bounds.right) / 2, y = (bounds.top + bounds.bottom) / 2;
    // Kind 2 finds the graphic frame and kind 0 finds it too; kind 1 must leave it out.
    for (const auto &[kind, found] : {std::pair{2, true}, std::pair{0, true}, std::pair{1, false}}) {
        IxUIDRefList items;
        ASSERT_EQ(InLayObjUtils::GetItemsAtPoint(H(spread), x, y, kind, items), 0);
        bool has = false;
        for (int32_t i = 0; i < items.GetCount(); ++i)
            has = has || *items.GetAt(i) == H(frame);
        EXPECT_EQ(has, found) << kind;
    }

    // Its page is the one under the top-left corner of its bounds, the second spread's first.
    IxLayObjInfo info;
    ASSERT_EQ(InPageUtils::GetItemPageInfo(H(frame), 0, info, 1), 0);
    EXPECT_EQ(IxUIDRefToUIDRef(info.GetSpread()).GetUID(), spread);
    EXPECT_EQ(IxUIDRefToUIDRef(info.GetPage()).GetUID(), Layout::GetPages(doc, spread)[0]);
    EXPECT_EQ(InPageUtils::GetPageNumber(H(frame)), info.GetPageNum());
    // The first spread has one page, so the first page of the second spread is number 2.
    EXPECT_EQ(InPageUtils::GetPageNumber(H(frame)), 2);
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(frame), 1), 2) << "no thread to follow";

    // A new size keeps the rotation, and the image keeps its own place in the frame.
    const InMatrix image = ImageMatrix(frame);
    // From 200 x 100 to 150 x 80, so width and height change by different factors.
    ASSERT_EQ(InLayObjDocUtils::SetSize(H(frame), 150, 80), 0);
    // The remainder brings the difference into -180 to 180, so angles just either side of a full
    // turn count as equal.
    EXPECT_NEAR(std::remainder(InLayObjDocUtils::GetRotationAngle(H(frame)) - rotation, 360), 0, 1e-6);
    // Exactly equal: resizing the frame does not write to the image's own matrix.
    EXPECT_EQ(ImageMatrix(frame), image);
    EXPECT_NEAR(InLayObjDocUtils::GetImageRotation(H(frame)), 90, 1e-9);

    // The image's scale as seen on the page, counted through the frame's new scale.
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(H(frame), geometry, 1, 0), 0);
    const InMatrix sized = geometry.GetTransform();
    ASSERT_EQ(InLayObjDocUtils::SetImageScale(H(frame), 0.5, 0.5), 0);
    const InMatrix scaled = ImageMatrix(frame);
    // The image's own scale times the frame's scale is what shows on the page. At a frame scale of
    // 0.75, for example, the image would need about 0.667 to reach 0.5.
    EXPECT_NEAR(scaled.GetXScale() * sized.GetXScale(), 0.5, 1e-9);
    EXPECT_NEAR(scaled.GetYScale() * sized.GetYScale(), 0.5, 1e-9);
    // Unlike a scale, an offset may be negative: the image is then moved up in its frame.
    ASSERT_EQ(InLayObjDocUtils::SetImageOffset(H(frame), 12, -4), 0);
    EXPECT_NEAR(ImageMatrix(frame).GetXTranslation(), 12, 1e-9);
    EXPECT_NEAR(ImageMatrix(frame).GetYTranslation(), -4, 1e-9);
}

// Compares two ways of counting: the page's place in the whole document and the number carried by
// the section.
TEST_F(InLayObjUtilsImageTransformTest, ARotatedFrameInASecondSectionAndAThreadAcrossSectionsGiveTheirPageNumbers) {
    // Pages 1 to 3 in the first section, pages 4 and 5 in a second one numbered from 5.
    ASSERT_EQ(InPageRefUtils::GetPageCount(UIDRef(doc, doc->GetRootUID())), 3);
    // Adds a spread of two pages after the three there are; the size checks below confirm this
    // before anything is indexed.
    ASSERT_EQ(InPageRefUtils::AppendSection(UIDRef(doc, doc->GetRootUID()), 5, 6, UIDRef()), 0);
    const auto spreads = host.Spreads(doc);
    ASSERT_EQ(spreads.size(), 3u);
    // The list was read after the section was added, so index 2 is the new spread.
    const UID sectionSpread = spreads[2];
    const auto sectionPages = Layout::GetPages(doc, sectionSpread);
    ASSERT_EQ(sectionPages.size(), 2u);
    const PMRect fourth = Layout::GetPasteboardBounds(doc, sectionPages[0]);
    const PMRect fifth = Layout::GetPasteboardBounds(doc, sectionPages[1]);

    // A frame with its picture, turned, on the second section's first page.
    InPageItem box = hosttest::Box(0, 0, 200, 100, 1);
    IxUIDRef placed;
    const ZTRealPoint at(fourth.Left() + 10, fourth.Top() + 20);
    // Frame and content are put in by two calls, and the frame's reference is then taken from the
    // box.
    ASSERT_EQ(InLayObjUtils::PutPageItemIntoDoc(H(doc->GetRootUID()), box, 3, at, nullptr, 0, placed), 0);
    ASSERT_EQ(InLayObjDocUtils::PutPageItemContent(at, box, nullptr, nullptr), 0);
    const UID frame = IxUIDRefToUIDRef(box.placedRef).GetUID();
    const std::string path = folder.Local("sectioned.tif");
    hosttest::WriteTwoPathTiff(path, 100, 50, "Inner");
    ASSERT_EQ(InLayoutUtils::ImportFile(UIDRef(doc, frame), IDFile(path), nullptr), 0);
    ASSERT_NE(Content(frame), kInvalidUID);
    InPathGeometry geometry;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicItem(H(frame), geometry, 1, 0), 0);
    InMatrix turned = geometry.GetTransform();
    turned.SetRotationAngle(45);
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(doc, frame), turned), 0);
    // Turned by 45 degrees, a 200 x 100 frame needs about 212 x 212 points. The move puts the
    // corner of those bounds, not of the frame itself, onto the page.
    ASSERT_EQ(InLayObjDocUtils::MoveItemTo(H(frame), fourth.Left() + 50, fourth.Top() + 80), 0);

    ZTRealRect bounds;
    ASSERT_EQ(InLayObjUtils::GetGeometryBounds(H(frame), bounds), 0);
    IxUIDRefList items;
    // The lookup is asked on the section's spread, but with a point in pasteboard coordinates like
    // the bounds.
    ASSERT_EQ(InLayObjUtils::GetItemsAtPoint(H(sectionSpread), (bounds.left + bounds.right) / 2,
                                             (bounds.top + bounds.bottom) / 2, 2, items),
              0);
    bool found = false;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        found = found || *items.GetAt(i) == H(frame);
    EXPECT_TRUE(found);

    // The page number counts the document's pages; the record carries the first section's number.
    IxLayObjInfo info;
    ASSERT_EQ(InPageUtils::GetItemPageInfo(H(frame), 0, info, 1), 0);
    EXPECT_EQ(IxUIDRefToUIDRef(info.GetSpread()).GetUID(), sectionSpread);
    EXPECT_EQ(IxUIDRefToUIDRef(info.GetPage()).GetUID(), sectionPages[0]);
    // Three pages come before it, so it is page 4 even though its section is numbered from 5.
    EXPECT_EQ(info.GetPageNum(), 4);
    EXPECT_EQ(info.GetSecPgNum(), 1);
    EXPECT_EQ(InPageUtils::GetPageNumber(H(frame)), 4);
    // Renumbering the first section changes only the section number in the record, from 1 to 3;
    // the page number stays 4.
    ASSERT_EQ(InPageRefUtils::SetFirstPageNumber(UIDRef(doc, doc->GetRootUID()), 3), 0);
    ASSERT_EQ(InPageUtils::GetItemPageInfo(H(frame), 0, info, 1), 0);
    EXPECT_EQ(info.GetSecPgNum(), 3);
    EXPECT_EQ(info.GetPageNum(), 4);

    // A story threaded from the first section's second page into the second section's last page.
    const PMRect second = Layout::GetPasteboardBounds(doc, Layout::GetPages(doc, spreads[1])[0]);
    // The frames stand on the first page of the second spread and the last page of the third, so
    // the thread crosses the section border.
    const UID head =
        host.TextFrame(doc, host.LayerOf(doc, 1),
                       PMRect(second.Left() + 20, second.Top() + 20, second.Left() + 120, second.Top() + 80));
    const UID tail = host.TextFrame(doc, host.LayerOf(doc, 2),
                                    PMRect(fifth.Left() + 20, fifth.Top() + 20, fifth.Left() + 120, fifth.Top() + 80));
    ASSERT_TRUE(host.ThreadFrames(doc, head, tail));
    EXPECT_EQ(InPageUtils::GetPageNumber(H(head)), 2);
    EXPECT_EQ(InPageUtils::GetPageNumber(H(tail)), 5);
    // With 1 the thread is followed back to its first frame on page 2; with 0 the tail's own page
    // 5 is given. The head is already first, so following the thread leaves it at 2.
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(tail), 1), 2);
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(tail), 0), 5);
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(head), 1), 2);
}

} // namespace in_lay_obj_utils_image_transform_test
