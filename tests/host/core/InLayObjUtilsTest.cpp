/*
 * Checks the layout utilities against a simulated host: frame kinds, grouping, nesting, anchored
 * items, stacking, deletion, stroke and fill. One fixture works on a ready text document, the
 * other on a new document with spreads of one, two and one page, where items are passed as
 * handles. Expected lists follow spread order and the order in which frames are made, so the
 * sequence of creation calls in a test is part of what it checks. For failures, a test forces a
 * result on a command class and then looks at the returned code, the output and the document.
 */
#include "host/core/InLayObjUtils.h"

#include <algorithm>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "host/core/InLayoutUtils.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "tests/host/document/DocEventSession.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tests/host/TextDocFixture.h"

namespace in_lay_obj_utils_test {

using hosttest::TextDoc;

class InLayObjUtilsTest : public testing::Test {
protected:
    UIDRef Ref(UID uid) const { return UIDRef(t.doc, uid); }
    // Makes a frame 20 wide and 20 high with its left edge at x. Steps of 30, as in 0, 30, 60,
    // leave a gap of 10 between neighbours.
    UID Frame(double x, int32_t kind = hostsim::kGraphicContent) {
        return t.driver.Frame(t.doc, t.layer, PMRect(x, 500, x + 20, 520), kind);
    }
    TextDoc t;
};

TEST_F(InLayObjUtilsTest, FrameKindsFollowTheChildrenAndTheContentKind) {
    const UID empty = Frame(0, hostsim::kUnassignedContent);
    const UID graphic = Frame(30, hostsim::kGraphicContent);
    struct Case {
        UID item;
        int32_t graphic, text;
    };
    // The frame with unassigned content is neither kind. graphic counts by its content kind alone,
    // with nothing placed in it, and the layer, which is no frame, gives 0 twice.
    for (const Case &c : std::vector<Case>{{empty, 0, 0}, {graphic, 1, 0}, {t.frameA, 0, 1}, {t.layer, 0, 0}}) {
        EXPECT_EQ(InLayoutUtils::IsGraphicFrame(Ref(c.item)), c.graphic) << c.item;
        EXPECT_EQ(InLayoutUtils::IsTextFrame(Ref(c.item)), c.text) << c.item;
    }
    EXPECT_EQ(InLayoutUtils::IsGraphicFrame(UIDRef()), 0);
    // This test needs only a class id and no object.
    for (ClassID cls : {0x1702u, 0x660Fu, 0x6603u, 0x6601u, 0x6602u, 0x2501u})
        EXPECT_EQ(InLayoutUtils::IsGraphicClass(cls), 1);
    EXPECT_EQ(InLayoutUtils::IsGraphicClass(0x263), 0);
    EXPECT_EQ(InLayObjUtils::HasPathText(Ref(t.frameA)), 0);
}

TEST_F(InLayObjUtilsTest, GroupingAndUngroupingRunTheirCommands) {
    // Preset to a non-null reference: grouping an empty list succeeds with 0 but must still reset
    // the output.
    UIDRef group(t.doc, 99);
    EXPECT_EQ(InLayObjUtils::GroupItems(UIDList(t.doc), &group), 0);
    EXPECT_EQ(group, UIDRef(nullptr, kInvalidUID));

    const UID a = Frame(0), b = Frame(30), c = Frame(60);
    ASSERT_EQ(InLayObjUtils::GroupItems(testsupport::HostDriver::List(t.doc, {a, b}), &group), 0);
    ASSERT_EQ(t.doc->GetClass(group.GetUID()), hostid::kClass_401);
    EXPECT_EQ(InLayObjUtils::GetParentGroup(Ref(a)), group);
    EXPECT_EQ(InLayObjUtils::GetParentGroup(group), UIDRef(nullptr, kInvalidUID));
    UIDRef outer;
    ASSERT_EQ(InLayObjUtils::GroupItems(testsupport::HostDriver::List(t.doc, {group.GetUID(), c}), &outer), 0);
    // From a the way leads through the inner group to the outer one, and the last group reached is
    // returned.
    EXPECT_EQ(InLayObjUtils::GetOutermostGroup(Ref(a)), outer);
    // An item in no group is its own outermost item, while GetParentGroup gives a null reference
    // in that case. Only the latter tells whether there is a group at all.
    EXPECT_EQ(InLayObjUtils::GetOutermostGroup(Ref(t.frameA)), Ref(t.frameA));

    UIDList members;
    ASSERT_EQ(InLayObjUtils::UngroupItem(outer, &members), 0);
    // Only one level is dissolved: the inner group comes back as one member beside c, which makes
    // 2 and not the 3 frames inside.
    ASSERT_EQ(members.Length(), 2);
    EXPECT_EQ(members.At(0), group.GetUID());
    // The dissolved group's UID is no longer valid, so references kept to it must not be used
    // afterwards.
    EXPECT_FALSE(t.doc->IsValidUID(outer.GetUID()));
    // Not a group: the item itself, nothing run.
    ASSERT_EQ(InLayObjUtils::UngroupItem(Ref(c), &members), 0);
    // The two members of the previous call are gone, so the list is replaced and not extended.
    ASSERT_EQ(members.Length(), 1);
    EXPECT_EQ(members.At(0), c);

    // A failing group command gives its code and no group.
    t.driver.SetCommandClassResult(hostid::kClass_405, kFailure);
    EXPECT_EQ(InLayObjUtils::GroupItems(testsupport::HostDriver::List(t.doc, {c}), &outer), 0x90005);
    // outer still named the dissolved group before the call, so the null reference shows that the
    // output is reset on failure too.
    EXPECT_EQ(outer, UIDRef(nullptr, kInvalidUID));
}

TEST_F(InLayObjUtilsTest, NestedFramesAreFoundDepthFirstThroughTextContent) {
    const UID outer = Frame(0);
    const UID inner = t.driver.TextFrame(t.doc, t.layer, PMRect(2, 502, 10, 510));
    const UID deepest = Frame(4);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, outer, testsupport::HostDriver::List(t.doc, {inner})));
    const UID content = hostsim::HostText::ContentOfFrame(t.doc, inner);
    // deepest hangs under the text frame's content object and not under the frame itself, so the
    // collector has to pass through an object that is not a frame to reach it.
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, content, testsupport::HostDriver::List(t.doc, {deepest})));

    UIDRef parent(t.doc, 5);
    EXPECT_EQ(InLayObjUtils::GetParentFrame(Ref(inner), &parent), 1);
    EXPECT_EQ(parent, Ref(outer));
    // parent holds outer from the call before, which makes the reset to a null reference visible.
    EXPECT_EQ(InLayObjUtils::GetParentFrame(Ref(outer), &parent), 0);
    EXPECT_EQ(parent, UIDRef(nullptr, kInvalidUID));
    UIDList frames(t.doc);
    // The start frame is not part of the result, and a frame comes before the frames nested in it.
    // The return value is 0 although two frames were found, so the list's length carries the
    // answer.
    EXPECT_EQ(InLayObjUtils::CollectNestedFrames(Ref(outer), frames), 0);
    ASSERT_EQ(frames.Length(), 2);
    EXPECT_EQ(frames.At(0), inner);
    EXPECT_EQ(frames.At(1), deepest);
}

