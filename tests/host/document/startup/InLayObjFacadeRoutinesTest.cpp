// The page-item facades of IxLayObjUtils on the headless host: coordinates, frame attributes and
// guides through the facade give what the host routines give on the same document, the box
// classes are the fixed table, and without the host the facades give their no-host answers.
#include "host/document/startup/InLayObjFacadeRoutines.h"

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/documents/pages/InGuideUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxGuideInfo.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/PlacementHost.h"
#include "tests/host/document/documents/GuideCommandHost.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/host/document/startup/FacadeCases.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace in_lay_obj_facade_routines_test {

using namespace facadecases;

// Orientation values handed to the guide calls. The facades get them as plain int32_t, while the
// count routines get them cast to int16_t.
constexpr int32_t kVertical = 0, kHorizontal = 1;

// Builds a fresh document for each test and keeps the UIDs that the tests turn into handles.
// Members are constructed in declaration order and destroyed in reverse, so the facade slot goes
// before the host driver, and the two attribute slots outlast the driver. Keep that order when
// adding a member.
class InLayObjFacadeRoutinesTest : public testing::Test {
protected:
    // Two layers (guides go on the second's guide layer); a frame filled red with a stroke of 3,
    // a second frame, a group of two, and a spread of two pages after the first.
    void SetUp() override {
        // The guide commands go onto the host before the document exists, so they are in place for
        // a test that creates or deletes guides through this fixture.
        guidecommandhost::RegisterGuideCommands(host.Host());
        db = host.NewDocument("items");
        // A fatal assertion here leaves SetUp early, and gtest then skips the test body, so no
        // test runs on half-built UIDs.
        ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
        layer = host.LayerOf(db);
        red = hostsim::Swatches::AddColor(db, u"Red", 5, {1, 0, 0});
        a = host.Frame(db, layer, PMRect(10, 20, 110, 70));
        b = host.TextFrame(db, layer, PMRect(120, 20, 220, 70));
        const UID c = host.Frame(db, layer, PMRect(10, 100, 60, 150));
        const UID d = host.Frame(db, layer, PMRect(70, 100, 120, 150));
        // The members c and d are not kept as fields; tests reach them through the group. They
        // still count as graphic frames of the document, which is why the image item count further
        // down is 3 and not 1.
        group = host.Group(db, {c, d});
        // Only frame a gets a fill and a stroke weight. Frame b stays without a fill, so the two
        // give opposite fill states: 0 for a and 1 for b.
        ASSERT_EQ(InLayObjUtils::SetFillColor(H(a), ZTWString(u"Red"), 0, 0.5), 0);
        ASSERT_EQ(InLayObjUtils::SetStrokeWeight(H(a), 3), 0);
        // The new document already has a spread with page 1, so the two pages added here are
        // numbers 2 and 3: left is page 2, right is page 3.
        spread = host.AddSpread(db, 2);
        ASSERT_NE(spread, kInvalidUID);
        left = host.Pages(db, spread)[0];
        right = host.Pages(db, spread)[1];
    }
    // H gives the handle form the facades take and R the host form the guide routines take. Both
    // are bound to db, so they can be used only once SetUp has made the document.
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    UIDRef R(UID uid) const { return UIDRef(db, uid); }

    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::HostDriver host;
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    IDataBase *db = nullptr;
    UID layer = kInvalidUID, red = kInvalidUID, a = kInvalidUID, b = kInvalidUID, group = kInvalidUID;
    UID spread = kInvalidUID, left = kInvalidUID, right = kInvalidUID;
};

