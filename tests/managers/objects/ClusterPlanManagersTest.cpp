// The cluster, working-plan, job-setting-entry, article-type and article-reference managers
// reached through their proxies on the demo database (rows of 71_clusters_plans.sql).
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/crcData.h"
#include "datamodel/crmData.h"
#include "datamodel/jczData.h"
#include "datamodel/jseData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientAtyMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientCrcMgr.h"
#include "managers/proxies/ClientCrmMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cluster_plan_managers_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;
using Keys = std::vector<int32_t>;

// Both bounds are inclusive. Keys outside this range belong to other demo rows, which the
// comparisons must ignore.
constexpr int32_t kFirst = 7100000;
constexpr int32_t kLast = 7199999;

// The first key columns in the array's order, of this file's demo rows only.
Keys Own(const ZTObjArr &objects) {
    // Order and duplicates are kept. A comparison with the bare result therefore checks the order
    // too, and a key returned twice makes it fail.
    Keys keys;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const int32_t key = SqlFirstKey(objects.GetAt(i));
        if (key >= kFirst && key <= kLast)
            keys.push_back(key);
    }
    return keys;
}

// The list is taken by value, so the caller's keys keep their order. Used where the order of a
// result is not part of the check; duplicates still show.
Keys Sorted(Keys keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

ZTObjArr Clusters(const Keys &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        out.Add(cltKeyObj(key));
    return out;
}

class ClusterPlanManagersTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        // The base class has to set up the session first, and the configuration must be added
        // before the login that names it. If the login fails, the test body does not run and the
        // log is printed.
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(ClusterPlanManagersTest, ClustersOfProjectTypesAndUsers) {
    ClientCluMgr clusters(factory);
    ZTObjArr out;
    ASSERT_EQ(clusters.LoadByKty(ktyKeyObj(7100001), out), 0) << log.All();
    EXPECT_EQ(Sorted(Own(out)), (Keys{7100011, 7100012}));
    EXPECT_EQ(clusters.CountByKty(ktyKeyObj(7100001)), 2);
    EXPECT_EQ(clusters.CountByKty(ktyKeyObj(7100003)), 0);
    // Project type 0 counts clusters without limiting the type. The demo rows used here already
    // give three (7100011, 7100012, 7100013), and others may exist, hence a lower bound instead of
    // an exact number.
    EXPECT_GE(clusters.CountByKty(ktyKeyObj(0)), 3);

    // CLUSTERUSER works in the south of the regional flyer; in the export catalogue's one cluster;
    // a user without assignment gets every cluster of the project type.
    const bnuKeyObj assigned(W("CLUSTERUSER"));
    ASSERT_EQ(clusters.LoadKeysByKtyForUser(ktyKeyObj(7100001), assigned, out), 0);
    EXPECT_EQ(Own(out), (Keys{7100012}));
    // The array still holds 7100012 from the call before. Getting that key once and not twice
    // shows that the call replaces the contents.
    ASSERT_EQ(clusters.LoadKeysByKtyForUser(ktyKeyObj(7100001), bnuKeyObj(W("EDITOR")), out), 0);
    EXPECT_EQ(Sorted(Own(out)), (Keys{7100011, 7100012}));

    // Every project type's clusters once; the user's list has the north missing.
    ZTObjArr all, mine;
    ASSERT_EQ(clusters.KeysOfAllTypes(all), 0);
    EXPECT_EQ(Sorted(Own(all)), (Keys{7100011, 7100012, 7100013}));
    ASSERT_EQ(clusters.KeysForUser(assigned, mine), 0);
    EXPECT_EQ(Sorted(Own(mine)), (Keys{7100012, 7100013}));

    // Starting at -1 makes sure that the 0 expected below was really written by the call.
    int32_t flag = -1;
    ASSERT_EQ(clusters.SeesAllClusters(W("CLUSTERUSER"), flag), 0);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(clusters.SeesAllClusters(W("EDITOR"), flag), 0);
    EXPECT_EQ(flag, 1);
    // This assigns the user to each cluster except the two already assigned, which would otherwise
    // get a second row. Being assigned to every cluster then counts the same as having no
    // assignment at all: the flag turns from 0 to 1.
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) SELECT 'CLUSTERUSER', cltkeyi FROM clt WHERE cltkeyi NOT IN "
        "(7100012, 7100013)");
    ASSERT_EQ(clusters.SeesAllClusters(W("CLUSTERUSER"), flag), 0);
    EXPECT_EQ(flag, 1);

    cltData row;
    ASSERT_EQ(clusters.LoadByKey(cltKeyObj(7100013), row), 0);
    EXPECT_EQ(S(row.cltbezc), "Export");
    // A missing cluster is reported as an error and also clears the row, which still held 7100013
    // from the load above.
    EXPECT_EQ(clusters.LoadByKey(cltKeyObj(7100099), row), VESKNGERR_CLU_NOT_IN_DB);
    EXPECT_EQ(row.cltkeyi, 0);
}

