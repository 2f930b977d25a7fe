// The framework's list algorithms on host page items: selections collapsed to whole groups, items
// taken out of groups, thread ends, the stories reachable from items, the bounds of a set, and
// placing refused on a locked layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayerUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxBehindHelper.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayerUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "host/core/InSlugUtils.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tests/host/TextDocFixture.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSlot.h"

namespace ix_lay_obj_utils_lists_host_test {

using hosttest::TextDoc;

// The text fixture's thread A -> B, frames a and b grouped as G, d and e as H, H and c as G2, a
// free frame f, and a second spread with one frame.
class IxLayObjUtilsListsHostTest : public testing::Test {
protected:
    // The order of calls matters. H must exist before G2 can take it as a member, and the second
    // spread must exist before its page can be looked up. A fatal failure in here makes GoogleTest
    // skip the test body, so no test runs with half of the groups made.
    void SetUp() override {
        a = Frame(300, 0);
        b = Frame(320, 0);
        c = Frame(340, 0);
        d = Frame(360, 0);
        e = Frame(380, 0);
        f = Frame(400, 40);
        // The resulting tree is G = {a, b}, H = {d, e} and G2 = {H, c}; f stays free. a to e stand
        // side by side along y = 0, 20 apart and 10 wide, so none of them overlap.
        g = t.driver.Group(t.doc, {a, b});
        h = t.driver.Group(t.doc, {d, e});
        ASSERT_NE(h, kInvalidUID);
        g2 = t.driver.Group(t.doc, {h, c});
        ASSERT_NE(g, kInvalidUID);
        ASSERT_NE(g2, kInvalidUID);
        ASSERT_NE(t.driver.AddSpread(t.doc, 1), kInvalidUID);
        // Frames are placed in pasteboard coordinates: this one at the corner of the second spread's page.
        const UID page = t.driver.Pages(t.doc, t.driver.Spreads(t.doc)[1])[0];
        ZTRealPoint origin;
        ASSERT_EQ(InLayoutUtils::GetPageOrigin(H(page), origin), 0);
        // The page origin is added to the rectangle because the second spread lies elsewhere on
        // the pasteboard. Plain small coordinates such as those passed to Frame() would not put
        // the frame on that page.
        far =
            t.driver.Frame(t.doc, t.driver.LayerOf(t.doc, 1), PMRect(origin.x, origin.y, origin.x + 10, origin.y + 10));
    }
    // Makes a 10 by 10 frame with its top left corner at (x, y). The check is an EXPECT because
    // GoogleTest's ASSERT macros work only in functions that return void; after a failure the
    // caller still gets the invalid UID.
    UID Frame(double x, double y) {
        const UID made = t.driver.Frame(t.doc, t.layer, PMRect(x, y, x + 10, y + 10));
        EXPECT_NE(made, kInvalidUID);
        return made;
    }
    IxUIDRef H(UID uid) const { return t.Handle(uid); }
    // Replaces what the list held, so tests can use one list for several steps. A failing ASSERT
    // leaves only this helper: the calling test is marked as failed but carries on with a partly
    // filled list.
    void Fill(IxUIDRefList &list, const std::vector<UID> &uids) const {
        list.SetSize(0);
        for (UID u : uids)
            ASSERT_EQ(list.Add(H(u)), 0);
    }
    // Keeps the order of the list, so comparing the result with a vector checks order as well as
    // content. Tests that don't care about order sort first.
    std::vector<UID> Uids(const IxUIDRefList &list) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }
    // Reads the members afresh from the document at each call, so it shows the state after a
    // regrouping. The result of ExpandItem is not checked; a failure would show up as a wrong
    // member list in the comparison.
    std::vector<UID> Members(UID group) const {
        IxUIDRefList members;
        IxLayObjUtils::ExpandItem(H(group), members, 0);
        return Uids(members);
    }