// Collects pairs of calls, facade and routine, as closures and runs them in one loop at the end.
// Equal answers alone could also mean that both sides refuse, so a second part pins down concrete
// values on the same document.
TEST_F(InLayObjFacadeRoutinesTest, ItemFacadesGiveWhatTheirRoutinesGive) {
    std::vector<Case> cases;
    // The list goes beyond frames on purpose: a group, a layer, a page and a null handle must give
    // equal answers too, refusals included. The closures capture by value because they run after
    // this loop has ended, when a reference to item would dangle.
    for (const IxUIDRef item : {H(a), H(b), H(group), H(layer), H(left), IxUIDRef()}) {
        cases.push_back(OutCase(
            "PointToInner", ZTRealPoint(150, 60), [=](ZTRealPoint &p) { return IxLayObjUtils::PointToInner(p, item); },
            [=](ZTRealPoint &p) { return InLayoutUtils::PasteboardPointToInner(p, item); }));
        cases.push_back(OutCase(
            "RectToInner", ZTRealRect(10, 20, 30, 40),
            [=](ZTRealRect &r) { return IxLayObjUtils::RectToInner(r, item); },
            [=](ZTRealRect &r) { return InLayoutUtils::PasteboardRectToInner(r, item); }));
        cases.push_back(OutCase(
            "GetPasteboardBounds", ZTRealRect(1, 2, 3, 4),
            [=](ZTRealRect &r) { return IxLayObjUtils::GetPasteboardBounds(item, r); },
            [=](ZTRealRect &r) { return InLayoutUtils::GetItemBounds(item, r); }));
        cases.push_back(OutCase(
            "GetPasteboardBoundsB", ZTRealRect(1, 2, 3, 4),
            [=](ZTRealRect &r) { return IxLayObjUtils::GetPasteboardBoundsB(item, r); },
            [=](ZTRealRect &r) { return InLayoutUtils::GetItemBoundsUnderMatrix(item, r); }));
        // Kinds 0 to 3 are compared for each item. The fixed checks below show kind 1 reading
        // frame a, kind 2 reading frame b, and kind 3 refused with 0x90002.
        for (const int32_t kind : {0, 1, 2, 3})
            cases.push_back({"ReadItem", [=] { return Text(IxLayObjUtils::ReadItem(item, kind)); },
                             [=] { return Text(InLayObjDocUtils::ReadItem(item, kind)); }});
        cases.push_back({"GetHierarchyValue", [=] { return Text(IxLayObjUtils::GetHierarchyValue(item)); },
                         [=] { return Text(InLayObjUtils::GetHierarchyValue(item)); }});
        cases.push_back({"GetContentMeasure", [=] { return Text(IxLayObjUtils::GetContentMeasure(item)); },
                         [=] { return Text(InLayObjUtils::GetContentMeasure(item)); }});
        // The names differ across this pair: the facade HasFrameContent is held to the routine
        // HasGraphicContent.
        cases.push_back({"HasFrameContent", [=] { return Text(IxLayObjUtils::HasFrameContent(item)); },
                         [=] { return Text(InLayObjUtils::HasGraphicContent(item)); }});
        cases.push_back(OutCase(
            "GetPasteboardOrigin", ZTRealPoint(1, 2),
            [=](ZTRealPoint &p) { return IxLayObjUtils::GetPasteboardOrigin(item, p); },
            [=](ZTRealPoint &p) { return InLayoutUtils::GetItemOrigin(item, p); }));
        // Despite its name this facade answers as IsItemVisible does: 1 for a visible item, 0 for
        // a hidden one.
        cases.push_back({"HasNoItemData", [=] { return Text(IxLayObjUtils::HasNoItemData(item)); },
                         [=] { return Text(InLayObjUtils::IsItemVisible(item)); }});
        // The state is that of IsFillNone, so 1 means there is no fill and 0 means there is one.
        cases.push_back({"GetFillState", [=] { return Text(IxLayObjUtils::GetFillState(item)); },
                         [=] { return Text(InLayObjUtils::IsFillNone(item)); }});
        cases.push_back({"CopyHandle",
                         [=] {
                             // The target starts as a different handle, so a copy that was never
                             // made would show. Both the returned handle and the target are
                             // expected to be the item, and that holds for the null item as well.
                             IxUIDRef out(7, 7);
                             return Join(IxLayObjUtils::CopyHandle(out, item), out);
                         },
                         [=] { return Join(item, item); }});
        for (const int32_t which : {0, 1, 2}) {
            cases.push_back({"GetColor",
                             [=] {
                                 // The facade side starts from stale values and the routine side
                                 // from cleared ones. Equality therefore also demands that the
                                 // facade clears its out values: if the routine refuses an item
                                 // and writes nothing, the facade has to hand back an empty name,
                                 // 0 and 0.0 rather than "stale", 5 and 5.
                                 ZTWString name(u"stale");
                                 int16_t none = 5;
                                 double tint = 5;
                                 const int32_t rc = IxLayObjUtils::GetColor(item, name, none, tint, which);
                                 return Join(rc, name, int32_t(none), tint);
                             },
                             [=] {
                                 ZTWString name;
                                 int16_t none = 0;
                                 double tint = 0;
                                 const int32_t rc = InLayObjUtils::GetColor(item, name, none, tint, which);
                                 return Join(rc, name, int32_t(none), tint);
                             }});
        }
        cases.push_back({"GetStrokeWeight", [=] { return Text(IxLayObjUtils::GetStrokeWeight(item)); },
                         [=] { return Text(InLayObjUtils::GetStrokeWeight(item)); }});
        cases.push_back({"IsInFrame",
                         [=] {
                             // Starts as a handle that is no real frame, against a null one on the
                             // routine side, so an item without an enclosing frame must come back
                             // with the handle cleared.
                             IxUIDRef frame(7, 7);
                             const int32_t rc = IxLayObjUtils::IsInFrame(item, frame);
                             return Join(rc, frame);
                         },
                         [=] {
                             IxUIDRef frame;
                             const int32_t rc = InLayObjUtils::GetEnclosingFrame(item, &frame);
                             return Join(rc, frame);
                         }});
        cases.push_back({"GetPathEnds",
                         [=] {
                             // Both sides start from the same odd points, because this call has no
                             // return code to compare. An item without a path may leave them as
                             // they are, as long as the facade and the routine treat them alike.
                             ZTRealPoint first(-1, -1), last(-2, -2);
                             IxLayObjUtils::GetPathEnds(item, first, last);
                             return Join(first, last);
                         },
                         [=] {
                             ZTRealPoint first(-1, -1), last(-2, -2);
                             InLayObjUtils::GetPathEnds(item, first, last);
                             return Join(first, last);
                         }});
        cases.push_back({"GetImageItems",
                         [=] {
                             // The facade's list already holds the item while the routine's is
                             // empty, so the two match only if the facade drops the old contents
                             // before it fills the list.
                             IxUIDRefList out(item);
                             const int32_t rc = IxLayObjUtils::GetImageItems(item, out);
                             return Join(rc, out);
                         },
                         [=] {
                             IxUIDRefList out;
                             const int32_t rc = InLayObjUtils::GetImageItems(item, out);
                             return Join(rc, out);
                         }});
        cases.push_back({"GetTextFrameValue", [=] { return Text(IxLayObjUtils::GetTextFrameValue(item)); },
                         [=] { return Text(InTextUtils::GetColumnCount(item)); }});
        cases.push_back({"GetBoxName",
                         [=] {
                             // The facade gets the item as its second argument and the routine
                             // gets a null pointer there; the names must still agree, so that
                             // argument has no say in the answer.
                             ZTWString name(u"stale");
                             const int32_t rc = IxLayObjUtils::GetBoxName(item, &item, name);
                             return Join(rc, name);
                         },
                         [=] {
                             ZTWString name;
                             const int32_t rc = InLayObjUtils::GetBoxName(item, nullptr, name);
                             return Join(rc, name);
                         }});
        cases.push_back({"GetItemLayObjInfo",
                         [=] {
                             IxLayObjInfo info;
                             // A page number of 7 is set on both sides beforehand. The whole
                             // record is compared as text, so a field that one side resets and the
                             // other keeps would show up even when the return codes agree.
                             info.SetPageNum(7);
                             const int32_t rc = IxLayObjUtils::GetItemLayObjInfo(item, info);
                             return Join(rc, info.ToString());
                         },
                         [=] {
                             IxLayObjInfo info;
                             info.SetPageNum(7);
                             const int32_t rc = InLayObjDocUtils::GetLayObjInfo(item, nullptr, info, 1);
                             return Join(rc, info.ToString());
                         }});
        // Answers 0 whatever number it is given, here the item's id, so there is no routine to
        // compare with.
        cases.push_back(
            {"Reserved", [=] { return Text(IxLayObjUtils::Reserved(int32_t(item.GetId()))); }, [] { return Text(0); }});
        cases.push_back({"GetHierarchyChildItems",
                         [=] {
                             // Again a list that must be emptied first. The expected code is a
                             // fixed 0, not the routine's own result: with the host present the
                             // facade reports success for an item without children and for a null
                             // handle too, and the list alone tells the difference.
                             IxUIDRefList out(item);
                             const int32_t rc = IxLayObjUtils::GetHierarchyChildItems(item, out);
                             return Join(rc, out);
                         },
                         [=] {
                             IxUIDRefList out;
                             InLayObjUtils::GetChildItems(item, out);
                             return Join(0, out);
                         }});
    }
    for (const IxUIDRef document : {H(db->GetRootUID()), IxUIDRef()}) {
        // The first point lies on page 1, as the check below confirms; the other two are far
        // outside, where the routine has to pick a nearest page. Each point is tried with the
        // document and with a null document.
        for (const ZTRealPoint at : {ZTRealPoint(50, 50), ZTRealPoint(5000, 300), ZTRealPoint(-900, -900)}) {
            cases.push_back(OutCase(
                "PlaceAtPoint", IxLayObjInfo(),
                [=](IxLayObjInfo &place) { return IxLayObjUtils::PlaceAtPoint(document, at, place); },
                [=](IxLayObjInfo &place) { return InLayoutUtils::GetNearestPageAtPoint(document, at, place); }));
        }
    }
    // The trace carries the facade's name but not the item or the kind, so after a failure the
    // printed values have to tell which of the cases with that name it was.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.facade(), c.routine());
    }
    // The answers the comparison rests on.
    IxLayObjInfo place;
    ASSERT_EQ(IxLayObjUtils::PlaceAtPoint(H(db->GetRootUID()), ZTRealPoint(50, 50), place), 0);
    EXPECT_EQ(place.GetPageNum(), 1);
    // The record still holds the answer of the successful call above. Without a document the point
    // cannot be placed, and the code is the same 0x90002 that other refusals give.
    EXPECT_EQ(IxLayObjUtils::PlaceAtPoint(IxUIDRef(), ZTRealPoint(50, 50), place), 0x90002);
    EXPECT_DOUBLE_EQ(IxLayObjUtils::GetStrokeWeight(H(a)), 3);
    EXPECT_EQ(IxLayObjUtils::GetFillState(H(a)), 0);
    EXPECT_EQ(IxLayObjUtils::GetFillState(H(b)), 1);
    IxUIDRefList members;
    // Counts the direct members of the group, frames c and d from SetUp.
    ASSERT_EQ(IxLayObjUtils::GetHierarchyChildItems(H(group), members), 0);
    EXPECT_EQ(members.GetCount(), 2);
    // The group's two members, the frame's none; the spread's two layers and two pages.
    EXPECT_EQ(IxLayObjUtils::GetHierarchyValue(H(group)), 2);
    EXPECT_EQ(IxLayObjUtils::GetHierarchyValue(H(a)), 0);
    EXPECT_EQ(IxLayObjUtils::GetHierarchyValue(H(spread)), 4);
    // A frame reads as its geometry and as a frame description; no kind but the three reads.
    EXPECT_EQ(IxLayObjUtils::ReadItem(H(a), 1), 0);
    EXPECT_EQ(IxLayObjUtils::ReadItem(H(b), 2), 0);
    EXPECT_EQ(IxLayObjUtils::ReadItem(H(a), 3), 0x90002);
    // The graphic frames, the group's members among them; not the text frame.
    IxUIDRefList frames;
    // The return value is a flag here, not an error code: 1 when frames were found, 0 when there
    // were none. The three are a and the two members of the group.
    ASSERT_EQ(IxLayObjUtils::GetImageItems(H(db->GetRootUID()), frames), 1);
    EXPECT_EQ(frames.GetCount(), 3);
    // Find gives an index when the handle is in the list and a negative number when it is not.
    EXPECT_GE(frames.Find(H(a)), 0);
    EXPECT_LT(frames.Find(H(b)), 0);
    // The list still holds the three frames from above, so the count of 0 shows that it was
    // emptied and not just left alone.
    EXPECT_EQ(IxLayObjUtils::GetImageItems(IxUIDRef(), frames), 0);
    EXPECT_EQ(frames.GetCount(), 0);
    // An open path of three points: its first and last anchors.
    const UID line = host.Frame(db, layer, PMRect(0, 0, 10, 10));
    InPath path;
    // The first corner spells out its pair type and the loop's list takes its element type from
    // it; the other corners can then be bare braces.
    for (const auto &[x, y] : {std::pair{10.0, 10.0}, {50.0, 30.0}, {70.0, 5.0}})
        ASSERT_EQ(path.AddPoint(hosttest::Corner(x, y)), 0);
    path.SetOpen(true);
    InPathGeometry geometry;
    ASSERT_EQ(geometry.AddPath(path), 0);
    // The path is written by the routine and read by the facade, so the facade has to find it in
    // the document.
    ASSERT_EQ(InLayObjUtils::SetPathGeometry(H(line), geometry), 0);
    ZTRealPoint first, last, routineFirst, routineLast;
    IxLayObjUtils::GetPathEnds(H(line), first, last);
    InLayObjUtils::GetPathEnds(H(line), routineFirst, routineLast);
    EXPECT_EQ(first, routineFirst);
    EXPECT_EQ(last, routineLast);
    // Checks the ends against fixed numbers as well: the path runs (10, 10), (50, 30), (70, 5), so
    // the ends are the first and third points and the middle one must not appear.
    EXPECT_EQ(Text(first) + " " + Text(last), Text(ZTRealPoint(10, 10)) + " " + Text(ZTRealPoint(70, 5)));
    ZTRealRect bounds;
    ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(H(a), bounds), 0);
    // Asks only for a positive width, which shows that real bounds were written over the default
    // rectangle without tying the test to exact pasteboard numbers.
    EXPECT_GT(bounds.right - bounds.left, 0);
    EXPECT_EQ(IxLayObjUtils::GetPasteboardBounds(IxUIDRef(), bounds), 0x90002);
}

