// The catchword, catchword-index and automation-queue managers and their neighbours of the
// table registry over the recording cursor: which of them keep the object cache and make copies,
// how the catchword writes bracket a transaction (and leave a caller's alone), and the queue
// statements whose shape matters.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aflData.h"
#include "datamodel/aquData.h"
#include "datamodel/artData.h"
#include "datamodel/cozData.h"
#include "datamodel/crpData.h"
#include "datamodel/cwoData.h"
#include "datamodel/katData.h"
#include "managers/impl/IAatMgr.h"
#include "managers/impl/IAflMgr.h"
#include "managers/impl/IAfnMgr.h"
#include "managers/impl/IAgrMgr.h"
#include "managers/impl/IAquMgr.h"
#include "managers/impl/IArtMgr.h"
#include "managers/impl/IAufMgr.h"
#include "managers/impl/IBczMgr.h"
#include "managers/impl/IBnuMgr.h"
#include "managers/impl/IBrzMgr.h"
#include "managers/impl/IChaMgr.h"
#include "managers/impl/IChlMgr.h"
#include "managers/impl/ICnfMgr.h"
#include "managers/impl/ICozMgr.h"
#include "managers/impl/ICrpMgr.h"
#include "managers/impl/ICwoMgr.h"
#include "managers/impl/IIndexMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/SimpleAquMgr.h"
#include "managers/sql/SimpleCwoMgr.h"
#include "tests/managers/support/CacheCount.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace catchword_queue_mgrs_test {

using mgrtest::Reply;

// The recording cursor whose commit can fail, as a database may refuse a commit.
class Cursor : public mgrtest::RecordingCursor {
public:
    // The base commit runs first in either case; a nonzero commitError then replaces its result,
    // while 0 lets the base result through.
    int32_t Commit() override {
        const int32_t rc = RecordingCursor::Commit();
        return commitError ? commitError : rc;
    }
    // Stays in force for every later commit until a test sets it back to 0.
    int32_t commitError = 0;
};

// A session whose server clock can be unreadable.
class Session : public mgrtest::FakeSession {
public:
    using FakeSession::FakeSession;
    // The time handed out is NULL even when the call succeeds, so tests must not depend on a
    // particular server time.
    int32_t GetServerDateTime(ZTDatum &out) override {
        out.SetNull();
        return clockError;
    }
    int32_t clockError = 0;
};

// Fixture that builds the managers over one recording cursor and keeps every reference it takes
// until the test ends. Tests steer the outcome through the cursor's queued replies and commitError
// and through the session's clockError.
class CatchwordQueueMgrsTest : public ::testing::Test {
protected:
    // The session is installed after the managers exist and carries the fixture's cursor, so
    // whatever they send or begin is recorded there.
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        session = new Session(&cursor);
        ASSERT_EQ(mgrtest::InstallSession(factory, session), 0);
    }
    // Runs before the fixture's members are destroyed, so the references are given back while the
    // factory and the cursor still exist.
    void TearDown() override {
        for (ZTUnknown *m : m_held)
            m->Release();
    }
    // GetManager hands out a reference that has to be released, so each one found is noted for
    // TearDown; asking twice for one interface notes it twice and releases it twice. The cast
    // relies on the manager registered under the id really implementing I.
    template <class I> I *Manager() {
        auto *m = static_cast<I *>(factory.GetManager(I::kInterfaceId));
        if (m)
            m_held.push_back(m);
        return m;
    }
    // The session goes: the managers find no cursor.
    void DropSession() { ASSERT_EQ(mgrtest::InstallSession(factory, new Session(nullptr)), 0); }
    // Returns a copy, so a result already taken does not change when the test clears or extends
    // the cursor's events.
    std::vector<std::string> Events() const { return cursor.events; }

    // Declared before the factory and therefore destroyed after it, since the session installed
    // there points to this cursor.
    Cursor cursor;
    DataModelFactory factory;
    // Kept only so that a test can set clockError; DropSession installs another session and does
    // not update this pointer.
    Session *session = nullptr;

private:
    std::vector<ZTUnknown *> m_held;
};

