// The raster-layout managers in a registry over the recording cursor: the forwarding
// operations, the reference checks of the placement-rule assignments, and the raster fields of a
// document read by the manager's own statement and appended to the caller's rows.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/btyData.h"
#include "datamodel/dokData.h"
#include "datamodel/kypData.h"
#include "datamodel/ktyData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfaData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/rszData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IRbzMgr.h"
#include "managers/impl/IRfaMgr.h"
#include "managers/impl/IRfpMgr.h"
#include "managers/impl/IRkpMgr.h"
#include "managers/impl/IRkrMgr.h"
#include "managers/impl/IRozMgr.h"
#include "managers/impl/IRszMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace raster_layout_mgrs_test {

using mgrtest::Reply;

// Each test gets its managers from the registry, queues replies on the recording cursor where a
// call needs rows, and then compares cursor.statements with the SQL and binds it expects. A
// manager is asked for through its interface only, so the tests also cover that the registry hands
// out all seven.
class RasterLayoutMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function. Without this check the
        // lines below would ask a half-built registry for managers.
        if (HasFatalFailure())
            return;
        rsz = Manager<IRszMgr>();
        rkp = Manager<IRkpMgr>();
        rkr = Manager<IRkrMgr>();
        roz = Manager<IRozMgr>();
        rfp = Manager<IRfpMgr>();
        rbz = Manager<IRbzMgr>();
        rfa = Manager<IRfaMgr>();
        // The seven interfaces have different types. Listing them as their common base ZTUnknown
        // lets one loop check them all, and a missing one ends SetUp before a test can dereference
        // it.
        for (ZTUnknown *m : std::vector<ZTUnknown *>{rsz, rkp, rkr, roz, rfp, rbz, rfa})
            ASSERT_NE(m, nullptr);
    }

    // Rows of table rfa of the given keys.
    static Reply RasterFields(std::vector<int64_t> keys) {
        // Each key becomes one row that names only rfakeyi, the column the tests read back. The
        // keys {61, 62} give a reply of two rows in that order.
        std::vector<std::map<std::string, mgrtest::Value>> values;
        for (int64_t k : keys)
            values.push_back({{"rfakeyi", k}});
        return mgrtest::RowsOf(rfaData(), values);
    }

    // Plain pointers that this class never deletes. GoogleTest builds a new fixture object for
    // each test, so they start as null and are fetched again every time.
    IRszMgr *rsz = nullptr;
    IRkpMgr *rkp = nullptr;
    IRkrMgr *rkr = nullptr;
    IRozMgr *roz = nullptr;
    IRfpMgr *rfp = nullptr;
    IRbzMgr *rbz = nullptr;
    IRfaMgr *rfa = nullptr;
};

