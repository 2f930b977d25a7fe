// The central configuration store and its typed key catalogue, fed with rows directly.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/ccnData.h"
#include "db/cnfData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/config/CentralConfigImpl.h"
#include "managers/config/CentralConfigMgrImpl.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace central_config_store_test {

using demosession::S;
using demosession::W;

// (cluster or -1 for a cnf row, name, section, key, value)
using Row = std::tuple<int32_t, const char *, const char *, const char *, const char *>;

// The sign of the cluster picks the row type: -1 gives a cnfData row, while 7 gives a ccnData row
// that carries the 7 in ccncltkeyi; 0 would also count as a cluster. A failed ASSERT leaves only
// this helper, so the caller goes on with the rows added so far while the test is still reported
// as failed.
void AddRows(ZTObjArr &out, const std::vector<Row> &rows) {
    for (const auto &[cluster, name, section, key, value] : rows) {
        if (cluster < 0) {
            cnfData r;
            r.cnfnamc = W(name);
            r.cnfsecc = W(section);
            r.cnftagc = W(key);
            r.cnfvalc = W(value);
            ASSERT_EQ(out.Add(r), 0);
        } else {
            ccnData r;
            r.ccncltkeyi = cluster;
            r.ccnnamc = W(name);
            r.ccnsecc = W(section);
            r.ccntagc = W(key);
            r.ccnvalc = W(value);
            ASSERT_EQ(out.Add(r), 0);
        }
    }
}

// The section is state of the configuration object, so it has to be set before GetString, which
// takes just the key. The "-" fallback makes a missing key visible in a comparison. The section
// stays selected on the object after the call.
std::string Read(ZTWConfig *c, const char *section, const char *key, const char16_t *fallback = u"-") {
    c->SetSectionA(section, 0);
    ZTWString v;
    c->GetString(key, v, fallback);
    return S(v);
}

class CentralConfigStoreTest : public ::testing::Test {
protected:
    // No session is opened here; the managers exist, but rows reach them through Load alone. A
    // fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0); }
    // The proxy is a temporary that is gone when this returns, yet later proxies on the same
    // factory read the loaded rows: the data lives behind the factory, not in the proxy.
    int32_t Load(const std::vector<Row> &rows) {
        ZTObjArr array;
        AddRows(array, rows);
        return ClientCentralConfigMgr(&factory).LoadFromRows(array);
    }
    DataModelFactory factory;
};

TEST_F(CentralConfigStoreTest, RowsBecomeConfigurationsWithClusterFallbackAndComeBackAsRows) {
    // Of these seven rows five survive: the second VESK value of X replaces the first, and the row
    // without a section is dropped. The saved rows at the end of the test show the same five.
    ASSERT_EQ(Load({{-1, "VESK", "Admin", "X", "0"},
                    {-1, "VESK", "Admin", "Only", "cnf"},
                    {-1, "VESK", "Admin", "X", "2"}, // the later value wins
                    {-1, "PRINT", "Output", "Dpi", "300"},
                    {7, "", "Admin", "X", "1"},
                    {7, "", "", "Ignored", "1"}, // no section: skipped
                    {9, "", "Admin", "X", "9"}}),
              0);
    ClientCentralConfigMgr store(&factory);
    ZTWConfig *c = nullptr;
    ASSERT_EQ(store.GetSection("VESK", c, 0), 0);
    EXPECT_EQ(Read(c, "Admin", "X"), "2");
    // The section is fetched again after the switch, and X now reads 1 from the row of cluster 7
    // instead of 2.
    store.SetCluster(7);
    ASSERT_EQ(store.GetSection("VESK", c, 0), 0);
    EXPECT_EQ(Read(c, "Admin", "X"), "1");
    EXPECT_EQ(Read(c, "Admin", "Only"), "cnf"); // from the configuration behind the cluster
    ZTWStrArr keys;
    c->GetKeys(ZTWString(u"Admin"), keys);
    // X has a row both in cluster 7 and in the configuration behind it but counts once; Only
    // exists just behind the cluster. That makes two keys, not three.
    EXPECT_EQ(keys.GetCount(), 2);
    // Another configuration name never sees the cluster.
    ASSERT_EQ(store.GetSection("PRINT", c, 0), 0);
    EXPECT_EQ(Read(c, "Output", "Dpi"), "300");
    // A name without rows gives an empty configuration whose getters give their defaults.
    ASSERT_EQ(store.GetSection("NONE", c, 0), 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Read(c, "Admin", "X", u"default"), "default");

    // Cluster 7 is still selected here, yet the rows of cluster 9 and of PRINT are expected too:
    // saving does not depend on the selected cluster. The lookup of NONE must not add a row
    // either.
    ZTObjArr saved;
    ASSERT_EQ(store.SaveToRows(saved), 0);
    std::vector<std::string> lines;
    for (int32_t i = 0; i < saved.GetCount(); ++i) {
        const ZTObject *o = saved.GetAt(i);
        // The array mixes two row types behind one base class. The class id has to be tested
        // before the unchecked cast, and whatever is not a cnfData is read as a ccnData.
        if (o->GetClassId() == cnfData::kClassId) {
            const auto &r = static_cast<const cnfData &>(*o);
            lines.push_back(S(r.cnfnamc) + "/" + S(r.cnfsecc) + "/" + S(r.cnftagc) + "=" + S(r.cnfvalc));
        } else {
            const auto &r = static_cast<const ccnData &>(*o);
            lines.push_back(std::to_string(r.ccncltkeyi) + ":" + S(r.ccnnamc) + "/" + S(r.ccnsecc) + "/" +
                            S(r.ccntagc) + "=" + S(r.ccnvalc));
        }
    }
    // The order is part of the check: configurations come first, then clusters. X stands before
    // Only although its value 2 was loaded after Only, so an overwritten key keeps its first
    // place.
    EXPECT_EQ(lines, (std::vector<std::string>{"VESK/Admin/X=2", "VESK/Admin/Only=cnf", "PRINT/Output/Dpi=300",
                                               "7:/Admin/X=1", "9:/Admin/X=9"}));
}

