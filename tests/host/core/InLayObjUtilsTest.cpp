#include "host/core/InLayObjUtils.h"

#include <vector>

#include "host/core/InLayoutUtils.h"
#include "platform/hostsim/model/HostText.h"
#include "tests/host/TextDocFixture.h"

namespace in_lay_obj_utils_test {

using hosttest::TextDoc;

class InLayObjUtilsTest : public testing::Test {
protected:
    UIDRef Ref(UID uid) const { return UIDRef(t.doc, uid); }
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
    for (const Case &c : std::vector<Case>{{empty, 0, 0}, {graphic, 1, 0}, {t.frameA, 0, 1}, {t.layer, 0, 0}}) {
        EXPECT_EQ(InLayoutUtils::IsGraphicFrame(Ref(c.item)), c.graphic) << c.item;
        EXPECT_EQ(InLayoutUtils::IsTextFrame(Ref(c.item)), c.text) << c.item;
    }
    EXPECT_EQ(InLayoutUtils::IsGraphicFrame(UIDRef()), 0);
    for (ClassID cls : {0x1702u, 0x660Fu, 0x6603u, 0x6601u, 0x6602u, 0x2501u})
        EXPECT_EQ(InLayoutUtils::IsGraphicClass(cls), 1);
    EXPECT_EQ(InLayoutUtils::IsGraphicClass(0x263), 0);
    EXPECT_EQ(InLayObjUtils::HasPathText(Ref(t.frameA)), 0);
}

TEST_F(InLayObjUtilsTest, GroupingAndUngroupingRunTheirCommands) {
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
    EXPECT_EQ(InLayObjUtils::GetOutermostGroup(Ref(a)), outer);
    EXPECT_EQ(InLayObjUtils::GetOutermostGroup(Ref(t.frameA)), Ref(t.frameA));

    UIDList members;
    ASSERT_EQ(InLayObjUtils::UngroupItem(outer, &members), 0);
    ASSERT_EQ(members.Length(), 2);
    EXPECT_EQ(members.At(0), group.GetUID());
    EXPECT_FALSE(t.doc->IsValidUID(outer.GetUID()));
    // Not a group: the item itself, nothing run.
    ASSERT_EQ(InLayObjUtils::UngroupItem(Ref(c), &members), 0);
    ASSERT_EQ(members.Length(), 1);
    EXPECT_EQ(members.At(0), c);

    // A failing group command gives its code and no group.
    t.driver.SetCommandClassResult(hostid::kClass_405, kFailure);
    EXPECT_EQ(InLayObjUtils::GroupItems(testsupport::HostDriver::List(t.doc, {c}), &outer), 0x90005);
    EXPECT_EQ(outer, UIDRef(nullptr, kInvalidUID));
}

TEST_F(InLayObjUtilsTest, NestedFramesAreFoundDepthFirstThroughTextContent) {
    const UID outer = Frame(0);
    const UID inner = t.driver.TextFrame(t.doc, t.layer, PMRect(2, 502, 10, 510));
    const UID deepest = Frame(4);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, outer, testsupport::HostDriver::List(t.doc, {inner})));
    const UID content = hostsim::HostText::ContentOfFrame(t.doc, inner);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, content, testsupport::HostDriver::List(t.doc, {deepest})));

    UIDRef parent(t.doc, 5);
    EXPECT_EQ(InLayObjUtils::GetParentFrame(Ref(inner), &parent), 1);
    EXPECT_EQ(parent, Ref(outer));
    EXPECT_EQ(InLayObjUtils::GetParentFrame(Ref(outer), &parent), 0);
    EXPECT_EQ(parent, UIDRef(nullptr, kInvalidUID));
    UIDList frames(t.doc);
    EXPECT_EQ(InLayObjUtils::CollectNestedFrames(Ref(outer), frames), 0);
    ASSERT_EQ(frames.Length(), 2);
    EXPECT_EQ(frames.At(0), inner);
    EXPECT_EQ(frames.At(1), deepest);
}

TEST_F(InLayObjUtilsTest, AnItemAnchoredInTextIsInlineAndLeadsToItsStorysFirstFrame) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abc def"));
    const UID anchor = hostsim::HostText::AddOwnedItem(t.doc, t.story, 4, hostid::kClass_401);
    const UID item = Frame(0);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, anchor, testsupport::HostDriver::List(t.doc, {item})));
    EXPECT_EQ(InLayObjUtils::IsInlineItem(Ref(item)), 1);
    int32_t position = -1;
    EXPECT_EQ(InLayObjUtils::GetInlineFrame(Ref(item), &position), Ref(t.frameA));
    EXPECT_EQ(position, 4);

    const UID loose = Frame(40);
    EXPECT_EQ(InLayObjUtils::IsInlineItem(Ref(loose)), 0);
    position = -1;
    EXPECT_EQ(InLayObjUtils::GetInlineFrame(Ref(loose), &position), UIDRef(nullptr, kInvalidUID));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(InLayObjUtils::IsInlineItem(UIDRef()), 0);
}

TEST_F(InLayObjUtilsTest, TheItemListGoesToTheHostsUtility) {
    const UID a = Frame(0), b = Frame(30);
    EXPECT_EQ(InLayoutUtils::ProcessItemList(testsupport::HostDriver::List(t.doc, {a})), 0);
    EXPECT_FALSE(t.doc->IsValidUID(a));
    EXPECT_TRUE(t.doc->IsValidUID(b));
}

} // namespace in_lay_obj_utils_test