// Writes through the facades and reads back mostly through the routines or the host's own
// interfaces, so a facade is not its own witness.
TEST_F(InLayObjFacadeRoutinesTest, ChangesThroughTheFacadesAreTheRoutinesChanges) {
    ASSERT_EQ(IxLayObjUtils::SetStrokeWeight(H(b), 2.5), 0);
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(H(b)), 2.5);

    // Colours by name: the stroke (which 1), else the fill; the process inks as their swatches.
    struct ColourCase {
        // One colour change and the state expected after it. stroke and fill are the swatch names
        // the frame should hold once the row has run, including what earlier rows left behind.
        const char16_t *name;
        int32_t which;
        double tint;
        const char16_t *stroke;
        const char16_t *fill;
    };
    // The rows build on each other, so their order matters. Red on the stroke joins the red fill
    // from SetUp. Cyan then replaces the stroke and leaves the fill. Magenta with which 0 changes
    // the fill while the stroke stays cyan. Black with which 2 goes to the fill as well, which
    // shows that values other than 1 mean the fill.
    const ColourCase colours[] = {
        {u"Red", 1, 0.25, u"Red", u"Red"},
        {u"Cyan", 1, 1.0, u"C=100 M=0 Y=0 K=0", u"Red"},
        {u"Magenta", 0, 0.5, u"C=100 M=0 Y=0 K=0", u"C=0 M=100 Y=0 K=0"},
        {u"Black", 2, 1.0, u"C=100 M=0 Y=0 K=0", u"C=0 M=0 Y=0 K=100"},
    };
    for (const ColourCase &c : colours) {
        SCOPED_TRACE(Text(ZTWString(c.name)));
        ASSERT_EQ(IxLayObjUtils::SetColor(H(a), ZTWString(c.name), c.which, c.tint), 0);
        ZTWString name;
        // Starts at 1 so that the later 0 must have been written by the read; 0 means the stroke
        // or fill does have a colour.
        int16_t none = 1;
        double tint = 0;
        ASSERT_EQ(InLayObjUtils::GetColor(H(a), name, none, tint, 1), 0);
        EXPECT_EQ(Text(name), Text(ZTWString(c.stroke)));
        EXPECT_EQ(none, 0);
        // Reads the fill with its own routine rather than through a which value, so the row is
        // checked independently of how which is mapped.
        ASSERT_EQ(InLayObjUtils::GetFillColor(H(a), name, none, tint, 0), 0);
        EXPECT_EQ(Text(name), Text(ZTWString(c.fill)));
        // Each of the three reads overwrites tint, so the read for the side just changed has to
        // come last, right before tint is compared.
        ASSERT_EQ(InLayObjUtils::GetColor(H(a), name, none, tint, c.which), 0);
        EXPECT_DOUBLE_EQ(tint, c.tint);
    }

    // A text frame's columns and gutter; other items are left alone.
    ASSERT_EQ(IxLayObjUtils::SetTextFrameInt(H(b), 3), 0);
    ASSERT_EQ(IxLayObjUtils::SetTextFrameReal(H(b), 14), 0);
    EXPECT_EQ(InTextUtils::GetColumnCount(H(b)), 3);
    {
        // The gutter is read from the host objects themselves: from the frame to its first child,
        // and from there to the column layout. The block ends the life of these interface pointers
        // before the next changes are made.
        InterfacePtr<IPageItemTree> hierarchy(
            static_cast<IPageItemTree *>(db->Instantiate(b, IPageItemTree::kDefaultIID)));
        ASSERT_TRUE(hierarchy);
        InterfacePtr<IPageItemTree> content(hierarchy->QueryChild(0));
        // A frame without a child gives a null pointer here, so the test stops at the assertion
        // below instead of calling through null.
        InterfacePtr<ITextFrameColumnLayout> columns(
            content
                ? static_cast<ITextFrameColumnLayout *>(content->QueryInterface(ITextFrameColumnLayout::kDefaultIID))
                : nullptr);
        ASSERT_TRUE(columns);
        EXPECT_DOUBLE_EQ(columns->GetGutter(), 14);
        EXPECT_EQ(columns->GetColumnCount(), 3);
    }
    // A graphic frame takes the call without an error, yet nothing changes: it still reads as 1
    // column afterwards, not 2. A return of 0 is therefore no proof that columns were set.
    EXPECT_EQ(IxLayObjUtils::SetTextFrameInt(H(a), 2), 0);
    EXPECT_EQ(IxLayObjUtils::GetTextFrameValue(H(a)), 1);

    // The value command runs on the listed items with the value.
    IxUIDRefList items;
    ASSERT_EQ(items.Add(H(a)), 0);
    ASSERT_EQ(items.Add(H(b)), 0);
    // The log of value runs belongs to the host and keeps earlier entries, so it is cleared to
    // make the count of 1 stand for this call alone.
    hostsim::HostViews::ValueRuns().clear();
    EXPECT_EQ(IxLayObjUtils::SetItemsFlag(items, 4), 0);
    // Must be a fatal assertion, since the next lines index the first entry.
    ASSERT_EQ(hostsim::HostViews::ValueRuns().size(), 1u);
    EXPECT_EQ(hostsim::HostViews::ValueRuns()[0].value, 4);
    // Both items travel in one run, in the order they were added to the list.
    EXPECT_EQ(hostsim::HostViews::ValueRuns()[0].items, (std::vector<UID>{a, b}));
}

