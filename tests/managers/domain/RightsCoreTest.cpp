// The rights core on the demo database: the global, catalogue-type, variant-type and
// catalogue-variant rights, the catalogue status questions, the derived rights, a second login
// and a login that fails.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "db/ClassKeyObj.h"
#include "managers/domain/rights/CreateRightsObjectMgrImpl.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/UserRights.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/RightsSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace rights_core_test {

using namespace rightstest;
namespace st = rights;

// What the last predicate call saw.
struct Seen {
    // The five words of each record are copied, because the tests read them after the check has
    // returned and must not depend on how long the records behind the pointers live.
    std::array<int32_t, 5> user{};
    std::array<int32_t, 5> object{};
    // Kept as the bare pointer, so a test can compare it with the address it passed in.
    const int32_t *data = nullptr;
    int calls = 0;
};
// Record captures nothing and has no context argument of its own, so what it saw has to live
// outside it. SetUp resets this between tests.
Seen seen;

// Reads five words from both records, so neither pointer may be null or point to a shorter array.
// It returns 1, so that recording does not itself turn the check into a refusal.
int32_t Record(const int32_t *user, const int32_t *object, const int32_t *data) {
    for (int i = 0; i < 5; ++i) {
        seen.user[size_t(i)] = user[i];
        seen.object[size_t(i)] = object[i];
    }
    seen.data = data;
    ++seen.calls;
    return 1;
}

// Bit 20 of the object's word 2: clear in the record of an object without status.
int32_t ObjectWord2Bit20(const int32_t *, const int32_t *object, const int32_t *) {
    // The mask 0x100000 is 1 << 20. Comparing with 0 turns the masked word into 1 or 0: for
    // 0xFFEFFFFF the result is 0, for a word with all bits set it is 1.
    return (uint32_t(object[2]) & 0x100000u) != 0;
}

// Agrees to whatever it is asked, so a 0 from a check that uses it comes from the core's own
// conditions: the login, the assignments, the clusters or the catalogue status.
int32_t Always(const int32_t *, const int32_t *, const int32_t *) {
    return 1;
}

// Each test starts with the rights core made but nobody logged in by the fixture; a test picks its
// user with Login and may change user midway.
class RightsCoreTest : public RightsSession {
protected:
    void SetUp() override {
        RightsSession::SetUp();
        seen = Seen();
    }

    // The variant right of Always with the whole-catalogue answer.
    std::pair<int32_t, int32_t> Variant(int32_t variant, int32_t flag = 0) {
        // Starts at -1, which is neither of the two answers, so a check that leaves the out
        // parameter unwritten shows up in the returned pair.
        int32_t whole = -1;
        const int32_t result = rights->CheckCatalogVariantRight(kavKeyObj(variant), flag, Always, &whole, nullptr);
        return {result, whole};
    }
};

TEST_F(RightsCoreTest, BeforeTheLoginEverythingIsDenied) {
    ClientRightsMgr proxy(model);
    EXPECT_EQ(proxy.CheckGlobalRight(Always, nullptr), 0);
    EXPECT_EQ(proxy.MaySeeDoneCatalogs(), 0);
    EXPECT_EQ(proxy.CheckCatalogTypeRight(ktyKeyObj(kTypeOne), Always, nullptr), 0);
    EXPECT_EQ(Variant(kOpenBase), std::make_pair(0, 0));
    EXPECT_EQ(proxy.GetUserPerm().IsAnySet(), 0);
    EXPECT_EQ(proxy.GetUserKey().bnunamc.GetLength(), 0);
    EXPECT_EQ(seen.calls, 0);
    // A clone of a logged-in core is not logged in.
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    // The proxy was made before the login and denied then. It answers 1 now without being made
    // again, so it follows the core's current state.
    EXPECT_EQ(proxy.MaySeeDoneCatalogs(), 1);
    std::unique_ptr<ZTObject> clone(rights->Clone());
    auto *copy = dynamic_cast<RightsMgrImpl *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MaySeeDoneCatalogs(), 0);
    EXPECT_EQ(copy->GetClassId(), 4838);
}