    // Declared first and so destroyed last: the slots below are put back while the document still
    // exists. Members are also built before SetUp runs, which means the host routines are in place
    // when the first frame is made.
    TextDoc t;
    testsupport::ScopedSlot<IxLayObjUtilsHost> layout{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> facades{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> text{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    UID a = kInvalidUID, b = kInvalidUID, c = kInvalidUID, d = kInvalidUID, e = kInvalidUID, f = kInvalidUID;
    UID g = kInvalidUID, h = kInvalidUID, g2 = kInvalidUID, far = kInvalidUID;
};

// Each result is compared in order, not as a set. A group replaces its members only when every one
// of them is in the input, and the step repeats upwards: d and e give H, then H and c give G2.
TEST_F(IxLayObjUtilsListsHostTest, CompleteGroupsStandForTheirMembersUpToTheOutermost) {
    struct Case {
        const char *name;
        std::vector<UID> in, out;
    };
    // In the third case the group comes in first and goes out last, so items left as they are
    // precede the groups. In the last case d stays a plain item because e is missing from H;
    // without H, G2 is incomplete too and c also stays.
    const std::vector<Case> cases = {
        {"both members", {a, b}, {g}},
        {"one member", {a}, {a}},
        {"a group and a free item", {g, f}, {f, g}},
        {"nested, every leaf", {d, e, c}, {g2}},
        {"the inner group complete", {d, e}, {h}},
        {"the inner group given with the rest", {h, c}, {g2}},
        {"one leaf of the inner group", {d, c}, {d, c}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        IxUIDRefList in, out;
        Fill(in, k.in);
        IxLayObjUtils::CollapseToGroups(in, out);
        EXPECT_EQ(Uids(out), k.out);
    }
}

TEST_F(IxLayObjUtilsListsHostTest, RemovedItemsLeaveTheirGroupsAndTheRestIsGroupedAgain) {
    // Nothing removed, the whole group removed, and items that are no groups.
    IxUIDRefList items, removed, out;
    // c belongs to G2, which is not in the items, so removing it touches neither G nor f and the
    // output equals the input, order included.
    Fill(items, {g, f});
    Fill(removed, {c});
    ASSERT_EQ(IxLayObjUtils::RemoveFromGroups(items, removed, &out), 0);
    EXPECT_EQ(Uids(out), (std::vector<UID>{g, f}));
    // With both members removed, G drops out of the output list, but the group in the document is
    // not taken apart: the member check below still finds a and b in it.
    Fill(removed, {a, b});
    ASSERT_EQ(IxLayObjUtils::RemoveFromGroups(items, removed, &out), 0);
    EXPECT_EQ(Uids(out), (std::vector<UID>{f}));
    EXPECT_EQ(Members(g), (std::vector<UID>{a, b}));

    // One of three: the two others in a new group, the removed one free.
    const UID x = Frame(0, 600), y = Frame(20, 600), z = Frame(40, 600);
    const UID three = t.driver.Group(t.doc, {x, y, z});
    ASSERT_NE(three, kInvalidUID);
    Fill(items, {three});
    Fill(removed, {x});
    ASSERT_EQ(IxLayObjUtils::RemoveFromGroups(items, removed, &out), 0);
    ASSERT_EQ(out.GetCount(), 1);
    // The UID is read from the output because the remaining members may sit in a new group. The
    // UID in three is not used again after the removal.
    const UID regrouped = IxUIDRefToUIDRef(*out.GetAt(0)).GetUID();
    EXPECT_EQ(IxLayObjUtils::IsGroup(*out.GetAt(0)), 1);
    // The members y and z keep their relative order, and the freed x is not added to the output:
    // its count is 1, the new group alone.
    EXPECT_EQ(Members(regrouped), (std::vector<UID>{y, z}));
    EXPECT_TRUE(IxLayObjUtils::GetParentGroup(H(x)).IsNull());

    // Two of the remaining two but one: no group of one.
    Fill(items, {regrouped});
    Fill(removed, {y});
    ASSERT_EQ(IxLayObjUtils::RemoveFromGroups(items, removed, &out), 0);
    EXPECT_EQ(Uids(out), (std::vector<UID>{z}));
    EXPECT_TRUE(IxLayObjUtils::GetParentGroup(H(z)).IsNull());

    // Nested: taking d out of G2 = {H = {d, e}, c} leaves a group of e's group remains and c.
    Fill(items, {g2});
    // No output list is passed this time, so the outcome is read from the parents. d ends up free,
    // while e and c share one direct parent. That means H, down to its single member e, no longer
    // stands between e and the outer group.
    Fill(removed, {d});
    ASSERT_EQ(IxLayObjUtils::RemoveFromGroups(items, removed, nullptr), 0);
    EXPECT_TRUE(IxLayObjUtils::GetParentGroup(H(d)).IsNull());
    const IxUIDRef rest = IxLayObjUtils::GetParentGroup(H(c));
    ASSERT_FALSE(rest.IsNull());
    EXPECT_EQ(IxLayObjUtils::GetParentGroup(H(e)), rest);
}

TEST_F(IxLayObjUtilsListsHostTest, AThreadIsWalkedToBothEnds) {
    // Adds a third frame behind the fixture's A -> B, so that B is a true middle frame, with a
    // neighbour on either side. The frame named single stays unthreaded.
    const UID last = t.driver.TextFrame(t.doc, t.layer, PMRect(100, 400, 160, 424));
    ASSERT_TRUE(t.driver.ThreadFrames(t.doc, t.frameB, last));
    const UID single = t.driver.TextFrame(t.doc, t.layer, PMRect(300, 400, 360, 424));
    struct Case {
        UID frame, first, last;
    };
    // The walk must give the same two ends from the start, the middle and the end of the thread.
    // An unthreaded text frame is both its own first and its own last frame, and so is a, a frame
    // made without text.
    const Case cases[] = {{t.frameA, t.frameA, last},
                          {t.frameB, t.frameA, last},
                          {last, t.frameA, last},
                          {single, single, single},
                          {a, a, a}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.frame);
        IxUIDRef first, end;
        IxTextUtils::GetFirstFrame(first, H(k.frame));
        IxTextUtils::GetLastFrame(end, H(k.frame));
        EXPECT_EQ(first, H(k.first));
        EXPECT_EQ(end, H(k.last));
    }
}

TEST_F(IxLayObjUtilsListsHostTest, EveryReachableStoryIsCollectedOnce) {
    // The text comes first: the anchor is put at position 5 further down, and the ten characters
    // make sure that the story reaches that far.
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdefghij"));
    // A text frame anchored in the thread's story and one inside a group.
    const UID anchoredFrame = t.driver.TextFrame(t.doc, t.layer, PMRect(0, 0, 30, 10));
    const UID anchor = hostsim::HostText::AddOwnedItem(t.doc, t.story, 5, hostsim::kInlineAnchorClass);
    ASSERT_NE(anchor, kInvalidUID);
    // Moves the frame from the layer under the anchor's owned item. From then on it is reached
    // through the thread's story and no longer as an item of its own on the spread.
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, anchor, testsupport::HostDriver::List(t.doc, {anchoredFrame})));
    const UID grouped = t.driver.TextFrame(t.doc, t.layer, PMRect(500, 0, 560, 24));
    const UID withText = t.driver.Group(t.doc, {grouped, f});
    ASSERT_NE(withText, kInvalidUID);
    const UID anchoredStory = t.driver.StoryOf(t.doc, anchoredFrame);
    const UID groupedStory = t.driver.StoryOf(t.doc, grouped);

    IxUIDRefList items, stories, owners;
    // The four items lead to three stories. Frames A and B share t.story, which counts once and
    // also leads to the anchored frame's story; the group leads to the story of its member; a has
    // none.
    Fill(items, {t.frameA, t.frameB, withText, a});
    ASSERT_EQ(IxTextUtils::CollectStories(items, stories, &owners), 0);
    std::vector<UID> found = Uids(stories);
    // Both sides are sorted because the order in which the stories are found is not part of what
    // is checked here. A story collected twice would still fail, since duplicates survive the
    // sort.
    std::sort(found.begin(), found.end());
    std::vector<UID> expected = {t.story, anchoredStory, groupedStory};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    // The owner list runs parallel to the stories, one entry for each. Here the entries are null
    // handles, so a reader of the list has to expect null at any index.
    ASSERT_EQ(owners.GetCount(), stories.GetCount());
    for (int32_t i = 0; i < owners.GetCount(); ++i)
        EXPECT_TRUE(owners.GetAt(i)->IsNull());

    // Without the owner list, and an empty list gives nothing.
    ASSERT_EQ(IxTextUtils::CollectStories(items, stories, nullptr), 0);
    EXPECT_EQ(stories.GetCount(), 3);
    // Both output lists still hold three entries from the earlier calls, so the zero counts show
    // that they are cleared even when there is nothing to collect.
    items.SetSize(0);
    ASSERT_EQ(IxTextUtils::CollectStories(items, stories, &owners), 0);
    EXPECT_EQ(stories.GetCount(), 0);
    EXPECT_EQ(owners.GetCount(), 0);
}

TEST_F(IxLayObjUtilsListsHostTest, BoundsCoverTheItemsOfTheFirstItemsSpread) {
    // a and f on spread 0; the frame on spread 1 does not count.
    ZTRealRect boundsA, boundsF;
    ASSERT_EQ(IxLayObjUtils::GetGeometryBounds(H(a), boundsA), 0);
    ASSERT_EQ(IxLayObjUtils::GetGeometryBounds(H(f), boundsF), 0);
    // The union can be put together from a's top left and f's bottom right corner because f lies
    // to the right of a and below it. If either frame is moved in SetUp, this shortcut may no
    // longer hold.
    ZTRealRect expected(boundsA.left, boundsA.top, boundsF.right, boundsF.bottom);
    IxUIDRef spread;
    InLayObjUtils::GetOwnerSpread(spread, H(a));
    // Converts the rectangle in place: GetItemsBounds answers in the inner coordinates of the
    // spread, not in those of the pasteboard.
    ASSERT_EQ(InLayoutUtils::PasteboardRectToInner(expected, spread), 0);

    IxUIDRefList items;
    // The frame of the other spread stands between the two that count, so the list must be read
    // past it. Ending at the first foreign item would lose f and give a's bounds alone.
    Fill(items, {a, far, f});
    ZTRealRect bounds;
    int32_t page = -1;
    ASSERT_EQ(IxLayObjUtils::GetItemsBounds(items, bounds, &page), 0);
    // The tolerance absorbs rounding from the coordinate conversions, which the expected and the
    // actual rectangle may reach by different steps.
    EXPECT_NEAR(bounds.left, expected.left, 1e-6);
    EXPECT_NEAR(bounds.top, expected.top, 1e-6);
    EXPECT_NEAR(bounds.right, expected.right, 1e-6);
    EXPECT_NEAR(bounds.bottom, expected.bottom, 1e-6);
    EXPECT_EQ(page, 1);

    // An anchored item alone leaves the rectangle empty and the page 0.
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdefghij"));
    const UID anchored = t.driver.Frame(t.doc, t.layer, PMRect(0, 0, 10, 10));
    const UID anchor = hostsim::HostText::AddOwnedItem(t.doc, t.story, 2, hostsim::kInlineAnchorClass);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, anchor, testsupport::HostDriver::List(t.doc, {anchored})));
    ASSERT_EQ(IxLayObjUtils::IsInline(H(anchored)), 1);
    Fill(items, {anchored});
    // Both outputs start with values that can't be mistaken for the result, so the zeros below
    // show that the call resets them even though no item contributes.
    bounds = ZTRealRect(1, 2, 3, 4);
    page = -1;
    ASSERT_EQ(IxLayObjUtils::GetItemsBounds(items, bounds, &page), 0);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.bottom, 0);
    EXPECT_EQ(page, 0);
}