// Covers the two rectangle conversions that do not take an item handle directly: one finds its
// item through a box, the other its spread through a layout record.
TEST_F(InLayObjFacadeRoutinesTest, RectanglesGoIntoTheInnerCoordinatesOfABoxsItemOrARecordsSpread) {
    // The host's box family is in its slot before the box is made, and since it is declared first
    // it is also taken out after the box is gone.
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    const ZTRealRect start(15, 25, 45, 65);
    IxBox box(1);
    // Gives null when the box is not backed by the host implementation, so the assertion below
    // confirms that the slot took effect.
    IxBoxInImpl *impl = IxBoxInImpl::Of(box);
    ASSERT_NE(impl, nullptr);
    // A box of the host kind stands for the item it was placed as, else the one it was read from.
    struct BoxCase {
        IxUIDRef read, placed, expected;
    };
    // In the first row the box has no placed item and the rectangle must follow a, the item it was
    // read from. In the second it was read from a but placed as b, so b decides.
    for (const BoxCase &c : {BoxCase{H(a), IxUIDRef(), H(a)}, BoxCase{H(a), H(b), H(b)}}) {
        impl->GetPageItem().ref = c.read;
        impl->GetPageItem().placedRef = c.placed;
        ZTRealRect rect = start, expected = start;
        ASSERT_EQ(InLayoutUtils::PasteboardRectToInner(expected, c.expected), 0);
        EXPECT_EQ(IxLayObjUtils::RectToInnerOfBox(rect, box), 0);
        EXPECT_EQ(rect, expected);
        // Guards against an empty comparison: if the conversion moved nothing, both rectangles
        // would be equal without having been converted.
        EXPECT_NE(rect, start);
    }
    // No page item, or a box of another kind: nothing converted.
    impl->GetPageItem().ref = impl->GetPageItem().placedRef = IxUIDRef();
    ZTRealRect rect = start;
    EXPECT_EQ(IxLayObjUtils::RectToInnerOfBox(rect, box), 0x90002);
    EXPECT_EQ(IxLayObjUtils::RectToInnerOfBox(rect, IxBox(2)), 0x90002);
    // Checked after both refusals, so neither of them may touch the rectangle.
    EXPECT_EQ(rect, start);

    // A record with a spread converts into that spread's coordinates. With a null spread no fixed
    // code is expected; the facade just has to return what the routine returns and treat the
    // rectangle the same way.
    for (const IxUIDRef spreadOf : {H(spread), IxUIDRef()}) {
        IxLayObjInfo place;
        place.SetSpread(spreadOf);
        ZTRealRect viaFacade = start, viaRoutine = start;
        const int32_t rc = IxLayObjUtils::RectToInnerOfLayObj(viaFacade, place);
        EXPECT_EQ(rc, InLayoutUtils::PasteboardRectToInner(viaRoutine, spreadOf));
        EXPECT_EQ(viaFacade, viaRoutine);
    }
}