TEST_F(RightsCoreTest, PredicatesSeeTheUserRecordAndTheRecordOfTheirKindOfCheck) {
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    const int32_t extra = 7;
    EXPECT_EQ(rights->CheckGlobalRight(Record, &extra), 1);
    EXPECT_EQ(seen.data, &extra);
    // Word 1 is the union of the bits of Alice's roles: 0x100, 0x2080 and 0x20000 together give
    // 0x22180. The other four words stay 0.
    EXPECT_EQ(seen.user, (std::array<int32_t, 5>{0, 0x100 | 0x2080 | 0x20000, 0, 0, 0}));
    EXPECT_EQ(seen.object[0], 4);
    // Here the record has all bits except bit 20 in word 2, and all except bits 8 and 22 in word 3
    // (0xFFFFFFFF less 0x00400100).
    EXPECT_EQ(uint32_t(seen.object[2]), 0xFFEFFFFFu);
    EXPECT_EQ(uint32_t(seen.object[3]), 0xFFBFFEFFu);

    // The type rights hand every bit, the global right and the variant right not bit 20 of word 2.
    EXPECT_EQ(rights->CheckGlobalRight(ObjectWord2Bit20, nullptr), 0);
    EXPECT_EQ(rights->CheckCatalogTypeRight(ktyKeyObj(kTypeOne), ObjectWord2Bit20, nullptr), 1);
    EXPECT_EQ(rights->CheckVariantTypeRight(kvtKeyObj(kRegionType), ObjectWord2Bit20, nullptr), 1);
    // Both trailing pointers are null here: a caller that does not need the whole-catalogue answer
    // may leave it out.
    EXPECT_EQ(rights->CheckCatalogVariantRight(kavKeyObj(kOpenBase), 0, ObjectWord2Bit20, nullptr, nullptr), 0);
    // No predicate grants nothing.
    EXPECT_EQ(rights->CheckGlobalRight(nullptr, nullptr), 0);

    // UserPerm counts from a different start than the record a predicate gets: its word 0 holds
    // the bits found at index 1 of the user record.
    const UserPerm perm = rights->GetUserPerm();
    EXPECT_EQ(perm.Word(0), uint32_t(0x100 | 0x2080 | 0x20000));
    EXPECT_EQ(demosession::S(rights->GetUserKey().bnunamc), "RIGHTS_ALICE");
}

TEST_F(RightsCoreTest, TypeRightsFollowTheAssignments) {
    struct Case {
        const char *user;
        bool catalogType; // else variant type
        int32_t key;
        int32_t expected;
    };
    // Alice has each existing type because no rows narrow her rights, yet the unknown key 10599999
    // is still refused. Having no restriction is therefore not the same as saying yes to any key.
    for (const Case &c : std::vector<Case>{{"RIGHTS_ALICE", true, kTypeTwo, 1},
                                           {"RIGHTS_BOB", true, kTypeOne, 1},
                                           {"RIGHTS_BOB", true, kTypeTwo, 0},
                                           {"RIGHTS_BOB", false, kBaseType, 1},
                                           {"RIGHTS_BOB", false, kRegionType, 0},
                                           // assigned variant type of a catalogue type Bob lacks
                                           {"RIGHTS_BOB", false, kExportType, 0},
                                           {"RIGHTS_ALICE", false, 10599999, 0}}) {
        // Logging in again for each case replaces the previous user, so the cases do not depend on
        // their order.
        ASSERT_EQ(Login(c.user), 0);
        const int32_t got = c.catalogType ? rights->CheckCatalogTypeRight(ktyKeyObj(c.key), Always, nullptr)
                                          : rights->CheckVariantTypeRight(kvtKeyObj(c.key), Always, nullptr);
        EXPECT_EQ(got, c.expected) << c.user << " " << c.key;
        if (c.catalogType) {
            EXPECT_EQ(rights->IsKtyInWork(ktyKeyObj(c.key)), c.expected);
        }
    }
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    // The assignment alone is 1 here, while CheckVariantTypeRight gave 0 for the same key above.
    // The check additionally requires the catalogue type that the variant type belongs to, and Bob
    // lacks it.
    EXPECT_EQ(rights->IsKvtAssigned(kvtKeyObj(kExportType)), 1);
    EXPECT_EQ(rights->IsKvtAssigned(kvtKeyObj(kRegionType)), 0);
}

