// The status, role, snapshot, component-area and raw-proof managers in a real registry over the
// recording cursor: each is found under its interface id and runs its class's methods on the
// session cursor; the operations whose arguments differ from the method are checked apart.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/abpData.h"
#include "datamodel/bnuData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rolData.h"
#include "datamodel/rpdData.h"
#include "datamodel/sdsData.h"
#include "datamodel/sjzData.h"
#include "datamodel/snpData.h"
#include "datamodel/spzData.h"
#include "datamodel/srfData.h"
#include "datamodel/srzData.h"
#include "datamodel/staData.h"
#include "managers/impl/IRolMgr.h"
#include "managers/impl/IRpdMgr.h"
#include "managers/impl/ISdsMgr.h"
#include "managers/impl/ISjzMgr.h"
#include "managers/impl/ISnpMgr.h"
#include "managers/impl/ISpzMgr.h"
#include "managers/impl/ISrfMgr.h"
#include "managers/impl/ISrzMgr.h"
#include "managers/impl/IStaMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace workflow_area_mgrs_test {

using mgrtest::Reply;
using mgrtest::Row;

// Exercises nine managers that share one recording cursor. Two large tables check which statement
// each plain operation opens with, and the remaining tests look at what a statement alone can't
// show: the state of output rows and arrays after success, failure or refusal. For those, replies
// are queued in the order in which the manager will read them, and the recorded statements are
// cleared whenever a second call in the same test has to be judged alone.
class WorkflowAreaMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        sta = Manager<IStaMgr>();
        srz = Manager<ISrzMgr>();
        sjz = Manager<ISjzMgr>();
        rol = Manager<IRolMgr>();
        sds = Manager<ISdsMgr>();
        snp = Manager<ISnpMgr>();
        srf = Manager<ISrfMgr>();
        spz = Manager<ISpzMgr>();
        rpd = Manager<IRpdMgr>();
        // Has to come after all the lookups, because All() copies the pointers as they are at that
        // moment.
        for (ZTUnknown *m : All())
            ASSERT_NE(m, nullptr);
    }

    // A manager added to the fixture must be listed here too, or SetUp would not notice that its
    // lookup returned null.
    std::vector<ZTUnknown *> All() const { return {sta, srz, sjz, rol, sds, snp, srf, spz, rpd}; }

    IStaMgr *sta = nullptr;
    ISrzMgr *srz = nullptr;
    ISjzMgr *sjz = nullptr;
    IRolMgr *rol = nullptr;
    ISdsMgr *sds = nullptr;
    ISnpMgr *snp = nullptr;
    ISrfMgr *srf = nullptr;
    ISpzMgr *spz = nullptr;
    IRpdMgr *rpd = nullptr;
};

