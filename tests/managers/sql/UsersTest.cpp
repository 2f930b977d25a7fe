// Users, their roles and clusters, and workgroups: statement texts, the partial role list, the
// appending name list, and on the stand-in database the user order, the not-found codes and the
// login stamp in the server's time.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/agrData.h"
#include "datamodel/bczData.h"
#include "datamodel/bnuData.h"
#include "datamodel/brzData.h"
#include "managers/sql/SimpleAgrMgr.h"
#include "managers/sql/SimpleBczMgr.h"
#include "managers/sql/SimpleBnuMgr.h"
#include "managers/sql/SimpleBrzMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace users_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

TEST(UsersTest, StatementTextsAndBinds) {
    ZTObjArr out;
    // Each case builds its manager on the given cursor, without a cache. LoadAllKeys of users and
    // workgroups selects the full column list although it hands back keys, and only the user list
    // is ordered. An empty user name is bound like any other name, so the statement is the same
    // and no shortcut is taken.
    const std::vector<mgrtest::StatementCase> cases = {
        {"bnu LoadAllKeys",
         [&](RecordingCursor &c) { return SimpleBnuMgr(&c, nullptr).LoadAllKeys(out); },
         {"SELECT " + ColumnList(bnuData(), "bnu") + " FROM bnu ORDER BY bnunamc"},
         {Strings{}}},
        {"brz LoadByUser",
         [&](RecordingCursor &c) { return SimpleBrzMgr(&c, nullptr).LoadByUser(bnuKeyObj(u"anna"), out); },
         {"SELECT " + ColumnList(brzData(), "brz") + " FROM brz WHERE brzbnunamc = :1 "},
         {{"text 'anna'"}}},
        {"brz LoadByUser of the empty name binds an empty text",
         [&](RecordingCursor &c) { return SimpleBrzMgr(&c, nullptr).LoadByUser(bnuKeyObj(u""), out); },
         {"SELECT " + ColumnList(brzData(), "brz") + " FROM brz WHERE brzbnunamc = :1 "},
         {{"text ''"}}},
        {"bcz LoadByUser",
         [&](RecordingCursor &c) { return SimpleBczMgr(&c, nullptr).LoadByUser(bnuKeyObj(u"anna"), out); },
         {"SELECT " + ColumnList(bczData(), "bcz") + " FROM bcz WHERE bczbnunamc = :1"},
         {{"text 'anna'"}}},
        {"bcz LoadAll",
         [&](RecordingCursor &c) { return SimpleBczMgr(&c, nullptr).LoadAll(out); },
         {"SELECT " + ColumnList(bczData(), "bcz") + " FROM bcz"},
         {Strings{}}},
        {"agr LoadAllKeys",
         [&](RecordingCursor &c) { return SimpleAgrMgr(&c, nullptr).LoadAllKeys(out); },
         {"SELECT " + ColumnList(agrData(), "agr") + " FROM agr"},
         {Strings{}}},
    };
    mgrtest::ExpectStatements(cases);
}

// The role list keeps what it read before a failure; the cluster list does not.
TEST(UsersTest, PartialListsAfterAFailedFetch) {
    // Builds a new reply for each queueing, so both managers meet the same rows and the same
    // error.
    auto failing = [] {
        Reply reply{{Row{std::string("anna"), int64_t{1}}, Row{std::string("anna"), int64_t{2}},
                     Row{std::string("anna"), int64_t{3}}}};
        // The first two rows are delivered and the fetch of the third one fails, which is where
        // the count of 2 for the role list comes from.
        reply.failAtFetch = 2;
        reply.fetchError = ZTErr::SQL_TRUNCATED;
        return reply;
    };
    RecordingCursor cursor;
    ZTObjArr rows;
    cursor.Queue(failing());
    EXPECT_EQ(SimpleBrzMgr(&cursor, nullptr).LoadByUser(bnuKeyObj(u"anna"), rows), ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(rows.GetCount(), 2);
    cursor.Queue(failing());
    // The array still holds the two rows of the role list. The expected 0 thus shows that the
    // cluster load drops the older content as well as the rows it read before the error.
    EXPECT_EQ(SimpleBczMgr(&cursor, nullptr).LoadByUser(bnuKeyObj(u"anna"), rows), ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(rows.GetCount(), 0);
}

class UsersDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the code
        // would go on to store rows in a database that may not be open.
        if (HasFatalFailure())
            return;
        // Stored out of alphabetical order, so that a sorted list cannot come about merely from
        // the order of insertion.
        for (const char16_t *name : {u"cora", u"anna", u"bert"}) {
            bnuData user;
            user.bnunamc = name;
            // The parts follow the conventions of struct tm: year 100 counts from 1900 and month 0
            // is January, giving 1 January 2000. This lies before the 2020 limit that the login
            // test compares with.
            user.bnullgd.SetFromTm(100, 0, 1, 0, 0, 0);
            Put(user);
        }
        // Only anna has roles and only bert has a cluster, so each list can be tested both for its
        // own rows and for leaving out those of other users.
        for (int32_t role : {1, 2, 3}) {
            brzData row;
            row.brzbnunamc = u"anna";
            row.brzrolkeyi = role;
            Put(row);
        }
        bczData cluster;
        cluster.bczbnunamc = u"bert";
        cluster.bczcltkeyi = 4;
        Put(cluster);
        for (auto [key, name] : {std::pair{10, u"Layout"}, std::pair{11, u"Text"}}) {
            agrData group;
            group.agrkeyi = key;
            group.agrbezc = name;
            Put(group);
        }
    }
};