TEST_F(RightsCoreTest, CatalogueVariantRight) {
    struct Case {
        const char *user;
        int32_t variant;
        int32_t flag;
        std::pair<int32_t, int32_t> expected; // result, whole-catalogue answer
        const char *why;
    };
    // The two answers differ when a catalogue is only partly the user's. kInWorkBase and
    // kInWorkRegion lie in one catalogue; Bob has the base type but not the region type, so asking
    // for the base variant gives {1, 0} and asking for the region variant gives {0, 0}. With flag
    // 1 the catalogue must also be in work, which is why kStatusTwoBase turns from {1, 1} to {0,
    // 0} for Alice.
    const std::vector<Case> cases = {
        {"RIGHTS_ALICE", kInWorkBase, 1, {1, 1}, "everything hers"},
        {"RIGHTS_ALICE", kStatusTwoBase, 0, {1, 1}, "not in work, not asked"},
        {"RIGHTS_ALICE", kStatusTwoBase, 1, {0, 0}, "status 2 is not in work"},
        {"RIGHTS_ALICE", kFlaggedBase, 1, {0, 0}, "flagged status 3 is 1000"},
        {"RIGHTS_ALICE", 10599999, 0, {0, 0}, "no such variant"},
        {"RIGHTS_BOB", kInWorkBase, 0, {1, 0}, "the region's variant type is not his"},
        {"RIGHTS_BOB", kInWorkRegion, 0, {0, 0}, "variant type not assigned"},
        {"RIGHTS_BOB", kOpenBase, 0, {0, 0}, "catalogue not assigned"},
        {"RIGHTS_BOB", kExportBase, 0, {0, 0}, "catalogue type not assigned"},
        {"RIGHTS_CAROL", kInWorkBase, 0, {1, 1}, "her cluster"},
        {"RIGHTS_CAROL", kSouthBase, 0, {0, 0}, "a cluster not hers"},
        {"RIGHTS_CAROL", kOpenBase, 0, {1, 1}, "no cluster"},
        {"RIGHTS_CAROL", kExportBase, 0, {1, 1}, "no cluster of hers in that type"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Login(c.user), 0);
        EXPECT_EQ(Variant(c.variant, c.flag), c.expected) << c.user << ": " << c.why;
    }
    // A predicate that refuses refuses, with out 0.
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    // Bit 20 is clear in the record used for this check, so the predicate returns 0. The -1 has to
    // be overwritten with 0 even then, or a caller would read a stale whole-catalogue answer.
    int32_t whole = -1;
    EXPECT_EQ(rights->CheckCatalogVariantRight(kavKeyObj(kOpenBase), 0, ObjectWord2Bit20, &whole, nullptr), 0);
    EXPECT_EQ(whole, 0);
}