// Makes a catchword row from its three keys and leaves the other fields as constructed. A 0 for
// the variant type or the project type gives a row that InsertForVariants can reject.
cwoData Catchword(int32_t key, int32_t variantType, int32_t projectType = 1) {
    cwoData row;
    row.cwokeyi = key;
    row.cwokvtkeyi = variantType;
    row.cwoktykeyi = projectType;
    return row;
}

// Which managers make copies of themselves and which keep no object cache.
TEST_F(CatchwordQueueMgrsTest, ClonesAndIdsOfTheRegisteredManagers) {
    struct Case {
        int32_t id;
        bool clones;
    };
    // The flag tells whether Clone gives an object; the configuration of ICnfMgr and IArtMgr as
    // false means that null is their expected answer.
    const std::vector<Case> cases = {
        {ICozMgr::kInterfaceId, true},  {ICwoMgr::kInterfaceId, true},   {ICrpMgr::kInterfaceId, true},
        {ICnfMgr::kInterfaceId, false}, {IChlMgr::kInterfaceId, true},   {IChaMgr::kInterfaceId, true},
        {IBrzMgr::kInterfaceId, true},  {IBnuMgr::kInterfaceId, true},   {IBczMgr::kInterfaceId, true},
        {IAufMgr::kInterfaceId, true},  {IArtMgr::kInterfaceId, false},  {IAquMgr::kInterfaceId, true},
        {IAgrMgr::kInterfaceId, true},  {IAfnMgr::kInterfaceId, true},   {IAflMgr::kInterfaceId, true},
        {IAatMgr::kInterfaceId, true},  {IIndexMgr::kInterfaceId, true},
    };
    // Literal ids in the same order as the cases above, so a changed interface constant is noticed
    // instead of being compared with itself. A new case needs its id at the same position.
    const std::vector<int32_t> ids = {4892, 4896, 4895, 4891, 4889, 4888, 4885, 4883, 4874,
                                      4872, 4870, 4869, 4868, 4867, 4866, 4862, 4684};
    // Both lists are read with one index, so unequal lengths must stop the test before the loop.
    ASSERT_EQ(cases.size(), ids.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(cases[i].id, ids[i]);
        // Taken straight from the factory and not through Manager, so the loop releases this
        // reference itself.
        ZTUnknown *m = factory.GetManager(cases[i].id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetClassId(), ids[i]);
        ZTObject *clone = m->Clone();
        if (cases[i].clones) {
            ASSERT_NE(clone, nullptr);
            // A nonzero comparison shows that the clone is an object apart from the registered
            // manager, though it carries the same class id.
            EXPECT_NE(clone->Compare(*m), 0);
            EXPECT_EQ(clone->GetClassId(), ids[i]);
            // The clone belongs to the caller and is no part of the registry, so it is deleted
            // here.
            delete clone;
        } else {
            EXPECT_EQ(clone, nullptr);
        }
        m->Release();
    }
}

// The mark and article managers are made with the cache and drop it: what they read or write
// never enters it, while the catchword manager beside them keeps it.
TEST_F(CatchwordQueueMgrsTest, DroppedCacheStaysUntouched) {
    ZTObjHashTable *cache = factory.GetCache();
    ASSERT_NE(cache, nullptr);
    crpData mark;
    mark.crpobjkeyi = 7;
    mark.crpvarkeyi = 100;
    mark.crptyps = 1;
    ASSERT_EQ(Manager<ICrpMgr>()->Insert(mark), 0);
    // The reply row needs one value per column of the article; all start as NULL and only the two
    // leading key columns are filled, with 55 and 100.
    const int32_t articleColumns = artData().ColumnCount();
    mgrtest::Row article(size_t(articleColumns), std::monostate{});
    article[0] = int64_t(55);
    article[1] = int64_t(100);
    cursor.Queue(Reply{{article}});
    artData row;
    ASSERT_EQ(Manager<IArtMgr>()->LoadByKey(artKeyObj(55, 100), row), 0);
    EXPECT_EQ(row.artkeyi, 55);
    // Both calls succeeded, so a count of 0 means that the rows bypassed the cache and not that
    // nothing was read or written.
    EXPECT_EQ(mgrtest::CachedRowsOf(cache, "crp"), 0);
    EXPECT_EQ(mgrtest::CachedRowsOf(cache, "art"), 0);

    // The counterpart: a read through a manager that keeps the cache must leave one row, which
    // also shows that the counting helper sees this cache.
    mgrtest::Row catchword(size_t(cwoData().ColumnCount()), std::monostate{});
    catchword[0] = int64_t(80);
    catchword[1] = int64_t(0);
    cursor.Queue(Reply{{catchword}});
    cwoData loaded;
    ASSERT_EQ(Manager<ICwoMgr>()->LoadByKey(cwoKeyObj(80, 0), loaded), 0);
    EXPECT_EQ(mgrtest::CachedRowsOf(cache, "cwo"), 1);
}