TEST_F(WorkflowAreaMgrsTest, StatusAndRoleOperationsRunTheirClassMethods) {
    ZTObjArr out;
    staData status;
    srzData grant;
    rolData role;
    sdsData record;
    record.sdskeyi = 4;
    sdsData found;
    snpData snapshot;
    const proKeyObj object(12, 0); // any key whose first column is the object
    bnuKeyObj user;
    // The role loads by user get a key with only the name filled in.
    user.bnunamc = ZTWString(u"anna");
    // All loads of one manager share the same opening, such as "SELECT sta.", so this table tells
    // tables and verbs apart but not the conditions. Nothing is queued, so loads by key of sta,
    // rol and snp expect their not-in-db code, whereas those of srz and sds name no code: a caller
    // can't rely on a return code there to learn that the row is missing.
    mgrtest::ExpectFirstStatements(
        cursor, {
                    {"LoadKeysByAbp", [&] { return sta->LoadKeysByAbp(abpKeyObj(3), out); }, "SELECT sta."},
                    {"LoadByAbpType", [&] { return sta->LoadByAbpType(2, out); }, "SELECT sta."},
                    {"sta LoadAll", [&] { return sta->LoadAll(out); }, "SELECT sta."},
                    {"LoadByAbp", [&] { return sta->LoadByAbp(abpKeyObj(3), out); }, "SELECT sta."},
                    {"sta LoadByKey", [&] { return sta->LoadByKey(staKeyObj(5), status); }, "SELECT sta.",
                     VESKNGERR_STA_NOT_IN_DB},
                    {"srz LoadByKey", [&] { return srz->LoadByKey(srzKeyObj(5, 6), grant); }, "SELECT srz."},
                    {"LoadValid", [&] { return srz->LoadValid(out); }, "SELECT srz."},
                    {"LoadKeysByUser", [&] { return rol->LoadKeysByUser(user, out); }, "SELECT rol."},
                    {"rol LoadAllKeys", [&] { return rol->LoadAllKeys(out); }, "SELECT rol."},
                    {"LoadByUser", [&] { return rol->LoadByUser(user, out); }, "SELECT rol."},
                    {"rol LoadAll", [&] { return rol->LoadAll(out); }, "SELECT rol."},
                    {"rol LoadByKey", [&] { return rol->LoadByKey(rolKeyObj(8), role); }, "SELECT rol.",
                     VESKNGERR_ROL_NOT_IN_DB},
                    {"sds LoadByObject", [&] { return sds->LoadByObject(object, out); }, "SELECT sds."},
                    {"sds LoadByKey", [&] { return sds->LoadByKey(sdsKeyObj(4), found); }, "SELECT sds."},
                    {"sds Insert", [&] { return sds->Insert(record); }, "INSERT INTO sds"},
                    {"sds Update", [&] { return sds->Update(0, record); }, "UPDATE sds SET "},
                    {"snp LoadAll", [&] { return snp->LoadAll(out); }, "SELECT snp."},
                    {"LoadByObjTypeNum", [&] { return snp->LoadByObjTypeNum(12, 3, 1, snapshot); }, "SELECT snp.",
                     VESKNGERR_SNP_NOT_IN_DB},
                    {"snp LoadByKey", [&] { return snp->LoadByKey(snpKeyObj(9), snapshot); }, "SELECT snp.",
                     VESKNGERR_SNP_NOT_IN_DB},
                });
}