// Pages face from a right-hand first page: the odd page numbers are right-hand. An item's layer
// and its name are the routine's; a handle without hierarchy has neither.
TEST_F(InLayObjFacadeRoutinesTest, PageSidesFollowThePageNumbersAndItemsGiveTheirLayer) {
    // The document's first spread existed before SetUp added its own, and its first page is page
    // 1.
    const UID first = host.Pages(db, host.Spreads(db)[0])[0];
    struct Side {
        const char *page;
        IxUIDRef handle;
        int32_t right;
    };
    // Page 2 is the left page of the added spread and page 3 the right one. A null handle answers
    // 0, the same as a left-hand page, so 0 does not prove that there is a page.
    for (const Side &c : {Side{"page 1", H(first), 1}, Side{"page 2", H(left), 0}, Side{"page 3", H(right), 1},
                          Side{"no page", IxUIDRef(), 0}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(IxLayObjUtils::IsRightHandPage(c.handle), c.right);
    }
    for (const IxUIDRef &item : {H(a), H(group), IxUIDRef()}) {
        // The out values start stale on the facade side and empty on the routine side, so for the
        // null item the facade has to clear both the handle and the name to match.
        IxUIDRef viaFacade(7, 7), viaRoutine;
        ZTWString facadeName(u"stale"), routineName;
        const int32_t rc = IxLayObjUtils::GetItemLayer(item, viaFacade, facadeName);
        EXPECT_EQ(rc, InLayObjUtils::GetItemLayer(item, viaRoutine, routineName));
        EXPECT_EQ(viaFacade, viaRoutine);
        EXPECT_EQ(facadeName, routineName);
    }
    IxUIDRef onLayer;
    ZTWString name;
    // Rules out that the comparisons above only matched empty answers: a frame on a real layer
    // gives a name and a handle.
    ASSERT_EQ(IxLayObjUtils::GetItemLayer(H(a), onLayer, name), 0);
    EXPECT_FALSE(name.IsEmpty());
    EXPECT_FALSE(onLayer.IsNull());
}

TEST_F(InLayObjFacadeRoutinesTest, AColourListAppliedThroughTheFacadeIsTheRoutinesChange) {
    // Red is no listed colour: state 0 sets it to None, as the routine does on the other frame.
    ASSERT_EQ(InLayObjUtils::SetFillColor(H(b), ZTWString(u"Red"), 0, 1), 0);
    // No colour is added to the list, so red counts as unlisted on both frames.
    const LBArray2 names;
    ASSERT_EQ(InLayObjUtils::IsFillNone(H(a)), 0);
    // The facade changes a and the routine changes b with the same arguments; the two checks that
    // follow expect both fills to go from present to none.
    EXPECT_EQ(IxLayObjUtils::ApplyGraphicAttributeList(H(a), names, 0, 0), 0);
    EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(H(b), names, 0, 0), 0);
    EXPECT_EQ(InLayObjUtils::IsFillNone(H(a)), 1);
    EXPECT_EQ(InLayObjUtils::IsFillNone(H(b)), 1);
    // Starts at -1, a value the check does not accept, so the 0 must come from the call. The
    // return value is dropped because only the level matters here.
    int32_t level = -1;
    (void)InLayObjDocUtils::GetGraphicColorUsage(H(a), names, level);
    EXPECT_EQ(level, 0);
    // On a null handle no fixed code is required, only that the facade passes on the routine's.
    EXPECT_EQ(IxLayObjUtils::ApplyGraphicAttributeList(IxUIDRef(), names, 0, 0),
              InLayObjDocUtils::SetGraphicColorUsage(IxUIDRef(), names, 0, 0));
}

