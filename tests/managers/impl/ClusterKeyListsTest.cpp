// The cluster key lists over all project types and the working plans of clusters, on the registry
// made as at login with the recording cursor behind the session: keys listed once in the order
// found, the fall-backs, a project type whose clusters cannot be read left out, and the working
// plans' failures that end their list.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "managers/impl/IAbpMgr.h"
#include "managers/impl/ICluMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/managers/support/RegistryFixture.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cluster_key_lists_test {

using mgrtest::Reply;
using mgrtest::Row;
using Keys = std::vector<int32_t>;

Row ProjectType(int64_t key) {
    return Row{key, int64_t(0), int64_t(0), int64_t(0), int64_t(0), std::string("t"), std::string("")};
}
Row Cluster(int64_t key, int64_t type) {
    return Row{key, type, int64_t(0), int64_t(0), std::string("c")};
}
Row Plan(int64_t key) {
    return Row{key, int64_t(0), int64_t(1), std::string("p"), int64_t(0), int64_t(0), int64_t(140)};
}
Row Assignment(int64_t cluster, int64_t plan) {
    return Row{cluster, plan, int64_t(280)};
}

Keys FirstKeys(const ZTObjArr &objects) {
    Keys keys;
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        keys.push_back(SqlFirstKey(objects.GetAt(i)));
    return keys;
}

class ClusterKeyListsTest : public mgrtest::RegistryOnRecordingCursor {};

TEST_F(ClusterKeyListsTest, ClustersOfAllProjectTypesOnceInTheOrderFound) {
    ICluMgr *clusters = Manager<ICluMgr>();
    ASSERT_NE(clusters, nullptr);
    cursor.Queue(Reply{{ProjectType(1), ProjectType(0), ProjectType(2)}});
    cursor.Queue(Reply{{Cluster(12, 1), Cluster(11, 1)}});
    cursor.Queue(Reply{{Cluster(11, 2), Cluster(13, 2)}});
    ZTObjArr keys;
    keys.Add(cltKeyObj(99));
    ASSERT_EQ(clusters->KeysOfAllTypes(keys), 0);
    EXPECT_EQ(FirstKeys(keys), (Keys{12, 11, 13}));
    // The project type 0 is skipped: one statement for the types and one per other type.
    EXPECT_EQ(cursor.statements.size(), 3u);
}

// A project type whose clusters cannot be read gives none and is named in the log; the other
// types still give theirs. Only the failing project-type load is reported.
TEST_F(ClusterKeyListsTest, AFailingClusterLoadSkipsItsProjectType) {
    testsupport::ErrorRecorder recorder;
    ICluMgr *clusters = Manager<ICluMgr>();
    ASSERT_NE(clusters, nullptr);
    cursor.Queue(Reply{{ProjectType(1), ProjectType(2), ProjectType(3)}});
    cursor.Queue(Reply{{Cluster(11, 1)}});
    cursor.Queue(Reply{{}, 0, 0x70002});
    cursor.Queue(Reply{{Cluster(31, 3), Cluster(11, 3)}});
    ZTObjArr keys;
    EXPECT_EQ(clusters->KeysOfAllTypes(keys), 0);
    EXPECT_EQ(FirstKeys(keys), (Keys{11, 31}));
    EXPECT_EQ(recorder.Count("Clusters of project type 2 not loaded (error 0x70002)"), 1) << recorder.All();

    cursor.Queue(Reply{{}, 0, 0x70003});
    keys.Add(cltKeyObj(99));
    EXPECT_EQ(clusters->KeysForUser(bnuKeyObj(ZTWString(u"anna")), keys), 0x70003);
    EXPECT_EQ(keys.GetCount(), 0);
}

// A user with rights on no project type works in the clusters of every project type; a user
// assigned to none of a type's clusters works in all of them.
TEST_F(ClusterKeyListsTest, UsersClustersFallBack) {
    ICluMgr *clusters = Manager<ICluMgr>();
    ASSERT_NE(clusters, nullptr);
    cursor.Queue(Reply{});
    cursor.Queue(Reply{{ProjectType(4), ProjectType(5)}});
    cursor.Queue(Reply{{Cluster(41, 4)}});
    cursor.Queue(Reply{});
    cursor.Queue(Reply{{Cluster(51, 5), Cluster(52, 5)}});
    ZTObjArr keys;
    ASSERT_EQ(clusters->KeysForUser(bnuKeyObj(ZTWString(u"anna")), keys), 0);
    EXPECT_EQ(FirstKeys(keys), (Keys{41, 51, 52}));
    ASSERT_EQ(cursor.statements.size(), 5u);
    EXPECT_EQ(cursor.statements[2].binds, (std::vector<std::string>{"int 4", "text 'anna'"}));
    EXPECT_EQ(cursor.statements[4].binds, (std::vector<std::string>{"int 5"}));
}

TEST_F(ClusterKeyListsTest, PlansOfClustersStopAtTheFirstFailure) {
    IAbpMgr *plans = Manager<IAbpMgr>();
    ASSERT_NE(plans, nullptr);
    ZTObjArr wanted;
    wanted.Add(cltKeyObj(7));
    wanted.Add(cltKeyObj(0));
    wanted.Add(cltKeyObj(7));
    cursor.Queue(Reply{{Plan(1), Plan(2), Plan(3)}});
    cursor.Queue(Reply{{Assignment(7, 3), Assignment(8, 2), Assignment(7, 3)}});
    ZTObjArr keys;
    ASSERT_EQ(plans->KeysByClusters(wanted, keys), 0);
    EXPECT_EQ(FirstKeys(keys), (Keys{3, 1}));

    struct Case {
        const char *name;
        std::vector<Reply> replies;
    };
    const std::vector<Case> cases = {
        {"plan keys", {Reply{{}, 0, 0x70002}}},
        {"cluster assignments", {Reply{{Plan(1)}}, Reply{{Plan(1)}, 0, 0, 0, 0x70002}}},
        // Plan 9 is not among the rows that passed the cache, so its row is read.
        {"a plan row", {Reply{{Plan(1)}}, Reply{{Assignment(7, 9)}}, Reply{{}, 0, 0x70002}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const Reply &reply : c.replies)
            cursor.Queue(reply);
        ZTObjArr rows;
        rows.Add(abpData());
        EXPECT_EQ(plans->LoadByClusters(wanted, rows), 0x70002);
        EXPECT_EQ(rows.GetCount(), 0);
    }
}

} // namespace cluster_key_lists_test
