// Outline polygons of page items placed on the headless host, inside two levels of groups and
// with an image clipped by a path, against hand-computed pasteboard points.
#include "base/core/string/ZTWString.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/scheme/InClipSettings.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "tables/creator/TabTxt.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace TabTxtPageItemPolygonTest {

using Points = std::vector<std::pair<double, double>>;

// A document with an image frame and a text frame in a group, that group and a small frame in an
// outer group, the outer group moved by (50, 40).
struct GroupedDoc : storagetest::StorageHost {
    // Frames are laid out in pasteboard points and outlined first, then grouped from the inside
    // out, since a group needs its members' UIDs. The move comes last and touches the outer group
    // alone, so the tests see whether both levels of grouping pass it on to their members.
    GroupedDoc() {
        doc = driver.NewDocument("outlines");
        const UID layer = driver.LayerOf(doc);
        image = driver.Frame(doc, layer, PMRect(100, 100, 200, 160));
        text = driver.TextFrame(doc, layer, PMRect(300, 100, 350, 150));
        small = driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
        // 40 x 20 pixels at 144 dpi: 20 x 10 points.
        const std::string file = folder.Local("photo.tif");
        hosttest::WriteTiff(file, 40, 20, 144);
        std::string why;
        content = hostsim::HostImages::MakeContent(doc, file, image, why);
        // A check that returns from the function cannot stand in a constructor, so a failure here
        // is recorded with the reason in `why` and the set-up goes on.
        EXPECT_NE(content, kInvalidUID) << why;
        // The sizes repeat those of the frames above: 200 - 100 = 100 wide and 160 - 100 = 60 high
        // for the image frame. Each outline starts at (0, 0) of its own frame, not at the frame's
        // place on the pasteboard.
        Outline(image, 100, 60);
        Outline(text, 50, 50);
        Outline(small, 10, 10);
        inner = driver.Group(doc, {image, text});
        outer = driver.Group(doc, {inner, small});
        EXPECT_NE(outer, kInvalidUID);
        // The small frame puts the outer group's top-left corner at (0, 0), so moving the group to
        // (50, 40) shifts its members by exactly that much: the image frame's corner goes from
        // (100, 100) to (150, 140).
        EXPECT_EQ(0, IxLayObjUtils::MoveTo(Ref(outer), 50, 40));
    }
    // Reads `doc` at the time of the call, so it serves only after the document has been made.
    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The frame's closed rectangle path in its own coordinates.
    void Outline(UID frame, double width, double height) {
        InPath path;
        // Corners run top-left, top-right, bottom-right, bottom-left. The first one is not
        // repeated at the end; SetOpen(false) below closes the ring.
        for (const auto &[x, y] : Points{{0, 0}, {width, 0}, {width, height}, {0, height}}) {
            InPathPoint p;
            p.SetAnchor(ZTRealPoint(x, y));
            p.SetLeftDirection(ZTRealPoint(x, y)); // corners: no curve
            p.SetRightDirection(ZTRealPoint(x, y));
            // A failed assertion leaves just this helper. The caller goes on with the failure
            // recorded, and the frame then keeps the path it had.
            ASSERT_EQ(0, path.AddPoint(p));
        }
        path.SetOpen(false);
        InPathGeometry geometry;
        ASSERT_EQ(0, geometry.AddPath(path));
        ASSERT_EQ(0, InLayObjUtils::SetPathGeometry(Ref(frame), geometry));
    }
    IxUIDRef Document() const { return Ref(doc->GetRootUID()); }
    // The image clipped to a path given in the image's own points, as a stored layout sets it.
    void Clip(const Points &points) {
        // The path goes to the placed image (`content`) and not to its frame, so the frame's own
        // outline stays available for the cases that expect it.
        InPath path;
        for (const auto &[x, y] : points) {
            InPathPoint p;
            p.SetAnchor(ZTRealPoint(x, y));
            p.SetLeftDirection(ZTRealPoint(x, y)); // corners: no curve
            p.SetRightDirection(ZTRealPoint(x, y));
            ASSERT_EQ(0, path.AddPoint(p));
        }
        InPathGeometry geometry;
        ASSERT_EQ(0, geometry.AddPath(path));
        InClipSettings settings;
        settings.clipType = 1;
        ASSERT_EQ(0, InLayoutUtils::SetClipValues(UIDRef(doc, content), settings, geometry));
    }