// Each catchword write is one transaction of its own, ended by the result: committed on
// success, rolled back on failure, a refused commit reported.
TEST_F(CatchwordQueueMgrsTest, CatchwordWritesBracketTheirTransaction) {
    ICwoMgr *cwo = Manager<ICwoMgr>();
    ASSERT_NE(cwo, nullptr);
    ZTObjArr keys;
    // The same call is run several times below, under success, a failing statement, a refused
    // commit and a caller's transaction, so it is kept as a function.
    struct Case {
        const char *name;
        std::function<int32_t()> run;
    };
    // Each case is given two items and so sends exactly two statements, which lets the second one
    // fail after the first has succeeded.
    const std::vector<Case> cases = {
        {"InsertForVariants",
         [&] {
             // Built inside the lambda, so every run starts with the same two rows whatever an
             // earlier run did with them.
             ZTObjArr rows;
             rows.Add(Catchword(70, 4));
             rows.Add(Catchword(70, 5));
             return cwo->InsertForVariants(rows, keys);
         }},
        {"DeleteByKeys",
         [&] {
             ZTKeyArr catchwords;
             catchwords.Add(70);
             catchwords.Add(71);
             return cwo->DeleteByKeys(catchwords);
         }},
        {"DeleteMany",
         [&] {
             ZTObjArr rows;
             rows.Add(cwoKeyObj(70, 0));
             rows.Add(cwoKeyObj(70, 5));
             return cwo->DeleteMany(rows);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cursor.events.clear();
        cursor.statements.clear();
        ASSERT_EQ(c.run(), 0);
        EXPECT_EQ(Events(), (std::vector<std::string>{"BEGIN", "COMMIT"}));
        EXPECT_EQ(cursor.statements.size(), 2u);

        // The second statement fails: the first is undone with it.
        cursor.events.clear();
        cursor.statements.clear();
        // Replies are used up in the order queued: the empty one lets the first statement succeed
        // and the next one makes the second fail.
        cursor.Queue(Reply{});
        Reply refused;
        refused.executeError = ZTErr::SQL_DBLOCK;
        cursor.Queue(refused);
        EXPECT_EQ(c.run(), ZTErr::SQL_DBLOCK);
        EXPECT_EQ(Events(), (std::vector<std::string>{"BEGIN", "ROLLBACK"}));

        // A commit the database refuses is no success.
        cursor.events.clear();
        cursor.commitError = ZTErr::SQL_DISCON;
        EXPECT_EQ(c.run(), ZTErr::SQL_DISCON);
        // Has to be reset here, or the next case's first run would fail at its commit.
        cursor.commitError = 0;

        // Inside the caller's transaction nothing is begun, committed or rolled back.
        ASSERT_EQ(cursor.BeginWork(), 0);
        // Drops the BEGIN of the test's own BeginWork, so that only events caused by the operation
        // could remain.
        cursor.events.clear();
        EXPECT_EQ(c.run(), 0);
        cursor.Queue(Reply{});
        refused.executeError = ZTErr::SQL_NOUNIQ;
        cursor.Queue(refused);
        // Only the failure itself is checked here, not its code; the point is what happens to the
        // transaction.
        EXPECT_NE(c.run(), 0);
        // Covers both runs, the successful and the failing one. The transaction is still open
        // afterwards, so the decision to commit or roll back stays with the caller.
        EXPECT_TRUE(Events().empty());
        EXPECT_TRUE(cursor.inTransaction);
        // Ends the caller's transaction; otherwise the next case would run inside it and record no
        // BEGIN of its own.
        ASSERT_EQ(cursor.Rollback(), 0);
    }
}

// Rows of a catchword are checked before anything is begun or written.
TEST_F(CatchwordQueueMgrsTest, CatchwordInsertChecksEveryRowFirst) {
    ICwoMgr *cwo = Manager<ICwoMgr>();
    struct Case {
        cwoData second;
        int32_t rc;
    };
    // Without a variant type the code is 0x000E001B, without a project type 0x000E001A. The third
    // row lacks both and gets 0x000E001B, so the variant type is the one reported first.
    const std::vector<Case> cases = {
        {Catchword(70, 0, 1), 0x000E001B},
        {Catchword(70, 5, 0), 0x000E001A},
        {Catchword(70, 0, 0), 0x000E001B},
    };
    for (const Case &c : cases) {
        cursor.statements.clear();
        ZTObjArr rows;
        // The faulty row stands between two good ones: if rows were written as they were checked,
        // the first would already have left a statement.
        rows.Add(Catchword(70, 5));
        rows.Add(c.second);
        rows.Add(Catchword(70, 6));
        ZTObjArr keys;
        // A key from earlier use must not survive a rejected insert, or the caller could take it
        // for a new one.
        keys.Add(cwoKeyObj(1, 1));
        EXPECT_EQ(cwo->InsertForVariants(rows, keys), c.rc);
        EXPECT_TRUE(cursor.statements.empty());
        EXPECT_EQ(keys.GetCount(), 0);
    }
}

// Without a session a write that was asked for is refused with ALLOCERR (no transaction can be
// had), not reported done; reads stay quiet.
TEST_F(CatchwordQueueMgrsTest, WritesWithoutSessionAreRefused) {
    ICwoMgr *cwo = Manager<ICwoMgr>();
    IIndexMgr *index = Manager<IIndexMgr>();
    ASSERT_NE(index, nullptr);
    // The managers were fetched while a session was there, so they have to look for the cursor at
    // the time of each call.
    DropSession();
    ZTKeyArr catchwords;
    catchwords.Add(80);
    ZTObjArr rows;
    rows.Add(Catchword(70, 0));
    ZTObjArr keys;
    EXPECT_EQ(cwo->InsertForVariants(rows, keys), ZTErr::ALLOCERR);
    EXPECT_EQ(cwo->DeleteByKeys(catchwords), ZTErr::ALLOCERR);
    EXPECT_EQ(cwo->DeleteMany(rows), ZTErr::ALLOCERR);
    EXPECT_EQ(index->AssignCatchwords(catchwords, katKeyObj(10), catchwords), ZTErr::ALLOCERR);
    EXPECT_EQ(index->DeleteCatchwords(catchwords), ZTErr::ALLOCERR);
    EXPECT_EQ(index->RemoveAssignments(ZTObjArr()), ZTErr::ALLOCERR);
    // The read answers 0 and leaves the array empty, although a row had been put into it for the
    // writes above.
    EXPECT_EQ(cwo->LoadByParent(ktyKeyObj(1), cwoKeyObj(80, 0), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_TRUE(cursor.events.empty());
}

// The index deletes the assignments before the catchwords, in one transaction; an empty removal
// is an empty transaction.
TEST_F(CatchwordQueueMgrsTest, IndexDeletesAssignmentsFirst) {
    IIndexMgr *index = Manager<IIndexMgr>();
    ZTKeyArr catchwords;
    catchwords.Add(80);
    catchwords.Add(81);
    ASSERT_EQ(index->DeleteCatchwords(catchwords), 0);
    // Every statement on coz (the deletes of both catchwords) comes before the first on cwo.
    const std::vector<std::string> texts = cursor.Texts();
    // Collects one table name per statement, in sending order. Whatever does not name coz counts
    // as cwo and must then match the exact delete text, so a statement on a third table fails
    // there.
    std::vector<std::string> tables;
    std::vector<std::string> cwoBinds;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool coz = texts[i].find(" FROM coz ") != std::string::npos;
        tables.push_back(coz ? "coz" : "cwo");
        if (!coz) {
            EXPECT_EQ(texts[i], "DELETE FROM cwo WHERE cwokeyi = :1 ");
            cwoBinds.push_back(cursor.statements[i].binds.at(0));
        }
    }
    // Two deletes on each table are the minimum; more are allowed because the coz rows may also be
    // read before they go.
    ASSERT_GE(tables.size(), 4u);
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "cwo"), 2);
    // "coz" sorts before "cwo", so a sorted list means that every coz statement came first. A
    // sequence such as coz, cwo, coz, cwo would fail.
    EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end())) << "a catchword went before its assignments";
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string &t) { return t.rfind("DELETE FROM coz WHERE ", 0) == 0; }),
              2);
    // The catchwords are deleted in the order in which their keys were given.
    EXPECT_EQ(cwoBinds, (std::vector<std::string>{"int 80", "int 81"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"BEGIN", "COMMIT"}));

    cursor.events.clear();
    EXPECT_EQ(index->RemoveAssignments(ZTObjArr()), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"BEGIN", "COMMIT"}));

    // A refused commit is the result, not success.
    cursor.commitError = ZTErr::SQL_DBLOCK;
    // commitError stays set for both calls, so the empty removal and the real deletion each meet a
    // refused commit.
    EXPECT_EQ(index->RemoveAssignments(ZTObjArr()), ZTErr::SQL_DBLOCK);
    EXPECT_EQ(index->DeleteCatchwords(catchwords), ZTErr::SQL_DBLOCK);
}