TEST_F(RasterLayoutMgrsTest, OperationsRunTheirClassMethods) {
    ZTObjArr out;
    int32_t count = -1;
    rszData size;
    rkpData component;
    rkrData relation;
    rfpData placement;
    // A case holds a label, the call, a piece of the expected SQL and the expected binds. The
    // loads of a single row by key add their not-in-database code, since no row is queued for
    // them. The lambdas capture the managers and the result variables by reference and run only
    // inside ExpectFirstStatements, so out, count and the four row objects have to be declared
    // before the table and outlive it.
    const std::vector<mgrtest::OperationCase> cases = {
        {"rsz LoadByKty", [&] { return rsz->LoadByKty(ktyKeyObj(3), out); }, "rszktykeyi = :1", {"int 3"}},
        {"rsz LoadByKey",
         [&] { return rsz->LoadByKey(rszKeyObj(8), size); },
         "FROM rsz",
         {"int 8"},
         VESKNGERR_RSZ_NOT_IN_DB},
        {"rkp LoadByKyp", [&] { return rkp->LoadByKyp(kypKeyObj(44, 0), out); }, "WHERE rkpkypkeyi = :1", {"int 44"}},
        {"rkp CountByKyp",
         [&] { return rkp->CountByKyp(kypKeyObj(44, 0), count); },
         "SELECT COUNT(*) FROM rkp WHERE rkpkypkeyi = :1",
         {"int 44"}},
        {"rkp LoadByVgb",
         [&] { return rkp->LoadByVgb(vgbKeyObj(9), out); },
         "WHERE rkprafkeyi IN (SELECT rafkeyi FROM raf WHERE rafvgbkeyi = :1)",
         {"int 9"}},
        {"rkp LoadByKey",
         [&] { return rkp->LoadByKey(rkpKeyObj(5), component); },
         "FROM rkp",
         {"int 5"},
         VESKNGERR_RKP_NOT_IN_DB},
        {"rkp DeleteByVgb",
         [&] { return rkp->DeleteByVgb(vgbKeyObj(9)); },
         "DELETE FROM rkp WHERE rkpkypkeyi IN",
         {"int 9"}},
        {"rkr LoadByRaf", [&] { return rkr->LoadByRaf(rafKeyObj(12), out); }, "rkprafkeyi = :1", {"int 12"}},
        {"rkr LoadByKey",
         [&] { return rkr->LoadByKey(rkrKeyObj(5, 1), relation); },
         "FROM rkr",
         {},
         VESKNGERR_RKR_NOT_IN_DB},
        {"rkr DeleteByRaf",
         [&] { return rkr->DeleteByRaf(rafKeyObj(12)); },
         "DELETE FROM rkr WHERE rkrrkpkeyi IN (SELECT rkpkeyi FROM rkp WHERE rkprafkeyi = :1)",
         {"int 12"}},
        {"roz LoadByMaster",
         [&] { return roz->LoadByMaster(rkpKeyObj(5), out); },
         "WHERE rozmaskeyi = :1 AND rozmtys IN (410, 411, 412)",
         {"int 5"}},
        {"rfp LoadByRaf", [&] { return rfp->LoadByRaf(rafKeyObj(12), out); }, "WHERE rfprafkeyi = :1", {"int 12"}},
        {"rfp CountByRaf",
         [&] { return rfp->CountByRaf(rafKeyObj(12), count); },
         "SELECT COUNT(*) FROM rfp WHERE rfprafkeyi = :1",
         {"int 12"}},
        {"rfp LoadByKey",
         [&] { return rfp->LoadByKey(rfpKeyObj(30, 2), placement); },
         "FROM rfp",
         {},
         VESKNGERR_RFP_NOT_IN_DB},
        {"rbz LoadByRak", [&] { return rbz->LoadByRak(rakKeyObj(6), out); }, "WHERE rbzrakkeyi = :1", {"int 6"}},
        {"rbz LoadByBty", [&] { return rbz->LoadByBty(btyKeyObj(2), out); }, "WHERE rbzbtykeyi = :1", {"int 2"}},
    };
    mgrtest::ExpectFirstStatements(cursor, cases);
}

// Kind 412 needs no object; kinds 410 and 411 do, and are refused without touching the database.
TEST_F(RasterLayoutMgrsTest, PlacementRuleAssignmentsCheckTheirReferences) {
    struct Case {
        int16_t kind;
        int32_t master, rule, object;
        int32_t rc;
    };
    // Each refused row has exactly one key at 0, so its return code points to that key: object 0
    // gives the KYP code, master 0 the RKP code and rule 0 the PRU code. No row has two keys
    // missing, so the order of the checks is left open. The last row is the 410 row with all its
    // keys set and passes.
    for (const Case &c : std::vector<Case>{{412, 5, 7, 0, 0},
                                           {410, 5, 7, 0, VESKNGERR_KYP_NOT_IN_DB},
                                           {411, 5, 7, 0, VESKNGERR_KYP_NOT_IN_DB},
                                           {410, 0, 7, 9, VESKNGERR_RKP_NOT_IN_DB},
                                           {410, 5, 0, 9, VESKNGERR_PRU_NOT_IN_DB},
                                           {410, 5, 7, 9, 0}}) {
        SCOPED_TRACE(c.kind);
        // The cursor lives for the whole test, so without this the statements of accepted rows
        // would add up and the count per case below would be wrong.
        cursor.statements.clear();
        rozData row;
        row.rozmaskeyi = c.master;
        row.rozmtys = c.kind;
        row.rozprukeyi = c.rule;
        row.rozobjkeyi = c.object;
        EXPECT_EQ(roz->InsertChecked(row), c.rc);
        // An accepted row sends a single statement. The references are therefore judged by their
        // key values alone: rule 7 or object 9 is not looked up in its table first.
        EXPECT_EQ(cursor.statements.size(), c.rc == 0 ? 1u : 0u);
    }
}

