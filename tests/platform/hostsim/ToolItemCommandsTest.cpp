// The item commands of a tool drag on the host's document: a placed path, bounds fitted within a
// limit, the related setting's check and the deletion of page items, each one undo step.
#include <gtest/gtest.h>

#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "tests/support/HostDriver.h"

namespace ToolItemCommandsTest {

using testsupport::HostDriver;

// Makes a command of the class with the items in its list; the caller fills in the data interfaces
// and processes it. A missing command is recorded as a failure and returned as null. An empty list
// still gets the database, for commands that take their object elsewhere.
InterfacePtr<ICommand> Command(ClassID cls, IDataBase *db, std::initializer_list<UID> items) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(cmd) << std::hex << cls;
    UIDList list(db);
    for (UID uid : items)
        list.Append(uid);
    if (cmd)
        cmd->SetItemList(list);
    return cmd;
}

// Gives each test a new document with one frame at (10, 10, 50, 30). Those bounds are what the
// tests expect again after an undo or a refused command.
class ToolItemCommandsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use doc and
    // frame without checking them.
    void SetUp() override {
        doc = host.NewDocument("commands");
        ASSERT_NE(doc, nullptr);
        layer = host.LayerOf(doc);
        frame = host.Frame(doc, layer, PMRect(10, 10, 50, 30));
        ASSERT_NE(frame, kInvalidUID);
    }
    // Some tests process commands that must fail, and the global error code outlives the fixture.
    // It is cleared so that the next test doesn't start with it.
    void TearDown() override { ErrorUtils::PMSetGlobalErrorCode(kSuccess); }
    PMRect Bounds(UID uid) const { return hostsim::HostLayout::GetPasteboardBounds(doc, uid); }

    HostDriver host;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID, frame = kInvalidUID;
};

TEST_F(ToolItemCommandsTest, APathIsPlacedByItsMatrixAndTheItemsBoundsFollowIt) {
    // This is the path of the frame itself; the one filled in below belongs to the command and
    // reaches the frame only when the command is processed.
    InterfacePtr<IItemPathPoints> own(
        static_cast<IItemPathPoints *>(doc->Instantiate(frame, IItemPathPoints::kDefaultIID)));
    ASSERT_TRUE(own);
    const int32_t pathsBefore = own->GetPathCount();
    InterfacePtr<ICommand> cmd = Command(hostid::kClass_6214, doc, {frame});
    InterfacePtr<IItemPathPoints> path(cmd.get(), IItemPathPoints::kDefaultIID);
    InterfacePtr<IPathPlacingCmdData> placing(cmd.get(), IPathPlacingCmdData::kDefaultIID);
    ASSERT_TRUE(path && placing);
    // NewPath gives the index that the following calls need to add points to the same path and end
    // it.
    const int32_t open = path->NewPath(8);
    path->AddPoint(open, PMPathPoint(PMPoint(100, 100)));
    path->AddPoint(open, PMPathPoint(PMPoint(140, 130)));
    path->EndPath(open);
    // The shift moves (100, 100) to (-20, -15) and (140, 130) to (20, 15), which puts the middle
    // of the path at the origin of the frame's inner coordinates.
    placing->Set(-1, -1, PMMatrix::Translation(-120, -115));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);

    // The count is 1 because the placed path takes the place of what the frame had instead of
    // being added to it.
    ASSERT_EQ(own->GetPathCount(), 1);
    ASSERT_EQ(own->GetPointCount(0), 2);
    EXPECT_EQ(own->GetPathPoint(0, 0).GetAnchorPoint(), PMPoint(-20, -15));
    EXPECT_EQ(own->GetPathPoint(0, 1).GetAnchorPoint(), PMPoint(20, 15));
    EXPECT_TRUE(own->IsPathOpen(0));
    // The matrix of the frame stays: its inner bounds are the placed path's.
    InterfacePtr<IItemBoundsSpace> geometry(
        static_cast<IItemBoundsSpace *>(doc->Instantiate(frame, IItemBoundsSpace::kDefaultIID)));
    EXPECT_EQ(geometry->GetInnerBounds(), PMRect(-20, -15, 20, 15));

    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(Bounds(frame), PMRect(10, 10, 50, 30));
    EXPECT_EQ(own->GetPathCount(), pathsBefore);

    // A command without a path fails and changes nothing.
    InterfacePtr<ICommand> empty = Command(hostid::kClass_6214, doc, {frame});
    // This command has its item but no path was added to it.
    EXPECT_NE(CmdUtils::ProcessCommand(empty.get()), kSuccess);
    EXPECT_EQ(Bounds(frame), PMRect(10, 10, 50, 30));
}