// Every characteristic entry counts, also past the first thousand: one statement per list.
TEST_F(CatchwordQueueMgrsTest, CatchwordsOfManyEntriesReadEveryList) {
    // With 1200 keys and at most 1000 per list, the first statement takes 1 to 1000 and the second
    // 1001 to 1200.
    ZTKeyArr chas;
    for (int32_t k = 1; k <= 1200; ++k)
        chas.Add(k);
    ZTObjArr rows;
    ASSERT_EQ(Manager<ICwoMgr>()->LoadByChaKeys(1, 5, chas, rows), 0);
    const std::vector<std::string> texts = cursor.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The keys are looked for in the SQL text because they are written into it; only the two
    // leading arguments, 1 and 5, are bound, as the last check shows.
    EXPECT_NE(texts[0].find("1000"), std::string::npos);
    EXPECT_EQ(texts[0].find("1001"), std::string::npos);
    EXPECT_NE(texts[1].find("1200"), std::string::npos);
    EXPECT_EQ(cursor.statements[1].binds, (std::vector<std::string>{"int 1", "int 5"}));
}

// The equal-entry test compares each text parameter with itself, NULL matching any value.
TEST_F(CatchwordQueueMgrsTest, EqualEntryTestComparesBothTexts) {
    aquData row;
    row.aqujobs = 21;
    row.aqulf1i = 4;
    row.aqutf2c = ZTWString(u"x");
    row.aqutf3c = ZTWString(u"y");
    row.aqujsekeyi = 2;
    mgrtest::Reply count;
    // The database counts three equal entries, yet the expected result is 1: the method answers
    // yes or no and not how many.
    count.rows = {{int64_t(3)}};
    cursor.Queue(count);
    EXPECT_EQ(Manager<IAquMgr>()->CountEqualFreeJobs(row), 1);
    ASSERT_EQ(cursor.statements.size(), 1u);
    const std::string &sql = cursor.statements[0].sql;
    // An entry whose column is NULL counts as equal whatever text the new row has, because of the
    // second half of the condition.
    EXPECT_NE(sql.find("(aqutf2c =:9 OR aqutf2c IS NULL)"), std::string::npos) << sql;
    EXPECT_NE(sql.find("(aqutf3c =:10 OR aqutf3c IS NULL)"), std::string::npos) << sql;
    const std::vector<std::string> &binds = cursor.statements[0].binds;
    // Parameter numbers start at 1 and the recorded binds at 0, so :9 is binds[8] with 'x' and :10
    // is binds[9] with 'y'. Mixing up the two texts would show here.
    ASSERT_EQ(binds.size(), 11u);
    EXPECT_EQ(binds[0], "short 21");
    EXPECT_EQ(binds[8], "text 'x'");
    EXPECT_EQ(binds[9], "text 'y'");
    EXPECT_EQ(binds[10], "int 2");

    // A failing count reads as no equal entry; the other counts read -1.
    Reply refused;
    refused.executeError = ZTErr::SQL_DBLOCK;
    cursor.Queue(refused);
    // With 0 a caller cannot tell a failed count from no equal entry, whereas the -1 of the two
    // counts below can be told apart from a real count.
    EXPECT_EQ(Manager<IAquMgr>()->CountEqualFreeJobs(row), 0);
    cursor.Queue(refused);
    EXPECT_EQ(Manager<IAquMgr>()->CountOtherKindJobs(row), -1);
    cursor.Queue(refused);
    EXPECT_EQ(Manager<IAquMgr>()->CountByLf4(aquKeyObj(9)), -1);
}