TEST_F(InLayObjUtilsTest, AnItemAnchoredInTextIsInlineAndLeadsToItsStorysFirstFrame) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abc def"));
    // The anchor has class kClass_401, which is enough for IsInlineItem; GetInlineItems in the
    // next test passes over an anchor of that class.
    const UID anchor = hostsim::HostText::AddOwnedItem(t.doc, t.story, 4, hostid::kClass_401);
    const UID item = Frame(0);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, anchor, testsupport::HostDriver::List(t.doc, {item})));
    EXPECT_EQ(InLayObjUtils::IsInlineItem(Ref(item)), 1);
    int32_t position = -1;
    EXPECT_EQ(InLayObjUtils::GetInlineFrame(Ref(item), &position), Ref(t.frameA));
    EXPECT_EQ(position, 4);

    const UID loose = Frame(40);
    EXPECT_EQ(InLayObjUtils::IsInlineItem(Ref(loose)), 0);
    // Set back to -1 to show that the position is left alone when the item is not anchored. A
    // caller must test the returned frame, not the position.
    position = -1;
    EXPECT_EQ(InLayObjUtils::GetInlineFrame(Ref(loose), &position), UIDRef(nullptr, kInvalidUID));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(InLayObjUtils::IsInlineItem(UIDRef()), 0);
}

