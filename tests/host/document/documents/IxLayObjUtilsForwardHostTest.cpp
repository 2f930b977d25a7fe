// The framework's item hierarchy, stacking, geometry and thread operations pass their arguments to
// the host routines unchanged and bring their results back unchanged; without the host they give
// their empty answers.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ScopedSlot.h"

namespace ix_lay_obj_utils_forward_host_test {

using hosttest::TextDoc;
// What a call gave: its result, then every output as numbers (handles as their ids).
using Outcome = std::vector<double>;

// Handles are compared by id alone, which is enough because the items all come from the one test
// document. A double holds whole numbers of this size exactly, so nothing is lost in the
// conversion.
void Put(Outcome &o, const IxUIDRef &handle) {
    o.push_back(double(handle.GetId()));
}
// The count goes in front of the ids: items 12 and 15 give {2, 12, 15} and an empty list gives
// {0}. An empty list thus still leaves a mark in the outcome.
void Put(Outcome &o, const IxUIDRefList &list) {
    o.push_back(list.GetCount());
    for (int32_t i = 0; i < list.GetCount(); ++i)
        Put(o, *list.GetAt(i));
}
void Put(Outcome &o, const ZTRealRect &r) {
    o.insert(o.end(), {r.left, r.top, r.right, r.bottom});
}

// One operation asked in two ways. The calls are stored and not run while the table is built, so
// they act under whatever slots the test has set by then. noHost is what the facade must give with
// empty slots, and name labels a failure.
struct Case {
    const char *name;
    std::function<Outcome()> facade, routine;
    Outcome noHost;
};

// The text fixture's thread A -> B with a frame anchored in its text, two frames grouped, a
// free frame.
class IxLayObjUtilsForwardHostTest : public testing::Test {
protected:
    // The steps depend on each other: the text must be there before an item can be anchored at 4
    // in it, the frame must exist before it is hung under the anchor, and both members before they
    // are grouped.
    void SetUp() override {
        ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdefghij"));
        anchored = t.driver.Frame(t.doc, t.layer, PMRect(0, 0, 10, 10));
        const UID anchor = hostsim::HostText::AddOwnedItem(t.doc, t.story, 4, hostsim::kInlineAnchorClass);
        // The frame is made on the layer like the others and then moved under the anchor, which is
        // what turns it into an inline item.
        ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, anchor, testsupport::HostDriver::List(t.doc, {anchored})));
        // The members lie side by side with a gap, A from 300 to 340 and B from 350 to 390, both
        // from 0 to 20 in height. A point such as (320, 10) therefore falls in A and not in B.
        memberA = t.driver.Frame(t.doc, t.layer, PMRect(300, 0, 340, 20));
        memberB = t.driver.Frame(t.doc, t.layer, PMRect(350, 0, 390, 20));
        group = t.driver.Group(t.doc, {memberA, memberB});
        ASSERT_NE(group, kInvalidUID);
        loose = t.driver.Frame(t.doc, t.layer, PMRect(400, 100, 450, 160));
        spread = H(t.driver.Spreads(t.doc)[0]);
        document = H(t.doc->GetRootUID());
        // Mixes a grouped frame, a free one and an anchored one, so the list operations meet items
        // with three different kinds of parent.
        List(items, {memberA, loose, anchored});
    }
    IxUIDRef H(UID uid) const { return t.Handle(uid); }
    // Appends to the list without clearing it and returns the same list. Because it returns a
    // value, it must use EXPECT; ASSERT would need a void function.
    IxUIDRefList &List(IxUIDRefList &list, std::initializer_list<UID> uids) const {
        for (UID u : uids)
            EXPECT_EQ(list.Add(H(u)), 0);
        return list;
    }

    // Each operation called through the framework and the routine directly, on fresh outputs.
    std::vector<Case> Cases() {
        // Ten operations on four items plus seven on lists or the whole document make 47 cases.
        // Some of the stored calls keep the fixture's this pointer, so the table must not outlive
        // the test.
        std::vector<Case> cases;
        // A group member, the group itself, the anchored frame and a frame of the text thread, so
        // that yes-or-no questions such as IsGroup and IsInline get both answers. The handle is
        // copied into the calls because x ends with each turn of the loop.
        for (UID item : {memberA, group, anchored, t.frameA}) {
            const IxUIDRef x = H(item);
            cases.push_back({"IsGroup",
                             [x] { return Outcome{double(IxLayObjUtils::IsGroup(x))}; },
                             [x] { return Outcome{double(InLayObjUtils::IsGroup(x))}; },
                             {0}});
            cases.push_back({"IsInline",
                             [x] { return Outcome{double(IxLayObjUtils::IsInline(x))}; },
                             [x] { return Outcome{double(InLayObjUtils::IsInline(x))}; },
                             {0}});
            cases.push_back({"IsPathText",
                             [x] { return Outcome{double(IxLayObjUtils::IsPathText(x))}; },
                             [x] { return Outcome{double(InLayObjUtils::IsPathText(x))}; },
                             {0}});
            cases.push_back({"GetParentGroup",
                             [x] { return Outcome{double(IxLayObjUtils::GetParentGroup(x).GetId())}; },
                             [x] { return Outcome{double(InLayObjUtils::GetParentGroup(x).GetId())}; },
                             {0}});
            // The outcome is the list alone, with no result code in front, so the expected {0}
            // without a host is a count of zero.
            cases.push_back({"GetEnclosingGroups",
                             [x] {
                                 IxUIDRefList l;
                                 IxLayObjUtils::GetEnclosingGroups(x, l);
                                 Outcome o;
                                 Put(o, l);
                                 return o;
                             },
                             [x] {
                                 IxUIDRefList l;
                                 InLayObjUtils::GetEnclosingGroups(x, l);
                                 Outcome o;
                                 Put(o, l);
                                 return o;
                             },
                             {0}});
            // The outputs start as a non-null handle and -1. Without the host the handle must come
            // back as id 0, and the position must be -1, not a plausible text position such as 0.
            cases.push_back({"GetAnchorFrame",
                             [x] {
                                 IxUIDRef f(1, 1);
                                 int32_t p = -1;
                                 IxLayObjUtils::GetAnchorFrame(f, x, p);
                                 return Outcome{double(f.GetId()), double(p)};
                             },
                             [x] {
                                 IxUIDRef f(1, 1);
                                 int32_t p = -1;
                                 InLayObjUtils::GetAnchorFrame(f, x, p);
                                 return Outcome{double(f.GetId()), double(p)};
                             },
                             {0, -1}});
            cases.push_back({"GetStackPosition",
                             [x] { return Outcome{double(IxLayObjUtils::GetStackPosition(x))}; },
                             [x] { return Outcome{double(InLayObjUtils::GetStackPosition(x))}; },
                             {0}});
            // Starting from handle (1, 1) makes the difference visible between a call that resets
            // its output, giving 0, and one that leaves it alone, giving 1.
            cases.push_back({"GetNextInStack",
                             [x] {
                                 IxUIDRef n(1, 1);
                                 IxLayObjUtils::GetNextInStack(n, x);
                                 return Outcome{double(n.GetId())};
                             },
                             [x] {
                                 IxUIDRef n(1, 1);
                                 InLayObjUtils::GetNextInStack(n, x);
                                 return Outcome{double(n.GetId())};
                             },
                             {0}});
            // The rectangle starts with 9 on all sides, so the five zeros expected without a host
            // mean a result of 0 and four edges that were really cleared. Put runs after the call,
            // once r has been filled.
            cases.push_back({"GetGeometryBounds",
                             [x] {
                                 ZTRealRect r(9, 9, 9, 9);
                                 Outcome o{double(IxLayObjUtils::GetGeometryBounds(x, r))};
                                 Put(o, r);
                                 return o;
                             },
                             [x] {
                                 ZTRealRect r(9, 9, 9, 9);
                                 Outcome o{double(InLayObjUtils::GetGeometryBounds(x, r))};
                                 Put(o, r);
                                 return o;
                             },
                             {0, 0, 0, 0, 0}});
            // The routine side comes from InLayObjDocUtils and has another name, GetRotationAngle.
            // The angle is already a floating-point number and goes into the outcome without a
            // cast.
            cases.push_back({"GetRotation",
                             [x] { return Outcome{IxLayObjUtils::GetRotation(x)}; },
                             [x] { return Outcome{InLayObjDocUtils::GetRotationAngle(x)}; },
                             {0}});
        }
        // Local copies are needed because a lambda cannot capture a data member by name; these
        // handles are then held by value in the calls.
        const IxUIDRef doc = document, spr = spread, story = t.Story();
        // Turns a call that fills a list into one that gives an Outcome: the result code, the
        // count, then the ids. Result 0 with items 12 and 15 becomes {0, 2, 12, 15}. The list is
        // new on every run, so facade and routine cannot see each other's output.
        auto lists = [](auto call) {
            return [call] {
                IxUIDRefList out;
                Outcome o{double(call(out))};
                Put(o, out);
                return o;
            };
        };
        cases.push_back({"GetDocumentItems",
                         lists([doc](IxUIDRefList &o) { return IxLayObjUtils::GetDocumentItems(doc, o, 1); }),
                         lists([doc](IxUIDRefList &o) { return InLayObjUtils::GetDocumentItems(doc, o, 1); }),
                         {0, 0}});
        cases.push_back({"GetSpreadItems",
                         lists([spr](IxUIDRefList &o) { return IxLayObjUtils::GetSpreadItems(spr, o, 0); }),
                         lists([spr](IxUIDRefList &o) { return InLayObjUtils::GetSpreadItems(spr, o, 0); }),
                         {0, 0}});
        cases.push_back({"GetInlineItems",
                         lists([story](IxUIDRefList &o) { return IxLayObjUtils::GetInlineItems(story, 0, -1, o, 1); }),
                         lists([story](IxUIDRefList &o) { return InLayObjUtils::GetInlineItems(story, 0, -1, o, 1); }),
                         {0, 0}});
        // The point (320, 10) lies inside memberA, which spans 300 to 340 and 0 to 20, so the
        // comparison is not between two empty lists.
        cases.push_back({"GetItemsAtPoint",
                         lists([spr](IxUIDRefList &o) { return IxLayObjUtils::GetItemsAtPoint(spr, 320, 10, 0, o); }),
                         lists([spr](IxUIDRefList &o) { return InLayObjUtils::GetItemsAtPoint(spr, 320, 10, 0, o); }),
                         {0, 0}});
        // No result is taken from this operation; the fixed 0 just fills the place of the code so
        // that the outcome has the same shape as the other lists.
        cases.push_back({"GetOutermostItems",
                         lists([this](IxUIDRefList &o) {
                             IxLayObjUtils::GetOutermostItems(items, o);
                             return 0;
                         }),
                         lists([this](IxUIDRefList &o) {
                             InLayObjUtils::GetOutermostItems(items, o);
                             return 0;
                         }),
                         {0, 0}});
        // Unlike the other list queries, this one reports the missing host: 0x70019, stored as
        // 458777, followed by a count of 0.
        cases.push_back({"GetBackmostPerSpread",
                         lists([this](IxUIDRefList &o) { return IxLayObjUtils::GetBackmostPerSpread(items, o); }),
                         lists([this](IxUIDRefList &o) { return InLayObjUtils::GetBackmostPerSpread(items, o); }),
                         {0x70019, 0}});
        cases.push_back({"GetStackPositionAbove",
                         [this] { return Outcome{double(IxLayObjUtils::GetStackPositionAbove(items))}; },
                         [this] { return Outcome{double(InLayObjUtils::GetStackPositionAbove(items))}; },
                         {0}});
        return cases;
    }

    // The text fixture, which owns the driver and document that the ids and handles below refer
    // to.
    TextDoc t;
    UID anchored = kInvalidUID, memberA = kInvalidUID, memberB = kInvalidUID, group = kInvalidUID, loose = kInvalidUID;
    IxUIDRef spread, document;
    // The items the list operations are asked about.
    IxUIDRefList items;
};

