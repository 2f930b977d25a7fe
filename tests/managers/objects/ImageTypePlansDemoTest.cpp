// The proxies that compose operations of their own: the catalogue types of an image type
// (bkz rows) and the working plans of those catalogue types, on the demo database.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientBkzMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace image_type_plans_demo_test {

using demosession::BackEnd;

constexpr int32_t kImageType = 7900100;
constexpr int32_t kLonelyImageType = 7900101;
constexpr int32_t kNoTypeImageType = 7900102;

std::vector<int32_t> Keys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(SqlFirstKey(keys.GetAt(i)));
    return out;
}

class ImageTypePlansDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // Three catalogue types of the image type, a second image type assigned to catalogue
        // type 0 (no type) only, and plans: two of type 140 for the listed types, one of another
        // plan type, one of an unlisted type and one of no catalogue type.
        for (int32_t kty : {7900201, 7900202, 7900203})
            Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (" + std::to_string(kImageType) + ", " +
                std::to_string(kty) + ")");
        Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (" + std::to_string(kNoTypeImageType) + ", 0)");
        Sql("INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES "
            "(7900301, 0, 7900201, 'plan a', 0, 0, 140), (7900302, 0, 7900203, 'plan b', 0, 0, 140), "
            "(7900303, 0, 7900202, 'other type', 0, 0, 150), (7900304, 0, 7900299, 'unlisted', 0, 0, 140), "
            "(7900305, 0, 0, 'any type', 0, 0, 140)");
        AddConfiguration("direct", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }

    // The plans among this test's own rows.
    std::set<int32_t> OwnPlans(const ZTObjArr &keys) {
        std::set<int32_t> out;
        for (int32_t k : Keys(keys))
            if (k >= 7900000 && k <= 7999999)
                out.insert(k);
        return out;
    }
};

TEST_F(ImageTypePlansDemoTest, CatalogueTypesOfAnImageType) {
    ClientBkzMgr assignments(factory);
    ZTObjArr keys;
    keys.Add(ktyKeyObj(5)); // appended to what the caller holds
    ASSERT_EQ(assignments.LoadCatalogTypeKeys(btyKeyObj(kImageType), keys), 0);
    std::vector<int32_t> got = Keys(keys);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], 5);
    EXPECT_EQ(std::set<int32_t>(got.begin() + 1, got.end()), (std::set<int32_t>{7900201, 7900202, 7900203}));

    ZTObjArr none;
    EXPECT_EQ(assignments.LoadCatalogTypeKeys(btyKeyObj(kLonelyImageType), none), 0);
    EXPECT_EQ(none.GetCount(), 0);

    // An assignment to catalogue type 0 is listed as it is stored.
    ZTObjArr zero;
    EXPECT_EQ(assignments.LoadCatalogTypeKeys(btyKeyObj(kNoTypeImageType), zero), 0);
    EXPECT_EQ(Keys(zero), std::vector<int32_t>{0});

    ZTObjArr untouched;
    EXPECT_EQ(ClientBkzMgr(nullptr).LoadCatalogTypeKeys(btyKeyObj(kImageType), untouched), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(untouched.GetCount(), 0);
}

TEST_F(ImageTypePlansDemoTest, WorkingPlansOfAnImageType) {
    ClientAbpMgr plans(factory);
    ZTObjArr keys;
    ASSERT_EQ(plans.LoadByImageType(kImageType, keys), 0);
    // The plan of no catalogue type serves every catalogue type.
    EXPECT_EQ(OwnPlans(keys), (std::set<int32_t>{7900301, 7900302, 7900305}));

    // No catalogue type: no condition on it, so every own plan of type 140 comes.
    ZTObjArr all;
    ASSERT_EQ(plans.LoadByImageType(kLonelyImageType, all), 0);
    EXPECT_EQ(OwnPlans(all), (std::set<int32_t>{7900301, 7900302, 7900304, 7900305}));

    // Assigned to catalogue type 0 only: the plans of no catalogue type, not every plan.
    ZTObjArr untyped;
    ASSERT_EQ(plans.LoadByImageType(kNoTypeImageType, untyped), 0);
    EXPECT_EQ(OwnPlans(untyped), std::set<int32_t>{7900305});

    // A failed select of the plans is reported, not hidden behind the lookup's success.
    Sql("ALTER TABLE abp RENAME TO abp_gone");
    ZTObjArr failed;
    EXPECT_NE(plans.LoadByImageType(kImageType, failed), 0);
    EXPECT_EQ(failed.GetCount(), 0);
}

} // namespace image_type_plans_demo_test