TEST_F(WorkflowAreaMgrsTest, AreaAndProofOperationsRunTheirClassMethods) {
    ZTObjArr out;
    // The page loads fill two outputs: srf takes a second object array, spz a key array.
    ZTObjArr more;
    ZTKeyArr keys;
    ZTKeyArr keys2;
    srfData area;
    area.srfkeyi = 3;
    area.srfkomkeyi = 4;
    spzData share;
    // These three columns form the same key as spzKeyObj(5, 2, 3) below, so the row and key forms
    // of DeleteQuiet aim at the same row.
    share.spzprokeyi = 5;
    share.spzkavkeyi = 2;
    share.spzsrfkeyi = 3;
    rpdData proof;
    proof.rpdkeyi = 6;
    srfData foundArea;
    spzData foundShare;
    rpdData foundProof;
    ZTObjArr proofs;
    proofs.Add(rpdKeyObj(6));
    // Calls with a page range bind the kav key, then the first and the last page, so key 2 with
    // pages 1 to 4 gives 2, 1, 4; swapping the pages would change the binds but not the SQL text.
    // Only the first statement counts, so the entry for srf DeleteByKom names a SELECT although
    // the operation is a delete.
    mgrtest::ExpectFirstStatements(
        cursor,
        {
            {"srf LoadByKey", [&] { return srf->LoadByKey(srfKeyObj(3), foundArea); }, "SELECT srf."},
            {"srf LoadByKavPages", [&] { return srf->LoadByKavPages(kavKeyObj(2), 1, 4, out, more); }, "SELECT srf.",
             {"int 2", "int 1", "int 4"}},
            {"srf LoadByPro", [&] { return srf->LoadByPro(proKeyObj(5, 2), out); }, "SELECT srf."},
            {"srf LoadByKom", [&] { return srf->LoadByKom(komKeyObj(4, 2), out); }, "SELECT srf."},
            {"srf Update", [&] { return srf->Update(0, area); }, "UPDATE srf SET "},
            {"srf Delete key", [&] { return srf->Delete(srfKeyObj(3)); }, "DELETE FROM srf"},
            {"srf Delete row", [&] { return srf->Delete(area); }, "DELETE FROM srf"},
            {"srf DeleteByKavPages", [&] { return srf->DeleteByKavPages(kavKeyObj(2), 1, 4); }, "DELETE FROM srf",
             {"int 2", "int 1", "int 4"}},
            {"srf DeleteByPro", [&] { return srf->DeleteByPro(proKeyObj(5, 0)); }, "DELETE FROM srf"},
            // The component's areas are read first, to drop them from the cache.
            {"srf DeleteByKom", [&] { return srf->DeleteByKom(komKeyObj(4, 2)); }, "SELECT srf."},
            {"spz LoadByKey", [&] { return spz->LoadByKey(spzKeyObj(5, 2, 3), foundShare); }, "SELECT spz."},
            {"spz LoadByKom", [&] { return spz->LoadByKom(komKeyObj(4, 2), out); }, "SELECT spz."},
            {"spz LoadByKavPages", [&] { return spz->LoadByKavPages(kavKeyObj(2), 1, 4, out, keys); }, "SELECT spz.",
             {"int 2", "int 1", "int 4"}},
            {"LoadAreasOfPro", [&] { return spz->LoadAreasOfPro(proKeyObj(5, 2), out); }, "SELECT spz."},
            {"spz LoadByPro", [&] { return spz->LoadByPro(proKeyObj(5, 2), out); }, "SELECT spz."},
            {"spz InsertChecked", [&] { return spz->InsertChecked(share); }, "INSERT INTO spz"},
            {"spz Update", [&] { return spz->Update(0, share); }, "UPDATE spz SET "},
            {"spz DeleteQuiet key", [&] { return spz->DeleteQuiet(spzKeyObj(5, 2, 3)); }, "DELETE FROM spz"},
            {"spz DeleteQuiet row", [&] { return spz->DeleteQuiet(share); }, "DELETE FROM spz"},
            {"spz DeleteByKavPages", [&] { return spz->DeleteByKavPages(kavKeyObj(2), 1, 4); }, "DELETE FROM spz",
             {"int 2", "int 1", "int 4"}},
            {"rpd LoadByKey", [&] { return rpd->LoadByKey(rpdKeyObj(6), foundProof); }, "SELECT rpd."},
            {"rpd Update", [&] { return rpd->Update(0, proof); }, "UPDATE rpd SET "},
            {"rpd Delete key", [&] { return rpd->Delete(rpdKeyObj(6)); }, "DELETE FROM rpd"},
            {"rpd Delete row", [&] { return rpd->Delete(proof); }, "DELETE FROM rpd"},
            {"rpd DeleteMany", [&] { return rpd->DeleteMany(proofs); }, "DELETE FROM rpd", {"int 6"}},
            {"LoadKeysInDocumentOrder", [&] { return rpd->LoadKeysInDocumentOrder(proofs, out, keys, keys2); },
             "SELECT "},
        });
}

// A list of proofs is deleted with one bind per key: every key reaches the database, in order.
TEST_F(WorkflowAreaMgrsTest, DeleteManyBindsEveryKeyOfTheList) {
    ZTObjArr proofs;
    for (int32_t key : {6, 9, 12})
        proofs.Add(rpdKeyObj(key));
    ASSERT_EQ(rpd->DeleteMany(proofs), 0);
    // Each run is the bind list of one execution. Gathering the runs over all matching statements
    // keeps the test independent of whether the keys go through one statement executed three times
    // or through three statements.
    std::vector<std::vector<std::string>> deleted;
    for (const mgrtest::Statement &s : cursor.statements)
        if (s.sql.rfind("DELETE FROM rpd", 0) == 0)
            deleted.insert(deleted.end(), s.runs.begin(), s.runs.end());
    // Nested vectors compare element by element, so a missing, doubled or reordered key fails.
    EXPECT_EQ(deleted, (std::vector<std::vector<std::string>>{{"int 6"}, {"int 9"}, {"int 12"}}));
}

