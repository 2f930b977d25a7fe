// The element manager in a real registry over the recording cursor: each operation runs its
// element-class method (seen by the statement it sends) on the session cursor and the
// registry's cache, the two catalogue page loads without the cache, and clones.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aufData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/shoData.h"
#include "managers/impl/ProMgrImpl.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistrySlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pro_mgr_impl_test {

using mgrtest::FakeSession;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

// Builds a reply row as wide as the element table, with the element number and the variant in the
// first two columns. The other columns keep their default, which is enough for tests that look at
// keys, row counts and the cache.
Row ProRow(int64_t key, int64_t variant) {
    Row row(static_cast<size_t>(proData().ColumnCount()));
    row[0] = key;
    row[1] = variant;
    return row;
}

// SetUp creates the managers, installs a session over the recording cursor and fetches the element
// manager, whose reference TearDown gives back. The tests queue replies, call the manager and
// judge it from outside: by the statements on the cursor, the rows in the registry's cache and the
// session's reference count. The cursor keeps its record and the cache its rows between calls, so
// a test that counts either has to clear it first or include what came before.
class ProMgrImplTest : public ::testing::Test {
protected:
    // As the first member it is built before the factory and destroyed after it.
    mgrtest::RegistrySlots registrySlots;
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        session = new FakeSession(&cursor);
        ASSERT_EQ(mgrtest::InstallSession(factory, session), 0);
        mgr = static_cast<IProMgr *>(factory.GetManager(IProMgr::kInterfaceId));
        ASSERT_NE(mgr, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a fatal failure in SetUp, when the manager may not have been
        // fetched yet.
        if (mgr)
            mgr->Release();
    }

    // Has to outlive the factory, whose session points to it. Members are destroyed in reverse
    // order, so it must stay declared before the factory.
    RecordingCursor cursor;
    DataModelFactory factory;
    FakeSession *session = nullptr;
    IProMgr *mgr = nullptr;
};

