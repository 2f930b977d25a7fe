// The session's document-side managers reached through the session's service data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/document/startup/IInLibServiceData.h"
#include "host/document/startup/InSessionUtils.h"
#include "host/ui/registry/IInLibUIServiceData.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/HostDriver.h"

namespace in_session_utils_test {

// Compares the pointers that InSessionUtils hands out with those read straight from the session's
// service data, so a mixed-up accessor shows as a mismatch. The document-side managers are read on
// a StorageHost. The user-interface ones are read twice, first on a plain host with session slots
// and then after the plug-in classes are installed, because that step turns them from null into
// real managers.
TEST(InSessionUtilsTest, EachAccessorGivesTheManagerTheSessionDataOwns) {
    storagetest::StorageHost host;
    InterfacePtr<IInLibServiceData> data(IInLibServiceData::QueryFromSession());
    ASSERT_TRUE(data);
    EXPECT_EQ(InSessionUtils::GetDocEventManager(), data->GetDocEventManager());
    EXPECT_EQ(InSessionUtils::GetIdleEventManager(), data->GetIdleEventManager());
    EXPECT_EQ(InSessionUtils::GetLayoutEventManager(), data->GetLayoutEventManager());
    EXPECT_EQ(InSessionUtils::GetModuleManager(), data->GetModuleManager());
    EXPECT_EQ(InSessionUtils::GetMsgEventManager(), data->GetMsgEventManager());
    EXPECT_EQ(InSessionUtils::GetDocCommandManager(), data->GetDocCommandManager());
    EXPECT_EQ(InSessionUtils::GetMarkTextEventManager(), data->GetMarkTextEventManager());
    EXPECT_EQ(InSessionUtils::GetLimitEventManager(), data->GetLimitEventManager());
    // Two null pointers would also compare equal, so one manager is checked to exist.
    EXPECT_NE(InSessionUtils::GetLayoutEventManager(), nullptr);
}

TEST(InSessionUtilsTest, TheUserInterfaceManagersComeFromTheSessionsUIDataOrAreMissing) {
    // A lambda and not a stored list, since the accessors have to be asked again in each state of
    // the session.
    const auto all = [] {
        return std::vector<const void *>{
            InSessionUtils::GetWindowManager(),      InSessionUtils::GetDocDragManager(),
            InSessionUtils::GetMenuManager(),        InSessionUtils::GetMenuEventManager(),
            InSessionUtils::GetSelectEventManager(), InSessionUtils::GetToolEventManager()};
    };
    {
        // The inner scope ends this host and its slots before the second pair is made.
        testsupport::HostDriver host;
        hosttest::SessionSlots slots;
        EXPECT_EQ(all(), std::vector<const void *>(6, nullptr));
    }
    testsupport::HostDriver host;
    hosttest::SessionSlots slots;
    std::string error;
    ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    InterfacePtr<IInLibUIServiceData> ui(IInLibUIServiceData::QueryFromSession());
    ASSERT_TRUE(ui);
    const std::vector<const void *> expected{ui->GetWindowManager(),      ui->GetDocDragManager(),
                                             ui->GetMenuManager(),        ui->GetMenuEventManager(),
                                             ui->GetSelectEventManager(), ui->GetToolEventManager()};
    EXPECT_EQ(all(), expected);
    // Rules out a match of null with null, which is just what the first half of the test expects.
    for (const void *manager : expected)
        EXPECT_NE(manager, nullptr);
}

} // namespace in_session_utils_test