// Creates, counts, reads, deletes and flags guides in one run. Later steps rely on the guides that
// earlier ones left, so a step inserted in between can shift the counts after it.
TEST_F(InLayObjFacadeRoutinesTest, GuidesMadeThroughTheFacadesAreTheRoutinesGuides) {
    const IxUIDRef s = H(spread), p = H(right);
    // A guide record is a position and a tag, and tag 0 means untagged. The spread gets a tagged
    // guide at 100 and an untagged one at 200; the page gets a tagged one at 50.
    ASSERT_EQ(IxLayObjUtils::CreateSpreadGuide(s, kVertical, IxGuideInfo(100, 3)), 0);
    ASSERT_EQ(IxLayObjUtils::CreateSpreadGuide(s, kVertical, IxGuideInfo(200, 0)), 0);
    ASSERT_EQ(IxLayObjUtils::CreatePageGuide(p, kHorizontal, IxGuideInfo(50, 2)), 0);
    std::vector<Case> cases;
    // Flag 0 counts the guides whatever their tag and flag 1 only tagged ones: for the spread's
    // vertical guides that is 2 and 1.
    for (const int32_t flag : {0, 1}) {
        for (const int32_t orientation : {kVertical, kHorizontal}) {
            cases.push_back(
                {"CountSpreadGuides", [=] { return Text(IxLayObjUtils::CountSpreadGuides(s, orientation, flag)); },
                 [=, this] {
                     return Text(InGuideUtils::CountSpreadGuides(R(spread), static_cast<int16_t>(orientation), flag));
                 }});
            cases.push_back(
                {"CountPageGuides", [=] { return Text(IxLayObjUtils::CountPageGuides(p, orientation, flag)); },
                 [=, this] {
                     return Text(InGuideUtils::CountPageGuides(R(right), static_cast<int16_t>(orientation), flag));
                 }});
        }
    }
    // The spread has two vertical guides, so index 2 is past the end; the page has one horizontal
    // guide, so 1 and 2 are. Those reads must match the routine's refusal, with the record
    // starting at (9, 9) on both sides.
    for (const int32_t index : {0, 1, 2}) {
        cases.push_back(OutCase(
            "GetSpreadGuide", IxGuideInfo(9, 9),
            [=](IxGuideInfo &g) { return IxLayObjUtils::GetSpreadGuide(s, kVertical, index, g); },
            [=, this](IxGuideInfo &g) { return InGuideUtils::GetSpreadGuide(R(spread), kVertical, index, g); }));
        cases.push_back(OutCase(
            "GetPageGuide", IxGuideInfo(9, 9),
            [=](IxGuideInfo &g) { return IxLayObjUtils::GetPageGuide(p, kHorizontal, index, g); },
            [=, this](IxGuideInfo &g) { return InGuideUtils::GetPageGuide(R(right), kHorizontal, index, g); }));
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.facade(), c.routine());
    }
    // Fixed counts, so that the comparisons above cannot pass on guides that were never created.
    EXPECT_EQ(InGuideUtils::CountSpreadGuides(R(spread), kVertical, 0), 2);
    EXPECT_EQ(InGuideUtils::CountSpreadGuides(R(spread), kVertical, 1), 1);
    EXPECT_EQ(InGuideUtils::CountPageGuides(R(right), kHorizontal, 1), 1);

    // Deleting: the tagged spread guide by index, then every tagged guide of the page.
    ASSERT_EQ(IxLayObjUtils::DeleteSpreadGuide(s, kVertical, 1, 0), 0);
    // One of the two vertical guides is gone. Counting with flag 0 includes the untagged guide, so
    // the 1 covers what is left of both kinds.
    EXPECT_EQ(InGuideUtils::CountSpreadGuides(R(spread), kVertical, 0), 1);
    ASSERT_EQ(IxLayObjUtils::DeletePageGuides(p), 0);
    // The page's one horizontal guide carried tag 2, so it goes with the tagged ones and even the
    // count that ignores tags is 0.
    EXPECT_EQ(InGuideUtils::CountPageGuides(R(right), kHorizontal, 0), 0);
    // A new guide is needed here because the page has just been emptied and the next call has to
    // have something to delete.
    ASSERT_EQ(IxLayObjUtils::CreatePageGuide(p, kVertical, IxGuideInfo(5, 1)), 0);
    ASSERT_EQ(IxLayObjUtils::DeletePageGuide(p, kVertical, 0, 0), 0);
    EXPECT_EQ(InGuideUtils::CountPageGuides(R(right), kVertical, 0), 0);

    // The bleed guides of the page's spread, tagged, and their state set on the document's guides.
    const int32_t before = InGuideUtils::CountSpreadGuides(R(spread), kHorizontal, 1);
    ASSERT_EQ(IxLayObjUtils::CreatePageGuides(p, 1, IxGuideInfo(9, 4)), 0);
    EXPECT_GT(InGuideUtils::CountSpreadGuides(R(spread), kHorizontal, 1), before);
    // Compares return codes only, with the facade given 5 and the routine 1. Which guides are
    // reached, and with what value, is checked further down through the log of runs.
    EXPECT_EQ(IxLayObjUtils::SetGuidesFlag(s, 5), InGuideUtils::SetTaggedGuidesState(R(spread), 1));

    // The flag is the spread's own: a tagged guide of the first spread gets no state from it.
    const UID firstSpread = host.Spreads(db)[0];
    ASSERT_NE(firstSpread, spread);
    // Puts a tagged guide on the other spread, so a facade that walked the whole document instead
    // of one spread would be caught by the loop below.
    ASSERT_EQ(IxLayObjUtils::CreateSpreadGuide(H(firstSpread), kVertical, IxGuideInfo(40, 3)), 0);
    hostsim::HostViews::ValueRuns().clear();
    ASSERT_EQ(IxLayObjUtils::SetGuidesFlag(s, 0), 0);
    // A reference to the host's log, not a copy: after the clear further down it shows the runs of
    // the second call.
    const auto &runs = hostsim::HostViews::ValueRuns();
    // Without this the loop would pass on an empty log and prove nothing.
    ASSERT_FALSE(runs.empty());
    for (const auto &run : runs) {
        EXPECT_EQ(run.value, 0);
        // Guides are changed one per run, unlike the listed items of SetItemsFlag, which share a
        // single run.
        ASSERT_EQ(run.items.size(), 1u);
        InterfacePtr<IPageItemTree> guide(
            static_cast<IPageItemTree *>(db->Instantiate(run.items[0], IPageItemTree::kDefaultIID)));
        ASSERT_TRUE(guide);
        // The guide is traced back to its spread through the hierarchy; the guide placed at 40 on
        // the first spread would give another UID here.
        EXPECT_EQ(guide->GetSpreadUID(), spread);
    }
    hostsim::HostViews::ValueRuns().clear();
    ASSERT_EQ(IxLayObjUtils::SetGuidesFlag(H(firstSpread), 1), 0);
    // The first spread holds a single tagged guide, the one at 40, so one run is expected and none
    // for the guides of the other spread.
    EXPECT_EQ(runs.size(), 1u);
}