TEST_F(IxLayObjUtilsForwardHostTest, QueriesGiveTheRoutinesAnswers) {
    // The queries are divided between two slots, so both have to be filled; with one left empty,
    // part of the cases would give their no-host answers.
    testsupport::ScopedSlot<IxLayObjUtilsHost> layout{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> facades{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.name);
        // Exact comparison is right even for bounds and angles, because both sides ask about the
        // same unchanged document and the facade must not alter the numbers.
        EXPECT_EQ(c.facade(), c.routine());
    }
    // The fixture gives the routines something to answer.
    EXPECT_EQ(IxLayObjUtils::IsGroup(H(group)), 1);
    EXPECT_EQ(IxLayObjUtils::IsInline(H(anchored)), 1);
    EXPECT_EQ(IxLayObjUtils::GetParentGroup(H(memberB)), H(group));
    // Equal answers could also be equally empty ones, so a few are checked against values known
    // from SetUp. Here the anchor must be found at 4, the index it was inserted at.
    IxUIDRef frame;
    int32_t position = -1;
    IxLayObjUtils::GetAnchorFrame(frame, H(anchored), position);
    EXPECT_EQ(position, 4);
    IxUIDRefList out;
    EXPECT_EQ(IxLayObjUtils::GetItemsAtPoint(spread, 320, 10, 0, out), 0);
    // Find gives an index, negative when the handle is absent. The test asks that memberA be among
    // the hits and leaves room for others, such as its group.
    EXPECT_GE(out.Find(H(memberA)), 0);
}

