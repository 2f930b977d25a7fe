// The catchword index, the catchword writes and the automation queue reached through their
// proxies on the demo database: real rows written, read back, and undone by a rollback when a
// step fails (a trigger stands for the database refusing one row).
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/aquData.h"
#include "datamodel/cozData.h"
#include "datamodel/cwoData.h"
#include "datamodel/katData.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientCozMgr.h"
#include "managers/proxies/ClientCwoMgr.h"
#include "managers/proxies/ClientIndexMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace catchword_index_queue_demo_test {

using demosession::BackEnd;
using demosession::W;

constexpr int32_t kProject = 7400010;
constexpr int32_t kEmptyProject = 7400011;
constexpr int32_t kTools = 7400300;
constexpr int32_t kWatering = 7400301;

// The rows of the tests, put into each test's copy of the demo database: a project of the demo
// project type in four variants with three elements, a project without variants, job settings
// bound to worker1 and to no worker, and queue entries of two job types of their own (74, 75)
// for one worker's due list, its stopped list, the claim and the test for an equal waiting entry.
// Empty texts are NULL, as the database keeps them. (Not in the shared demo rows: other tests
// count every project and every job setting there.)
constexpr char kRows[] = R"sql(
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (7400010, 1, 'Index flyer', 'Index demo', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (7400011, 1, 'Empty flyer', 'No variants', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7400100, 7400010, 0, 0, 'Index base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7400101, 7400010, 0, 7400100, 'Index north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7400102, 7400010, 0, 7400100, 'Index south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7400103, 7400010, 0, 7400100, 'Index west');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7400200, 7400100, 7400010, 'Spades', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7400201, 7400100, 7400010, 'Rakes', 2, 2, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7400202, 7400100, 7400010, 'Hoses', 3, 3, 1, 0, 0);
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsepris)
    VALUES (7400600, 'Any worker', 21, NULL, 0, 0, 0, 0, 0);
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsepris)
    VALUES (7400601, 'Worker one only', 21, 'worker1', 0, 0, 0, 0, 0);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400500, 0, 74, NULL, 0, '2020-01-01 08:00:00', 0, NULL, 1, 7400100, 0, 0, 0, 0, 'queue-demo', 'a', NULL, 0, 1, 0);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400501, 7400601, 74, NULL, 0, '2020-01-01 08:00:00', 0, NULL, 1, 7400100, 0, 7400500, 0, 0, 'queue-demo', NULL, 'b', 0, 5, 0);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400502, 7400600, 75, NULL, 0, '2020-01-01 08:00:00', 0, NULL, 1, 7400100, 0, 7400500, 0, 0, 'O''Brien', NULL, NULL, 0, 5, 3);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400503, 0, 74, 'worker2', 0, '2020-01-01 08:00:00', 0, NULL, 0, 0, 0, 0, 0, 0, 'queue-demo', NULL, NULL, 0, 9, 0);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400504, 0, 74, 'worker1', 0, '2020-01-01 08:00:00', 1, 'Out of paper', 0, 0, 0, 0, 0, 0, 'queue-demo', NULL, NULL, 0, 9, 0);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400505, 0, 74, NULL, 0, '2999-01-01 08:00:00', 0, NULL, 0, 0, 0, 0, 0, 0, 'queue-demo', NULL, NULL, 0, 9, 0);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400506, 7400600, 75, 'worker1', 0, '2020-01-01 08:00:00', 0, NULL, 2, 7400101, 0, 0, 0, 0, 'queue-demo', NULL, NULL, 0, 5, 3);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400507, 0, 14, NULL, 0, '2999-01-01 08:00:00', 0, NULL, 0, 7400102, 0, 0, 0, 0, 'queue-demo', NULL, NULL, 0, 0, 0);
INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci)
    VALUES (7400508, 0, 14, NULL, 0, '2999-01-01 08:00:00', 1, 'Stopped', 0, 7400103, 0, 0, 0, 0, 'queue-demo', NULL, NULL, 0, 0, 0);
)sql";

ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t k : keys)
        out.Add(k);
    return out;
}

