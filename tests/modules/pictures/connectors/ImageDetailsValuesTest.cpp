// The detail values under a thumbnail on a copy of the demo database: the configured asset-row
// columns, the asset type's name and the clusters, read through the standard connector.
#include "modules/pictures/ImageDetails.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "datamodel/oczData.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace image_details_values_test {

using namespace picturetest;

std::vector<std::string> Texts(const ZTWStrArr &values) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < values.GetCount(); ++i)
        out.push_back(ZTWStringToUTF8(values.GetAt(i)).GetText());
    return out;
}

// The asset whose key is its hash, as the pictures user interface hands it.
class KeyedAsset : public ZTObject {
public:
    explicit KeyedAsset(int32_t key) : m_key(key) {}
    int32_t HashValue() const override { return m_key; }
    int32_t GetClassId() const override { return 0; }
    ZTObject *Clone() const override { return new KeyedAsset(m_key); }

private:
    int32_t m_key;
};

class ImageDetailsValuesTest : public ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The kettle is in North and South; the teapot in none.
        SetCentral("Admin", "UseCluster", "1");
        Sql("INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (2471, " + std::to_string(kKettle) + ", 140)");
        Sql("INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (2470, " + std::to_string(kKettle) + ", 140)");
        // The same key as another kind of object is not the asset's cluster.
        Sql("INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (14300021, " + std::to_string(kKettle) +
            ", 170)");
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        ASSERT_EQ(details.Parse(connector.get(), factory, ZTString("bldbezc,bldbtykeyi,cluster,bldfnmc")), 0);
    }
    static oczData Assignment(int32_t cluster, int32_t object) {
        oczData row;
        row.oczcltkeyi = cluster;
        row.oczobjkeyi = object;
        row.ocztyps = 140;
        return row;
    }
    ImageDetails details;
};

TEST_F(ImageDetailsValuesTest, EachColumnGivesItsTextTheTypeItsNameAndTheClustersTheirSortedNames) {
    ZTWStrArr values;
    EXPECT_EQ(Texts(details.GetValues(values, kKettle, nullptr)),
              (std::vector<std::string>{"Red kettle", "Kitchen photo", "North, South", "red-kettle.jpg"}));
    EXPECT_EQ(Texts(details.GetValues(values, kTeapot, nullptr))[2], "<global>");
    // No row: nothing at all, not empty texts.
    EXPECT_TRUE(Texts(details.GetValues(values, kMissing, nullptr)).empty());
    ImageDetails unconnected;
    ASSERT_EQ(unconnected.Parse(nullptr, nullptr, ZTString("bldbezc")), 0);
    EXPECT_TRUE(Texts(unconnected.GetValues(values, kKettle, nullptr)).empty());
}

TEST_F(ImageDetailsValuesTest, GivenAssignmentsOnlyTheAssetsRowsWithKnownClustersCount) {
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Assignment(2471, kTeapot)), 0);
    ASSERT_EQ(rows.Add(Assignment(2470, kKettle)), 0); // another asset's
    ASSERT_EQ(rows.Add(Assignment(999, kTeapot)), 0);  // a cluster that is not there
    ZTWString text;
    details.GetClusterText(kTeapot, &rows, text);
    EXPECT_EQ(std::string(ZTWStringToUTF8(text).GetText()), "North");
    details.GetClusterText(kMissing, &rows, text);
    EXPECT_EQ(std::string(ZTWStringToUTF8(text).GetText()), "<global>");
}

TEST_F(ImageDetailsValuesTest, TheClusterKeysAreTheAssetsOwnAndNoneWithoutTheStandardConnector) {
    ZTKeyArr keys;
    GetClusterKeys(keys, kKettle, connector.get());
    std::vector<int32_t> got;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        got.push_back(keys.GetAt(i));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int32_t>{2470, 2471}));
    EXPECT_EQ(GetClusterKeys(keys, kKettle, nullptr).GetCount(), 0);

    // Without clusters in use the asset has none.
    SetCentral("Admin", "UseCluster", "0");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    EXPECT_EQ(GetClusterKeys(keys, kKettle, connector.get()).GetCount(), 0);
}

TEST_F(ImageDetailsValuesTest, TheModuleGivesTheValuesOfTheKeyedObjectsAsset) {
    ModPict module;
    module.GetImageDetailList().Clear();
    ASSERT_EQ(module.GetImageDetailList().Parse(connector.get(), factory, ZTString("bldfnmc,cluster")), 0);
    ZTWStrArr values;
    IModPict &contract = module;
    EXPECT_EQ(Texts(contract.GetImageDetails(values, KeyedAsset(kKettle), nullptr)),
              (std::vector<std::string>{"red-kettle.jpg", "North, South"}));
}

TEST_F(ImageDetailsValuesTest, SettingClustersWritesAllOrNothing) {
    auto clustersOf = [&](int32_t key) {
        ZTKeyArr keys;
        EXPECT_EQ(connector->GetPictureClusters(key, keys), 0);
        std::vector<int32_t> got;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            got.push_back(keys.GetAt(i));
        std::sort(got.begin(), got.end());
        return got;
    };
    ZTKeyArr both;
    ASSERT_EQ(both.Add(2470), 0);
    ASSERT_EQ(both.Add(2471), 0);
    ASSERT_EQ(connector->SetPictureClusters(kTeapot, both), 0) << log.All();
    EXPECT_EQ(clustersOf(kTeapot), (std::vector<int32_t>{2470, 2471}));

    // Without a user restriction the asset's own clusters are assignable and visible.
    ZTKeyArr assignable;
    ASSERT_EQ(connector->GetAssignableClusters(kKettle, assignable), 0);
    EXPECT_EQ(assignable.GetCount(), 2);
    LBArray2 names;
    ASSERT_EQ(connector->GetVisibleClusterNames(kKettle, names), 0);
    EXPECT_EQ(names.GetCount(), 2);

    // A cluster whose row the database refuses after its old row went: the first failure, and
    // no assignment lost.
    Sql("CREATE TRIGGER refuse_cluster BEFORE INSERT ON ocz WHEN NEW.oczcltkeyi = 2471 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ZTKeyArr withRefused;
    ASSERT_EQ(withRefused.Add(2471), 0);
    ASSERT_EQ(withRefused.Add(2470), 0);
    EXPECT_NE(connector->SetPictureClusters(kKettle, withRefused), 0);
    EXPECT_EQ(clustersOf(kKettle), (std::vector<int32_t>{2470, 2471}));
    EXPECT_EQ(testsupport::QueryText(m_file, "SELECT COUNT(*) FROM ocz WHERE oczobjkeyi = " + std::to_string(kKettle) +
                                                 " AND ocztyps = 140"),
              "2");

    // Without clusters in use nothing is written.
    SetCentral("Admin", "UseCluster", "0");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    ZTKeyArr other;
    ASSERT_EQ(other.Add(2472), 0);
    EXPECT_EQ(connector->SetPictureClusters(kKettle, other), 0);
    EXPECT_EQ(testsupport::QueryText(m_file, "SELECT COUNT(*) FROM ocz WHERE oczcltkeyi = 2472"), "0");
}

} // namespace image_details_values_test