TEST_F(CentralConfigStoreTest, AnEmptyConfigurationTableIsReadOnceAndTheCatalogueKeepsItsDefaults) {
    // No session: the cnf manager reads nothing; the catalogue's reload must not read again.
    ClientCentralConfigMgr store(&factory);
    ZTWConfig *c = nullptr;
    EXPECT_EQ(store.GetSection("VESK", c, 0), 0);
    ASSERT_NE(c, nullptr);
    CentralConfig typed(&factory);
    // This is the catalogue's own Load, which takes no rows, not the fixture's helper. It must
    // succeed on an empty table, and the two getters below then give the defaults 100 and 1.
    EXPECT_EQ(typed.Load(), 0);
    EXPECT_EQ(typed.GetThumbnailSize(), 100);
    EXPECT_EQ(typed.GetSortAllVariants(), 1);
}

TEST_F(CentralConfigStoreTest, CatalogueAppliesItsRulesAndAReloadKeepsWhatItDoesNotRead) {
    // The proxy is made before any row is loaded and is kept for the whole test. Nothing here
    // calls its Load, so the values below show that loading rows into the store refreshes the
    // catalogue as well.
    CentralConfig typed(&factory);
    ASSERT_EQ(Load({{-1, "VESK", "Workflow", "WorkflowEnabled", "1"},
                    {-1, "VESK", "Workflow", "JobListMaxEntries", "50"},
                    {-1, "VESK", "Workflow", "ResourcePlanningEnabled", "y"},
                    {-1, "VESK", "Thumbnails", "Size", "20"},
                    {-1, "VESK", "Thumbnails", "Quality", "120"},
                    {-1, "VESK", "Admin", "Customer", "dunka"},
                    {-1, "VESK", "Components", "ComponentInheritance", "0"},
                    {-1, "VESK", "DialogOptions", "StatusDlgCloseDoc", "Y"},
                    {-1, "VESK", "Prelayout", "DefaultImageBoxScaling", "center"}}),
              0);
    // Several values do not come back as stored: 50 entries read as 100, a thumbnail size of 20 as
    // 100, and a quality of 120 as 100.
    EXPECT_EQ(typed.GetJobListMaxEntries(), 100);
    // The flags form a bit mask, so 1 | 8 is 9, and comparing the whole number also proves that no
    // other bit is set.
    EXPECT_EQ(typed.GetWorkflowFlags(), 1 | 8);
    EXPECT_EQ(typed.GetThumbnailSize(), 100);
    EXPECT_EQ(typed.GetThumbnailQuality(), 100);
    EXPECT_EQ(typed.GetCustomer(), 4);
    EXPECT_EQ(typed.IsCustomer(4), 1);
    // The row says 0, but the customer recognised above forces the inheritance on, so the getter
    // gives 1.
    EXPECT_EQ(typed.GetComponentInheritance(), 1);
    EXPECT_EQ(typed.GetStatusDlgCloseDoc(), 1);
    // The lower-case "center" does not match and gives 1; the second load below stores "CENTER"
    // and gets 3.
    EXPECT_EQ(typed.GetDefaultImageBoxScaling(), 1); // compared exactly
    // Keys without rows take the catalogue's defaults.
    EXPECT_EQ(typed.GetPlaceStaggeredOffset(), 25);
    EXPECT_EQ(typed.GetPhotoshopTimeout(), 4);
    EXPECT_EQ(typed.GetAutopopulationAddPages(), 3);
    ZTWString language;
    typed.GetDefaultLanguage(language);
    EXPECT_EQ(S(language), "de_DE");
    // Quality 0 takes the process-wide value the last load set.
    ASSERT_EQ(Load({{-1, "VESK", "Workflow", "WorkflowEnabled", "0"},
                    {-1, "VESK", "Thumbnails", "Quality", "0"},
                    {-1, "VESK", "Admin", "Customer", "someone else"},
                    {-1, "VESK", "Prelayout", "DefaultImageBoxScaling", "CENTER"}}),
              0);
    // The first load turned 120 into 100, and the 0 loaded now falls back on that 100. The
    // expectation therefore depends on the order of the two loads.
    EXPECT_EQ(typed.GetThumbnailQuality(), 100);
    // With the workflow off its keys are not read and keep their values, the flags too; a name
    // of no edition keeps the customer, and with it the forced inheritance.
    EXPECT_EQ(typed.GetWorkflowEnabled(), 0);
    EXPECT_EQ(typed.GetWorkflowFlags(), 1 | 8);
    EXPECT_EQ(typed.GetJobListMaxEntries(), 100);
    EXPECT_EQ(typed.GetCustomer(), 4);
    EXPECT_EQ(typed.GetComponentInheritance(), 1);
    EXPECT_EQ(typed.GetDefaultImageBoxScaling(), 3);
    // The cluster switch reloads the catalogue.
    ASSERT_EQ(Load({{-1, "VESK", "Document", "LockAlways", "1"}, {3, "", "Document", "LockAlways", "N"}}), 0);
    EXPECT_EQ(typed.GetLockAlways(), 1);
    // The cluster is switched through another, temporary proxy, and the existing one sees it
    // without a reload of its own. LockAlways goes from the general "1" to the "N" of cluster 3,
    // which reads as 0.
    ClientCentralConfigMgr(&factory).SetCluster(3);
    EXPECT_EQ(typed.GetLockAlways(), 0);
}