// Each operation reaches the method the interface names it for: the first words of the
// statement it sends tell which one ran.
TEST_F(ProMgrImplTest, OperationsRunTheirElementMethods) {
    // The single number 5 appears in the text of the list statements as "IN ( 5 )". The lambdas
    // below capture this list and the other arguments by reference, so they are shared by the
    // cases and not set up anew.
    ZTKeyArr ids;
    ids.Add(5);
    ZTObjArr elements;
    elements.Add(proKeyObj(5, 7));
    ZTObjArr jobs;
    jobs.Add(aufKeyObj(3));
    ZTObjArr out;
    int32_t count = 0;
    int16_t version = 0;
    proData row;
    const ZTWString vf4(u"R7");
    // Names a column, and the pinboard loads put it into the text of the statement itself, as
    // their expected beginnings show.
    const ZTWString field(u"provf5c");
    ZTWString names;
    // A case without a return code expects 0, and one without a reply gets no rows. CountByRaf
    // brings a reply because a COUNT query always yields one row, even when it counts nothing.
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string start; // of the first statement
        int32_t rc = 0;
        Reply reply = {};
    };
    // The order of the cases matters. LoadSplitIds and LoadSplitIdsByPages use ids as their
    // output, so the cases that read the number 5 from it, such as LoadArticleTwins, have to stand
    // before them. LoadByKey expects 0xE0023, the code for an element that does not exist, since
    // no row is queued for it.
    const std::vector<Case> cases = {
        {"LoadKeysByProList", [&] { return mgr->LoadKeysByProList(ids, out); },
         "SELECT /*+ INDEX(pro PK_PRO) */ prokeyi, prokavkeyi FROM pro WHERE prokeyi IN ( 5 )"},
        {"LoadKeysByPro", [&] { return mgr->LoadKeysByPro(5, out); },
         "SELECT pro.prokeyi, pro.prokavkeyi FROM pro WHERE prokeyi = :1 "},
        {"LoadKeysByMasList", [&] { return mgr->LoadKeysByMasList(elements, out); },
         "SELECT /*+ INDEX(pro pro_i6) */ prokeyi, prokavkeyi FROM pro WHERE protyps = 2 AND promaskeyi IN ( 5 )"},
        {"LoadKeysByKatPages", [&] { return mgr->LoadKeysByKatPages(katKeyObj(4), ZTObjArr(), 1, 2, out); },
         "SELECT /*+ INDEX(pro pro_i2) */ prokeyi, prokavkeyi FROM pro WHERE prokatkeyi = :1"},
        {"LoadBySho", [&] { return mgr->LoadBySho(shoKeyObj(21, 0), ZTObjArr(), out); },
         "SELECT /*+ Ordered */ pro.prokeyi"},
        {"LoadByProList", [&] { return mgr->LoadByProList(ids, 7, out); },
         "SELECT /*+ INDEX(pro PK_PRO) */ prokeyi, prokavkeyi, prokatkeyi"},
        {"LoadByKatPages", [&] { return mgr->LoadByKatPages(katKeyObj(4), ZTObjArr(), 1, 2, out); },
         "SELECT /*+ INDEX(pro pro_i2) */ prokeyi, prokavkeyi, prokatkeyi"},
        {"CountByRaf", [&] { return mgr->CountByRaf(rafKeyObj(12), count); },
         "SELECT COUNT(*) FROM pro WHERE prorafkeyi = :1 ", 0, Reply{{Row{int64_t{2}}}}},
        {"LoadByAufList", [&] { return mgr->LoadByAufList(jobs, out); }, "SELECT pro.prokeyi"},
        {"LoadByKey", [&] { return mgr->LoadByKey(proKeyObj(5, 7), row); }, "SELECT pro.prokeyi", 0xE0023},
        {"LoadSubByMaster", [&] { return mgr->LoadSubByMaster(proKeyObj(5, 7), row); }, "SELECT prokeyi, prokavkeyi"},
        {"LoadByKeyList", [&] { return mgr->LoadByKeyList(elements, out); }, "SELECT pro.prokeyi"},
        {"LoadSearchInfo", [&] { return mgr->LoadSearchInfo(elements, out); },
         "SELECT prokeyi, prokavkeyi, stabezc, prosnei"},
        {"LoadKatNames", [&] { return mgr->LoadKatNames(elements, out); }, "SELECT katkeyi, katbezc FROM kat"},
        {"LoadKavNames", [&] { return mgr->LoadKavNames(elements, out); }, "SELECT kavkeyi, kavbezc FROM kav"},
        {"LoadEtyNames", [&] { return mgr->LoadEtyNames(elements, out); }, "SELECT etykeyi, etybezc FROM ety"},
        {"Update", [&] { return mgr->Update(row); }, "UPDATE pro SET prokatkeyi = :3"},
        {"LoadVersion", [&] { return mgr->LoadVersion(proKeyObj(5, 7), version); }, "SELECT provnrs FROM pro"},
        {"UpdateAreas", [&] { return mgr->UpdateAreas(proKeyObj(5, 7), 1.0, 2.0); },
         "UPDATE pro SET proaraf = :3, proarrf = :4"},
        {"LoadArticleTwins", [&] { return mgr->LoadArticleTwins(ids, 0, out); },
         "SELECT /*+ Ordered */ p1.prokeyi, p1.prokavkeyi, p2.prokeyi"},
        {"DeleteElement", [&] { return mgr->DeleteElement(proKeyObj(5, 0)); },
         "DELETE /*+ INDEX(spz pk_spz) */ FROM spz WHERE spzprokeyi = :1"},
        {"DeleteAllVariants", [&] { return mgr->DeleteAllVariants(5); },
         "DELETE /*+ INDEX(spz pk_spz) */ FROM spz WHERE spzprokeyi = :1"},
        {"LoadFirstVariantKeysByKat", [&] { return mgr->LoadFirstVariantKeysByKat(4, out); },
         "SELECT prokeyi, MIN(prokavkeyi) FROM pro"},
        {"LoadByVf4", [&] { return mgr->LoadByVf4(vf4, ZTWString(), kavKeyObj(), katKeyObj(), out); },
         "SELECT pro.prokeyi"},
        {"FindReference", [&] { return mgr->FindReference(proKeyObj(5, 7), 1, 0, count); },
         "SELECT DISTINCT P1.prokeyi FROM pro P1, pro P2 WHERE"},
        {"LoadPinboardBySho", [&] { return mgr->LoadPinboardBySho(shoKeyObj(21, 0), ZTObjArr(), field, out); },
         "SELECT prokeyi, prokavkeyi, provf5c from pro, psz"},
        {"LoadPinboardByKat", [&] { return mgr->LoadPinboardByKat(katKeyObj(4), ZTObjArr(), field, out); },
         "SELECT prokeyi, prokavkeyi, provf5c from pro  WHERE"},
        {"LoadSplitIds", [&] { return mgr->LoadSplitIds(katKeyObj(4), 1, 2, field, ids); },
         "SELECT DISTINCT p1.prokeyi FROM pro p1, pro p2"},
        {"LoadSplitVariants", [&] { return mgr->LoadSplitVariants(proKeyObj(5, 7), field, names, out); },
         "SELECT kavbezc, kavkeyi FROM kav, pro P1, pro P2"},
        {"LoadSplitIdsByPages", [&] { return mgr->LoadSplitIdsByPages(katKeyObj(4), 1, 2, ids); },
         "SELECT DISTINCT prokeyi FROM pro WHERE prospli != 0"},
        {"LoadSplitPartnerVariants", [&] { return mgr->LoadSplitPartnerVariants(proKeyObj(5, 7), names, out); },
         "SELECT kavbezc, kavkeyi FROM kav, pro P1, pro P2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Makes statements[0] the first statement of this case. Operations such as DeleteElement
        // may send more, but the first one is enough to recognise the method.
        cursor.statements.clear();
        cursor.Queue(c.reply);
        // LoadByKey and LoadSubByMaster use row as their output, and Update reads its key from it.
        // Setting the key again before the call makes Update independent of what the earlier cases
        // left there.
        row.prokeyi = 5;
        row.prokavkeyi = 7;
        EXPECT_EQ(c.run(), c.rc);
        // Stops the test before the index access below when an operation sent nothing.
        ASSERT_FALSE(cursor.statements.empty());
        // The 0 passed to rfind allows a match at the beginning only, so this checks the prefix
        // and not whether the text occurs somewhere.
        EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
    }
    // After the whole table no operation still holds a reference to the session.
    EXPECT_EQ(session->GetCount(), 0);
}