TEST_F(UsersDatabaseTest, UsersInNameOrderAndTheirAssignments) {
    ZTObjArr rows, keys;
    ASSERT_EQ(SimpleBnuMgr(cursor.get(), nullptr).LoadAll(rows), 0);
    ASSERT_EQ(SimpleBnuMgr(cursor.get(), nullptr).LoadAllKeys(keys), 0);
    ASSERT_EQ(rows.GetCount(), 3);
    ASSERT_EQ(keys.GetCount(), 3);
    const char16_t *order[] = {u"anna", u"bert", u"cora"};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(static_cast<const bnuData *>(rows.GetAt(i))->bnunamc == ZTWString(order[i])) << i;
        // LoadAll fills the array with full rows and LoadAllKeys with key objects, hence the
        // different casts. Both must come in the same name order.
        EXPECT_TRUE(static_cast<const bnuKeyObj *>(keys.GetAt(i))->bnunamc == ZTWString(order[i])) << i;
    }
    bnuData user;
    EXPECT_EQ(SimpleBnuMgr(cursor.get(), nullptr).LoadByKey(bnuKeyObj(u"dora"), user), VESKNGERR_BNU_NOT_IN_DB);
    // When the user is not found the row is left empty, so no name remains that could be taken for
    // a loaded one.
    EXPECT_TRUE(user.bnunamc.IsEmpty());
    agrData group;
    EXPECT_EQ(SimpleAgrMgr(cursor.get(), nullptr).LoadByKey(agrKeyObj(99), group), VESKNGERR_AGR_NOT_IN_DB);

    ASSERT_EQ(SimpleBrzMgr(cursor.get(), nullptr).LoadByUser(bnuKeyObj(u"anna"), rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);
    // A user without roles is no error. The array goes from anna's three rows to none, so a
    // successful load also starts by emptying it.
    ASSERT_EQ(SimpleBrzMgr(cursor.get(), nullptr).LoadByUser(bnuKeyObj(u"bert"), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    ASSERT_EQ(SimpleBczMgr(cursor.get(), nullptr).LoadByUser(bnuKeyObj(u"bert"), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);

    LBArray2 names;
    ASSERT_EQ(SimpleAgrMgr(cursor.get(), nullptr).LoadAllNames(names), 0);
    // LoadAllNames adds to the array without clearing it: two workgroups read twice give four
    // names. A caller that wants a fresh list must empty the array first.
    ASSERT_EQ(SimpleAgrMgr(cursor.get(), nullptr).LoadAllNames(names), 0);
    EXPECT_EQ(names.GetCount(), 4);
}

// The login stamps only the given user's row, in the server's time; an unknown user is no error.
TEST_F(UsersDatabaseTest, LastLoginStampsOneUser) {
    // Each call below builds its own manager; the cache they share is what carries the row from
    // one to the next.
    ZTObjHashTable cache;
    bnuData user;
    ASSERT_EQ(SimpleBnuMgr(cursor.get(), &cache).LoadByKey(bnuKeyObj(u"anna"), user), 0);
    // Makes sure the old stamp really is cached. Otherwise the reload after the login would read
    // the table in any case and say nothing about the cache.
    ASSERT_NE(cache.Find(bnuKeyObj(u"anna")), nullptr);
    ASSERT_EQ(SimpleBnuMgr(cursor.get(), &cache).UpdateLastLogin(bnuKeyObj(u"anna")), 0) << m_log.All();
    // The first count says that exactly one row has a new stamp, the second that it is anna's.
    // Either one alone would miss a mistake: a stamp on the wrong user or on several.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bnu WHERE bnullgd > '2020-01-01'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bnu WHERE bnunamc = 'anna' AND bnullgd > '2020-01-01'"), 1);
    // The cached row does not keep the old stamp.
    ASSERT_EQ(SimpleBnuMgr(cursor.get(), &cache).LoadByKey(bnuKeyObj(u"anna"), user), 0);
    tm when{};
    user.bnullgd.ToTm(when);
    // tm_year counts from 1900, so 120 is the year 2020, while the stamp stored by SetUp would
    // give 100.
    EXPECT_GE(when.tm_year, 120);
    ASSERT_EQ(SimpleBnuMgr(cursor.get(), &cache).UpdateLastLogin(bnuKeyObj(u"dora")), 0);
    // The unknown user was not created by the update: the table still holds the three users from
    // SetUp.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bnu"), 3);
}

} // namespace users_test