// A last page before the first is refused before any statement, by both area managers.
TEST_F(WorkflowAreaMgrsTest, PageRangeGuardsComeBeforeTheDatabase) {
    ZTObjArr out;
    ZTObjArr more;
    ZTKeyArr keys;
    // The range 5 to 4 is reversed by just one page. Each lambda has a type of its own, and
    // std::function lets them share one vector.
    const std::vector<std::pair<const char *, std::function<int32_t()>>> runs = {
        {"srf load", [&] { return srf->LoadByKavPages(kavKeyObj(2), 5, 4, out, more); }},
        {"srf delete", [&] { return srf->DeleteByKavPages(kavKeyObj(2), 5, 4); }},
        {"spz load", [&] { return spz->LoadByKavPages(kavKeyObj(2), 5, 4, out, keys); }},
        {"spz delete", [&] { return spz->DeleteByKavPages(kavKeyObj(2), 5, 4); }},
    };
    for (const auto &[name, run] : runs) {
        // Adds the entry's name to a failure message, as the check below is the same line for all
        // four runs.
        SCOPED_TRACE(name);
        EXPECT_EQ(run(), VESKNGERR_PAGE_RANGE_INVALID);
    }
    // Checked once after the loop: a statement from any of the four runs would still be in the
    // list.
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(WorkflowAreaMgrsTest, PreviousStatusGivesOnlyItsKey) {
    // Status 7 of plan 3, then the plan's statuses in number order 5, 7.
    cursor.Queue(mgrtest::RowsOf(staData(), {{{"stakeys", int64_t(7)}, {"staabpkeyi", int64_t(3)}}}));
    // Two rows of the same plan, where the one before status 7 is status 5.
    const Reply plan =
        mgrtest::RowsOf(staData(), {{{"stakeys", int64_t(5)}, {"staabpkeyi", int64_t(3)}, {"stanums", int64_t(5)}},
                                    {{"stakeys", int64_t(7)}, {"staabpkeyi", int64_t(3)}, {"stanums", int64_t(7)}}});
    // Replies are used up in the order queued: the first read gives the plan of status 7, the
    // second gives the statuses of that plan. Queued the other way round, each read would get the
    // other's rows.
    cursor.Queue(plan);
    // The value 99 occurs in no reply, so a result that was never written would be noticed.
    staKeyObj previous(int16_t(99));
    ASSERT_EQ(sta->FindPreviousStatus(staKeyObj(7), previous), 0);
    EXPECT_EQ(previous.stakeys, 5);

    // Key 0: cleared and 0, without a statement.
    cursor.statements.clear();
    // Set to 99 again so that the 0 expected below can only come from the call clearing it.
    previous = staKeyObj(int16_t(99));
    EXPECT_EQ(sta->FindPreviousStatus(staKeyObj(), previous), 0);
    EXPECT_EQ(previous.stakeys, 0);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(WorkflowAreaMgrsTest, JobSettingsOfAStatusAreAppended) {
    ZTObjArr rows;
    // A row already in the array shows that the load appends: 1 present plus 2 read makes 3, with
    // key 12 at index 2.
    rows.Add(sjzData());
    cursor.Queue(mgrtest::RowsOf(sjzData(), {{{"sjzstakeys", int64_t(4)}, {"sjzjsekeyi", int64_t(11)}},
                                             {{"sjzstakeys", int64_t(4)}, {"sjzjsekeyi", int64_t(12)}}}));
    ASSERT_EQ(sjz->LoadBySta(rows, staKeyObj(4)), 0);
    ASSERT_EQ(rows.GetCount(), 3);
    EXPECT_EQ(static_cast<sjzData *>(rows.GetAt(2))->sjzjsekeyi, 12);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // The status key is bound as a short, unlike the int keys of most other tables here.
    EXPECT_EQ(cursor.statements[0].binds, std::vector<std::string>{"short 4"});
}

// A failing read keeps what the array held and what was read before the failure.
TEST_F(WorkflowAreaMgrsTest, FailingJobSettingsReadKeepsWhatWasAdded) {
    ZTObjArr rows;
    rows.Add(sjzData());
    Reply reply = mgrtest::RowsOf(sjzData(), {{{"sjzstakeys", int64_t(4)}, {"sjzjsekeyi", int64_t(11)}},
                                              {{"sjzstakeys", int64_t(4)}, {"sjzjsekeyi", int64_t(12)}}});
    // Fetches count from 0, so the row with 11 is delivered and the fetch of the row with 12
    // fails.
    reply.failAtFetch = 1;
    reply.fetchError = ZTErr::SQL_OUTIDX;
    cursor.Queue(reply);
    EXPECT_EQ(sjz->LoadBySta(rows, staKeyObj(4)), ZTErr::SQL_OUTIDX);
    // One row from before plus one read. The error is returned as well, so a caller that gets it
    // must reckon with a partly extended array.
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<sjzData *>(rows.GetAt(1))->sjzjsekeyi, 11);
}

TEST_F(WorkflowAreaMgrsTest, ExistingJobSettingAssignmentCountsAsInserted) {
    Reply duplicate;
    // The database's answer when the row would break a unique key, here because the same
    // assignment already exists.
    duplicate.executeError = ZTErr::SQL_NOUNIQ;
    cursor.Queue(duplicate);
    sjzData row;
    row.sjzstakeys = 4;
    row.sjzjsekeyi = 11;
    EXPECT_EQ(sjz->InsertQuiet(row), 0);
    // The insert itself is the test for existence: no SELECT goes ahead of it, and the duplicate
    // error is turned into 0 afterwards.
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].sql.rfind("INSERT INTO sjz", 0), 0u);
}