TEST_F(ClusterPlanManagersTest, WorkingPlansOfClustersAndProjectTypes) {
    ClientAbpMgr plans(factory);
    ZTObjArr out;
    // Cluster 0 asks for the plans of no cluster, after the plans of the clusters; a plan in two
    // requested clusters comes once; an ocz row of another object type assigns nothing.
    ASSERT_EQ(plans.KeysByClusters(Clusters({0}), out), 0) << log.All();
    EXPECT_EQ(Own(out), (Keys{7100103, 7100104, 7100105, 7100106}));
    // The 0 stands between the two clusters, yet its plans 7100103 to 7100106 come last. Plan
    // 7100101 belongs to both clusters and appears once.
    ASSERT_EQ(plans.KeysByClusters(Clusters({7100012, 0, 7100011}), out), 0);
    EXPECT_EQ(Own(out), (Keys{7100101, 7100102, 7100103, 7100104, 7100105, 7100106}));
    ASSERT_EQ(plans.KeysByClusters(Clusters({7100011}), out), 0);
    EXPECT_EQ(Own(out), (Keys{7100101}));
    // A stray key is added so that the empty request has something to clear. The check uses
    // GetCount because key 1 lies outside the demo range and Own would hide it.
    out.Add(abpKeyObj(1));
    ASSERT_EQ(plans.KeysByClusters(ZTObjArr(), out), 0);
    EXPECT_EQ(out.GetCount(), 0);

    ASSERT_EQ(plans.LoadByClusters(Clusters({7100012}), out), 0);
    // The size must be certain before the element at index 1 is read below, so this comparison is
    // fatal.
    ASSERT_EQ(Own(out), (Keys{7100101, 7100102}));
    EXPECT_EQ(S(static_cast<const abpData *>(out.GetAt(1))->abpbezc), "Export approval");

    // Plans of type 140 (or none) of the listed project types and of no project type.
    ZTObjArr types;
    types.Add(ktyKeyObj(7100001));
    types.Add(ktyKeyObj(7100002));
    ZTObjArr keys;
    ASSERT_EQ(plans.LoadKeysForKtys(types, keys), 0);
    EXPECT_EQ(Sorted(Own(keys)), (Keys{7100101, 7100102, 7100103, 7100104}));
    keys.Reset(0); // the keys are appended to what the array holds
    // An empty list of project types means no restriction, so 7100106 joins the four plans found
    // before. Plan 7100105 stays out of both results because of its type, although LoadByKty below
    // returns it for 7100001. Without the reset the first four keys would be listed twice.
    ASSERT_EQ(plans.LoadKeysForKtys(ZTObjArr(), keys), 0);
    EXPECT_EQ(Sorted(Own(keys)), (Keys{7100101, 7100102, 7100103, 7100104, 7100106}));

    // This call replaces what the array holds, unlike LoadKeysForKtys: plan 7100102 from the
    // cluster query above is gone.
    ASSERT_EQ(plans.LoadByKty(ktyKeyObj(7100001), out), 0);
    EXPECT_EQ(Sorted(Own(out)), (Keys{7100101, 7100103, 7100104, 7100105}));
    abpData row;
    EXPECT_EQ(plans.LoadByKey(abpKeyObj(7100099), row), VESKNGERR_ABP_NOT_IN_DB);
    ASSERT_EQ(plans.LoadByKey(abpKeyObj(7100104), row), 0);
    EXPECT_EQ(row.abpabpkeyi, 7100103);
}