TEST_F(IxLayObjUtilsForwardHostTest, WithoutTheHostTheQueriesAnswerNothing) {
    // Both slots are empty, and just the facade half of each case is run. The routines do not go
    // through the slots and would still answer from the document.
    testsupport::ScopedSlot<IxLayObjUtilsHost> layout{IxLayObjUtilsHostSlot};
    testsupport::ScopedSlot<IxLayObjFacadeHost> facades{IxLayObjFacadeSlot};
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.facade(), c.noHost);
    }
}

// The changes reach the document as the routines make them.
TEST_F(IxLayObjUtilsForwardHostTest, ChangesReachTheDocument) {
    // Four slots are needed because the end of the test links text frames, and those calls go
    // through the text slots and not the layout ones.
    testsupport::ScopedSlot<IxLayObjUtilsHost> layout{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> facades{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> text{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> textFacades{IxTextFacadeSlot, InTextFacadeRoutines};
    // The coordinates are a destination and not an offset: the frame starts at (400, 100) and must
    // end with its corner at (500, 200).
    ASSERT_EQ(IxLayObjUtils::MoveTo(H(loose), 500, 200), 0);
    ZTRealRect bounds;
    ASSERT_EQ(IxLayObjUtils::GetGeometryBounds(H(loose), bounds), 0);
    EXPECT_NEAR(bounds.left, 500, 1e-6);
    EXPECT_NEAR(bounds.top, 200, 1e-6);
    // Takes the frame from 50 x 60 to 80 x 30. Bounds are compared with a small tolerance because
    // moving and sizing involve floating-point arithmetic.
    ASSERT_EQ(IxLayObjUtils::SetSize(H(loose), 80, 30), 0);
    ASSERT_EQ(IxLayObjUtils::GetGeometryBounds(H(loose), bounds), 0);
    EXPECT_NEAR(bounds.right - bounds.left, 80, 1e-6);
    EXPECT_NEAR(bounds.bottom - bounds.top, 30, 1e-6);

    // The list UngroupItem fills is handed straight back to GroupItems, so the two frames pass
    // from the old group to a new one. The new handle must be used from here on, since the old
    // group is gone.
    IxUIDRefList members;
    ASSERT_EQ(IxLayObjUtils::UngroupItem(H(group), &members), 0);
    EXPECT_EQ(members.GetCount(), 2);
    EXPECT_TRUE(IxLayObjUtils::GetParentGroup(H(memberA)).IsNull());
    IxUIDRef regrouped;
    ASSERT_EQ(IxLayObjUtils::GroupItems(members, &regrouped), 0);
    EXPECT_EQ(IxLayObjUtils::GetParentGroup(H(memberA)), regrouped);
    IxUIDRefList gone;
    ASSERT_EQ(gone.Add(regrouped), 0);
    // Only the group is named for removal, yet memberA must be missing from the document's items
    // afterwards: removing a group takes its members with it.
    ASSERT_EQ(IxLayObjUtils::RemoveItems(gone), 0);
    IxUIDRefList left;
    (void)IxLayObjUtils::GetDocumentItems(document, left, 1);
    EXPECT_LT(left.Find(H(memberA)), 0);

    // Extends the thread A -> B with a third frame. After linking, the last frame seen from A is
    // next; after unlinking B it is B again. UnlinkFrame thus cuts the thread behind the frame it
    // is given, and B stays joined to A.
    const UID next = t.driver.TextFrame(t.doc, t.layer, PMRect(100, 400, 160, 424));
    ASSERT_EQ(IxTextUtils::LinkFrames(H(t.frameB), H(next)), 0);
    IxUIDRef last;
    IxTextUtils::GetLastFrame(last, H(t.frameA));
    EXPECT_EQ(last, H(next));
    ASSERT_EQ(IxTextUtils::UnlinkFrame(H(t.frameB)), 0);
    IxTextUtils::GetLastFrame(last, H(t.frameA));
    EXPECT_EQ(last, H(t.frameB));
}

TEST_F(IxLayObjUtilsForwardHostTest, WithoutTheHostChangesFail) {
    // All four slots are emptied, so the layout and the text changes alike must report 0x70019.
    testsupport::ScopedSlot<IxLayObjUtilsHost> layout{IxLayObjUtilsHostSlot};
    testsupport::ScopedSlot<IxLayObjFacadeHost> facades{IxLayObjFacadeSlot};
    testsupport::ScopedSlot<IxTextUtilsHost> text{IxTextUtilsHostSlot};
    testsupport::ScopedSlot<IxTextFacadeHost> textFacades{IxTextFacadeSlot};
    IxUIDRefList pair;
    List(pair, {memberA, memberB});
    // The outputs are filled beforehand, made with a non-null handle and members with the free
    // frame. Null and a count of 0 afterwards show that a failed change still resets what it would
    // have returned.
    IxUIDRef made(1, 1);
    IxUIDRefList members;
    ASSERT_EQ(members.Add(H(loose)), 0);
    EXPECT_EQ(IxLayObjUtils::MoveTo(H(loose), 1, 1), 0x70019);
    EXPECT_EQ(IxLayObjUtils::SetSize(H(loose), 1, 1), 0x70019);
    EXPECT_EQ(IxLayObjUtils::GroupItems(pair, &made), 0x70019);
    EXPECT_TRUE(made.IsNull());
    EXPECT_EQ(IxLayObjUtils::UngroupItem(H(group), &members), 0x70019);
    EXPECT_EQ(members.GetCount(), 0);
    // The pair names existing frames, so the error comes from the missing host and not from a bad
    // argument.
    EXPECT_EQ(IxLayObjUtils::RemoveItems(pair), 0x70019);
    EXPECT_EQ(IxTextUtils::LinkFrames(H(t.frameA), H(loose)), 0x70019);
    EXPECT_EQ(IxTextUtils::UnlinkFrame(H(t.frameA)), 0x70019);
    // The third argument is null on purpose here; with no host the call still answers with the
    // same code.
    IxUIDRefList stories;
    EXPECT_EQ(IxTextUtils::CollectStories(pair, stories, nullptr), 0x70019);
    // The document kept its group.
    EXPECT_EQ(InLayObjUtils::IsGroup(H(group)), 1);
}

} // namespace ix_lay_obj_utils_forward_host_test