// Job-type lists are written into the statement; without a type nothing runs at all.
TEST_F(CatchwordQueueMgrsTest, QueueJobTypeLists) {
    IAquMgr *aqu = Manager<IAquMgr>();
    ZTKeyArr types;
    ZTObjArr rows;
    // An empty IN list would not be valid SQL, so both calls return 0 without sending anything.
    EXPECT_EQ(aqu->LoadDueJobs(types, ZTWString(u"w1"), 0, rows), 0);
    EXPECT_EQ(aqu->RaiseWaitCount(types), 0);
    EXPECT_TRUE(cursor.statements.empty());

    for (int32_t t : {3, 7, 12})
        types.Add(t);
    // Called before the load, so the update is texts[0] and the query texts[1].
    ASSERT_EQ(aqu->RaiseWaitCount(types), 0);
    ASSERT_EQ(aqu->LoadDueJobs(types, ZTWString(u"w1"), 1, rows), 0);
    const std::vector<std::string> texts = cursor.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The types appear in the order they were added, separated by commas without spaces.
    EXPECT_EQ(texts[0], "UPDATE aqu SET aquwtci = aquwtci + 1 WHERE aqujobs IN ( 3,7,12 ) ");
    EXPECT_NE(texts[1].find("aqujobs IN ( 3,7,12 ) AND ( aquspes = 0 )"), std::string::npos) << texts[1];
    EXPECT_NE(texts[1].find(" AND ( jsewrkc = :2 ) ORDER BY aqupris DESC"), std::string::npos) << texts[1];
    // binds[1] belongs to :2, the worker name compared with jsewrkc.
    EXPECT_EQ(cursor.statements[1].binds[1], "text 'w1'");

    // The server's clock cannot be read: its code, no query, the rows as they were.
    cursor.statements.clear();
    // A row is put in first to show that a failing clock is noticed before the array is cleared as
    // well as before the query is sent.
    rows.Add(aquData());
    session->clockError = ZTErr::SQL_DISCON;
    EXPECT_EQ(aqu->LoadDueJobs(types, ZTWString(u"w1"), 0, rows), ZTErr::SQL_DISCON);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(rows.GetCount(), 1);
}