TEST_F(RightsCoreTest, CatalogueRelationsAreReadOnceAndKept) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    // This check has to run before the rows are deleted, as it is what fills the stores. It asks
    // about the base variant; the region variant queried below has not been asked for yet and is
    // known through their common catalogue.
    EXPECT_EQ(Variant(kInWorkBase), std::make_pair(1, 0));
    // The catalogue's variants, their types and the answer are kept: with the rows gone from the
    // database the second variant still answers from them.
    Sql("DELETE FROM kav WHERE kavkatkeyi = 10500100; DELETE FROM kat WHERE katkeyi = 10500100;");
    katKeyObj catalog;
    EXPECT_EQ(rights->GetKatOfKav(kavKeyObj(kInWorkRegion), catalog), 1);
    EXPECT_EQ(catalog.katkeyi, kInWork);
    kvtKeyObj type;
    EXPECT_EQ(rights->GetKvtOfKav(kavKeyObj(kInWorkRegion), type), 1);
    EXPECT_EQ(type.kvtkeyi, kRegionType);
    EXPECT_EQ(rights->IsWholeCatalogAssigned(catalog), 0);
    // The relation is filed from both sides, under the catalogue and under the variant type, and
    // both lists must name the variant.
    EXPECT_TRUE(Lists(st::kKat2Kav, catalog, kavKeyObj(kInWorkRegion)));
    EXPECT_TRUE(Lists(st::kKvt2Kav, kvtKeyObj(kRegionType), kavKeyObj(kInWorkRegion)));
    EXPECT_EQ(Variant(kInWorkBase), std::make_pair(1, 0));

    // A catalogue whose row cannot be read is not whole, and nothing half-made is kept.
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) "
        "VALUES (10501070, 10500170, 10500011, 0, 'Rights orphan');");
    // The new variant names catalogue 10500170, for which no row was inserted. Its variants can be
    // found but the catalogue cannot, so the stores checked next must not keep the part that was
    // found.
    EXPECT_EQ(rights->IsWholeCatalogAssigned(katKeyObj(10500170)), 0);
    EXPECT_FALSE(Holds(st::kKat2KatGlobal, katKeyObj(10500170)));
    EXPECT_FALSE(Holds(st::kKat2Kav, katKeyObj(10500170)));
    kvtKeyObj none;
    // A failed lookup returns 0, leaves the out key at 0 and files nothing under the variant.
    EXPECT_EQ(rights->GetKvtOfKav(kavKeyObj(10599998), none), 0);
    EXPECT_EQ(none.kvtkeyi, 0);
    EXPECT_FALSE(Holds(st::kKav2Kvt, kavKeyObj(10599998)));
}

TEST_F(RightsCoreTest, CatalogueStatusQuestions) {
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    // Asked after the caches were emptied, the statuses come from the database.
    rights->ClearRightsCaches();
    struct Case {
        int32_t catalog;
        int32_t variant; // 0: none
        int32_t status;
        int32_t inWork;
    };
    // Of these statuses 0 alone counts as in work; 1, 2 and 1000 do not. The unknown catalogue
    // also reports status 0 but is not in work, so the status means something only together with
    // the return value of GetKatStatus.
    for (const Case &c : std::vector<Case>{{kInWork, kInWorkBase, 0, 1},
                                           {kStatusTwo, kStatusTwoBase, 2, 0},
                                           {kThreeFlagged, kFlaggedBase, 1000, 0},
                                           {kOneFlagged, 0, 1, 0},
                                           {kZeroFlagged, 0, 1000, 0},
                                           {10599999, 0, 0, 0}}) {
        // The -1 shows that GetKatStatus writes the out parameter even when it fails: for the
        // unknown catalogue it becomes 0.
        int32_t status = -1;
        EXPECT_EQ(rights->GetKatStatus(katKeyObj(c.catalog), status), c.catalog != 10599999) << c.catalog;
        EXPECT_EQ(status, c.status) << c.catalog;
        EXPECT_EQ(rights->IsKatInWork(katKeyObj(c.catalog)), c.inWork) << c.catalog;
        if (c.variant) {
            EXPECT_EQ(rights->IsKavInWork(kavKeyObj(c.variant)), c.inWork) << c.variant;
            EXPECT_EQ(rights->IsKavKatStatus2(kavKeyObj(c.variant)), c.status == 2) << c.variant;
        }
    }
    // The failed lookup is not remembered, so the 0 it reported cannot later pass for a real
    // status.
    EXPECT_FALSE(Holds(st::kKat2KatStatus, katKeyObj(10599999)));
}