std::set<int32_t> FirstKeys(const ZTObjArr &rows) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.insert(*static_cast<const int32_t *>(static_cast<const ZTDataSet2 *>(rows.GetAt(i))->ColumnAddress(0)));
    return out;
}

class CatchwordIndexQueueDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", BackEnd::Oracle);
        Sql(kRows);
    }
    // Triggers and rows the test needs go in first, then the login.
    void Login() { ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All(); }
    int Count(const std::string &sql) { return std::stoi(Text("SELECT COUNT(*) FROM " + sql)); }
    // The database refuses the rows (or deletions) the condition names.
    void Refuse(const char *name, const char *when) {
        Sql(std::string("CREATE TRIGGER ") + name + " " + when + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    int Assignments() { return Count("coz WHERE cozcwokeyi IN (7400300, 7400301)"); }
};

// Two catchwords, three elements, four variants: 24 assignments, also where some exist.
TEST_F(CatchwordIndexQueueDemoTest, AssignCatchwordsWritesEveryVariant) {
    Sql("INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi, cozflgi) VALUES (7400301, 7400201, 170, "
        "7400102, 0)");
    Login();
    ClientIndexMgr index(factory);
    const ZTKeyArr elements = Keys({7400200, 7400201, 7400202});
    ASSERT_EQ(index.AssignCatchwords(Keys({kTools, kWatering}), katKeyObj(kProject), elements), 0) << log.All();
    EXPECT_EQ(Assignments(), 24);
    EXPECT_EQ(Count("coz WHERE cozcwokeyi IN (7400300, 7400301) AND coztyps = 170 AND cozkavkeyi IN (7400100, "
                    "7400101, 7400102, 7400103)"),
              24);
    EXPECT_EQ(Count("coz WHERE cozcwokeyi = 7400300 AND cozobjkeyi = 7400202"), 4);

    // A project without variants: nothing to write.
    EXPECT_EQ(index.AssignCatchwords(Keys({kTools}), katKeyObj(kEmptyProject), Keys({7400203})), 0);
    EXPECT_EQ(Count("coz WHERE cozobjkeyi = 7400203"), 0);
    // A catchword key 0 names no catchword.
    EXPECT_EQ(index.AssignCatchwords(Keys({0}), katKeyObj(kProject), elements), VESKNGERR_CWO_NOT_IN_DB);
}

// One refused row that is no duplicate: none of the operation's rows stay.
TEST_F(CatchwordIndexQueueDemoTest, AssignCatchwordsWritesAllOrNothing) {
    Refuse("no_west_hoses", "BEFORE INSERT ON coz WHEN new.cozobjkeyi = 7400202 AND new.cozkavkeyi = 7400103");
    Login();
    ClientIndexMgr index(factory);
    EXPECT_NE(index.AssignCatchwords(Keys({kTools, kWatering}), katKeyObj(kProject), Keys({7400200, 7400201, 7400202})),
              0);
    EXPECT_EQ(Assignments(), 0);
    // Nor does a copy of a row written before the failure answer from the cache.
    ClientCozMgr assignments(factory);
    cozData ghost;
    ASSERT_EQ(assignments.LoadByKey(cozKeyObj(kTools, 7400200, 170, 7400100), ghost), 0);
    EXPECT_EQ(ghost.cozcwokeyi, 0);

    // Inside the caller's transaction the rows wait for the caller, who rolls them back here.
    DataBaseMgr session(factory);
    DBTransaction *transaction = session.NewTransaction();
    ASSERT_NE(transaction, nullptr);
    ASSERT_EQ(transaction->Begin(), 0);
    ASSERT_TRUE(transaction->HasBegun());
    ASSERT_EQ(index.AssignCatchwords(Keys({kTools}), katKeyObj(kProject), Keys({7400200})), 0);
    EXPECT_EQ(index.RemoveAssignments(ZTObjArr()), 0);
    EXPECT_TRUE(transaction->HasBegun());
    transaction->End(1);
    delete transaction;
    EXPECT_EQ(Assignments(), 0);
}

// Assignments go before their catchwords; when a catchword cannot go, the assignments come back.
TEST_F(CatchwordIndexQueueDemoTest, DeleteCatchwordsAndRemoveAssignments) {
    for (const char *row : {"(7400300, 7400200, 170, 7400100, 0)", "(7400300, 7400201, 170, 7400101, 0)",
                            "(7400301, 7400200, 170, 7400100, 0)"})
        Sql(std::string("INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi, cozflgi) VALUES ") + row);
    Refuse("keep_watering", "BEFORE DELETE ON cwo WHEN old.cwokeyi = 7400301");
    Login();
    ClientIndexMgr index(factory);
    EXPECT_NE(index.DeleteCatchwords(Keys({kTools, kWatering})), 0);
    EXPECT_EQ(Assignments(), 3);
    EXPECT_EQ(Count("cwo WHERE cwokeyi IN (7400300, 7400301)"), 4);

    ASSERT_EQ(index.DeleteCatchwords(Keys({kTools})), 0) << log.All();
    EXPECT_EQ(Assignments(), 1);
    EXPECT_EQ(Count("cwo WHERE cwokeyi IN (7400300, 7400301)"), 2);

    ZTObjArr rows;
    cozData gone;
    gone.cozcwokeyi = kWatering;
    gone.cozobjkeyi = 7400200;
    gone.coztyps = 170;
    gone.cozkavkeyi = 7400100;
    rows.Add(gone);
    ASSERT_EQ(index.RemoveAssignments(rows), 0);
    EXPECT_EQ(Assignments(), 0);
}

// One catchword in three variant types under one drawn key, or not at all.
TEST_F(CatchwordIndexQueueDemoTest, CatchwordInsertForVariantTypes) {
    Refuse("no_type_7", "BEFORE INSERT ON cwo WHEN new.cwokvtkeyi = 7");
    Login();
    ClientCwoMgr catchwords(factory);
    auto rowsOf = [](const char *name, std::initializer_list<int32_t> types, int32_t key = 0) {
        ZTObjArr rows;
        for (int32_t t : types) {
            cwoData row;
            row.cwokeyi = key;
            row.cwokvtkeyi = t;
            row.cwoktykeyi = 1;
            row.cwobezc = W(name);
            rows.Add(row);
        }
        return rows;
    };
    ZTObjArr keys;
    ASSERT_EQ(catchwords.InsertForVariants(rowsOf("Mowers", {4, 5, 6}), keys), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t key = static_cast<const cwoKeyObj *>(keys.GetAt(0))->cwokeyi;
    EXPECT_GT(key, 0);
    for (int32_t i = 0; i < 3; ++i) {
        const auto *k = static_cast<const cwoKeyObj *>(keys.GetAt(i));
        EXPECT_EQ(k->cwokeyi, key);
        EXPECT_EQ(k->cwokvtkeyi, (std::vector<int32_t>{4, 5, 6}[size_t(i)]));
    }
    EXPECT_EQ(Count("cwo WHERE cwokeyi = " + std::to_string(key)), 3);

    EXPECT_NE(catchwords.InsertForVariants(rowsOf("Shears", {4, 5, 7}, 7400310), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(Count("cwo WHERE cwobezc = 'Shears'"), 0);
    // No copy of a row that was rolled back answers a read from the cache.
    cwoData ghost;
    EXPECT_EQ(catchwords.LoadByKey(cwoKeyObj(7400310, 4), ghost), VESKNGERR_CWO_NOT_IN_DB);
}

// Every variant-type row of both catchwords goes, or none when one delete is refused.
TEST_F(CatchwordIndexQueueDemoTest, CatchwordDeleteByKeys) {
    Refuse("keep_shed", "BEFORE DELETE ON cwo WHEN old.cwokeyi = 7400302");
    Sql("INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (7400302, 0, 1, 0, "
        "'Shed', 0)");
    Login();
    ClientCwoMgr catchwords(factory);
    cwoData cached;
    ASSERT_EQ(catchwords.LoadByKey(cwoKeyObj(kTools, 0), cached), 0);
    EXPECT_NE(catchwords.DeleteByKeys(Keys({kTools, 7400302})), 0);
    EXPECT_EQ(Count("cwo WHERE cwokeyi IN (7400300, 7400302)"), 3);

    ASSERT_EQ(catchwords.DeleteByKeys(Keys({kTools, kWatering})), 0);
    EXPECT_EQ(Count("cwo WHERE cwokeyi IN (7400300, 7400301)"), 0);
    // The cached copy went with the rows.
    EXPECT_EQ(catchwords.LoadByKey(cwoKeyObj(kTools, 0), cached), VESKNGERR_CWO_NOT_IN_DB);
}

// The due list of one worker, best first; only the own job settings with exclusive set.
TEST_F(CatchwordIndexQueueDemoTest, QueueDueEntriesAndClaims) {
    Login();
    ClientAquMgr queue(factory);
    ZTObjArr rows;
    ASSERT_EQ(queue.LoadDueJobs(Keys({74, 75}), W("worker1"), 0, rows), 0) << log.All();
    std::vector<int32_t> order;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        order.push_back(static_cast<const aquData *>(rows.GetAt(i))->aqukeyi);
    EXPECT_EQ(order, (std::vector<int32_t>{7400502, 7400506, 7400501, 7400500}));
    rows.Reset(0);
    ASSERT_EQ(queue.LoadDueJobs(Keys({74, 75}), W("worker1"), 1, rows), 0);
    EXPECT_EQ(FirstKeys(rows), (std::set<int32_t>{7400501}));

    struct Claim {
        int32_t key;
        const char *worker;
        int32_t result;
    };
    const std::vector<Claim> claims = {
        {7400500, "worker1", 1}, {7400503, "worker1", 0}, {7400506, "worker1", 1},
        {7400504, "worker1", 0}, {7400500, "worker2", 0},
    };
    // The claim is stamped with its time, which its worker renews while it lives.
    ZTDatum stamp;
    ASSERT_EQ(stamp.SetFromTm(126, 4, 4, 3, 2, 1), 0);
    for (const Claim &c : claims) {
        SCOPED_TRACE(c.key);
        int32_t code = -1;
        EXPECT_EQ(queue.ClaimJob(aquKeyObj(c.key), W(c.worker), stamp, code), c.result);
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(Text("SELECT aquwrkc FROM aqu WHERE aqukeyi = 7400500"), "worker1");
    EXPECT_EQ(Text("SELECT substr(aqunxtd, 1, 4) FROM aqu WHERE aqukeyi = 7400500"), "2026");
    EXPECT_NE(Text("SELECT substr(aqunxtd, 1, 4) FROM aqu WHERE aqukeyi = 7400503"), "2026") << "a refused claim";
    EXPECT_EQ(Text("SELECT aquwrkc FROM aqu WHERE aqukeyi = 7400503"), "worker2");

    // A crashed worker's entries stop with the reason.
    ASSERT_EQ(queue.StopWorkerJobs(W("worker1"), W("crashed")), 0);
    rows.Reset(0);
    ASSERT_EQ(queue.LoadStoppedByWorker(W("worker1"), rows), 0);
    std::set<int32_t> mine;
    for (int32_t k : FirstKeys(rows))
        if (k >= 7400000 && k < 7500000)
            mine.insert(k);
    EXPECT_EQ(mine, (std::set<int32_t>{7400500, 7400504, 7400506}));
    EXPECT_EQ(Text("SELECT aquerrc FROM aqu WHERE aqukeyi = 7400506"), "crashed");
}

// An equal waiting entry: the first text does not count, a NULL text parameter matches any.
TEST_F(CatchwordIndexQueueDemoTest, QueueEqualAndRelatedEntries) {
    Login();
    ClientAquMgr queue(factory);
    aquData first;
    ASSERT_EQ(queue.LoadByKey(aquKeyObj(7400500), first), 0);
    aquData second;
    ASSERT_EQ(queue.LoadByKey(aquKeyObj(7400501), second), 0);
    struct Case {
        const char *name;
        aquData row;
        const char *tf1;
        const char *tf2;
        const char *tf3;
        int32_t queued;
    };
    const std::vector<Case> cases = {
        {"other first text, stored third NULL", first, "someone", "a", "any", 1},
        {"other second text", first, "queue-demo", "b", "", 0},
        {"stored second NULL, other third", second, "queue-demo", "z", "c", 0},
        {"stored second NULL, same third", second, "queue-demo", "z", "b", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        aquData row = c.row;
        row.aqukeyi = 0;
        row.aqutf1c = W(c.tf1);
        row.aqutf2c = W(c.tf2);
        row.aqutf3c = W(c.tf3);
        EXPECT_EQ(queue.CountEqualFreeJobs(row), c.queued);
    }
    EXPECT_EQ(queue.CountByLf4(aquKeyObj(7400500)), 2);
    EXPECT_EQ(queue.CountOtherKindJobs(first), 1);
    ZTObjArr keys;
    ASSERT_EQ(queue.KeysOpenByCatalogOfVariant(7400101, keys), 0);
    EXPECT_EQ(FirstKeys(keys), (std::set<int32_t>{7400507}));
}

// The text is a bound value, apostrophe and all; the loads append to what the array holds.
TEST_F(CatchwordIndexQueueDemoTest, QueueByTextKindAndInsert) {
    Login();
    ClientAquMgr queue(factory);
    const ZTWString name = W("O'Brien");
    ZTObjArr rows;
    ASSERT_EQ(queue.LoadByTextAndKind(rows, &name, 0), 0) << log.All();
    EXPECT_EQ(FirstKeys(rows), (std::set<int32_t>{7400502}));
    const ZTWString demo = W("queue-demo");
    ASSERT_EQ(queue.LoadByTextAndKind(rows, &demo, 74), 0);
    EXPECT_EQ(rows.GetCount(), 6);
    EXPECT_EQ(FirstKeys(rows), (std::set<int32_t>{7400500, 7400501, 7400502, 7400503, 7400504, 7400505}));

    // Neither text nor kind: every entry, appended again to what the array holds.
    rows.Reset(0);
    ASSERT_EQ(queue.LoadByTextAndKind(rows, nullptr, 0), 0);
    const int32_t all = rows.GetCount();
    EXPECT_GE(all, 9);
    ASSERT_EQ(queue.LoadByTextAndKind(rows, nullptr, 0), 0);
    EXPECT_EQ(rows.GetCount(), 2 * all);
    // A key without entry is no error: a cleared row.
    aquData none;
    none.aqujobs = 5;
    ASSERT_EQ(queue.LoadByKey(aquKeyObj(7400599), none), 0);
    EXPECT_EQ(none.aqukeyi, 0);
    EXPECT_EQ(none.aqujobs, 0);

    aquData entry;
    entry.aqujobs = 76;
    entry.aqunxtd.SetNow();
    entry.aqutf1c = W("inserted");
    aquKeyObj key;
    ASSERT_EQ(queue.Insert(entry, &key), 0) << log.All();
    EXPECT_GT(key.aqukeyi, 0);
    EXPECT_EQ(entry.aqukeyi, 0);
    aquData back;
    ASSERT_EQ(queue.LoadByKey(key, back), 0);
    EXPECT_EQ(back.aqujobs, 76);
    rows.Reset(0);
    ASSERT_EQ(queue.LoadByTextAndKind(rows, nullptr, 76), 0);
    EXPECT_EQ(FirstKeys(rows), (std::set<int32_t>{key.aqukeyi}));
}

// Attributes by key and by a selection row through the attribute manager.
TEST_F(CatchwordIndexQueueDemoTest, AttributeReads) {
    Sql("INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (7400400, 7400100, 3, 'Steel', "
        "0)");
    Sql("INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (7400400, 7400100, 4, 'Red', "
        "0)");
    Login();
    ClientAflMgr attributes(factory);
    aflData row;
    ASSERT_EQ(attributes.LoadByKey(aflKeyObj(7400400, 7400100, 3), row), 0);
    EXPECT_EQ(demosession::S(row.aflfldc), "Steel");
    EXPECT_EQ(attributes.LoadByKey(aflKeyObj(7400400, 7400100, 9), row), VESKNGERR_AFL_NOT_IN_DB);
    aflData pattern;
    pattern.aflartkeyi = 7400400;
    pattern.aflkavkeyi = 7400100;
    ZTObjArr rows;
    ASSERT_EQ(attributes.LoadMatching(pattern, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
}

} // namespace catchword_index_queue_demo_test