// A failed insert hands out no key; a working one the drawn key, the caller's row unchanged.
TEST_F(CatchwordQueueMgrsTest, QueueInsertKeyOnlyOnSuccess) {
    IAquMgr *aqu = Manager<IAquMgr>();
    // The row brings its key, 640, and that is the key expected back after a successful insert.
    aquData row;
    row.aqukeyi = 640;
    row.aqujobs = 21;
    Reply refused;
    refused.executeError = ZTErr::SQL_NOUNIQ;
    cursor.Queue(refused);
    // Starts at 5, a value that differs from the row's key, so a key handed out despite the
    // failure would be seen.
    aquKeyObj key(5);
    EXPECT_EQ(aqu->Insert(row, &key), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(key.aqukeyi, 5);
    // The refused reply was used up by the first call, so this insert of the same row succeeds.
    EXPECT_EQ(aqu->Insert(row, &key), 0);
    EXPECT_EQ(key.aqukeyi, 640);
    // The key argument is optional: with null the row is inserted all the same and no key is
    // handed back.
    EXPECT_EQ(aqu->Insert(row, nullptr), 0);
    EXPECT_EQ(row.aqukeyi, 640);
}

// The queue's cache drop takes its own rows, all or the listed ones, and no row of another table.
TEST_F(CatchwordQueueMgrsTest, QueueCacheDropTakesOnlyQueueRows) {
    // A cache of the test's own with managers built directly on it, so the counts below include
    // only rows loaded here.
    ZTObjHashTable cache(101);
    // Makes a reply row of the given width with the key in its first column and NULL in the
    // others.
    auto row = [](int64_t key, int32_t columns) {
        mgrtest::Row r(size_t(columns), std::monostate{});
        r[0] = key;
        return r;
    };
    const int32_t aquColumns = aquData().ColumnCount();
    // Replies are used in the order queued, so the loads below must ask for 5, 6 and 7 and then
    // for the catchword.
    for (int64_t key : {5, 6, 7})
        cursor.Queue(Reply{{row(key, aquColumns)}});
    mgrtest::Row catchword = row(80, cwoData().ColumnCount());
    // The catchword's key has two parts, so the second column must hold the 0 asked for below.
    catchword[1] = int64_t(0);
    cursor.Queue(Reply{{catchword}});
    SimpleAquMgr queue(&cursor, &cache);
    aquData entry;
    for (int32_t key : {5, 6, 7})
        ASSERT_EQ(queue.LoadByKey(aquKeyObj(key), entry), 0);
    cwoData other;
    // The manager is a temporary, but the row it cached stays, because the cache belongs to the
    // test.
    ASSERT_EQ(SimpleCwoMgr(&cursor, &cache).LoadByKey(cwoKeyObj(80, 0), other), 0);
    ASSERT_EQ(mgrtest::CachedRowsOf(&cache, "aqu"), 3);

    // Key 6 is cached and 9 is not: the unknown key is passed over without an error and the count
    // falls from 3 to 2.
    ZTKeyArr listed;
    listed.Add(6);
    listed.Add(9);
    EXPECT_EQ(queue.DropCachedRows(&listed), 0);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "aqu"), 2);
    EXPECT_EQ(cache.Find(aquKeyObj(6)), nullptr);
    // A null list stands for all rows of the queue's own table, here the remaining 5 and 7.
    EXPECT_EQ(queue.DropCachedRows(nullptr), 0);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "aqu"), 0);
    // The catchword row shares the cache and has to survive both drops.
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "cwo"), 1);
}

