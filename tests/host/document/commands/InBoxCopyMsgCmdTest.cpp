// The box-copy message on the headless host: a frame copied into a group whose other members
// stayed makes the group the container, which gives up its own image record.
#include <gtest/gtest.h>

#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_box_copy_msg_cmd_test {

TEST(InBoxCopyMsgCmdTest, TheContainerGroupOfACopyLosesItsImageRecordAndItsMembersKeepTheirs) {
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    IDataBase *doc = host.driver.NewDocument("boxcopy");
    const UID layer = host.driver.LayerOf(doc);
    const UID source = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID stayed = host.driver.Frame(doc, layer, PMRect(60, 0, 90, 50));
    const UID copy = host.driver.Frame(doc, layer, PMRect(0, 60, 50, 110));
    const UID group = host.driver.Group(doc, {source, stayed, copy});
    ASSERT_NE(group, kInvalidUID);
    const IxUIDRef groupRef = UIDRefToIxUIDRef(UIDRef(doc, group));
    const IxUIDRef memberRef = UIDRefToIxUIDRef(UIDRef(doc, stayed));
    IxBldSlug image(4711, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(groupRef, image), 0);
    IxBldSlug memberImage(815, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(memberRef, memberImage), 0);

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_AD047));
    ASSERT_TRUE(cmd);
    UIDList copies(doc);
    copies.Append(copy);
    cmd->SetItemList(copies);
    InterfacePtr<ICmdItemListData> sources(cmd.get(), ICmdItemListData::kDefaultIID);
    ASSERT_TRUE(sources);
    UIDList from(doc);
    from.Append(source);
    sources->Set(from);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);

    IxBldSlug read;
    EXPECT_EQ(IxSlugUtils::GetSlugUnchecked(groupRef, read), 0) << "the group's image record is gone";
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(memberRef, read), 1);
    EXPECT_EQ(read.GetImageKey(), 815) << "a member keeps its own";
}

} // namespace in_box_copy_msg_cmd_test
