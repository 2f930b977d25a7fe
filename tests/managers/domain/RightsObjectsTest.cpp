// The rights model a login builds on the demo database: what each user's rights rows (and the
// absence of rows) make the user's, the rows the loader reads and in which order, and the
// user, role and status objects with their words.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bczData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/brzData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/obzData.h"
#include "datamodel/rolData.h"
#include "datamodel/srzData.h"
#include "datamodel/staData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/rights/CreateRightsObjectMgrImpl.h"
#include "managers/domain/rights/LoadRightsMgrImpl.h"
#include "managers/values/RoleObject.h"
#include "managers/values/StatusObject.h"
#include "managers/values/UserObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/RightsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rights_objects_test {

using namespace rightstest;
namespace st = rights;

class RightsObjectsTest : public RightsSession {
protected:
    LoadRightsMgrImpl *Loader() {
        ZTUnknown *made = factory->GetManager(RightsMgrImpl::kRightsLoader);
        auto *loader = dynamic_cast<LoadRightsMgrImpl *>(made);
        if (made)
            made->Release();
        return loader;
    }

    int32_t Flags(int32_t store, const ZTObject &key) {
        const auto *value = dynamic_cast<const LongKeyObj *>(ObjectMgr(model, store).Find(key));
        return value ? value->keyi : -1;
    }
};

TEST_F(RightsObjectsTest, TheLoginMakesOnlyWhatTheRowsGiveEachUser) {
    struct Case {
        const char *user;
        int32_t store;
        int32_t key;
        bool held;
    };
    // Catalogue types: no type row at all gives every type (a row of another user changes
    // nothing); variant types: a right in a type narrows that type only; clusters: a cluster of a
    // type narrows that type only; catalogues: a catalogue row narrows all catalogues.
    const std::vector<Case> cases = {
        {"RIGHTS_ALICE", st::kKty2Bnu, kTypeOne, true},    {"RIGHTS_ALICE", st::kKty2Bnu, kTypeTwo, true},
        {"RIGHTS_BOB", st::kKty2Bnu, kTypeOne, true},      {"RIGHTS_BOB", st::kKty2Bnu, kTypeTwo, false},
        {"RIGHTS_ALICE", st::kKvt2Bnu, kRegionType, true}, {"RIGHTS_BOB", st::kKvt2Bnu, kBaseType, true},
        {"RIGHTS_BOB", st::kKvt2Bnu, kRegionType, false},  {"RIGHTS_BOB", st::kKvt2Bnu, kExportType, true},
        {"RIGHTS_ALICE", st::kKat2Bnu, kOpen, true},       {"RIGHTS_BOB", st::kKat2Bnu, kInWork, true},
        {"RIGHTS_BOB", st::kKat2Bnu, kOpen, false},        {"RIGHTS_CAROL", st::kKat2Bnu, kOpen, true},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Login(c.user), 0) << c.user;
        ZTObject *key = nullptr;
        ktyKeyObj type(c.key);
        kvtKeyObj variantType(c.key);
        katKeyObj catalog(c.key);
        key = c.store == st::kKty2Bnu   ? static_cast<ZTObject *>(&type)
              : c.store == st::kKvt2Bnu ? static_cast<ZTObject *>(&variantType)
                                        : static_cast<ZTObject *>(&catalog);
        EXPECT_EQ(Holds(c.store, *key), c.held) << c.user << " store " << c.store << " key " << c.key;
        // The user's own lists say the same.
        const int32_t list = c.store == st::kKty2Bnu   ? st::kBnu2Kty
                             : c.store == st::kKvt2Bnu ? st::kBnu2Kvt
                                                       : st::kBnu2Kat;
        EXPECT_EQ(Lists(list, User(c.user), *key), c.held) << c.user << " list " << list << " key " << c.key;
    }

    struct ClusterCase {
        const char *user;
        int32_t cluster;
        bool held;
    };
    for (const ClusterCase &c : std::vector<ClusterCase>{{"RIGHTS_ALICE", kSouth, true},
                                                         {"RIGHTS_BOB", kNorth, true},
                                                         {"RIGHTS_BOB", kSouth, false},
                                                         {"RIGHTS_BOB", kExport, true},
                                                         {"RIGHTS_CAROL", kSouth, false}}) {
        ASSERT_EQ(Login(c.user), 0);
        EXPECT_EQ(Lists(st::kBnu2Clu, User(c.user), cltKeyObj(c.cluster)), c.held) << c.user << " " << c.cluster;
    }
    // The clusters and variant types of a type whoever logs in.
    EXPECT_TRUE(Lists(st::kKty2Clu, ktyKeyObj(kTypeOne), cltKeyObj(kSouth)));
    EXPECT_FALSE(Lists(st::kKty2Clu, ktyKeyObj(kTypeOne), cltKeyObj(kExport)));
    EXPECT_TRUE(Lists(st::kKty2Kvt, ktyKeyObj(kTypeOne), kvtKeyObj(kRegionType)));
    EXPECT_TRUE(Holds(st::kKvt2Clu, kvtKeyObj(kExportType)));
    EXPECT_FALSE(Holds(st::kKvt2Clu, kvtKeyObj(kBaseType)));
}