TEST_F(CentralConfigStoreTest, ProxiesForwardHoldOneReferenceAndAnswerNeutrallyWhenDetached) {
    ZTUnknown *impl = factory.GetManager(ICentralConfig::kInterfaceId);
    ASSERT_NE(impl, nullptr);
    impl->Release();
    // Each pass builds, uses and destroys one proxy. One reference kept per proxy would add up to
    // a thousand.
    for (int i = 0; i < 1000; ++i) {
        CentralConfig proxy(&factory);
        EXPECT_EQ(proxy.GetSortAllVariants(), 1);
    }
    // The count did not grow with the proxies.
    EXPECT_EQ(impl->Release(), 1);

    // Without a factory there is no manager to forward to, so the getters answer with fixed
    // values. These are not uniformly zero: three of the four below give 1 and LockAlways gives 0.
    CentralConfig detached(nullptr);
    EXPECT_FALSE(detached.IsAttached());
    EXPECT_EQ(detached.GetSortAllVariants(), 1);
    EXPECT_EQ(detached.GetUseDepartments(), 1);
    EXPECT_EQ(detached.GetLockAlways(), 0);
    EXPECT_EQ(detached.GetPrintingPlantPlanningEnabled(), 1);
    // The output strings are filled beforehand, so an untouched output can be told from one that
    // was cleared. Joining them checks all three in one comparison.
    ZTWString field(u"kept"), op(u"kept"), operand(u"kept");
    detached.GetConditionalFlashArticleField(field, op, operand);
    EXPECT_EQ(S(field) + S(op) + S(operand), "keptkeptkept");
    EXPECT_EQ(detached.QueryInterface(ICentralConfig::kInterfaceId), nullptr);
    ClientCentralConfigMgr detachedStore(nullptr);
    // The pointer starts as a non-null dummy that is never dereferenced. Finding null afterwards
    // proves that the detached store wrote the output itself while still returning 0.
    ZTWConfig *c = reinterpret_cast<ZTWConfig *>(&detached);
    EXPECT_EQ(detachedStore.GetSection("VESK", c, 0), 0);
    EXPECT_EQ(c, nullptr);
    // The proxy that is cloned is a temporary and ends with this statement, so the clone must hold
    // its own attachment to the manager. The caller owns the clone and deletes it.
    ZTObject *clone = CentralConfig(&factory).Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetClassId(), ICentralConfig::kInterfaceId);
    EXPECT_TRUE(static_cast<CentralConfig *>(clone)->IsAttached());
    delete clone;
}

} // namespace central_config_store_test