// Items on a spread are filed under that spread (named or not), group members under their group.
TEST_F(IxLayObjUtilsListsHostTest, TheStackingBookkeepingFilesItemsUnderTheirSpreadOrGroup) {
    // Gives f a name, while far stays unnamed. Both must be found under their spreads below, so
    // the name must not change the key an item is filed under.
    IxBoxNameSlug name(ZTWString(u"Logo"), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(f), name), 0);
    IxBehindHelper helper;
    // f and G2 both stand directly on the first spread, and a lookup there is expected to give f,
    // the one added earlier. Changing the order of this list may change that answer.
    for (UID item : {f, far, a, g2})
        ASSERT_EQ(helper.Add(H(item), 0x7FFFFFFF), 0);
    const auto spreads = t.driver.Spreads(t.doc);
    struct Case {
        UID parent, behind;
    };
    // H gives a null handle since neither d nor e was added; adding G2, the group around it, files
    // nothing under H. The loop variable c hides the fixture's frame c in this block.
    for (const Case &c : {Case{spreads[0], f}, Case{spreads[1], far}, Case{g, a}, Case{h, kInvalidUID}}) {
        SCOPED_TRACE(c.parent);
        const IxUIDRef found = helper.GetBehind(H(c.parent), 0x7FFFFFFF);
        if (c.behind == kInvalidUID)
            EXPECT_TRUE(found.IsNull());
        else
            EXPECT_EQ(found, H(c.behind));
    }
}