TEST_F(RightsCoreTest, DerivedRights) {
    using Op = int32_t (RightsMgrImpl::*)();
    struct Case {
        const char *name;
        Op op;
        int32_t alice; // roles: layout, planning (0x2000, 0x80), bit 17
        int32_t bob;   // roles: layout, palettes (word 3 bit 26, word 4 bit 6)
    };
    // The expected values follow from the role words. Alice's word 1 is 0x22180, with bits 7, 8,
    // 13 and 17 set, so the questions about bit 9 and about bits 1 or 2 give 0. Bob's word 1 is
    // just 0x100. MaySeeDoneCatalogs is the one question both users pass, and the layout role is
    // what they share.
    const std::vector<Case> cases = {
        {"MaySeeCatalogsInPlanning", &RightsMgrImpl::MaySeeCatalogsInPlanning, 1, 0},
        {"MaySeeDoneCatalogs", &RightsMgrImpl::MaySeeDoneCatalogs, 1, 1},
        {"MaySeeClosedCatalogs", &RightsMgrImpl::MaySeeClosedCatalogs, 1, 0},
        {"MayUseRights1Bit7", &RightsMgrImpl::MayUseRights1Bit7, 1, 0},
        {"MayUseRights1Bit7Too", &RightsMgrImpl::MayUseRights1Bit7Too, 1, 0},
        {"MayUseRights1Bit9", &RightsMgrImpl::MayUseRights1Bit9, 0, 0},
        {"MayUseRights1Bit1Or2", &RightsMgrImpl::MayUseRights1Bit1Or2, 0, 0},
        {"MayConfigurePaletteSets", &RightsMgrImpl::MayConfigurePaletteSets, 0, 1},
        {"MayUseRights4Bit6", &RightsMgrImpl::MayUseRights4Bit6, 0, 1},
    };
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    // The inner parentheses are required: a call binds tighter than ->*, so the member has to be
    // selected before it is called.
    for (const Case &c : cases)
        EXPECT_EQ((rights->*c.op)(), c.alice) << "alice " << c.name;
    EXPECT_EQ(rights->MayUseKtyRights1Bit17(ktyKeyObj(kTypeTwo)), 1);
    EXPECT_EQ(rights->MayUseKvtRights1Bit17(kvtKeyObj(kRegionType)), 1);
    EXPECT_EQ(rights->IsInAllClusters(), 1);
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    for (const Case &c : cases)
        EXPECT_EQ((rights->*c.op)(), c.bob) << "bob " << c.name;
    // kTypeOne is assigned to Bob, so this 0 comes from the missing bit 17 and not from a missing
    // type.
    EXPECT_EQ(rights->MayUseKtyRights1Bit17(ktyKeyObj(kTypeOne)), 0);
    EXPECT_EQ(rights->IsInAllClusters(), 0);
}

TEST_F(RightsCoreTest, ASecondLoginKeepsNothingOfTheFirstUser) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    // A per-document grant of Bob's, and the cluster of a catalogue as it was.
    ASSERT_EQ(ObjectMgr(model, st::kDok2BnuPerm).Add(dokKeyObj(10500999, 0), User("RIGHTS_BOB").Clone()), 0);
    // Confirms that the store is filled for Bob, without which its emptiness after the next login
    // would prove nothing.
    EXPECT_TRUE(Lists(st::kBnu2Kty, User("RIGHTS_BOB"), ktyKeyObj(kTypeOne)));
    // Moves the catalogue from kNorth to kSouth between the two logins. Carol normally gets {1, 1}
    // for kInWorkBase, so the {0, 0} expected below needs the cluster to be read afresh at her
    // login.
    Sql("UPDATE kat SET katcltkeyi = 10500102 WHERE katkeyi = 10500100;");

    ASSERT_EQ(Login("RIGHTS_CAROL"), 0);
    EXPECT_EQ(ObjectMgr(model, kUserObjectStoreId).Find(User("RIGHTS_BOB")), nullptr);
    EXPECT_FALSE(Holds(st::kBnu2Kty, User("RIGHTS_BOB")));
    EXPECT_FALSE(Holds(st::kDok2BnuPerm, dokKeyObj(10500999, 0)));
    // The catalogue moved out of Carol's cluster.
    EXPECT_EQ(Variant(kInWorkBase), std::make_pair(0, 0));
    EXPECT_EQ(demosession::S(rights->GetUserKey().bnunamc), "RIGHTS_CAROL");
}

