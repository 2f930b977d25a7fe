// The box-copy message on the headless host: a copy inside a frame that was not copied with it
// makes that frame the container, which gives up its image record.
#include <gtest/gtest.h>

#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/common/InLayoutMsgCmdUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_box_copy_msg_cmd_test {

TEST(InBoxCopyMsgCmdTest, TheFrameACopyWasPutIntoLosesItsImageRecord) {
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    IDataBase *doc = host.driver.NewDocument("boxcopy");
    const UID layer = host.driver.LayerOf(doc);
    const UID source = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID other = host.driver.Frame(doc, layer, PMRect(200, 0, 250, 50));
    const UID container = host.driver.Frame(doc, layer, PMRect(0, 60, 100, 160));
    // The copy spans 10 to 60 and 70 to 120, which lies wholly inside the container's 0 to 100 and
    // 60 to 160. The source and the other frame lie outside it.
    const UID copy = host.driver.Frame(doc, layer, PMRect(10, 70, 60, 120));
    UIDList inside(doc);
    inside.Append(copy);
    // Geometry alone does not make a child: the copy is moved under the container here, before the
    // command runs, and the ASSERT on its parent confirms it.
    ASSERT_TRUE(hostsim::HostLayout::Restructure(doc, container, inside)) << "the copy put into the frame";
    ASSERT_EQ(InLayoutMsgCmdUtils::ParentOf(doc, copy), container);
    ASSERT_EQ(doc->GetClass(container), hostid::kClass_6201);
    const IxUIDRef containerRef = UIDRefToIxUIDRef(UIDRef(doc, container));
    const IxUIDRef otherRef = UIDRefToIxUIDRef(UIDRef(doc, other));
    // Both frames get a record, with different keys, so that a removal that hits more than the
    // container is noticed.
    IxBldSlug image(4711, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(containerRef, image), 0);
    IxBldSlug otherImage(815, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(otherRef, otherImage), 0);

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_AD047));
    ASSERT_TRUE(cmd);
    // The copy travels as the command's item list and the original in the separate source list.
    // The container is in neither, which is what marks it as a frame that was not copied along.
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
    EXPECT_EQ(IxSlugUtils::GetSlug(containerRef, read), 0) << "the container's image record is gone";
    // GetSlug answers 1 when it finds a record and 0 when there is none. The ASSERT keeps the key
    // from being read out of a slug that was not filled.
    ASSERT_EQ(IxSlugUtils::GetSlug(otherRef, read), 1);
    EXPECT_EQ(read.GetImageKey(), 815) << "another frame keeps its own";
}

} // namespace in_box_copy_msg_cmd_test