TEST_F(ToolItemCommandsTest, BoundsAreFittedToTheRectangleKeptInsideTheLimit) {
    // The frame starts 40 wide and 20 high, so the first two cases double its width and halve its
    // height. In the third the left side goes from -20 to 0 and the right from 700 to 600, while
    // 50 and 60 lie within the limit's 0 to 400 and stay.
    struct Case {
        const char *what;
        PMRect rect;
        PMRect limit;
        PMRect bounds;
    } cases[] = {
        {"no limit: moved and scaled", PMRect(100, 50, 180, 60), PMRect(), PMRect(100, 50, 180, 60)},
        {"inside the limit", PMRect(100, 50, 180, 60), PMRect(0, 0, 600, 400), PMRect(100, 50, 180, 60)},
        {"cut at the limit", PMRect(-20, 50, 700, 60), PMRect(0, 0, 600, 400), PMRect(0, 50, 600, 60)},
    };
    for (const Case &c : cases) {
        InterfacePtr<ICommand> cmd = Command(hostid::kClass_2C26, doc, {frame});
        InterfacePtr<IBoundsRectsCmdData> rects(cmd.get(), IBoundsRectsCmdData::kDefaultIID);
        InterfacePtr<IBoundsLimitCmdData> limit(cmd.get(), IBoundsLimitCmdData::kDefaultIID);
        ASSERT_TRUE(rects && limit);
        // One rectangle is given for the one item in the list.
        rects->Set(std::vector<PMRect>{c.rect}, 2, PMMatrix());
        // The first case passes an empty rectangle here, which acts as no limit.
        limit->Set(1, c.limit, PMMatrix());
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess) << c.what;
        EXPECT_EQ(Bounds(frame), c.bounds) << c.what;
        // Each case must start from the original frame, so its change is undone before the next.
        ASSERT_TRUE(host.Undo(doc));
        EXPECT_EQ(Bounds(frame), PMRect(10, 10, 50, 30)) << c.what;
    }
    InterfacePtr<ICommand> none = Command(hostid::kClass_2C26, doc, {frame});
    EXPECT_NE(CmdUtils::ProcessCommand(none.get()), kSuccess) << "no rectangle";
}

TEST_F(ToolItemCommandsTest, TheRelatedSettingNeedsAnObjectOfADatabase) {
    // The item list stays empty here: the object comes from the command's reference data instead.
    InterfacePtr<ICommand> good = Command(hostid::kClass_6222, doc, {});
    InterfacePtr<ICmdItemRefData> object(good.get(), ICmdItemRefData::kDefaultIID);
    InterfacePtr<IBooleanValue> flag(good.get(), IBooleanValue::kDefaultIID);
    ASSERT_TRUE(object && flag);
    flag->Set(0);
    object->Set(UIDRef(doc, frame));
    EXPECT_EQ(CmdUtils::ProcessCommand(good.get()), kSuccess);
    EXPECT_EQ(Bounds(frame), PMRect(10, 10, 50, 30));

    // No object is set on this one, so its reference names no database and the command fails.
    InterfacePtr<ICommand> bad = Command(hostid::kClass_6222, doc, {});
    EXPECT_NE(CmdUtils::ProcessCommand(bad.get()), kSuccess);
}

TEST_F(ToolItemCommandsTest, DeletingTakesTheItemsWithWhatTheyHoldOutOfTheirParentsAndUndoBringsThemBack) {
    // Stays out of the deletion, to show that only the listed items leave the layer.
    const UID other = host.Frame(doc, layer, PMRect(60, 10, 90, 30));
    const UID member = host.Frame(doc, layer, PMRect(100, 10, 120, 30));
    const UID group = host.Group(doc, {member});
    ASSERT_NE(group, kInvalidUID);
    // Taken after the grouping, so that the comparison after the undo covers the group and the
    // order of the children too.
    const std::vector<UID> before = hostsim::HostLayout::GetChildren(doc, layer);

    InterfacePtr<ICommand> cmd = Command(hostid::kClass_F02, doc, {frame, group});
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, layer), std::vector<UID>{other});
    EXPECT_FALSE(doc->IsValidUID(frame));
    EXPECT_FALSE(doc->IsValidUID(group));
    // The member was not in the list; it goes because the group holding it goes.
    EXPECT_FALSE(doc->IsValidUID(member));

    // A single undo brings back both listed items and the group's member.
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, layer), before);
    EXPECT_TRUE(doc->IsValidUID(member));

    // An item that does not exist fails the whole deletion.
    InterfacePtr<ICommand> stale = Command(hostid::kClass_F02, doc, {frame, 0xFFFFF});
    EXPECT_NE(CmdUtils::ProcessCommand(stale.get()), kSuccess);
    EXPECT_TRUE(doc->IsValidUID(frame));
}

} // namespace ToolItemCommandsTest