// Uses the storage host instead of the fixture, because the box name comes from a slug written on
// the item.
TEST(InLayObjFacadeBoxNameTest, ANamedItemGivesItsBoxNameAndAnotherNone) {
    storagetest::StorageHost storage;
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    IDataBase *doc = storage.driver.NewDocument("names");
    const UID layer = storage.driver.LayerOf(doc);
    const IxUIDRef named = UIDRefToIxUIDRef(UIDRef(doc, storage.driver.Frame(doc, layer, PMRect(0, 0, 10, 10))));
    const IxUIDRef plain = UIDRefToIxUIDRef(UIDRef(doc, storage.driver.Frame(doc, layer, PMRect(20, 0, 30, 10))));
    IxBoxNameSlug slug(ZTWString(u"Headline"), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(named, slug), 0);
    // The plain frame is passed as the second argument both times. The named frame still gives
    // "Headline", so the name comes from the item itself. An item without a slug is no error: the
    // code is 0 and the stale name is cleared.
    for (const auto &[item, expected] : {std::pair{named, "Headline"}, std::pair{plain, ""}}) {
        ZTWString name(u"stale"), routineName;
        EXPECT_EQ(IxLayObjUtils::GetBoxName(item, &plain, name), 0);
        EXPECT_EQ(Text(name), expected);
        EXPECT_EQ(InLayObjUtils::GetBoxName(item, nullptr, routineName), 0);
        EXPECT_EQ(Text(routineName), expected);
    }
}

// The facade called GetItemsWithData sets a flag on the listed items rather than collecting them,
// and HasNoItemData reads it back reversed: flag 1 hides and reads as 0, flag 0 shows again and
// reads as 1.
TEST(InLayObjFacadeItemDataTest, TheHiddenFlagGoesOnEveryListedItemAndReadsBack) {
    storagetest::StorageHost storage;
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    IDataBase *doc = storage.driver.NewDocument("hidden");
    const UID layer = storage.driver.LayerOf(doc);
    IxUIDRefList items;
    for (const PMRect &at : {PMRect(0, 0, 10, 10), PMRect(20, 0, 30, 10)})
        ASSERT_EQ(items.Add(UIDRefToIxUIDRef(UIDRef(doc, storage.driver.Frame(doc, layer, at)))), 0);
    // Stays out of the list and must read as visible in both rounds, so a flag that spilled over
    // to other items would be seen.
    const IxUIDRef other = UIDRefToIxUIDRef(UIDRef(doc, storage.driver.Frame(doc, layer, PMRect(40, 0, 50, 10))));
    // 1 has to come first: the frames start visible, so a first round with 0 would pass without
    // any change being made.
    for (const int32_t flag : {1, 0}) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(IxLayObjUtils::GetItemsWithData(items, flag), 0);
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            EXPECT_EQ(IxLayObjUtils::HasNoItemData(*items.GetAt(i)), flag ? 0 : 1);
            EXPECT_EQ(InLayObjUtils::IsItemVisible(*items.GetAt(i)), flag ? 0 : 1);
        }
        EXPECT_EQ(IxLayObjUtils::HasNoItemData(other), 1);
    }
}

TEST(InLayObjFacadeBoxClassTest, BoxTypesMapToTheHostsFrameClasses) {
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    // Types 1 to 4 have a class; the values just outside on both sides, 0 and 5, and a negative
    // one give -2. The slot must be filled for this test, since without a host type 1 gives -2 as
    // well.
    const std::pair<int32_t, int32_t> cases[] = {{1, 272}, {2, 283}, {3, 370}, {4, 379}, {0, -2}, {5, -2}, {-1, -2}};
    for (const auto &[type, cls] : cases)
        EXPECT_EQ(IxLayObjUtils::GetBoxClassId(type), cls) << type;
}