TEST_F(InLayObjUtilsTest, InlineItemsAreTheItemsAnchoredInARangeOfTheStory) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdefghij"));
    // Puts an item under a new anchor at the given position of the story. A failing ASSERT leaves
    // only the lambda: the failure is recorded, but the test body goes on.
    const auto anchorAt = [&](int32_t position, UID item, ClassID cls = hostsim::kInlineAnchorClass) {
        const UID anchor = hostsim::HostText::AddOwnedItem(t.doc, t.story, position, cls);
        ASSERT_NE(anchor, kInvalidUID);
        ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, anchor, testsupport::HostDriver::List(t.doc, {item})));
    };
    const UID g1 = Frame(0), g2 = Frame(30), q = Frame(60), r = Frame(90), plain = Frame(120);
    // A group as anchored item gives the expand argument something to open.
    const UID p = t.driver.Group(t.doc, {g1, g2});
    anchorAt(2, p);
    anchorAt(5, q);
    // An owned item without the inline interfaces is no inline item.
    anchorAt(7, plain, hostid::kClass_401);
    anchorAt(9, r);

    struct Case {
        int32_t first, last, expand;
        std::vector<UID> items;
    };
    // A last position of -1 reaches to the story's end, and 100, beyond the ten letters, is
    // accepted as well. The range 0 to 4 takes p at 2 but not q at 5. The range 6 to 8 covers only
    // plain at 7 and so finds nothing. With expand set, g1 and g2 stand in the place of their
    // group p.
    for (const Case &c : std::vector<Case>{{0, -1, 0, {p, q, r}},
                                           {3, -1, 0, {q, r}},
                                           {0, 100, 0, {p, q, r}},
                                           {0, 4, 0, {p}},
                                           {6, 8, 0, {}},
                                           {0, -1, 1, {g1, g2, q, r}}}) {
        IxUIDRefList out;
        // No row expects plain, so its absence proves that the list is replaced, even by an empty
        // result.
        ASSERT_EQ(out.Add(t.Handle(plain)), 0);
        EXPECT_EQ(InLayObjUtils::GetInlineItems(t.Story(), c.first, c.last, out, c.expand), c.items.empty() ? 0 : 1)
            << c.first << ".." << c.last;
        std::vector<UID> got;
        for (int32_t i = 0; i < out.GetCount(); ++i)
            got.push_back(IxUIDRefToUIDRef(*out.GetAt(i)).GetUID());
        EXPECT_EQ(got, c.items) << c.first << ".." << c.last;
    }
    IxUIDRefList out;
    // A text frame in place of the story gives 0 and no items.
    EXPECT_EQ(InLayObjUtils::GetInlineItems(t.Handle(t.frameA), 0, -1, out, 0), 0);

    EXPECT_EQ(InLayObjUtils::IsInline(t.Handle(q)), 1);
    IxUIDRef frame;
    int32_t position = -1;
    InLayObjUtils::GetAnchorFrame(frame, t.Handle(q), position);
    EXPECT_EQ(frame, t.Handle(t.frameA));
    EXPECT_EQ(position, 5);
    // q sits directly under its anchor, g1 only through its group, and that way is not followed
    // here. The frame is cleared while position keeps the 5 of the call before, so only the frame
    // tells whether an anchor was found.
    InLayObjUtils::GetAnchorFrame(frame, t.Handle(g1), position);
    EXPECT_TRUE(frame.IsNull());
    EXPECT_EQ(position, 5);
}

TEST_F(InLayObjUtilsTest, TheItemListGoesToTheHostsUtility) {
    const UID a = Frame(0), b = Frame(30);
    // The listed items are deleted: a's UID becomes invalid and b, which is not listed, stays.
    EXPECT_EQ(InLayoutUtils::ProcessItemList(testsupport::HostDriver::List(t.doc, {a})), 0);
    EXPECT_FALSE(t.doc->IsValidUID(a));
    EXPECT_TRUE(t.doc->IsValidUID(b));
}

// A deletion the host refuses is an error, not a success with the items still there; an error
// pending before a deletion that works is left to its owner.
TEST_F(InLayObjUtilsTest, ARefusedDeletionIsReportedAndKeepsTheItems) {
    // The two refusals give different codes, so a caller can tell a cancelled deletion from a
    // failed one.
    struct Case {
        ErrorCode refusal;
        int32_t result;
    } cases[] = {{kFailure, InErr::COMMAND_FAILED}, {kCancel, ZTErr::CMDCANC}};
    hostsim::CommandProcessor &commands = hostsim::CommandProcessor::Get();
    for (const Case &c : cases) {
        const UID item = Frame(0);
        commands.SetClassResult(hostid::kClass_F03, c.refusal);
        EXPECT_EQ(InLayoutUtils::ProcessItemList(testsupport::HostDriver::List(t.doc, {item})), c.result);
        // The processor is shared, so a forced result left in place would also refuse the deletion
        // after the loop.
        commands.SetClassResult(hostid::kClass_F03, kSuccess);
        EXPECT_TRUE(t.doc->IsValidUID(item)) << c.refusal;
    }
    const UID item = Frame(0);
    // The error is pending before the call. The deletion still returns 0 and removes the item, and
    // the global code reads the same afterwards.
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    EXPECT_EQ(InLayoutUtils::ProcessItemList(testsupport::HostDriver::List(t.doc, {item})), 0);
    EXPECT_FALSE(t.doc->IsValidUID(item));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
    // The global code does not belong to the fixture; left at kFailure it would be pending for
    // whatever runs next.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

// Three spreads (one, two and one page), a layer on each; handles throughout.
class InLayObjUtilsListTest : public testing::Test {
protected:
    // A new document has one spread, so the two added here make three. spreads is read once, and a
    // spread that a test adds later is not in it.
    void SetUp() override {
        doc = host.NewDocument("lists");
        ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
        ASSERT_NE(host.AddSpread(doc, 1), kInvalidUID);
        spreads = host.Spreads(doc);
        ASSERT_EQ(spreads.size(), 3u);
    }
    // Binds the UID to this fixture's document. An item of another document needs its own
    // reference, as in the test of the backmost items.
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // A frame inside the given page of a spread, at x from the page's left.
    UID FrameOn(size_t spread, size_t page, double x, double width = 20) {
        // The frame's rectangle is built from the page's pasteboard bounds, so it lands on that
        // page wherever the spread lies. With x = 10 and the default width it covers 10 to 30 from
        // the page's left edge and 10 to 30 from its top.
        const PMRect p = hostsim::HostLayout::GetPasteboardBounds(doc, host.Pages(doc, spreads[spread])[page]);
        return host.Frame(doc, host.LayerOf(doc, static_cast<int32_t>(spread)),
                          PMRect(p.Left() + x, p.Top() + 10, p.Left() + x + width, p.Top() + 30));
    }
    std::vector<UID> UIDs(const IxUIDRefList &list) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }
    // Empties the list first, so one list can serve several cases in a test.
    void Fill(IxUIDRefList &list, std::initializer_list<UID> uids) const {
        list.SetSize(0);
        for (UID uid : uids)
            ASSERT_EQ(list.Add(H(uid)), 0);
    }

    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    std::vector<UID> spreads;
};

