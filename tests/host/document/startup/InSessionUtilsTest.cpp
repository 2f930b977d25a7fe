// The session's document-side managers reached through the session's service data.
#include <gtest/gtest.h>

#include "host/document/startup/IInLibServiceData.h"
#include "host/document/startup/InSessionUtils.h"
#include "tests/host/document/storage/StorageHost.h"

namespace in_session_utils_test {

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
    EXPECT_NE(InSessionUtils::GetLayoutEventManager(), nullptr);
}

} // namespace in_session_utils_test