// A document whose active layer is locked refuses boxes and layout objects and keeps its items.
TEST_F(IxLayObjUtilsListsHostTest, ALockedTargetLayerRefusesPlacing) {
    // Both slots have to be set before layObj and box are constructed, since these get their
    // implementation objects from the installed families. Being declared first, they also outlive
    // both objects.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    const IxUIDRef document = H(t.doc->GetRootUID());
    ZTWString layerName;
    InDocUtils::GetActiveLayerName(layerName, document);
    ASSERT_FALSE(layerName.IsEmpty());

    IxLayObj layObj(1);
    // The cast relies on the family installed above having made the object; with another family in
    // the slot it would be wrong.
    auto *impl = static_cast<IxLayObjInImpl *>(layObj.GetImpl());
    ASSERT_NE(impl, nullptr);
    ASSERT_EQ(impl->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 30, 30)), 0);
    IxBox box(1);
    ASSERT_NE(box.GetImpl(), nullptr);
    ASSERT_EQ(static_cast<IxBoxInImpl *>(box.GetImpl())
                  ->SetShape(ZTRealRect(0, 0, 40, 20), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle),
              0);
    // The baseline count is taken once, before the loop. It holds for both rounds because the
    // locked round must not add anything.
    IxUIDRefList before;
    (void)IxLayObjUtils::GetDocumentItems(document, before, 0);

    // Locked comes first, so the second round also shows that a refusal leaves nothing behind that
    // would hinder placing after the layer is unlocked.
    for (int16_t locked : {1, 0}) {
        SCOPED_TRACE(locked);
        ASSERT_EQ(InLayerUtils::SetLayerLocked(document, layerName, locked), 0);
        EXPECT_EQ(IxLayerUtils::IsTargetLayerLocked(document), locked);
        IxUIDRefList created;
        // Starts as a non-null handle, so a null after the refused call shows that PutBox cleared
        // it.
        IxUIDRef made(1, 1);
        const int32_t expected = locked ? 0xA002D : 0;
        EXPECT_EQ(IxLayObjUtils::PutLayObj(document, layObj, 0, 1, ZTRealPoint(50, 50), nullptr, created), expected);
        EXPECT_EQ(IxLayObjUtils::PutBox(document, box, 0, 1, ZTRealPoint(60, 60), &made), expected);
        EXPECT_EQ(created.GetCount(), locked ? 0 : 1);
        EXPECT_EQ(made.IsNull(), locked == 1);
        IxUIDRefList after;
        (void)IxLayObjUtils::GetDocumentItems(document, after, 0);
        // While locked, the count stays at the baseline. Once unlocked it is two higher: one item
        // from the layout object, one from the box.
        EXPECT_EQ(after.GetCount(), before.GetCount() + (locked ? 0 : 2));
    }
}

} // namespace ix_lay_obj_utils_lists_host_test