TEST_F(InLayObjUtilsListTest, KindTestsOnHandlesFollowTheHostsStructure) {
    const UID empty = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10), hostsim::kUnassignedContent);
    const UID placeholder = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10), 2);
    const UID text = host.TextFrame(doc, host.LayerOf(doc), PMRect(20, 0, 40, 10));
    const UID a = FrameOn(0, 0, 50), b = FrameOn(0, 0, 80);
    const UID group = host.Group(doc, {a, b});
    struct Case {
        UID item;
        int32_t graphic, textFrame, isGroup;
    };
    // Membership does not change an item's kind: a lies in the group and still counts as a graphic
    // frame, while the group itself is neither kind of frame. placeholder counts as graphic too,
    // with nothing placed in it.
    for (const Case &c :
         std::vector<Case>{{empty, 0, 0, 0}, {placeholder, 1, 0, 0}, {text, 0, 1, 0}, {a, 1, 0, 0}, {group, 0, 0, 1}}) {
        EXPECT_EQ(InLayObjUtils::IsGraphicFrame(H(c.item)), c.graphic) << c.item;
        EXPECT_EQ(InLayObjUtils::IsTextFrame(H(c.item)), c.textFrame) << c.item;
        EXPECT_EQ(InLayObjUtils::IsGroup(H(c.item)), c.isGroup) << c.item;
        EXPECT_EQ(InLayObjUtils::IsTable(H(c.item)), 0) << c.item;
        EXPECT_EQ(InLayObjUtils::IsInline(H(c.item)), 0) << c.item;
        EXPECT_EQ(InLayObjUtils::IsPathText(H(c.item)), 0) << c.item;
    }
    EXPECT_EQ(InLayObjUtils::IsTextFrame(IxUIDRef()), 0);
    EXPECT_EQ(InLayObjUtils::IsGraphicFrame(IxUIDRef()), 0);
}

TEST_F(InLayObjUtilsListTest, EnclosingGroupsRunInnermostFirstAndOutermostItemsComeOnce) {
    const UID a = FrameOn(0, 0, 10), b = FrameOn(0, 0, 40), c = FrameOn(0, 0, 70), loose = FrameOn(0, 0, 100);
    const UID inner = host.Group(doc, {a, b});
    const UID outer = host.Group(doc, {inner, c});
    EXPECT_EQ(InLayObjUtils::GetParentGroup(H(a)), H(inner));
    EXPECT_TRUE(InLayObjUtils::GetParentGroup(H(outer)).IsNull());

    IxUIDRefList groups;
    InLayObjUtils::GetEnclosingGroups(H(a), groups);
    // The list runs outwards from the item's direct group, and the item itself is not part of it.
    EXPECT_EQ(UIDs(groups), (std::vector<UID>{inner, outer}));
    InLayObjUtils::GetEnclosingGroups(H(loose), groups);
    EXPECT_EQ(groups.GetCount(), 0);

    IxUIDRefList items, out;
    // a, b and c all lead to outer, which is reported once, at the place of a, the first of them.
    // loose stands for itself, so four items give two.
    Fill(items, {a, b, loose, c});
    InLayObjUtils::GetOutermostItems(items, out);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{outer, loose}));
}