    // The handles made without a kind are of the host's, as in the plug-in.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    // Members are initialised in the order of declaration and before the constructor's body runs,
    // so the host's routines are in place when the body groups and moves items. They end in
    // reverse order after the test.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    // Has to exist before the constructor's body, which writes the image file into it.
    testsupport::TempFolder folder;
    IDataBase *doc = nullptr;
    // `image` is the frame and `content` the picture placed in it; both start invalid, so an item
    // that was never made is not taken for a real one.
    UID image = kInvalidUID, text = kInvalidUID, small = kInvalidUID, content = kInvalidUID;
    UID inner = kInvalidUID, outer = kInvalidUID;
};

// Each contour's vertices, rounded to thousandths, from the first one on.
std::vector<Points> Contours(const ZTRealPolygon &polygon) {
    std::vector<Points> out;
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        // A contour without vertices still gets its empty entry, so the result has as many entries
        // as the polygon has contours.
        out.emplace_back();
        const ZTRealContour &contour = polygon.GetAt(c);
        // Rounding lets SameRing compare coordinates with ==: a computed 149.9996 becomes 150 and
        // equals the literal in the expected points.
        for (int32_t v = 0; v < contour.GetCount(); ++v)
            out.back().emplace_back(std::round(contour.GetVertex(v).x * 1000) / 1000,
                                    std::round(contour.GetVertex(v).y * 1000) / 1000);
    }
    return out;
}

// The same points whatever the contour's first vertex and direction.
bool SameRing(Points a, Points b) {
    // Equal sizes are needed before the index arithmetic below can pair the points. Two empty
    // rings are not reported as the same, because the loops then have no shift to try.
    if (a.size() != b.size())
        return false;
    // The first pass tries the direction as given, the second the reversed one. `a` is a copy, so
    // turning it round does not touch the caller's points.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t shift = 0; shift < a.size(); ++shift) {
            bool same = true;
            // For a = {B, C, A} and b = {A, B, C} the shift 2 matches: positions 2, 0 and 1 of `a`
            // give A, B, C.
            for (size_t i = 0; same && i < a.size(); ++i)
                same = a[(i + shift) % a.size()] == b[i];
            if (same)
                return true;
        }
        std::reverse(a.begin(), a.end());
    }
    return false;
}

// Clip points go through three steps: from the image's own points to the frame's corner, then by
// the group's move. (2, 2) becomes (102, 102) and then (152, 142); (10, 9) ends at (160, 149).
TEST(TabTxtPageItemPolygon, AGroupedClippedImageGivesItsClippingPathOnThePasteboard) {
    GroupedDoc d;
    // A triangle inside the image, which sits at the frame's top-left corner (100, 100).
    d.Clip({{2, 2}, {18, 2}, {10, 9}});
    // The frame (100, 100)-(200, 160) and the image both moved by (50, 40).
    const Points triangle{{152, 142}, {168, 142}, {160, 149}};
    const Points frame{{150, 140}, {250, 140}, {250, 200}, {150, 200}};
    struct Case {
        const char *what;
        int32_t useClipping;
        // The clipping path has to reach the tolerance in height as well: the triangle is 16 wide
        // but 7 high, so a tolerance of 8 rejects it although its width would do.
        double tolerance;
        Points expected;
    };
    const Case cases[] = {
        {"clipped", 1, 1.0, triangle},
        {"a tolerance below 1 counts as 1", 1, 0.2, triangle},
        {"without clipping the frame", 0, 1.0, frame},
        // The triangle is 7 points high.
        {"a path lower than the tolerance leaves the frame", 1, 8.0, frame},
    };
    // One document serves all the cases, so asking for a polygon must not change the item. A
    // failed ASSERT ends the whole test, and the cases after it do not run.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZTRealPolygon polygon;
        ASSERT_EQ(0,
                  TabTxt::PageItemPolygon(d.Document(), d.Ref(d.image), polygon, c.tolerance, c.useClipping, nullptr));
        const std::vector<Points> contours = Contours(polygon);
        // Guards the access to contours[0] below and also shows that the frame and the clipping
        // path are not returned together.
        ASSERT_EQ(1u, contours.size());
        EXPECT_TRUE(SameRing(contours[0], c.expected)) << ::testing::PrintToString(contours[0]);
    }
}