// Builds the whole model and then reports a failure, as a creator that fails late would.
class LateFailingCreator : public CreateRightsObjectMgrImpl {
public:
    using CreateRightsObjectMgrImpl::CreateRightsObjectMgrImpl;
    // The base class runs first, so the stores are full when the error is reported. Its own error,
    // if there is one, takes precedence; otherwise success is turned into ALLOCERR.
    int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override {
        const int32_t rc = CreateRightsObjectMgrImpl::CreateObjects(rows, option);
        return rc ? rc : ZTErr::ALLOCERR;
    }
};

TEST_F(RightsCoreTest, AFailedLoginDeniesEverything) {
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    ASSERT_EQ(rights->MaySeeDoneCatalogs(), 1);
    // A user the database does not know: the code comes back and the last user is logged out.
    EXPECT_EQ(Login("RIGHTS_NOBODY"), VESKNGERR_BNU_NOT_IN_DB);
    EXPECT_EQ(rights->MaySeeDoneCatalogs(), 0);
    EXPECT_EQ(rights->GetUserKey().bnunamc.GetLength(), 0);

    // Without the loader nobody is logged in either.
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    {
        ZTUnknown *loader = factory->GetManager(RightsMgrImpl::kRightsLoader);
        ASSERT_NE(loader, nullptr);
        // GetManager hands out a counted reference, which is given back at once. The pointer stays
        // usable for the clone because the registry still holds the loader, so the clone has to be
        // made before Remove.
        loader->Release();
        std::unique_ptr<ZTObject> kept(loader->Clone());
        factory->GetRegistry()->Remove(ClassKeyObj(RightsMgrImpl::kRightsLoader));
        EXPECT_EQ(Login("RIGHTS_ALICE"), VESKNGERR_MGR_NOT_AVAILABLE);
        EXPECT_EQ(rights->MaySeeDoneCatalogs(), 0);
        // Giving up the unique_ptr passes the clone to the registry. The test needs it there
        // again, as the logins below load through it.
        ASSERT_EQ(factory->RegisterManager(RightsMgrImpl::kRightsLoader, static_cast<ZTUnknown *>(kept.release())), 0);
    }
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    EXPECT_EQ(rights->MaySeeDoneCatalogs(), 1);

    // A creation that fails after building the model leaves nothing that grants.
    Register(RightsMgrImpl::kRightsCreator, new LateFailingCreator(model));
    EXPECT_EQ(Login("RIGHTS_ALICE"), ZTErr::ALLOCERR);
    EXPECT_EQ(rights->MaySeeDoneCatalogs(), 0);
    EXPECT_EQ(rights->CheckCatalogTypeRight(ktyKeyObj(kTypeOne), Always, nullptr), 0);
    EXPECT_EQ(Variant(kOpenBase), std::make_pair(0, 0));
    EXPECT_EQ(rights->IsKtyInWork(ktyKeyObj(kTypeOne)), 0);
    // Denial does not rest on a logged-out mark alone: the stores the creator had filled are
    // emptied too, both the user objects and the user's catalogue lists.
    EXPECT_EQ(Count(kUserObjectStoreId), 0);
    EXPECT_EQ(Count(st::kBnu2Kat), 0);
}

} // namespace rights_core_test