TEST_F(InLayObjUtilsListTest, GroupingThroughHandlesClearsTheOutputAndReportsTheMembers) {
    IxUIDRefList items, members;
    // The UID need not name a real item; it only makes the handle non-null, so that clearing it
    // can be seen.
    IxUIDRef group = H(99);
    EXPECT_EQ(InLayObjUtils::GroupItems(items, &group), 0);
    EXPECT_TRUE(group.IsNull());

    const UID a = FrameOn(0, 0, 10), b = FrameOn(0, 0, 40);
    Fill(items, {a, b});
    ASSERT_EQ(InLayObjUtils::GroupItems(items, &group), 0);
    ASSERT_EQ(InLayObjUtils::IsGroup(group), 1);
    EXPECT_EQ(InLayObjUtils::GetParentGroup(H(b)), group);
    // A stale entry, to show below that ungrouping replaces the list.
    ASSERT_EQ(members.Add(H(1)), 0);
    ASSERT_EQ(InLayObjUtils::UngroupItem(group, &members), 0);
    EXPECT_EQ(UIDs(members), (std::vector<UID>{a, b}));
    EXPECT_TRUE(InLayObjUtils::GetParentGroup(H(a)).IsNull());

    host.SetCommandClassResult(hostid::kClass_405, kFailure);
    // a and b are loose again at this point, so the list is the same input that succeeded above
    // and the failure comes from the forced result alone. group still holds the old handle, which
    // must be cleared.
    EXPECT_EQ(InLayObjUtils::GroupItems(items, &group), 0x90005);
    EXPECT_TRUE(group.IsNull());
}