// Rows read by key enter the registry's cache and are answered from it; the catalogue page
// loads run without the cache and give the same rows either way.
TEST_F(ProMgrImplTest, CacheOfTheRegistryIsUsedExceptByTheCataloguePageLoads) {
    cursor.Queue(Reply{{ProRow(5, 7)}});
    proData row;
    ASSERT_EQ(mgr->LoadByKey(proKeyObj(5, 7), row), 0);
    EXPECT_EQ(factory.GetCache()->GetCount(), 1);
    // No second reply is queued: a read that went past the cache would find no row and fail here.
    ASSERT_EQ(mgr->LoadByKey(proKeyObj(5, 7), row), 0);
    // One statement for two reads, so the second was answered from the cache.
    EXPECT_EQ(cursor.statements.size(), 1u);

    // Removes the row of the first part, so that the count below shows just what the page load
    // added.
    factory.ClearCache();
    cursor.Queue(Reply{{ProRow(5, 7), ProRow(6, 7)}});
    ZTObjArr rows;
    ASSERT_EQ(mgr->LoadByKatPages(katKeyObj(4), ZTObjArr(), 1, 9, rows), 0);
    // Both rows arrive although none is cached: leaving out the cache changes nothing in the
    // result.
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(factory.GetCache()->GetCount(), 0);
}

TEST_F(ProMgrImplTest, CloneIsANewUnregisteredManagerOverTheSameRegistryAndCache) {
    // Clone returns a general object pointer, so the cast is needed to reach Registry and the
    // operations.
    auto *clone = static_cast<ProMgrImpl *>(mgr->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, mgr);
    EXPECT_EQ(clone->GetClassId(), 4959);
    EXPECT_EQ(clone->Registry(), &factory);
    EXPECT_EQ(clone->GetCount(), 0);
    // The registry still answers with the original manager. This lookup adds a reference, which
    // the next line gives back; the one taken in SetUp is left for TearDown.
    EXPECT_EQ(factory.GetManager(IProMgr::kInterfaceId), mgr);
    mgr->Release();
    cursor.Queue(Reply{{ProRow(5, 7)}});
    proData row;
    ASSERT_EQ(clone->LoadByKey(proKeyObj(5, 7), row), 0);
    // The clone was given the registry's cache and not one of its own, so the row it read is found
    // there.
    EXPECT_EQ(factory.GetCache()->GetCount(), 1);
    // Nobody else holds the clone: it is not registered and its count is 0.
    delete clone;
}