TEST(TabTxtPageItemPolygon, EveryLevelOfGroupingAndAnItemInNoGroupGiveTheirPlaceOnThePasteboard) {
    GroupedDoc d;
    // Made after the fixture moved its group and never added to it, so its expected points are
    // simply the corners of this rectangle.
    const UID alone = d.driver.Frame(d.doc, d.driver.LayerOf(d.doc), PMRect(400, 300, 430, 320));
    d.Outline(alone, 30, 20);
    struct Case {
        const char *what;
        UID item;
        // Items in the group are expected at their original place plus (50, 40): the text frame's
        // corner (300, 100) gives (350, 140), whether one group or two lie around it.
        Points expected;
    };
    const Case cases[] = {
        {"the text frame of the inner group", d.text, {{350, 140}, {400, 140}, {400, 190}, {350, 190}}},
        {"the outer group's own frame", d.small, {{50, 40}, {60, 40}, {60, 50}, {50, 50}}},
        {"an item in no group", alone, {{400, 300}, {430, 300}, {430, 320}, {400, 320}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZTRealPolygon polygon;
        // Clipping is asked for although none of these items holds a clipped image; the frame's
        // outline has to come back then.
        ASSERT_EQ(0, TabTxt::PageItemPolygon(d.Document(), d.Ref(c.item), polygon, 1.0, 1, nullptr));
        const std::vector<Points> contours = Contours(polygon);
        ASSERT_EQ(1u, contours.size());
        EXPECT_TRUE(SameRing(contours[0], c.expected)) << ::testing::PrintToString(contours[0]);
    }
}

TEST(TabTxtPageItemPolygon, TheNoneSwatchNameComesFromTheDocumentAndNeedsOne) {
    GroupedDoc d;
    ZTWString name;
    // The name is fetched once through the documents slot and once from the host's own function.
    // Comparing the two avoids writing the host's name for the swatch into the test.
    ASSERT_EQ(0, IxDocUtils::GetNoneSwatchName(d.Document(), name));
    ZTWString direct;
    ASSERT_EQ(0, InDocUtils::GetNoneSwatchName(d.Document(), direct));
    EXPECT_EQ(direct, name);
    EXPECT_FALSE(name.IsEmpty());
    // The old text makes the check meaningful: `name` must be emptied by the failing call and not
    // merely be left alone.
    name = ZTWString(u"left over");
    EXPECT_EQ(0x90002, IxDocUtils::GetNoneSwatchName(IxUIDRef(), name));
    EXPECT_TRUE(name.IsEmpty());
    // Without the host the name is cleared too.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> empty{IxDocumentsFacadeSlot};
    // The document is valid this time, so the error can come only from the emptied slot. `empty`
    // is declared after the fixture and therefore ends before the fixture's own slot object does.
    name = ZTWString(u"left over");
    EXPECT_EQ(0x90002, IxDocUtils::GetNoneSwatchName(d.Document(), name));
    EXPECT_TRUE(name.IsEmpty());
}

} // namespace TabTxtPageItemPolygonTest