TEST_F(InLayObjUtilsListTest, ItemsOfTheDocumentSpreadsAndPages) {
    const UID first = FrameOn(0, 0, 10);
    const UID left = FrameOn(1, 0, 10), right = FrameOn(1, 1, 10);
    // The left page's right edge is where the two pages meet; the frame below reaches 10 to either
    // side of it.
    const PMRect p = hostsim::HostLayout::GetPasteboardBounds(doc, host.Pages(doc, spreads[1])[0]);
    // Straddles the two pages of the second spread.
    const UID both =
        host.Frame(doc, host.LayerOf(doc, 1), PMRect(p.Right() - 10, p.Top() + 50, p.Right() + 10, p.Top() + 70));
    const UID a = FrameOn(2, 0, 10), b = FrameOn(2, 0, 40);
    const UID group = host.Group(doc, {a, b});

    IxUIDRefList out;
    const IxUIDRef document = H(doc->GetRootUID());
    EXPECT_EQ(InLayObjUtils::GetDocumentItems(document, out, 0), 1);
    // Spreads come in document order, and within a spread the items come in the order they were
    // made. With 0 the group is one entry; with 1 its members take its place.
    EXPECT_EQ(UIDs(out), (std::vector<UID>{first, left, right, both, group}));
    EXPECT_EQ(InLayObjUtils::GetDocumentItems(document, out, 1), 1);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{first, left, right, both, a, b}));
    EXPECT_EQ(InLayObjUtils::GetSpreadItems(H(spreads[2]), out, 0), 1);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{group}));

    IxUIDRefList pages;
    Fill(pages, {host.Pages(doc, spreads[1])[0], host.Pages(doc, spreads[1])[1], host.Pages(doc, spreads[2])[0]});
    EXPECT_EQ(InLayObjUtils::GetPageItems(pages, out, 1), 1);
    // The result goes page by page in the order the pages are given. The straddling frame lies on
    // two of them and comes twice, so a caller that needs each item once has to remove duplicates
    // itself.
    EXPECT_EQ(UIDs(out), (std::vector<UID>{left, both, right, both, a, b}));

    // An empty spread gives 0 and clears the entries of the previous call.
    const UID lonely = host.AddSpread(doc, 1);
    EXPECT_EQ(InLayObjUtils::GetSpreadItems(H(lonely), out, 1), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST_F(InLayObjUtilsListTest, StackPositionsCountInTheSpreadsExpandedList) {
    const UID x = FrameOn(1, 0, 10), y = FrameOn(1, 0, 40), z = FrameOn(1, 1, 10);
    // Positions start at 1 with the backmost item, which leaves 0 to mean no position, as for the
    // null handle below. The count runs over the whole spread: z is on the second page and is
    // still the third.
    EXPECT_EQ(InLayObjUtils::GetStackPosition(H(x)), 1);
    EXPECT_EQ(InLayObjUtils::GetStackPosition(H(z)), 3);
    EXPECT_EQ(InLayObjUtils::GetStackPosition(IxUIDRef()), 0);
    IxUIDRef next;
    InLayObjUtils::GetNextInStack(next, H(x));
    EXPECT_EQ(next, H(y));
    // z is the frontmost item, so nothing follows and the output is cleared.
    InLayObjUtils::GetNextInStack(next, H(z));
    EXPECT_TRUE(next.IsNull());

    // A group stands as its frontmost member.
    const UID group = host.Group(doc, {x, y});
    // The expanded list is x, y, z. The members hold 1 and 2, and the group takes the higher.
    EXPECT_EQ(InLayObjUtils::GetStackPosition(H(group)), 2);

    // Only the lowest spread counts: the item on the first spread wins over those further on.
    const UID w = FrameOn(0, 0, 10);
    IxUIDRefList items;
    Fill(items, {z, group});
    // Both items are on one spread, with z at 3 and the group at 2, and the highest position wins.
    EXPECT_EQ(InLayObjUtils::GetStackPositionAbove(items), 3);
    Fill(items, {group});
    EXPECT_EQ(InLayObjUtils::GetStackPositionAbove(items), 2);
    Fill(items, {z, w, x});
    // z holds 3 on the second spread, so the answer 1 can only come from counting w's spread
    // alone.
    EXPECT_EQ(InLayObjUtils::GetStackPositionAbove(items), 1);
    Fill(items, {});
    EXPECT_EQ(InLayObjUtils::GetStackPositionAbove(items), 0);
}

// A stack position is 1 + the highest place any leaf of the item has in the spread's fully
// expanded list, whatever the layers, nesting, groups and restacking: checked against the list.
TEST_F(InLayObjUtilsListTest, StackPositionsAgreeWithTheSpreadsExpandedListAfterEveryChange) {
    // A second layer makes positions run across layers and not only within one.
    ASSERT_NE(hostsim::HostLayers::AddLayer(doc, u"Upper"), kInvalidUID);
    const UID spread = spreads[1];
    const std::vector<UID> layers = hostsim::HostLayout::GetSpreadLayers(doc, spread);
    ASSERT_GE(layers.size(), 2u);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, host.Pages(doc, spread)[0]);
    const auto frameIn = [&](UID parent, double x) {
        return host.Frame(doc, parent, PMRect(page.Left() + x, page.Top() + 10, page.Left() + x + 20, page.Top() + 30));
    };
    // Three frames for each layer, in layer order: with two layers, made[0] to made[2] lie on the
    // first and made[3] to made[5] on the second. The indices used below rely on this.
    std::vector<UID> made;
    for (size_t l = 0; l < layers.size(); ++l)
        for (double x : {10.0, 40.0, 70.0})
            made.push_back(frameIn(layers[l], x + 5 * static_cast<double>(l)));
    const UID outer = frameIn(layers[0], 100);
    // Created directly under outer, which adds nesting to the layers and the group.
    const UID inner = frameIn(outer, 102);
    const UID group = host.Group(doc, {made[1], made[2]});
    ASSERT_NE(group, kInvalidUID);

    // Reads the spread's list anew at every call, so the expected values follow each change made
    // in between. A position that the utility kept from before a change would show up as a
    // mismatch.
    const auto check = [&](const char *after) {
        IxUIDRefList stack;
        (void)InLayObjUtils::GetSpreadItems(H(spread), stack, 1);
        // Opens each item into its leaves and keeps the highest index plus 1: leaves at indices 3
        // and 5 give 6. With several items the highest over all of them counts.
        const auto expected = [&](std::initializer_list<UID> items) {
            int32_t position = 0;
            for (UID item : items) {
                IxUIDRefList leaves;
                InLayObjUtils::ExpandItem(H(item), leaves, 1);
                for (int32_t i = 0; i < leaves.GetCount(); ++i)
                    position = std::max(position, stack.Find(*leaves.GetAt(i)) + 1);
            }
            return position;
        };
        std::vector<UID> items = made;
        items.insert(items.end(), {outer, inner, group});
        for (UID item : items) {
            // Passes over items that do not exist at this stage, such as made[3] between its
            // deletion and the undo.
            if (!doc->IsValidUID(item))
                continue;
            EXPECT_EQ(InLayObjUtils::GetStackPosition(H(item)), expected({item})) << after << ", item " << item;
        }
        IxUIDRefList pair;
        // The pairs mix a plain frame with a group, then a nested frame with the last one made in
        // the loop.
        Fill(pair, {made[0], group});
        EXPECT_EQ(InLayObjUtils::GetStackPositionAbove(pair), expected({made[0], group})) << after;
        Fill(pair, {inner, made.back()});
        EXPECT_EQ(InLayObjUtils::GetStackPositionAbove(pair), expected({inner, made.back()})) << after;
    };
    check("made");
    // Has to be read before the move: made[0] starts at the back of the first layer and must hold
    // a higher position afterwards.
    const int32_t before = InLayObjUtils::GetStackPosition(H(made[0]));
    // Restacked: the first frame goes to the front of the upper layer.
    ASSERT_TRUE(hostsim::HostLayout::Restructure(doc, layers[1], UIDList(UIDRef(doc, made[0]))));
    EXPECT_GT(InLayObjUtils::GetStackPosition(H(made[0])), before);
    check("restacked");
    ASSERT_TRUE(host.Delete(doc, {made[3]}));
    check("a frame deleted");
    ASSERT_TRUE(host.Undo(doc));
    check("the deletion undone");
    ASSERT_FALSE(host.Ungroup(doc, group).IsEmpty());
    check("ungrouped");
}