// Empty lists run nothing; the operations of the searches and scope updates refuse.
TEST_F(ProMgrImplTest, EmptyListsRunNothingAndMissingStatementsRefuse) {
    ZTKeyArr noIds;
    ZTObjArr out(proData{});
    // These operations build their condition from the list they are given. With an empty list
    // there is nothing to ask for, so they have to succeed, empty the output and leave the cursor
    // alone.
    const std::vector<std::pair<const char *, std::function<int32_t()>>> empty = {
        {"LoadKeysByProList", [&] { return mgr->LoadKeysByProList(noIds, out); }},
        {"LoadByProList", [&] { return mgr->LoadByProList(noIds, 0, out); }},
        {"LoadKeysByMasList", [&] { return mgr->LoadKeysByMasList(ZTObjArr(), out); }},
        {"LoadByAufList", [&] { return mgr->LoadByAufList(ZTObjArr(), out); }},
        {"LoadByKeyList", [&] { return mgr->LoadByKeyList(ZTObjArr(), out); }},
        {"LoadSearchInfo", [&] { return mgr->LoadSearchInfo(ZTObjArr(), out); }},
        {"LoadKatNames", [&] { return mgr->LoadKatNames(ZTObjArr(), out); }},
        {"LoadArticleTwins", [&] { return mgr->LoadArticleTwins(noIds, 0, out); }},
    };
    for (const auto &[name, run] : empty) {
        // Puts a row in before the call. Without it the count of 0 would also hold for an
        // operation that never touched the output.
        out.Add(proData{});
        EXPECT_EQ(run(), 0) << name;
        EXPECT_EQ(out.GetCount(), 0) << name;
    }
    // Checked once after the loop, which is enough because nothing clears the record in between.
    EXPECT_TRUE(cursor.statements.empty());

    // Starts at 5 so that the 0 below must have been written by UpdateChanged.
    int32_t count = 5;
    // Without scope entries nothing is written; an element without reference kind carries nothing.
    EXPECT_EQ(mgr->UpdateChanged(proData(), ZTObjArr(), 0, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(mgr->UpdateReferenced(proData(), ZTObjArr()), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

} // namespace pro_mgr_impl_test

namespace pro_mgr_impl_test {

// The manager over a real session: elements inserted in several variants, found by number
// and catalogue pages, deleted variant by variant.
class ProMgrImplDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // The base class prepares the database and its cursor first; the registry is then built on top
    // with a session that hands out this real cursor instead of a recording one.
    void SetUp() override {
        sqlclasses_db::SqlClassesDatabase::SetUp();
        // Without a database the rest must not run, as the session would be given a cursor that
        // may not exist.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        ASSERT_EQ(mgrtest::InstallSession(factory, new FakeSession(cursor.get())), 0);
        mgr = static_cast<IProMgr *>(factory.GetManager(IProMgr::kInterfaceId));
        ASSERT_NE(mgr, nullptr);
    }
    void TearDown() override {
        if (mgr)
            mgr->Release();
        // The registry goes first, because its session points to the cursor that the base class
        // takes down in the next step.
        factory.ReleaseManagers();
        sqlclasses_db::SqlClassesDatabase::TearDown();
    }

    DataModelFactory factory;
    IProMgr *mgr = nullptr;
};

// Follows one element through its life: inserted in variants 7 and 8, read by number, by catalogue
// pages and by version, then deleted in variant 7 and finally in the variants that are left. The
// steps build on each other, so the calls that change or look up rows use ASSERT: after a failed
// insert there would be no number to go on with.
TEST_F(ProMgrImplDatabaseTest, ElementsLiveThroughTheManager) {
    // The number and the variant are not set here. InsertForVariants takes the variants from its
    // list and returns the new keys.
    proData row;
    row.prokatkeyi = 4;
    row.prosnei = 3;
    row.prosnli = 4;
    row.probezc = ZTWString(u"Offer");
    ZTObjArr variants;
    variants.Add(kavKeyObj(7));
    variants.Add(kavKeyObj(8));
    ZTObjArr keys;
    ASSERT_EQ(mgr->InsertForVariants(row, variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 2);
    // The two keys share one element number and differ in the variant, so the number from the
    // first key is enough for the steps below.
    const int32_t number = static_cast<proKeyObj *>(keys.GetAt(0))->prokeyi;

    ZTKeyArr numbers;
    numbers.Add(number);
    ZTObjArr rows;
    // The element exists twice under this number; passing 8 picks one variant, hence a single row.
    ASSERT_EQ(mgr->LoadByProList(numbers, 8, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<proData *>(rows.GetAt(0))->prokavkeyi, 8);
    ZTObjArr found;
    // The pages 4 to 9 include the element's prosnli of 4 but not its prosnei of 3, and it is
    // still found, once for each of its two variants.
    ASSERT_EQ(mgr->LoadKeysByKatPages(katKeyObj(4), ZTObjArr(), 4, 9, found), 0);
    EXPECT_EQ(found.GetCount(), 2);
    // Starts at -1, so the 0 below must have been read from the new row.
    int16_t version = -1;
    ASSERT_EQ(mgr->LoadVersion(proKeyObj(number, 7), version), 0);
    EXPECT_EQ(version, 0);

    // Names variant 7, so the row of variant 8 has to survive. The two checks that follow confirm
    // it.
    ASSERT_EQ(mgr->DeleteElement(proKeyObj(number, 7)), 0) << m_log.All();
    ASSERT_EQ(mgr->LoadKeysByPro(number, found), 0);
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(static_cast<proKeyObj *>(found.GetAt(0))->prokavkeyi, 8);
    // Needs just the number and removes the remaining variant.
    ASSERT_EQ(mgr->DeleteAllVariants(number), 0);
    ASSERT_EQ(mgr->LoadKeysByPro(number, found), 0);
    EXPECT_EQ(found.GetCount(), 0);
    proData gone;
    // The row was loaded for variant 8 earlier in this test. The not-found code shows that
    // deleting leaves no copy behind that a read by key would still return.
    EXPECT_EQ(mgr->LoadByKey(proKeyObj(number, 8), gone), 0xE0023);
}

} // namespace pro_mgr_impl_test