TEST_F(RasterLayoutMgrsTest, PlacementRuleUpdateIsTheGenericUpdate) {
    rozData row;
    row.rozmaskeyi = 5;
    row.rozmtys = 410;
    row.rozprukeyi = 7;
    row.rozobjkeyi = 9;
    ASSERT_EQ(roz->Update(row), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the statement starts with this text.
    EXPECT_EQ(cursor.statements[0].sql.rfind("UPDATE roz SET ", 0), 0u) << cursor.statements[0].sql;
}

TEST_F(RasterLayoutMgrsTest, RasterFieldsOfADocumentInOneOrEveryVariant) {
    ZTObjArr rows;
    // The reply has to be queued before the call that consumes it.
    cursor.Queue(RasterFields({61, 62}));
    // A variant of 0 in the document key stands for every variant: the statement then has one
    // condition and binds only the document, 40.
    ASSERT_EQ(rfa->LoadByDok(dokKeyObj(40, 0), rows), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    const std::string every = cursor.statements[0].sql;
    EXPECT_EQ(every.rfind("SELECT /*+ INDEX(rfa rfa_i2) */ rfa.", 0), 0u) << every;
    EXPECT_NE(every.find(" FROM rfa WHERE rfadokkeyi = :1"), std::string::npos) << every;
    // Checks that the variant condition is really absent. The search for the document condition
    // above would succeed with or without it.
    EXPECT_EQ(every.find("rfakavkeyi = :2"), std::string::npos) << every;
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 40"}));
    EXPECT_EQ(rows.GetCount(), 2);

    // The same array again: the rows of the variant are appended.
    cursor.Queue(RasterFields({63}));
    // The variant 101 is not 0, so the second condition appears and 101 is bound after the
    // document key.
    ASSERT_EQ(rfa->LoadByDok(dokKeyObj(40, 101), rows), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_NE(cursor.statements[1].sql.find(" FROM rfa WHERE rfadokkeyi = :1 AND rfakavkeyi = :2"), std::string::npos);
    EXPECT_EQ(cursor.statements[1].binds, (std::vector<std::string>{"int 40", "int 101"}));
    // Two rows from the first call and one from the second make three. The new row 63 is at index
    // 2, behind 61 and 62, so a caller who wants only the new rows has to empty the array first.
    ASSERT_EQ(rows.GetCount(), 3);
    EXPECT_EQ(static_cast<const rfaData *>(rows.GetAt(2))->rfakeyi, 63);
}

TEST_F(RasterLayoutMgrsTest, RasterFieldsReadBeforeAFailureStay) {
    ZTObjArr rows;
    Reply failing = RasterFields({61, 62});
    // The fetches count from 0: row 61 arrives, and the fetch that would bring row 62 fails
    // instead.
    failing.failAtFetch = 1;
    failing.fetchError = 0x7002A;
    cursor.Queue(failing);
    EXPECT_EQ(rfa->LoadByDok(dokKeyObj(40, 0), rows), 0x7002A);
    // The row read before the error stays in the caller's array, so a filled array does not mean
    // success; only the return code tells.
    EXPECT_EQ(rows.GetCount(), 1);
    // The select is ended exactly once on the error path too. Leaving it out would keep the
    // statement open on a cursor that later calls share.
    EXPECT_EQ(cursor.endSelects, 1);
}

TEST_F(RasterLayoutMgrsTest, EveryManagerClones) {
    // The ids are written as numbers and not taken from the interfaces, so changing the id of a
    // manager makes this test fail.
    mgrtest::ExpectClonesWithTheirIds(
        {{rsz, 4975}, {rkp, 4970}, {rkr, 4971}, {roz, 4973}, {rfp, 4969}, {rbz, 4967}, {rfa, 4968}});
}

} // namespace raster_layout_mgrs_test