// Each operation runs the statement of the class method its slot names.
TEST_F(CatchwordQueueMgrsTest, OperationsRunTheirClassMethods) {
    ICwoMgr *cwo = Manager<ICwoMgr>();
    ICozMgr *coz = Manager<ICozMgr>();
    IAflMgr *afl = Manager<IAflMgr>();
    IAquMgr *aqu = Manager<IAquMgr>();
    // Arguments shared by the cases below; the lambdas hold them by reference, so what one call
    // leaves in them is there for the next.
    ZTObjArr out;
    ZTKeyArr flags;
    ZTKeyArr list;
    list.Add(3);
    ZTObjArr pairs;
    pairs.Add(artKeyObj(3, 100));
    aflData pattern;
    pattern.aflartkeyi = 3;
    pattern.aflkavkeyi = 100;
    cozData assignment;
    assignment.cozcwokeyi = 80;
    int32_t code = 0;
    ZTDatum claimed;
    // ClaimJob binds this time into its update, so it is given a value before the cases run.
    claimed.SetNow();
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string part; // of the first statement
        int32_t rc = 0;
    };
    // No replies are queued, so the reads find nothing and return 0. ClaimJob is the one case that
    // expects another result, 1.
    const std::vector<Case> cases = {
        {"KeysByParent", [&] { return cwo->KeysByParent(ktyKeyObj(1), cwoKeyObj(80, 5), out); },
         "WHERE cwocwokeyi = :1 AND cwoktykeyi = :2 AND cwokvtkeyi = :3 "},
        {"KeysTopLevel", [&] { return cwo->KeysTopLevel(ktyKeyObj(1), kvtKeyObj(5), out); },
         "AND ( cwocwokeyi = 0 OR cwocwokeyi IS NULL ) "},
        {"KeysByType", [&] { return cwo->KeysByType(ktyKeyObj(1), out); }, "FROM cwo WHERE cwoktykeyi = :1"},
        {"LoadByCatalog", [&] { return cwo->LoadByCatalog(10, 5, out); }, "FROM kat, chz cz1, chz cz2, cwo"},
        {"NamesByParent", [&] { return cwo->NamesByParent(ktyKeyObj(1), cwoKeyObj(80, 5), out, flags); },
         "SELECT DISTINCT cwokeyi, cwobezc, 1 FROM cwo WHERE cwocwokeyi = :1"},
        {"NamesTopLevel", [&] { return cwo->NamesTopLevel(ktyKeyObj(1), kvtKeyObj(5), out, flags); },
         "SELECT DISTINCT cwokeyi, cwobezc, 1 FROM cwo WHERE cwoktykeyi = :1"},
        {"CountByParent", [&] { return cwo->CountByParent(ktyKeyObj(1), cwoKeyObj(80, 5)); },
         "SELECT COUNT(*) FROM cwo WHERE cwocwokeyi = :1"},
        {"Update", [&] { return cwo->Update(0, Catchword(80, 5)); }, "UPDATE cwo SET "},
        {"KeysByObject", [&] { return coz->KeysByObject(proKeyObj(2000, 100), out); },
         "WHERE cozobjkeyi = :1 AND cozkavkeyi = :2 AND coztyps = :3 "},
        {"KeysByCatchword", [&] { return coz->KeysByCatchword(cwoKeyObj(80, 0), out); },
         "FROM coz WHERE cozcwokeyi = :1"},
        {"LoadByObjects", [&] { return coz->LoadByObjects(pairs, out); }, "WHERE coztyps = :1 AND cozobjkeyi IN "},
        {"Delete", [&] { return coz->Delete(assignment); }, "DELETE FROM coz WHERE "},
        {"KeysByArticles", [&] { return afl->KeysByArticles(pairs, out); }, "( aflartkeyi, aflkavkeyi ) IN"},
        {"LoadByElements", [&] { return afl->LoadByElements(list, 100, out); }, "aezprokeyi IN "},
        {"LoadByArticleAndFieldType", [&] { return afl->LoadByArticleAndFieldType(3, 4, pairs, out); },
         "aflartkeyi = :1 AND aflftykeyi = :2"},
        {"LoadMatching", [&] { return afl->LoadMatching(pattern, out); }, "FROM afl WHERE aflartkeyi = :1"},
        {"StopWorkerJobs", [&] { return aqu->StopWorkerJobs(ZTWString(u"w1"), ZTWString(u"gone")); },
         "UPDATE aqu SET aquspes = 1, aquerrc = :2 WHERE aquwrkc = :1 AND aquspes = 0"},
        {"LoadStoppedByWorker", [&] { return aqu->LoadStoppedByWorker(ZTWString(u"w1"), out); },
         "WHERE aquspes = 1 AND aquwrkc = :1"},
        {"LoadByJobSetting", [&] { return aqu->LoadByJobSetting(jseKeyObj(2), out); }, "WHERE aqujsekeyi = :1"},
        {"ClaimJob", [&] { return aqu->ClaimJob(aquKeyObj(5), ZTWString(u"w1"), claimed, code); },
         "UPDATE aqu SET aquwrkc = :2, aquerrc = '', aqunxtd = :3 WHERE aqukeyi = :1", 1},
        {"KeysOpenByCatalogOfVariant", [&] { return aqu->KeysOpenByCatalogOfVariant(101, out); },
         "SELECT aqukeyi FROM aqu, kav K1, kav K2 WHERE (aqujobs = 14 OR aqujobs = 34)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing before each run makes statements[0] the first statement of this case and not
        // one left by the case before.
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        // Stops the test if nothing was sent, since the next line reads the first entry.
        ASSERT_FALSE(cursor.statements.empty());
        EXPECT_NE(cursor.statements[0].sql.find(c.part), std::string::npos) << cursor.statements[0].sql;
    }
}

} // namespace catchword_queue_mgrs_test