TEST_F(InLayObjUtilsListTest, TheBackmostItemOfEachSpreadComesInSpreadOrder) {
    const UID back = FrameOn(0, 0, 10), front = FrameOn(0, 0, 40), last = FrameOn(2, 0, 10);
    IxUIDRefList items, out;
    // Given in the reverse of the expected order, so the result follows the spreads and not the
    // input. On the first spread back lies behind front and is chosen; the second spread has none
    // of the items and leaves no gap.
    Fill(items, {last, front, back});
    EXPECT_EQ(InLayObjUtils::GetBackmostPerSpread(items, out), 0);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{back, last}));

    // An item of another document finds no slot here.
    IDataBase *other = host.NewDocument("other");
    const UID stranger = host.Frame(other, host.LayerOf(other), PMRect(0, 0, 10, 10));
    // Three more spreads put strangerFar on the fourth, index 3, which the fixture's document does
    // not have. stranger lies on index 0, which it does have. The call must pass over both.
    ASSERT_NE(host.AddSpread(other, 1), kInvalidUID);
    ASSERT_NE(host.AddSpread(other, 1), kInvalidUID);
    ASSERT_NE(host.AddSpread(other, 1), kInvalidUID);
    const UID strangerFar = host.Frame(other, host.LayerOf(other, 3), PMRect(0, 0, 10, 10));
    Fill(items, {front});
    ASSERT_EQ(items.Add(UIDRefToIxUIDRef(UIDRef(other, strangerFar))), 0);
    ASSERT_EQ(items.Add(UIDRefToIxUIDRef(UIDRef(other, stranger))), 0);
    EXPECT_EQ(InLayObjUtils::GetBackmostPerSpread(items, out), 0);
    // Items of the other document are left out without an error, so the result stays 0 and only
    // front remains.
    EXPECT_EQ(UIDs(out), (std::vector<UID>{front}));
}

TEST_F(InLayObjUtilsListTest, RemovingItemsSuspendsLayoutEventsOnlyWhileItRuns) {
    const UID a = FrameOn(0, 0, 10), keep = FrameOn(0, 0, 70);
    UID b = FrameOn(0, 0, 40);
    IxUIDRefList items;
    // An empty list is a success with nothing to do.
    EXPECT_EQ(InLayObjUtils::RemoveItems(items), 0);
    Fill(items, {a});
    // Without a session manager nothing is suspended.
    EXPECT_EQ(InLayObjUtils::RemoveItems(items), 0);
    EXPECT_FALSE(doc->IsValidUID(a));

    doctest_support::DocEventSession session;
    // Runs once with layout events on and once with them off: the earlier state must come back, so
    // simply switching events on afterwards would fail the second round.
    for (int32_t before : {1, 0}) {
        (void)session.layoutEvents.SetEnabled(before);
        const UID c = FrameOn(1, 0, 10);
        Fill(items, {b, c});
        EXPECT_EQ(InLayObjUtils::RemoveItems(items), 0);
        EXPECT_EQ(session.layoutEvents.IsEnabled(), before);
        EXPECT_FALSE(doc->IsValidUID(c));
        // b was removed together with c, so the next round needs a new frame.
        b = FrameOn(0, 0, 40);
    }
    EXPECT_TRUE(doc->IsValidUID(keep));
}