TEST_F(ClusterPlanManagersTest, JobSettingEntries) {
    ClientCrcMgr entries(factory);
    ZTObjArr out;
    ASSERT_EQ(entries.LoadKeysByJse(jseKeyObj(7100301), out), 0) << log.All();
    EXPECT_EQ(Sorted(Own(out)), (Keys{7100201, 7100202}));
    // Links of all job settings are loaded, so the loop counts those of 7100301; each match adds
    // 1. The two links agree with the two entries found by key above.
    ASSERT_EQ(entries.LoadAllJcz(out), 0);
    int32_t links = 0;
    for (int32_t i = 0; i < out.GetCount(); ++i)
        links += static_cast<const jczData *>(out.GetAt(i))->jczjsekeyi == 7100301;
    EXPECT_EQ(links, 2);
    crcData entry;
    ASSERT_EQ(entries.LoadByKey(crcKeyObj(7100203), entry), 0);
    EXPECT_EQ(S(entry.crcbezc), "Unused checks");
    // The key is set to 5 to show that the load clears it. A missing entry is no error here, in
    // contrast to clusters and plans, so a caller has to look for key 0 to notice it.
    entry.crckeyi = 5;
    EXPECT_EQ(entries.LoadByKey(crcKeyObj(7100299), entry), 0);
    EXPECT_EQ(entry.crckeyi, 0);

    ClientCrmMgr rules(factory);
    ASSERT_EQ(rules.LoadByCrc(crcKeyObj(7100201), out), 0);
    EXPECT_EQ(Sorted(Own(out)), (Keys{7100211, 7100212}));
    // The array held two rules from the previous call; an entry without rules must leave it empty
    // and still succeed.
    ASSERT_EQ(rules.LoadKeysByCrc(crcKeyObj(7100202), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    crmData rule;
    ASSERT_EQ(rules.LoadByKey(crmKeyObj(7100212), rule), 0);
    EXPECT_EQ(rule.crmflgi, 2);
    EXPECT_EQ(S(rule.crmmodc), "image");
}

TEST_F(ClusterPlanManagersTest, ArticleTypesAndArticleReferences) {
    ClientAtyMgr types(factory);
    ZTObjArr out;
    ASSERT_EQ(types.LoadByKty(ktyKeyObj(7100001), out), 0) << log.All();
    EXPECT_EQ(Sorted(Own(out)), (Keys{7100401, 7100402}));
    atyData type;
    type.atyktykeyi = 7100002;
    type.atybezc = W("Garden");
    ASSERT_EQ(types.InsertKeyed(type), 0) << log.All();
    ASSERT_EQ(types.LoadKeysByKty(ktyKeyObj(7100002), out), 0);
    EXPECT_EQ(out.GetCount(), 2);
    // The same object is sent again with just the project type changed, so the error can come from
    // nothing but the project type 0.
    type.atyktykeyi = 0;
    EXPECT_EQ(types.InsertKeyed(type), VESKNGERR_KTY_NOT_IN_DB);

    ClientAezMgr references(factory);
    ZTKeyArr elements;
    elements.Add(7100501);
    elements.Add(7100502);
    ASSERT_EQ(references.LoadByElements(elements, 7100701, out), 0);
    EXPECT_EQ(out.GetCount(), 3);
    // Variant 0 lifts the limit to one variant. The count rises from 3 to 4 because one reference
    // of these two elements lies outside variant 7100701.
    ASSERT_EQ(references.LoadByElements(elements, 0, out), 0);
    EXPECT_EQ(out.GetCount(), 4);
    ASSERT_EQ(references.LoadByArt(artKeyObj(7100601, 7100701), out), 0);
    EXPECT_EQ(Sorted(Own(out)), (Keys{7100501, 7100502}));
    ASSERT_EQ(references.LoadByElement(proKeyObj(7100501, 7100702), out), 0);
    ASSERT_EQ(out.GetCount(), 1);

    // The order number in one variant, then in every variant of the element.
    const std::string numbers = "SELECT group_concat(aeznums, ',') FROM (SELECT aeznums FROM aez WHERE aezprokeyi = "
                                "7100501 AND aezartkeyi = 7100601 ORDER BY aezkavkeyi)";
    // The query joins the numbers in the order of their variants. Only variant 7100702 is
    // addressed, so the first number stays 1 and the second becomes 5; passing 0 as the variant
    // below sets both to 8.
    ASSERT_EQ(references.SetOrderNumber(7100501, 7100601, 7100702, 5), 0);
    EXPECT_EQ(Text(numbers), "1,5");
    ASSERT_EQ(references.SetOrderNumber(7100501, 7100601, 0, 8), 0);
    EXPECT_EQ(Text(numbers), "8,8");

    aezData reference;
    reference.aezprokeyi = 7100502;
    reference.aezkavkeyi = 7100702;
    // No article key is set yet, so the check refuses the row. With the article filled in, the
    // same object is accepted.
    EXPECT_EQ(references.InsertChecked(reference), VESKNGERR_ART_NOT_IN_DB);
    reference.aezartkeyi = 7100602;
    ASSERT_EQ(references.InsertChecked(reference), 0) << log.All();
    aezData read;
    ASSERT_EQ(references.LoadByKey(aezKeyObj(7100502, 7100702, 7100602), read), 0);
    EXPECT_EQ(read.aezartkeyi, 7100602);
    // A missing reference gives success with an emptied row. The key column, not the return value,
    // tells whether something was found.
    ASSERT_EQ(references.LoadByKey(aezKeyObj(7100502, 7100702, 7100699), read), 0);
    EXPECT_EQ(read.aezprokeyi, 0);
}

} // namespace cluster_plan_managers_test
