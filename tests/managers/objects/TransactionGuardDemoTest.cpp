// The transaction guards on the session's cursor of the demo database: a guard commits or
// rolls back only what it began, a nested guard joins the open transaction, and a guard left
// by an early return rolls back.
#include "db/SQLAccess.h"
#include "managers/objects/DataBaseMgr.h"
#include "managers/registry/DBTransaction.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/managers/objects/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace transaction_guard_demo_test {

using demosession::BackEnd;

class TransactionGuardDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("direct", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2"), 0) << log.All();
        DataBaseMgr session(factory);
        cursor = session.GetSessionSQLAccess();
        ASSERT_NE(cursor, nullptr);
    }

    int32_t Insert(int32_t key) {
        const std::string sql = "INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, "
                                "mniinhc, mnidfgs, mniinac) VALUES (" +
                                std::to_string(key) + ", 0, 0, 0, 0, 'guarded', 'x', 0, 'y')";
        int32_t rc = cursor->Compile(sql.c_str());
        return rc ? rc : cursor->Execute();
    }

    std::string Stored(int32_t key) { return Text("SELECT COUNT(*) FROM mni WHERE mnikeyi = " + std::to_string(key)); }

    SQLAccess *cursor = nullptr;
};

TEST_F(TransactionGuardDemoTest, GuardOwnsOnlyWhatItBegan) {
    // Left by an early return: what it began is rolled back and the cursor commits again.
    {
        DBTransaction guard(cursor);
        ASSERT_EQ(guard.Begin(), 0);
        ASSERT_TRUE(guard.HasBegun());
        ASSERT_EQ(Insert(7900001), 0);
    }
    EXPECT_TRUE(cursor->IsAutoCommit());
    EXPECT_EQ(Stored(7900001), "0");

    {
        DBTransaction guard(cursor);
        ASSERT_EQ(guard.Begin(), 0);
        ASSERT_EQ(Insert(7900002), 0);
        EXPECT_EQ(guard.End(0), 0);
        EXPECT_FALSE(guard.HasBegun());
    }
    EXPECT_EQ(Stored(7900002), "1");

    // A failed work rolls back; End answers with the rollback's code, not the work's.
    {
        DBTransaction guard(cursor);
        ASSERT_EQ(guard.Begin(), 0);
        ASSERT_EQ(Insert(7900003), 0);
        EXPECT_EQ(guard.End(0xE0018), 0);
        EXPECT_FALSE(guard.HasBegun());
    }
    EXPECT_EQ(Stored(7900003), "0");

    // Nested: the inner guard begins nothing, so neither its End nor its end of life touch
    // the outer transaction; the outer End decides.
    for (int32_t outcome : {0, 1}) {
        SCOPED_TRACE(outcome ? "outer rolls back" : "outer commits");
        const int32_t key = 7900004 + outcome;
        DBTransaction outer(cursor);
        ASSERT_EQ(outer.Begin(), 0);
        {
            DBTransaction inner(cursor);
            EXPECT_EQ(inner.Begin(), 0);
            EXPECT_FALSE(inner.HasBegun());
            ASSERT_EQ(Insert(key), 0);
            EXPECT_EQ(inner.End(0xE0018), 0);
        }
        {
            DBTransaction abandoned(cursor);
            EXPECT_EQ(abandoned.Begin(), 0);
        }
        EXPECT_FALSE(cursor->IsAutoCommit());
        EXPECT_EQ(outer.End(outcome), 0);
        EXPECT_EQ(Stored(key), outcome ? "0" : "1");
    }
}

TEST_F(TransactionGuardDemoTest, SqlBracketLeftByEarlyReturnRollsBack) {
    {
        SqlTransaction bracket(cursor);
        ASSERT_EQ(bracket.Begin(), 0);
        ASSERT_EQ(Insert(7900010), 0);
    }
    EXPECT_TRUE(cursor->IsAutoCommit());
    EXPECT_EQ(Stored(7900010), "0");

    // Inside a guard's transaction the bracket leaves the decision to the guard.
    DBTransaction guard(cursor);
    ASSERT_EQ(guard.Begin(), 0);
    {
        SqlTransaction bracket(cursor);
        ASSERT_EQ(bracket.Begin(), 0);
        ASSERT_EQ(Insert(7900011), 0);
    }
    EXPECT_EQ(guard.End(0), 0);
    EXPECT_EQ(Stored(7900011), "1");
}

} // namespace transaction_guard_demo_test
