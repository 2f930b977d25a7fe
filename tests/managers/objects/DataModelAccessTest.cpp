// The factory of the current login as proxies built without a context reach it: the one the
// session made while it lasts, none after the logout.
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DataModelAccess.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

namespace data_model_access_test {

class DataModelAccess : public demosession::DemoSession {};

TEST_F(DataModelAccess, FollowsTheLoginOfTheFactory) {
    EXPECT_EQ(GetDataModelFactory(), factory);
    AddConfiguration("demo", demosession::BackEnd::Oracle);
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    EXPECT_EQ(GetDataModelFactory(), factory);
    // The session manager's proxy finds the logged-in user without being handed the factory.
    ZTWString user;
    DataBaseMgr().GetUserName(user);
    EXPECT_EQ(demosession::S(user), "EDITOR");
    EXPECT_NE(DataBaseMgr().GetSessionSQLAccess(), nullptr);

    delete factory; // logs out
    factory = nullptr;
    EXPECT_EQ(GetDataModelFactory(), nullptr);
    DataBaseMgr().GetUserName(user);
    EXPECT_EQ(user.GetLength(), 0);
}

} // namespace data_model_access_test