TEST_F(InLayObjUtilsTest, StrokeWeightIsSetByCommandAndUndone) {
    const UID frame = Frame(0);
    const IxUIDRef item = t.Handle(frame);
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(item), 1.0);
    EXPECT_EQ(InLayObjUtils::SetStrokeWeight(item, 2.5), 0);
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(item), 2.5);
    // A single undo brings back the old weight, so the change has to be one step on the undo
    // stack.
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(item), 1.0);

    // A group has no graphic state of its own: nothing to read, nothing changed.
    const UID group = t.driver.Group(t.doc, {Frame(30), Frame(60)});
    // A group and a null handle both read as 0.0, so that value is no proof of an item whose
    // stroke weight is zero.
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(t.Handle(group)), 0.0);
    EXPECT_EQ(InLayObjUtils::SetStrokeWeight(t.Handle(group), 3), 0);
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(t.Handle(group)), 0.0);
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(IxUIDRef()), 0.0);

    // A command without its attribute list changes nothing and is no error.
    t.driver.DropInterface(hostid::kClass_6E4D, IGraphicAttrCmdList::kDefaultIID);
    // The count of undo steps is compared because the call returns 0 either way; only an unchanged
    // count and weight show that nothing was done.
    const auto steps = hostsim::CommandProcessor::Get().CountUndoSteps(t.doc);
    EXPECT_EQ(InLayObjUtils::SetStrokeWeight(item, 4), 0);
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(item), 1.0);
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(t.doc), steps);
}

TEST_F(InLayObjUtilsTest, FillColorNamesTheSwatchAndScalesTheTint) {
    const UID red = hostsim::Swatches::AddColor(t.doc, u"Red", 5, {0, 1, 1, 0});
    const UID plain = Frame(0), filled = Frame(30), full = Frame(60);
    ASSERT_TRUE(hostsim::SetItemFill(t.doc, filled, red, 40));
    ASSERT_TRUE(hostsim::SetItemFill(t.doc, full, red, 0));
    struct Case {
        UID item;
        const char16_t *name;
        int16_t none;
        double tint;
    };
    // An unset tint (-1) reads as full; 0 percent stays 0.
    for (const Case &k : {Case{plain, u"None", 1, 1.0}, Case{filled, u"Red", 0, 0.4}, Case{full, u"Red", 0, 0.0}}) {
        // Preset to values that no row expects, so each output must really be written.
        ZTWString name(u"x");
        int16_t none = -1;
        double tint = -1;
        EXPECT_EQ(InLayObjUtils::GetFillColor(t.Handle(k.item), name, none, tint, 0), 0);
        EXPECT_EQ(name, ZTWString(k.name)) << k.item;
        EXPECT_EQ(none, k.none) << k.item;
        // The tint is set in percent and read as a fraction, so 40 comes back as 0.4.
        EXPECT_DOUBLE_EQ(tint, k.tint) << k.item;
        // IsFillNone must agree with the flag that GetFillColor reports for the same item.
        EXPECT_EQ(InLayObjUtils::IsFillNone(t.Handle(k.item)), k.none) << k.item;
    }

    // A fill without a name is named only when the caller asks for gradients.
    const std::vector<hostsim::Swatches::Stop> stops{{0, 50, 5, {0, 0, 0, 1}}, {100, 50, 5, {0, 0, 0, 0}}};
    const UID nameless = Frame(150), named = Frame(180);
    ASSERT_TRUE(hostsim::SetItemFill(t.doc, nameless, hostsim::Swatches::AddGradient(t.doc, u"", 1, stops), 100));
    ASSERT_TRUE(hostsim::SetItemFill(t.doc, named, hostsim::Swatches::AddGradient(t.doc, u"Dusk", 1, stops), 100));
    struct GradientCase {
        UID item;
        int32_t gradient;
        const char16_t *name;
    };
    // Without the gradient argument the nameless fill gives an empty name; with it, the word
    // Gradient. A gradient's own name comes before that word. The none flag is 0 in each row, so
    // an empty name does not mean that there is no fill.
    for (const GradientCase &k :
         {GradientCase{nameless, 0, u""}, GradientCase{nameless, 1, u"Gradient"}, GradientCase{named, 1, u"Dusk"}}) {
        ZTWString name(u"x");
        int16_t none = -1;
        double tint = -1;
        EXPECT_EQ(InLayObjUtils::GetFillColor(t.Handle(k.item), name, none, tint, k.gradient), 0);
        EXPECT_EQ(name, ZTWString(k.name)) << k.item << " " << k.gradient;
        EXPECT_EQ(none, 0);
        EXPECT_DOUBLE_EQ(tint, 1.0);
    }

    const UID group = t.driver.Group(t.doc, {Frame(90), Frame(120)});
    ZTWString name(u"x");
    // The presets differ from 0, so the checks show that the outputs are reset for an item without
    // a fill of its own. None stays 0 for such an item, so 0 does not prove that it has a fill.
    int16_t none = 5;
    double tint = 5;
    EXPECT_EQ(InLayObjUtils::GetFillColor(t.Handle(group), name, none, tint, 1), 0);
    EXPECT_EQ(name.GetLength(), 0);
    EXPECT_EQ(none, 0);
    EXPECT_DOUBLE_EQ(tint, 0.0);
    EXPECT_EQ(InLayObjUtils::IsFillNone(t.Handle(group)), 0);
}

} // namespace in_lay_obj_utils_test