// Pins down what each listed facade answers when nothing is in the slot. Calls that report a code
// mostly give 0x90002 and calls that return a value give 0 or an empty one. The exceptions are
// worth knowing: IsInFrame, GetBoxName and GetImageItems give 0, GetBoxClassId gives -2 and
// CollectPageItems gives 0x70019.
TEST(InLayObjFacadeNoHostTest, WithoutTheHostTheFacadesGiveTheirNoHostAnswers) {
    // Built without a host function, in contrast to the slots in the tests above.
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot};
    // Made-up numbers that belong to no document; they serve here because no host routine is there
    // to look them up.
    const IxUIDRef some(1, 2);
    IxUIDRef out(3, 4);
    IxUIDRefList list(some);
    ZTRealRect rect(1, 2, 3, 4);
    ZTRealPoint point(1, 2);
    IxGuideInfo guide(5, 6);
    // The closures share the variables above by reference and run in list order, so a case can
    // change what a later one starts with. For example, GetHierarchyChildItems empties the list,
    // and GetItemsWithData then runs on an empty one. Keep this in mind when moving or adding a
    // case.
    const std::vector<std::pair<const char *, std::function<bool()>>> cases = {
        {"PointToInner", [&] { return IxLayObjUtils::PointToInner(point, some) == 0x90002; }},
        {"RectToInner", [&] { return IxLayObjUtils::RectToInner(rect, some) == 0x90002; }},
        {"GetPasteboardBounds", [&] { return IxLayObjUtils::GetPasteboardBounds(some, rect) == 0x90002; }},
        {"GetPasteboardBoundsB",
         [&] { return IxLayObjUtils::GetPasteboardBoundsB(some, rect) == 0x90002 && rect == ZTRealRect(); }},
        {"GetPasteboardOrigin",
         [&] { return IxLayObjUtils::GetPasteboardOrigin(some, point) == 0x90002 && point == ZTRealPoint(); }},
        {"PlaceAtPoint",
         [&] {
             IxLayObjInfo place;
             return IxLayObjUtils::PlaceAtPoint(some, point, place) == 0x90002;
         }},
        {"HasNoItemData", [&] { return IxLayObjUtils::HasNoItemData(some) == 0; }},
        {"GetFillState", [&] { return IxLayObjUtils::GetFillState(some) == 0; }},
        {"CopyHandle", [&] { return IxLayObjUtils::CopyHandle(out = some, some).IsNull(); }},
        {"GetColor",
         [&] {
             // Starts with values that differ from the expected ones in all three places, so each
             // must have been cleared by the call.
             ZTWString name(u"stale");
             int16_t none = 1;
             double tint = 1;
             return IxLayObjUtils::GetColor(some, name, none, tint, 0) == 0x90002 && name.IsEmpty() && none == 0 &&
                    tint == 0.0;
         }},
        {"SetColor", [&] { return IxLayObjUtils::SetColor(some, ZTWString(u"Red"), 0, 1) == 0x90002; }},
        {"GetStrokeWeight", [&] { return IxLayObjUtils::GetStrokeWeight(some) == 0.0; }},
        {"SetStrokeWeight", [&] { return IxLayObjUtils::SetStrokeWeight(some, 1) == 0x90002; }},
        {"SetItemsFlag", [&] { return IxLayObjUtils::SetItemsFlag(list, 1) == 0x90002; }},
        {"IsInFrame", [&] { return IxLayObjUtils::IsInFrame(some, out = some) == 0 && out.IsNull(); }},
        {"GetHierarchyChildItems",
         [&] { return IxLayObjUtils::GetHierarchyChildItems(some, list) == 0x90002 && list.GetCount() == 0; }},
        {"GetBoxClassId", [&] { return IxLayObjUtils::GetBoxClassId(1) == -2; }},
        {"GetBoxName",
         [&] {
             ZTWString name(u"stale");
             return IxLayObjUtils::GetBoxName(some, nullptr, name) == 0 && name.IsEmpty();
         }},
        {"Reserved", [&] { return IxLayObjUtils::Reserved(1) == 0; }},
        {"GetItemLayObjInfo",
         [&] {
             // A refused read does not keep the 7: the record comes back with page number 1.
             IxLayObjInfo info;
             info.SetPageNum(7);
             return IxLayObjUtils::GetItemLayObjInfo(some, info) == 0x90002 && info.GetPageNum() == 1;
         }},
        {"CollectPageItems",
         [&] {
             IxLayObj value(1);
             return IxLayObjUtils::CollectPageItems(list, value, 16) == 0x70019;
         }},
        {"GetHierarchyValue", [&] { return IxLayObjUtils::GetHierarchyValue(some) == 0; }},
        {"HasFrameContent", [&] { return IxLayObjUtils::HasFrameContent(some) == 0; }},
        {"GetContentMeasure", [&] { return IxLayObjUtils::GetContentMeasure(some) == 0; }},
        {"GetLinkInfo",
         [&] {
             // The name and both numbers start non-empty and must be cleared although the call
             // fails.
             ZTWString name(u"stale");
             int32_t status = 1, number = 1;
             return IxLayObjUtils::GetLinkInfo(some, 1, name, status, number) == 0x90002 && name.IsEmpty() &&
                    status == 0 && number == 0;
         }},
        {"ReadItem", [&] { return IxLayObjUtils::ReadItem(some, 1) == 0x90002; }},
        {"GetItemsWithData", [&] { return IxLayObjUtils::GetItemsWithData(list, 1) == 0x90002; }},
        {"RectToInnerOfBox", [&] { return IxLayObjUtils::RectToInnerOfBox(rect, IxBox()) == 0x90002; }},
        {"RectToInnerOfLayObj", [&] { return IxLayObjUtils::RectToInnerOfLayObj(rect, IxLayObjInfo()) == 0x90002; }},
        {"ApplyGraphicAttributeList",
         [&] { return IxLayObjUtils::ApplyGraphicAttributeList(some, LBArray2(), 0, 0) == 0x90002; }},
        {"GetTextFrameValue", [&] { return IxLayObjUtils::GetTextFrameValue(some) == 0; }},
        {"SetTextFrameInt", [&] { return IxLayObjUtils::SetTextFrameInt(some, 2) == 0x90002; }},
        {"SetTextFrameReal", [&] { return IxLayObjUtils::SetTextFrameReal(some, 2) == 0x90002; }},
        {"GetImageItems",
         [&] {
             // The list starts with one handle and must end up empty. The code 0 here means no
             // frames were found, not an error as in GetHierarchyChildItems.
             IxUIDRefList frames(some);
             return IxLayObjUtils::GetImageItems(some, frames) == 0 && frames.GetCount() == 0;
         }},
        {"GetPathEnds",
         [&] {
             // With no return code, the points are the whole answer: both must be back at the
             // default point instead of keeping (1, 1) and (2, 2).
             ZTRealPoint first(1, 1), last(2, 2);
             IxLayObjUtils::GetPathEnds(some, first, last);
             return first == ZTRealPoint() && last == ZTRealPoint();
         }},
        {"CountSpreadGuides", [&] { return IxLayObjUtils::CountSpreadGuides(some, 0, 0) == 0; }},
        {"GetSpreadGuide",
         [&] { return IxLayObjUtils::GetSpreadGuide(some, 0, 0, guide) == 0x90002 && guide.GetTag() == 0; }},
        {"CountPageGuides", [&] { return IxLayObjUtils::CountPageGuides(some, 0, 0) == 0; }},
        {"GetPageGuide",
         [&] {
             // Filled again because the GetSpreadGuide case has already cleared the shared record;
             // without this a position of 0.0 would prove nothing.
             guide = IxGuideInfo(5, 6);
             return IxLayObjUtils::GetPageGuide(some, 0, 0, guide) == 0x90002 && guide.GetPosition() == 0.0;
         }},
        {"CreateSpreadGuide", [&] { return IxLayObjUtils::CreateSpreadGuide(some, 0, guide) == 0x90002; }},
        {"CreatePageGuide", [&] { return IxLayObjUtils::CreatePageGuide(some, 0, guide) == 0x90002; }},
        {"DeleteSpreadGuide", [&] { return IxLayObjUtils::DeleteSpreadGuide(some, 0, 0, 0) == 0x90002; }},
        {"DeletePageGuide", [&] { return IxLayObjUtils::DeletePageGuide(some, 0, 0, 0) == 0x90002; }},
        {"SetGuidesFlag", [&] { return IxLayObjUtils::SetGuidesFlag(some, 1) == 0x90002; }},
        {"CreatePageGuides", [&] { return IxLayObjUtils::CreatePageGuides(some, 0, guide) == 0x90002; }},
        {"DeletePageGuides", [&] { return IxLayObjUtils::DeletePageGuides(some) == 0x90002; }},
    };
    // Uses a non-fatal check, so one wrong answer does not hide the rest, and prints the facade's
    // name since the closure returns just true or false.
    for (const auto &[facade, answers] : cases)
        EXPECT_TRUE(answers()) << facade;
}

} // namespace in_lay_obj_facade_routines_test