TEST_F(RightsObjectsTest, CatalogueStatusesAndRestrictionFlags) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    struct Case {
        int32_t catalog;
        int32_t status;
    };
    for (const Case &c : std::vector<Case>{
             {kInWork, 0}, {kStatusTwo, 2}, {kThreeFlagged, 1000}, {kOneFlagged, 1}, {kZeroFlagged, 1000}})
        EXPECT_EQ(Flags(st::kKat2KatStatus, katKeyObj(c.catalog)), c.status) << c.catalog;
    EXPECT_EQ(Flags(st::kKat2Clu, katKeyObj(kOpen)), -1);
    const auto *cluster = dynamic_cast<const cltKeyObj *>(ObjectMgr(model, st::kKat2Clu).Find(katKeyObj(kInWork)));
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(cluster->cltkeyi, kNorth);
    // Bob's own row (0x3) and his group's (0x1) for one element type keep what both set.
    EXPECT_EQ(Flags(st::kEty2Flag, etyKeyObj(kBox)), 0x1);
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    EXPECT_EQ(Flags(st::kEty2Flag, etyKeyObj(kBox)), -1);
}

TEST_F(RightsObjectsTest, UserRoleAndStatusObjectsCarryTheirWords) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    auto *user = dynamic_cast<UserObject *>(ObjectMgr(model, kUserObjectStoreId).Find(User("RIGHTS_BOB")));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetCount(), 1);
    EXPECT_EQ(user->GetRoles().GetCount(), 2);
    const int32_t *words = user->GetRights();
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[1], 0x100);
    EXPECT_EQ(words[3], 0x4000000);
    EXPECT_EQ(words[4], 0x40);
    EXPECT_NE(ObjectMgr(model, RoleObject::kStore).Find(rolKeyObj(kOtherRole)), nullptr);

    // The layout role joins its status with Bob's words; the other role, which Bob lacks, joins
    // its status without words; the status without roles has none.
    auto *layout = dynamic_cast<StatusObject *>(ObjectMgr(model, kStatusObjectStoreId).Find(staKeyObj(kLayoutStatus)));
    auto *other = dynamic_cast<StatusObject *>(ObjectMgr(model, kStatusObjectStoreId).Find(staKeyObj(kOtherStatus)));
    auto *open = dynamic_cast<StatusObject *>(ObjectMgr(model, kStatusObjectStoreId).Find(staKeyObj(kOpenStatus)));
    ASSERT_TRUE(layout && other && open);
    EXPECT_EQ(layout->GetRoles().GetCount(), 1);
    EXPECT_EQ(layout->GetRights()[1], 0x1000 | 0x100);
    EXPECT_EQ(other->GetRoles().GetCount(), 1);
    EXPECT_EQ(other->GetRights()[1], 0);
    EXPECT_EQ(open->GetRoles().GetCount(), 0);
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(kLayoutStatus));
    EXPECT_EQ(record[1], 0x100);
    user->GetStatusRights(record, staKeyObj(kOtherStatus));
    EXPECT_EQ(record[1], 0);
}

