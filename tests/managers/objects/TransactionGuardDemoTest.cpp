// The transaction guards on the session's cursor of the demo database: a guard commits or
// rolls back only what it began, a nested guard joins the open transaction, and a guard left
// by an early return rolls back.
#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

namespace transaction_guard_demo_test {

// A select left open on the session cursor makes the back end refuse the next begin: the guard
// stays unbegun and keeps the code, and ending it neither commits nor rolls back anything.
TEST_F(TransactionGuardDemoTest, RefusedBeginIsReportedAndLeavesNothingOpen) {
    const auto pendSelect = [&] {
        ASSERT_EQ(cursor->Compile("SELECT katkeyi FROM kat ORDER BY katkeyi"), 0);
        ASSERT_EQ(cursor->Execute(), 0);
        ASSERT_EQ(cursor->Fetch(), 0);
    };

    pendSelect();
    DBTransaction guard(cursor);
    EXPECT_EQ(guard.Begin(), ZTErr::SQL_RESPENDING);
    EXPECT_EQ(guard.GetBeginResult(), ZTErr::SQL_RESPENDING);
    EXPECT_FALSE(guard.HasBegun());
    EXPECT_TRUE(cursor->IsAutoCommit());
    EXPECT_EQ(guard.End(0), 0);

    DataBaseMgr session(factory);
    pendSelect();
    DBTransaction *refused = session.BeginTransaction();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->GetBeginResult(), ZTErr::SQL_RESPENDING);
    EXPECT_FALSE(refused->HasBegun());
    EXPECT_TRUE(cursor->IsAutoCommit());
    EXPECT_EQ(session.EndTransaction(refused, 0), 0);

    // The refusal ended the select: the next begin goes through and reports 0.
    DBTransaction *begun = session.BeginTransaction();
    ASSERT_NE(begun, nullptr);
    EXPECT_EQ(begun->GetBeginResult(), 0);
    EXPECT_TRUE(begun->HasBegun());
    ASSERT_EQ(Insert(7900020), 0);
    EXPECT_EQ(session.EndTransaction(begun, 1), 0);
    EXPECT_EQ(Stored(7900020), "0");
}

// Cache work handed to AfterEnd follows the guard that began the open transaction: it waits for
// its end and learns whether it committed; without a transaction, or in one no guard began, it
// runs at once. Nested guards do not end the wait.
TEST_F(TransactionGuardDemoTest, ActionsAfterTheEndFollowTheGuardThatBegan) {
    std::vector<std::string> seen;
    const auto note = [&seen](const char *what) {
        return [&seen, what](bool committed) {
            seen.push_back(std::string(what) + (committed ? " committed" : " rolled back"));
        };
    };

    EXPECT_FALSE(DBTransaction::Follows(cursor));
    EXPECT_FALSE(DBTransaction::AfterEnd(cursor, note("no transaction")));
    EXPECT_EQ(seen, std::vector<std::string>{"no transaction committed"});
    seen.clear();

    for (int32_t rollback : {0, 1}) {
        DBTransaction outer(cursor);
        ASSERT_EQ(outer.Begin(), 0);
        EXPECT_TRUE(DBTransaction::Follows(cursor));
        {
            DBTransaction inner(cursor);
            ASSERT_EQ(inner.Begin(), 0);
            EXPECT_TRUE(DBTransaction::AfterEnd(cursor, note("joined")));
            EXPECT_EQ(inner.End(0), 0);
        }
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(outer.End(rollback), 0);
        EXPECT_EQ(seen, std::vector<std::string>{rollback ? "joined rolled back" : "joined committed"});
        seen.clear();
    }

    // A guard left by an early return rolls back and says so.
    {
        DBTransaction abandoned(cursor);
        ASSERT_EQ(abandoned.Begin(), 0);
        EXPECT_TRUE(DBTransaction::AfterEnd(cursor, note("abandoned")));
    }
    EXPECT_EQ(seen, std::vector<std::string>{"abandoned rolled back"});
    seen.clear();

    // A transaction begun on the cursor itself has no guard to wait for.
    ASSERT_EQ(cursor->BeginWork(), 0);
    EXPECT_FALSE(DBTransaction::Follows(cursor));
    EXPECT_FALSE(DBTransaction::AfterEnd(cursor, note("unguarded")));
    EXPECT_EQ(seen, std::vector<std::string>{"unguarded committed"});
    EXPECT_EQ(cursor->Rollback(), 0);
}

// Logout takes the cursor away under an open guard: the guard forgets it (its end touches no
// deleted cursor) and the work waiting on it is dropped, not run.
TEST_F(TransactionGuardDemoTest, LogoutDropsWhatWaitsOnTheOpenGuard) {
    bool ran = false;
    auto guard = std::make_unique<DBTransaction>(cursor);
    ASSERT_EQ(guard->Begin(), 0);
    EXPECT_TRUE(DBTransaction::AfterEnd(cursor, [&ran](bool) { ran = true; }));
    ASSERT_EQ(DataBaseMgr(factory).Logout(), 0);
    cursor = nullptr;
    EXPECT_FALSE(guard->HasBegun());
    EXPECT_EQ(guard->End(1), 0);
    guard.reset();
    EXPECT_FALSE(ran);
}

} // namespace transaction_guard_demo_test