TEST_F(WorkflowAreaMgrsTest, SnapshotWithoutObjectOrKindReadsNothing) {
    // One of the two values is zero in each pair, so either one missing is enough for the refusal.
    for (const auto &[object, kind] : std::vector<std::pair<int32_t, int16_t>>{{0, 3}, {12, 0}}) {
        snpData row;
        // A leftover key that must be gone afterwards: even a refused load clears the row, so old
        // content can't pass for a result.
        row.snpkeyi = 77;
        EXPECT_EQ(snp->LoadByObjTypeNum(object, kind, 1, row), VESKNGERR_SNP_NOT_IN_DB);
        EXPECT_EQ(row.snpkeyi, 0);
    }
    EXPECT_TRUE(cursor.statements.empty());
}

// The flag decides whether a row without key draws one or is written as it stands.
TEST_F(WorkflowAreaMgrsTest, SnapshotInsertKeepsOrDrawsItsKey) {
    snpData own;
    own.snpkeyi = 41;
    own.snpobjkeyi = 12;
    // Flag 0 writes the row with the key it carries.
    ASSERT_EQ(snp->Insert(own, 0), 0);
    EXPECT_EQ(own.snpkeyi, 41);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].sql.rfind("INSERT INTO snp", 0), 0u);
    // Guards the access to the first bind below.
    ASSERT_FALSE(cursor.statements[0].binds.empty());
    // The key is the first column bound, so this shows that 41 reached the statement and not only
    // stayed in the object.
    EXPECT_EQ(cursor.statements[0].binds[0], "int 41");

    // The recording session has no key manager: asking it for a key fails before the insert.
    cursor.statements.clear();
    snpData fresh;
    fresh.snpobjkeyi = 12;
    // Here the key is left unset and flag 1 asks for a new one.
    EXPECT_EQ(snp->Insert(fresh, 1), ZTErr::DB_KEYNOTINIT);
    // A failed draw ends the operation, so no row with key 0 is sent.
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(WorkflowAreaMgrsTest, ManagersCloneAndCarryTheirIds) {
    // The nine ids all differ; a new manager needs one that is not used here.
    mgrtest::ExpectClonesWithTheirIds({{sta, 4986},
                                       {srz, 4985},
                                       {sjz, 4980},
                                       {rol, 4972},
                                       {sds, 4977},
                                       {snp, 4982},
                                       {srf, 4984},
                                       {spz, 4983},
                                       {rpd, 4974}});
}

} // namespace workflow_area_mgrs_test