TEST_F(RightsObjectsTest, TheLoaderReadsOneUserInTheOrderTheCreatorNeeds) {
    LoadRightsMgrImpl *loader = Loader();
    ASSERT_NE(loader, nullptr);
    ZTObjArr keys;
    ZTObjArr rows;
    // Keys of other classes are skipped; no key reads nothing.
    ASSERT_EQ(keys.Add(katKeyObj(kInWork)), 0);
    ASSERT_EQ(rows.Add(katKeyObj(1)), 0);
    EXPECT_EQ(loader->LoadObjects(keys, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);

    ASSERT_EQ(keys.Add(User("RIGHTS_BOB")), 0);
    ASSERT_EQ(loader->LoadObjects(keys, rows), 0);
    ASSERT_GT(rows.GetCount(), 0);
    const auto *first = dynamic_cast<const bnuData *>(rows.GetAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(demosession::S(first->bnunamc), "RIGHTS_BOB");
    // Tables in the order of the passes: the user's roles before the statuses' roles, the
    // user's clusters last; only Bob's role and cluster rows, his rights and his group's.
    std::vector<std::string> order;
    int32_t brz = 0, bcz = 0, ownRights = 0, groupRights = 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i));
        ASSERT_NE(row, nullptr);
        const std::string table = row->TableName();
        if (order.empty() || order.back() != table)
            order.push_back(table);
        if (const auto *r = dynamic_cast<const brzData *>(row)) {
            EXPECT_EQ(demosession::S(r->brzbnunamc), "RIGHTS_BOB");
            ++brz;
        }
        if (const auto *r = dynamic_cast<const bczData *>(row)) {
            EXPECT_EQ(demosession::S(r->bczbnunamc), "RIGHTS_BOB");
            ++bcz;
        }
        if (const auto *r = dynamic_cast<const obzData *>(row)) {
            EXPECT_NE(demosession::S(r->obzbnunamc), "RIGHTS_DAVE");
            ownRights += demosession::S(r->obzbnunamc) == "RIGHTS_BOB";
            groupRights += r->obzagrkeyi == 10500009;
        }
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"bnu", "brz", "kat", "kty", "kvt", "obz", "rol", "srz", "sta", "clt", "bcz"}));
    EXPECT_EQ(brz, 2);
    EXPECT_EQ(bcz, 1);
    EXPECT_EQ(ownRights, 4);
    EXPECT_EQ(groupRights, 1);

    // A user the database does not know fails the load with its code and leaves no rows.
    ASSERT_EQ(keys.Add(User("RIGHTS_NOBODY")), 0);
    EXPECT_EQ(loader->LoadObjects(keys, rows), VESKNGERR_BNU_NOT_IN_DB);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(RightsObjectsTest, AGroupCatalogueRightMakesTheOtherCataloguesImplicitRightsOfTheUser) {
    // A group right on one catalogue: every catalogue without a catalogue right becomes an
    // implicit right of the user, the one with the group's right does not.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) "
        "VALUES (10500110, 2, 0, 7, NULL, 0, 0);");
    LoadRightsMgrImpl *loader = Loader();
    ASSERT_NE(loader, nullptr);
    ZTObjArr rows;
    ASSERT_EQ(loader->LoadUserRows(User("RIGHTS_CAROL"), rows), 0);
    std::vector<int32_t> implicit;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *r = dynamic_cast<const obzData *>(rows.GetAt(i)))
            if (r->obztyps == 2) {
                EXPECT_EQ(demosession::S(r->obzbnunamc), "RIGHTS_CAROL");
                EXPECT_EQ(r->obzagrkeyi, 0);
                implicit.push_back(r->obzobjkeyi);
            }
    auto has = [&](int32_t k) { return std::find(implicit.begin(), implicit.end(), k) != implicit.end(); };
    EXPECT_TRUE(has(kOpen));
    // A catalogue with a right of anybody's is no implicit right.
    EXPECT_FALSE(has(kInWork));
    EXPECT_FALSE(has(kStatusTwo));

    // Carol's catalogues are then exactly the implicit ones.
    ASSERT_EQ(Login("RIGHTS_CAROL"), 0);
    EXPECT_TRUE(Holds(st::kKat2Bnu, katKeyObj(kOpen)));
    EXPECT_FALSE(Holds(st::kKat2Bnu, katKeyObj(kStatusTwo)));
}

} // namespace rights_objects_test
