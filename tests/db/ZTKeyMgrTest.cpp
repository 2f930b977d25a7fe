/*
 * Checks how new integer keys are issued, from a counter table (svw) or from database sequences,
 * and how one of the two ways is chosen and attached to a connection. Most tests script a FakeDb
 * by SQL text, run a manager on one of its cursors and compare the key, the logged statements and
 * their binds. BEGIN, COMMIT and ROLLBACK are logged too, so an expected list also fixes where a
 * transaction starts and ends. The last group repeats the main paths through the Oracle test
 * support, on a table that already holds keys 1 to 41.
 */
#include "db/ZTKeyMgr.h"

#include "base/core/object/ZTErrors.h"
#include "db/SeqKeyMgr.h"
#include "db/SvwKeyMgr.h"
#include "db/ZTStmtTemplate.h"
#include "tests/db/FakeDb.h"
#include "tests/db/TestRow.h"
#include "tests/db/oracle/OracleTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zt_key_mgr_test {

using dbtest::Cell;
using dbtest::FakeCursor;
using dbtest::FakeDb;
using dbtest::Row;

// Scripts and expected log entries are both matched by the full SQL text, so these strings must
// equal what the managers send, down to the blanks. Binds are listed by marker number, not by
// place in the text: raising abc by 10 is logged as "abc", 10(int32), although :2 comes first in
// the statement.
const char *const kRaise = "UPDATE svw SET svwmkyi = svwmkyi + :2 WHERE svwtabc = :1";
const char *const kSelect = "SELECT svw.svwtabc, svw.svwmkyi FROM svw WHERE svwtabc = :1";
const char *const kInsert = "INSERT INTO svw ( svwtabc, svwmkyi ) VALUES ( :1, :2 )";
const char *const kUpdate = "UPDATE svw SET svwmkyi = :2 WHERE svwtabc = :1";
const char *const kMax = "SELECT max( abckeyi ) FROM abc";
// The dialect commands hold just the marker :1 where these texts have abc_seq: the manager derives
// the sequence name from the table name abc and puts it into the command.
const char *const kNext = "SELECT abc_seq.NEXTVAL FROM dual";
const char *const kCurrent = "SELECT abc_seq.CURRVAL FROM dual";
const char *const kCnfSelect =
    "SELECT cnf.cnfnamc, cnf.cnfsecc, cnf.cnftagc, cnf.cnfvalc FROM cnf WHERE cnfnamc = :1 ORDER BY cnfsecc, cnftagc";

// Either command can be left out to see how the manager copes without it. ASSERT_EQ in a helper
// leaves only the helper, so after a failed load the calling test still runs on.
void LoadSequenceCommands(FakeDb &db, bool next, bool current) {
    DbiDataArr rows;
    if (next)
        rows.Add(DbiData{110, 0, ZTString("SELECT :1.NEXTVAL FROM dual")});
    if (current)
        rows.Add(DbiData{111, 0, ZTString("SELECT :1.CURRVAL FROM dual")});
    ASSERT_EQ(db.LoadDbiCommands(rows), 0);
}

// A connection whose second connections run the same scripts and, when they go, hand what they
// ran back to it.
class SiblingDb : public FakeDb {
public:
    // A null parent marks the connection the test itself owns. A second connection points back to
    // its creator and writes to it on destruction, so the creator has to live longer.
    explicit SiblingDb(SiblingDb *parent = nullptr) : m_parent(parent) {}
    // The hand-over happens here because executed and logoutCalls belong to the base class and are
    // still intact while this body runs. A logout that happened later, in a base destructor, would
    // not be counted, so an expected count of 1 means a logout before the deletion.
    ~SiblingDb() override {
        if (!m_parent)
            return;
        for (const dbtest::Executed &e : executed)
            m_parent->siblingExecuted.push_back(e.sql);
        m_parent->siblingLogouts += logoutCalls;
    }
    // A refused request is counted as well, which lets a test see that a second connection was
    // asked for even when none was given.
    int32_t CreateSibling(ZTDb *&out) override {
        out = nullptr;
        ++siblingsCreated;
        if (refuseSibling)
            return ZTErr::ALLOCERR;
        // The new connection passes to the caller through out. Its results reach this object only
        // when the caller deletes it.
        auto *second = new SiblingDb(this);
        second->scripts = scripts;
        // A real second connection reads the dialect commands at its login.
        if (GetCommand(110))
            LoadSequenceCommands(*second, true, GetCommand(111) != nullptr);
        out = second;
        return 0;
    }

    bool refuseSibling = false;
    int32_t siblingsCreated = 0;
    int32_t siblingLogouts = 0;
    // Filled by the second connection's destructor, so it stays empty as long as that connection
    // exists.
    std::vector<std::string> siblingExecuted;

private:
    SiblingDb *m_parent;
};

// Another client creates the counter row between our UPDATE and our INSERT: the INSERT meets
// the key, and from then on the UPDATE finds the row.
class RaceCursor : public FakeCursor {
public:
    explicit RaceCursor(FakeDb *db) : FakeCursor(db), m_db(db) {}
    // The base call comes first, so this INSERT still reports the duplicate key; the changed
    // scripts apply from the next statement on. Checking the last logged SQL keeps a duplicate
    // error of another statement from setting off the change.
    int32_t Execute(int32_t quiet) override {
        const int32_t rc = FakeCursor::Execute(quiet);
        if (rc == ZTErr::SQL_NOUNIQ && m_db->executed.back().sql == kInsert) {
            m_db->On(kInsert).executeError = 0;
            m_db->On(kRaise).rowsAffected = 1;
            // 60 is the counter as it stands after the repeated UPDATE. With one key requested,
            // the key handed out is therefore 60 itself.
            m_db->On(kSelect).rows = {{Cell::T("abc"), Cell::I(60)}};
        }
        return rc;
    }

private:
    FakeDb *m_db;
};

class RaceDb : public FakeDb {
public:
    // Every cursor taken from this connection plays the race, and the caller owns it, as the
    // unique_ptr in the test shows.
    SQLAccess *GetCursor() override { return new RaceCursor(this); }
};

// Gives the binds of the first run only; later runs of the same SQL are not looked at. A statement
// that ran without binds gives an empty text, which differs from "(not run)".
std::string BindsOf(const FakeDb &db, const std::string &sql) {
    for (const dbtest::Executed &e : db.executed)
        if (e.sql == sql)
            return e.binds;
    return "(not run)";
}

// --- counter table -------------------------------------------------------------------------

TEST(SvwKeyMgr, NextKeyReservesTheCountInAShortTransaction) {
    // With a counter row the first key is the value read back less the count plus one: 51 - 10 + 1
    // = 42. Without one, the INSERT stores the largest key plus the count, 41 + 10 = 51, and the
    // keys again start at 42. With no key column to search, the largest key counts as 0, so a
    // single key is 1.
    struct Case {
        const char *what;
        int32_t rowsChanged; // by the raising UPDATE
        int32_t storedAfter; // the counter read back
        int32_t largestKey;  // -1: no key column given
        int16_t count;
        int32_t first;
        int16_t countAfter;
        // When the UPDATE changes no row, the short transaction is committed before the largest
        // key is read, and the INSERT runs outside it.
        std::vector<std::string> statements;
        std::string insertBinds;
    } cases[] = {
        {"counter present", 1, 51, -1, 10, 42, 10, {"BEGIN", kRaise, kSelect, "COMMIT"}, "(not run)"},
        {"first counter, keys 1 to 41",
         0,
         0,
         41,
         10,
         42,
         10,
         {"BEGIN", kRaise, "COMMIT", kMax, kInsert},
         "\"abc\", 51(int32)"},
        {"first counter, no key column", 0, 0, -1, 1, 1, 1, {"BEGIN", kRaise, "COMMIT", kInsert}, "\"abc\", 1(int32)"},
        {"count below one takes one key", 1, 7, -1, 0, 7, 1, {"BEGIN", kRaise, kSelect, "COMMIT"}, "(not run)"},
    };
    for (const Case &c : cases) {
        FakeDb db;
        db.On(kRaise).rowsAffected = c.rowsChanged;
        db.On(kSelect).rows = {{Cell::T("abc"), Cell::I(c.storedAfter)}};
        // In the rows without a key column this script is set but not used: kMax is missing from
        // their expected statements.
        db.On(kMax).rows = {{Cell::I(c.largestKey)}};
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        SvwKeyMgr mgr;
        int32_t key = -1;
        // count goes in as the number of keys wanted and comes back as the number reserved, hence
        // a fresh copy for each case.
        int16_t count = c.count;
        EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, &count, c.largestKey >= 0 ? "abckeyi" : nullptr), 0)
            << c.what;
        EXPECT_EQ(key, c.first) << c.what;
        EXPECT_EQ(count, c.countAfter) << c.what;
        EXPECT_EQ(db.ExecutedSql(), c.statements) << c.what;
        EXPECT_EQ(BindsOf(db, kInsert), c.insertBinds) << c.what;
        // The UPDATE must carry the corrected count. For a requested 0 it binds 1; binding the 0
        // would leave the counter where it was and hand the same key out twice.
        EXPECT_EQ(BindsOf(db, kRaise), "\"abc\", " + std::to_string(c.countAfter) + "(int32)") << c.what;
    }
}

// With a transaction already open the manager adds no BEGIN or COMMIT of its own, since a COMMIT
// here would also make the caller's unfinished work permanent. A null count pointer asks for one
// key, so the value read back, 8, is the key.
TEST(SvwKeyMgr, NextKeyRunsInsideTheCallersTransaction) {
    FakeDb db;
    db.On(kRaise).rowsAffected = 1;
    db.On(kSelect).rows = {{Cell::T("abc"), Cell::I(8)}};
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ASSERT_EQ(cursor->BeginWork(), 0);
    SvwKeyMgr mgr;
    int32_t key = 0;
    EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, nullptr, nullptr), 0);
    EXPECT_EQ(key, 8);
    EXPECT_EQ(db.ExecutedSql(), (std::vector<std::string>{"BEGIN", kRaise, kSelect}));
    EXPECT_EQ(cursor->IsAutoCommit(), 0);
}

// A failing UPDATE or read-back ends in ROLLBACK, which takes back the raise. A failing INSERT
// shows no ROLLBACK, because the short transaction was already committed when the UPDATE found no
// row.
TEST(SvwKeyMgr, NextKeyFailuresGiveNoKeyAndEndTheOwnTransaction) {
    struct Case {
        const char *what;
        const char *failing;
        int32_t error;
        int32_t rowsChanged;
        std::vector<std::string> statements;
    } cases[] = {
        {"raise fails", kRaise, ZTErr::SQL_DISCON, 1, {"BEGIN", kRaise, "ROLLBACK"}},
        {"read back fails", kSelect, ZTErr::SQL_DBLOCK, 1, {"BEGIN", kRaise, kSelect, "ROLLBACK"}},
        {"insert fails", kInsert, ZTErr::SQL_DBLOCK, 0, {"BEGIN", kRaise, "COMMIT", kMax, kInsert}},
    };
    for (const Case &c : cases) {
        FakeDb db;
        db.On(kRaise).rowsAffected = c.rowsChanged;
        db.On(kSelect).rows = {{Cell::T("abc"), Cell::I(5)}};
        db.On(c.failing).executeError = c.error;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        SvwKeyMgr mgr;
        // Starts at -1 so that the expected 0 proves the manager resets the key on failure, rather
        // than leaving an old value that could pass for a new key.
        int32_t key = -1;
        int16_t count = 3;
        EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, &count, "abckeyi"), c.error) << c.what;
        EXPECT_EQ(key, 0) << c.what;
        EXPECT_EQ(db.ExecutedSql(), c.statements) << c.what;
        // Auto-commit is on again after each kind of failure, so the cursor is not left inside a
        // half-finished transaction.
        EXPECT_EQ(cursor->IsAutoCommit(), 1) << c.what;
    }
}

// The duplicate key is not an error for the caller here: it means that the row now exists, so the
// manager starts over with a new BEGIN and UPDATE. The second round finds the row and reads its
// key back as in the ordinary case.
TEST(SvwKeyMgr, LosingTheRaceForTheFirstCounterRepeatsTheUpdate) {
    RaceDb db;
    db.On(kRaise).rowsAffected = 0;
    db.On(kInsert).executeError = ZTErr::SQL_NOUNIQ;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    SvwKeyMgr mgr;
    int32_t key = 0;
    EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, nullptr, nullptr), 0);
    EXPECT_EQ(key, 60);
    EXPECT_EQ(db.ExecutedSql(),
              (std::vector<std::string>{"BEGIN", kRaise, "COMMIT", kInsert, "BEGIN", kRaise, kSelect, "COMMIT"}));
}

TEST(SvwKeyMgr, AnInsertThatAlwaysCollidesEndsWithTheError) {
    // The UPDATE never sees the row the INSERT collides with (as with a padding or collation
    // difference on the server): the repeats stop instead of running for ever.
    FakeDb db;
    db.On(kRaise).rowsAffected = 0;
    db.On(kInsert).executeError = ZTErr::SQL_NOUNIQ;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    SvwKeyMgr mgr;
    int32_t key = -1;
    EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, nullptr, nullptr), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(key, 0);
    // Eight rounds of UPDATE and INSERT are made before the duplicate error is returned. Changing
    // the retry limit in the manager means changing both counts.
    EXPECT_EQ(db.CountExecuted(kInsert), 8);
    EXPECT_EQ(db.CountExecuted(kRaise), 8);
}

// SetCounter reads first and writes only if the new value is larger: 30 against 51 stops after the
// SELECT, 70 against 51 goes on to the UPDATE. Lowering a counter would issue keys that are
// already in use. If the INSERT meets a row created in between, the UPDATE takes over.
TEST(SvwKeyMgr, CountersAreRaisedButNeverLowered) {
    struct Case {
        const char *what;
        int32_t stored; // -1: no counter row
        int32_t value;
        int32_t insertError;
        std::vector<std::string> statements;
        int32_t counter; // GetCounter before the change
    } cases[] = {
        {"below the counter", 51, 30, 0, {kSelect}, 51},
        {"equal to the counter", 51, 51, 0, {kSelect}, 51},
        {"above the counter", 51, 70, 0, {kSelect, kUpdate}, 51},
        {"no counter yet", -1, 70, 0, {kSelect, kInsert}, 0},
        {"created meanwhile", -1, 70, ZTErr::SQL_NOUNIQ, {kSelect, kInsert, kUpdate}, 0},
    };
    for (const Case &c : cases) {
        FakeDb db;
        // Without scripted rows the SELECT finds nothing. GetCounter then reports 0 with return
        // code 0, so a missing counter is not an error.
        if (c.stored >= 0)
            db.On(kSelect).rows = {{Cell::T("abc"), Cell::I(c.stored)}};
        db.On(kInsert).executeError = c.insertError;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        SvwKeyMgr mgr;
        int32_t counter = -1;
        EXPECT_EQ(mgr.GetCounter(cursor.get(), "abc", counter), 0) << c.what;
        EXPECT_EQ(counter, c.counter) << c.what;
        // Drops the SELECT made by GetCounter, so that the list below holds only what SetCounter
        // runs.
        db.executed.clear();
        EXPECT_EQ(mgr.SetCounter(cursor.get(), "abc", c.value), 0) << c.what;
        EXPECT_EQ(db.ExecutedSql(), c.statements) << c.what;
        // More than one statement means that something was written. The last one carries the
        // value, and each writing case in the table uses 70.
        if (c.statements.size() > 1) {
            EXPECT_EQ(BindsOf(db, c.statements.back()), "\"abc\", 70(int32)") << c.what;
        }
    }
}

// The stored value is read on the caller's connection, but the UPDATE goes to a second one, where
// it runs without a BEGIN and so commits by itself. The raised counter thus does not depend on how
// the caller's transaction ends, and its row is not held locked until then.
TEST(SvwKeyMgr, RaisingInsideATransactionUsesASecondConnection) {
    for (bool refuse : {false, true}) {
        SiblingDb db;
        db.connected = true;
        db.refuseSibling = refuse;
        db.On(kSelect).rows = {{Cell::T("abc"), Cell::I(5)}};
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        ASSERT_EQ(cursor->BeginWork(), 0);
        SvwKeyMgr mgr;
        EXPECT_EQ(mgr.SetCounter(cursor.get(), "abc", 9), 0);
        EXPECT_EQ(db.siblingsCreated, 1);
        if (!refuse) {
            EXPECT_EQ(db.ExecutedSql(), (std::vector<std::string>{"BEGIN", kSelect}));
            // The list is filled when the second connection is deleted, so this also proves that
            // SetCounter has disposed of it before returning.
            EXPECT_EQ(db.siblingExecuted, std::vector<std::string>{kUpdate});
            EXPECT_EQ(db.siblingLogouts, 1);
        } else {
            // Without a second connection the caller's own cursor does the work.
            EXPECT_EQ(db.ExecutedSql(), (std::vector<std::string>{"BEGIN", kSelect, kUpdate}));
            EXPECT_TRUE(db.siblingExecuted.empty());
        }
        // Logging out must concern the second connection alone; the caller's connection stays
        // usable with its transaction open.
        EXPECT_EQ(db.logoutCalls, 0);
    }
}

// An unreadable counter must not be taken for a missing one. SetCounter stops after the failed
// SELECT, since an INSERT or UPDATE made without knowing the stored value could lower it.
TEST(SvwKeyMgr, ReadErrorsArePassedOn) {
    FakeDb db;
    db.On(kSelect).executeError = ZTErr::SQL_DISCON;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    SvwKeyMgr mgr;
    int32_t counter = -1;
    EXPECT_EQ(mgr.GetCounter(cursor.get(), "abc", counter), ZTErr::SQL_DISCON);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(mgr.SetCounter(cursor.get(), "abc", 10), ZTErr::SQL_DISCON);
    EXPECT_EQ(db.CountExecuted(kUpdate) + db.CountExecuted(kInsert), 0);
}

// --- sequences -----------------------------------------------------------------------------

TEST(SeqKeyMgr, NextKeyTakesOneValueOfTheTablesSequence) {
    // A sequence gives one value per call, whatever number is requested: 10 goes in and 1 comes
    // back. Callers have to go by the returned count and ask again for more keys.
    FakeDb db;
    LoadSequenceCommands(db, true, true);
    db.On(kNext).rows = {{Cell::I(17)}};
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    SeqKeyMgr mgr;
    int32_t key = 0;
    int16_t count = 10;
    EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, &count, "abckeyi"), 0);
    EXPECT_EQ(key, 17);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(db.ExecutedSql(), std::vector<std::string>{kNext});
    // The SELECT is closed after its single row, which leaves the cursor free for the next
    // statement.
    EXPECT_EQ(db.endSelects, 1);

    // The row with 17 is still scripted, but the failing execute wins: key and count both go back
    // to 0.
    db.On(kNext).executeError = ZTErr::SQL_DISCON;
    count = 10;
    EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, &count, "abckeyi"), ZTErr::SQL_DISCON);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(count, 0);
}

// The missing command is noticed before any SQL is sent, so the log stays empty. The count drops
// from 4 to 0, so the caller cannot mistake the request for a reservation.
TEST(SeqKeyMgr, MissingCommandsAreReported) {
    dbtest::TestErrHand handler;
    FakeDb db(&handler);
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    SeqKeyMgr mgr;
    int32_t key = -1;
    int16_t count = 4;
    EXPECT_EQ(mgr.GetNextKey(cursor.get(), "abc", key, &count, nullptr), ZTErr::SQL_NOTIMPL);
    EXPECT_EQ(handler.Detail(ZTErr::SQL_NOTIMPL), "No command for sequence handling (dbi).");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(mgr.GetCounter(cursor.get(), "abc", key), ZTErr::SQL_NOTIMPL);
    EXPECT_TRUE(db.executed.empty());
}

// Oracle knows a CURRVAL only after the session has taken a NEXTVAL, so a failing read is expected
// and not passed on. The fallback has a side effect: it uses up a value, here moving the sequence
// from 30 to 31.
TEST(SeqKeyMgr, CounterReadsTheCurrentValueOrFallsBackToTheNextOne) {
    struct Case {
        const char *what;
        bool haveCurrent;
        int32_t currentError;
        int32_t expected;
        std::vector<std::string> statements;
    } cases[] = {
        {"current value", true, 0, 30, {kCurrent}},
        {"current value fails", true, ZTErr::ERR_SUBSYS, 31, {kCurrent, kNext}},
        {"no current-value command", false, 0, 31, {kNext}},
    };
    for (const Case &c : cases) {
        FakeDb db;
        LoadSequenceCommands(db, true, c.haveCurrent);
        db.On(kCurrent).rows = {{Cell::I(30)}};
        db.On(kCurrent).executeError = c.currentError;
        db.On(kNext).rows = {{Cell::I(31)}};
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        SeqKeyMgr mgr;
        int32_t counter = 0;
        EXPECT_EQ(mgr.GetCounter(cursor.get(), "abc", counter), 0) << c.what;
        EXPECT_EQ(counter, c.expected) << c.what;
        EXPECT_EQ(db.ExecutedSql(), c.statements) << c.what;
    }
}

// The managers move a sequence by taking values until the target is reached. With current and next
// both at 5 and a target of 40 that would not end, so the first step without progress gives
// DB_NOKEYAVAIL.
TEST(SeqKeyMgr, ASequenceThatDoesNotAdvanceEndsTheLoopsWithAnError) {
    FakeDb db;
    LoadSequenceCommands(db, true, true);
    db.On(kCurrent).rows = {{Cell::I(5)}};
    db.On(kNext).rows = {{Cell::I(5)}};
    db.On(kMax).rows = {{Cell::I(40)}};
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    SeqKeyMgr mgr;
    EXPECT_EQ(mgr.SetCounter(cursor.get(), "abc", 40), ZTErr::DB_NOKEYAVAIL);
    EXPECT_EQ(db.CountExecuted(kNext), 1);
    db.executed.clear();
    EXPECT_EQ(mgr.InitCounter(cursor.get(), "abc", "abckeyi"), ZTErr::DB_NOKEYAVAIL);
    // InitCounter compares the current value with the largest key before it opens a transaction.
    // The failed step then ends in ROLLBACK, so no transaction stays open.
    EXPECT_EQ(db.ExecutedSql(), (std::vector<std::string>{kCurrent, kMax, "BEGIN", kNext, "ROLLBACK"}));
}

TEST(SeqKeyMgr, InitCounterNeverRollsBackTheCallersTransaction) {
    // The sequence stands at 5, the largest key is 6: one step is needed.
    for (bool refuse : {false, true}) {
        SiblingDb db;
        db.connected = true;
        db.refuseSibling = refuse;
        // Commands and scripts have to be in place before InitCounter runs, because CreateSibling
        // hands them to the second connection at the moment it is made.
        LoadSequenceCommands(db, true, true);
        db.On(kCurrent).rows = {{Cell::I(5)}};
        db.On(kNext).rows = {{Cell::I(6)}};
        db.On(kMax).rows = {{Cell::I(6)}};
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        ASSERT_EQ(cursor->BeginWork(), 0);
        SeqKeyMgr mgr;
        EXPECT_EQ(mgr.InitCounter(cursor.get(), "abc", "abckeyi"), 0);
        if (!refuse) {
            EXPECT_EQ(db.ExecutedSql(), (std::vector<std::string>{"BEGIN", kCurrent, kMax}));
            // The largest key is read again after the step from 5 to 6, so a row added meanwhile
            // would be noticed. BEGIN and COMMIT appear because this connection has no transaction
            // yet.
            EXPECT_EQ(db.siblingExecuted, (std::vector<std::string>{"BEGIN", kNext, kMax, "COMMIT"}));
        } else {
            // On the caller's own cursor the same steps run without BEGIN, COMMIT or ROLLBACK, any
            // of which would interfere with the open transaction.
            EXPECT_EQ(db.ExecutedSql(), (std::vector<std::string>{"BEGIN", kCurrent, kMax, kNext, kMax}));
        }
        EXPECT_EQ(cursor->IsAutoCommit(), 0) << "the caller's transaction is still open";
    }
}

// --- choosing and attaching ----------------------------------------------------------------

TEST(KeyMgrSetup, ManagersAreChosenByNameOrDetected) {
    // A given name decides alone, regardless of capitals and without a look at the database: "Seq"
    // is accepted for Sybase. Without a name, exactly "Oracle" leads to sequences, while
    // "Oracle19" and "Sybase" are probed for the table svw. A null name and an empty one are
    // treated alike.
    struct Case {
        const char *what;
        const char *name;
        const char *dbms;
        int32_t probeError; // of "SELECT count(*) FROM svw"
        int32_t result;
        const char *chosen;
        bool probed;
    } cases[] = {
        {"svw", "svw", "Oracle", 0, 0, "svw", false},
        {"capitals", "SVW", "Oracle", 0, 0, "svw", false},
        {"seq", "Seq", "Sybase", 0, 0, "seq", false},
        {"unknown name", "table", "Oracle", 0, ZTErr::DB_KEYUNDEF, nullptr, false},
        {"Oracle without a version", nullptr, "Oracle", 0, 0, "seq", false},
        {"other dbms with svw", nullptr, "Oracle19", 0, 0, "svw", true},
        {"other dbms without svw", nullptr, "Sybase", ZTErr::ERR_SUBSYS, ZTErr::DB_KEYNOTAVAIL, nullptr, true},
        {"empty name", "", "Sybase", 0, 0, "svw", true},
    };
    for (const Case &c : cases) {
        dbtest::TestErrHand handler;
        FakeDb db(&handler);
        db.SetDbmsName(c.dbms);
        db.On("SELECT count(*) FROM svw").executeError = c.probeError;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        SvwKeyMgr sentinel;
        // The pointer starts at a local object. If it were not reset on failure, the delete at the
        // end of the loop would hit that local, so ASSERT_NE has to stop the test first.
        ZTKeyMgr *mgr = &sentinel; // must be reset
        EXPECT_EQ(CreateKeyMgrByName(mgr, cursor.get(), c.name), c.result) << c.what;
        ASSERT_NE(mgr, &sentinel) << c.what;
        if (c.chosen) {
            ASSERT_NE(mgr, nullptr) << c.what;
            EXPECT_STREQ(mgr->GetKeyMgrName(), c.chosen) << c.what;
            EXPECT_EQ(mgr->IsTableBased(), std::string(c.chosen) == "svw" ? 1 : 0) << c.what;
        } else {
            EXPECT_EQ(mgr, nullptr) << c.what;
        }
        EXPECT_EQ(db.CountExecuted("SELECT count(*) FROM svw"), c.probed ? 1 : 0) << c.what;
        if (c.result == ZTErr::DB_KEYUNDEF) {
            // The error detail repeats the name as it was given, so the user can find the wrong
            // entry.
            EXPECT_EQ(handler.Detail(ZTErr::DB_KEYUNDEF), c.name) << c.what;
        }
        // The caller owns the created manager; for the failing cases this deletes null, which does
        // nothing.
        delete mgr;
    }
    ZTKeyMgr *mgr = nullptr;
    // Without a cursor there is nothing to probe, so the result is an error and a null manager.
    EXPECT_EQ(CreateKeyMgrByName(mgr, nullptr, nullptr), ZTErr::DB_KEYNOTAVAIL);
    EXPECT_EQ(mgr, nullptr);
}

TEST(KeyMgrSetup, TheConfiguredManagerIsAttachedAndReleased) {
    FakeDb db;
    db.connected = true;
    db.SetDbmsName("Oracle");
    // The dbms name alone would lead to "seq", so getting "svw" proves that the configured value
    // was used.
    db.On(kCnfSelect).rows = {{Cell::T("Shop"), Cell::T("Database"), Cell::T("KeyMgr"), Cell::T("SVW")}};
    EXPECT_EQ(SetupSessionKeyMgr(&db, "Shop"), 0);
    ASSERT_NE(GetKeyMgr(&db), nullptr);
    EXPECT_STREQ(GetKeyMgr(&db)->GetKeyMgrName(), "svw");
    EXPECT_EQ(BindsOf(db, kCnfSelect), "\"Shop\"");
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    // The cursor leads to the manager of its connection, so code that holds only a cursor can
    // still issue keys.
    EXPECT_EQ(GetKeyMgr(cursor.get()), GetKeyMgr(&db));

    ReleaseSessionKeyMgr(&db);
    EXPECT_EQ(GetKeyMgr(&db), nullptr);
    ReleaseSessionKeyMgr(&db); // nothing attached: nothing happens
}

// ERR_SUBSYS alone does not tell whether the table cnf is missing or the server is gone, so the
// connection state decides. While connected it counts as "no configuration" and detection goes on
// to "seq"; otherwise the error is returned.
TEST(KeyMgrSetup, AConfigurationThatCannotBeReadIsReportedNotGuessed) {
    struct Case {
        const char *what;
        int32_t error;
        bool connected;
        int32_t result;
        const char *attached;
    } cases[] = {
        // A lost connection must not let detection pick a different way of issuing keys.
        {"connection lost", ZTErr::SQL_DISCON, true, ZTErr::SQL_DISCON, nullptr},
        {"database locked", ZTErr::SQL_DBLOCK, true, ZTErr::SQL_DBLOCK, nullptr},
        {"no table cnf", ZTErr::ERR_SUBSYS, true, 0, "seq"},
        {"server error while down", ZTErr::ERR_SUBSYS, false, ZTErr::ERR_SUBSYS, nullptr},
    };
    for (const Case &c : cases) {
        FakeDb db;
        db.connected = c.connected;
        db.SetDbmsName("Oracle");
        db.On(kCnfSelect).fetchError = c.error;
        EXPECT_EQ(SetupSessionKeyMgr(&db, nullptr), c.result) << c.what;
        if (c.attached) {
            ASSERT_NE(GetKeyMgr(&db), nullptr) << c.what;
            EXPECT_STREQ(GetKeyMgr(&db)->GetKeyMgrName(), c.attached) << c.what;
        } else {
            EXPECT_EQ(GetKeyMgr(&db), nullptr) << c.what;
        }
        // A null application name reads the configuration stored under "Global".
        EXPECT_EQ(BindsOf(db, kCnfSelect), "\"Global\"") << c.what;
        ReleaseSessionKeyMgr(&db);
    }

    FakeDb db;
    // A configured but unknown name is an error and does not fall back to detection.
    db.On(kCnfSelect).rows = {{Cell::T("Global"), Cell::T("Database"), Cell::T("KeyMgr"), Cell::T("counter")}};
    EXPECT_EQ(SetupSessionKeyMgr(&db, nullptr), ZTErr::DB_KEYUNDEF);
    EXPECT_EQ(GetKeyMgr(&db), nullptr);
}

// Without scripted rows the configuration is empty, so each set-up relies on the dbms name. For
// Sybase the unscripted probe succeeds, which gives "svw".
TEST(KeyMgrSetup, SettingUpAgainReplacesTheManager) {
    FakeDb db;
    db.SetDbmsName("Oracle");
    ASSERT_EQ(SetupSessionKeyMgr(&db, nullptr), 0);
    ASSERT_NE(GetKeyMgr(&db), nullptr);
    EXPECT_STREQ(GetKeyMgr(&db)->GetKeyMgrName(), "seq");
    // The first manager is deleted, not leaked (the leak checker would report it).
    db.SetDbmsName("Sybase");
    ASSERT_EQ(SetupSessionKeyMgr(&db, nullptr), 0);
    ASSERT_NE(GetKeyMgr(&db), nullptr);
    EXPECT_STREQ(GetKeyMgr(&db)->GetKeyMgrName(), "svw");
    // A failed set-up leaves the attached manager alone.
    db.On(kCnfSelect).fetchError = ZTErr::SQL_DISCON;
    EXPECT_EQ(SetupSessionKeyMgr(&db, nullptr), ZTErr::SQL_DISCON);
    ASSERT_NE(GetKeyMgr(&db), nullptr);
    EXPECT_STREQ(GetKeyMgr(&db)->GetKeyMgrName(), "svw");
    ReleaseSessionKeyMgr(&db);
}

// --- on the database stand-in --------------------------------------------------------------

class KeyMgrOnDatabase : public oratest::OracleTest {
protected:
    void SetUp() override {
        OracleTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that method. Without this check the
        // test would try to connect on a set-up that did not succeed.
        if (HasFatalFailure())
            return;
        m_db = Connect(false);
        m_cursor = Cursor(*m_db);
        ASSERT_EQ(oratest::Exec(*m_cursor, "CREATE TABLE abc(abckeyi NUMBER(10) PRIMARY KEY, abctxtc VARCHAR2(20))"),
                  0);
        // Keys 1 to 41 are taken, so the first free key is 42 in the tests below.
        for (int k = 1; k <= 41; ++k) {
            ASSERT_EQ(m_cursor->Compile("INSERT INTO abc VALUES(:1, 'x')"), 0);
            ASSERT_EQ(m_cursor->BindInt(0, k), 0);
            ASSERT_EQ(m_cursor->Execute(0), 0) << m_log.All();
        }
    }
    // The manager is released while its connection still exists, and the cursor goes before the
    // connection it works on. m_db is null if SetUp stopped early, hence the check.
    void TearDown() override {
        if (m_db)
            ReleaseSessionKeyMgr(m_db.get());
        m_cursor.reset();
        m_db.reset();
        OracleTest::TearDown();
    }
    // Kept out of SetUp because one test needs the table to be missing at first. The primary key
    // on svwtabc is what makes a second INSERT for the same table fail as a duplicate.
    void CreateCounterTable() {
        ASSERT_EQ(oratest::Exec(*m_cursor, "CREATE TABLE svw(svwtabc VARCHAR2(20) PRIMARY KEY, svwmkyi NUMBER(10))"),
                  0);
    }

    oratest::DbPtr m_db;
    oratest::CursorPtr m_cursor;
};

TEST_F(KeyMgrOnDatabase, CounterTableHandsOutKeysAfterTheLargestInUse) {
    CreateCounterTable();
    SvwKeyMgr mgr;
    int32_t key = 0;
    int16_t count = 10;
    ASSERT_EQ(mgr.GetNextKey(m_cursor.get(), "abc", key, &count, "abckeyi"), 0) << m_log.All();
    EXPECT_EQ(key, 42);
    // The counter holds the last reserved key: 41 + 10 = 51, so keys 42 to 51 are taken. The next
    // single key raises it to 52.
    EXPECT_EQ(oratest::Count(*m_cursor, "SELECT svwmkyi FROM svw WHERE svwtabc = 'abc'"), 51);
    ASSERT_EQ(mgr.GetNextKey(m_cursor.get(), "abc", key, nullptr, "abckeyi"), 0) << m_log.All();
    EXPECT_EQ(key, 52);

    // 30 lies below the stored 52, so the call succeeds and changes nothing.
    EXPECT_EQ(mgr.SetCounter(m_cursor.get(), "abc", 30), 0);
    int32_t counter = 0;
    EXPECT_EQ(mgr.GetCounter(m_cursor.get(), "abc", counter), 0);
    EXPECT_EQ(counter, 52);
    EXPECT_EQ(mgr.SetCounter(m_cursor.get(), "abc", 100), 0) << m_log.All();
    EXPECT_EQ(mgr.GetCounter(m_cursor.get(), "abc", counter), 0);
    EXPECT_EQ(counter, 100);
    EXPECT_EQ(mgr.GetCounter(m_cursor.get(), "xyz", counter), 0);
    EXPECT_EQ(counter, 0);
    // No row exists for xyz, so this creates one; the read before it returned 0 without adding a
    // row.
    EXPECT_EQ(mgr.SetCounter(m_cursor.get(), "xyz", 7), 0) << m_log.All();
    EXPECT_EQ(oratest::Count(*m_cursor, "SELECT svwmkyi FROM svw WHERE svwtabc = 'xyz'"), 7);
}

TEST_F(KeyMgrOnDatabase, ConfiguredCounterTableGivesNewRowsTheirKeys) {
    CreateCounterTable();
    ASSERT_EQ(oratest::Exec(*m_cursor,
                            "CREATE TABLE cnf(cnfnamc VARCHAR2(20), cnfsecc VARCHAR2(40), cnftagc VARCHAR2(40), "
                            "cnfvalc VARCHAR2(2000))"),
              0);
    ASSERT_EQ(oratest::Exec(*m_cursor, "INSERT INTO cnf VALUES('Global', 'Database', 'KeyMgr', 'SVW')"), 0);
    ASSERT_EQ(SetupSessionKeyMgr(m_db.get(), nullptr), 0) << m_log.All();
    ASSERT_NE(GetKeyMgr(m_db.get()), nullptr);
    EXPECT_STREQ(GetKeyMgr(m_db.get())->GetKeyMgrName(), "svw");

    dbtest::TestRow row(9001, "abc", {{ZTCOL_KEY, SQL_BIND_INT, "abckeyi"}, {0, SQL_BIND_STRING, "abctxtc"}});
    row.At(1).str = "new";
    ASSERT_EQ(InsertDataSet(row, m_cursor.get(), 1), 0) << m_log.All();
    EXPECT_EQ(row.At(0).i, 42);
    // The insert wrote 42 back into the row. Setting the key column to 0 makes the second insert
    // take a new key instead of repeating 42.
    row.At(0).i = 0;
    ASSERT_EQ(InsertDataSet(row, m_cursor.get(), 1), 0) << m_log.All();
    EXPECT_EQ(row.At(0).i, 43);
    EXPECT_EQ(oratest::Count(*m_cursor, "SELECT count(*) FROM abc"), 43);
}

TEST_F(KeyMgrOnDatabase, WithoutConfigurationTheCounterTableIsDetectedOrMissed) {
    // The server names a version ("Oracle19"), so the counter table is probed.
    EXPECT_EQ(SetupSessionKeyMgr(m_db.get(), nullptr), ZTErr::DB_KEYNOTAVAIL) << m_log.All();
    EXPECT_EQ(GetKeyMgr(m_db.get()), nullptr);
    // Each set-up probes afresh, so creating the table is enough for a second attempt on the same
    // connection to succeed.
    CreateCounterTable();
    ASSERT_EQ(SetupSessionKeyMgr(m_db.get(), nullptr), 0) << m_log.All();
    ASSERT_NE(GetKeyMgr(m_db.get()), nullptr);
    EXPECT_STREQ(GetKeyMgr(m_db.get())->GetKeyMgrName(), "svw");
}

TEST_F(KeyMgrOnDatabase, SequencesCatchUpWithTheLargestKey) {
    ASSERT_EQ(oratest::Exec(*m_cursor, "CREATE SEQUENCE abc_seq START WITH 1 INCREMENT BY 1"), 0) << m_log.All();
    DbiDataArr rows;
    rows.Add(DbiData{110, 0, ZTString("SELECT :1.NEXTVAL FROM dual")});
    rows.Add(DbiData{111, 0, ZTString("SELECT :1.CURRVAL FROM dual")});
    ASSERT_EQ(m_db->LoadDbiCommands(rows), 0);

    SeqKeyMgr mgr;
    int32_t counter = 0;
    // No value taken in this session yet: the current value is unknown and the next is used.
    EXPECT_EQ(mgr.GetCounter(m_cursor.get(), "abc", counter), 0) << m_log.All();
    // The fallback took the first value of the sequence, so it now stands at 1. InitCounter needs
    // 40 more steps to reach the largest key, 41.
    EXPECT_EQ(counter, 1);
    ASSERT_EQ(mgr.InitCounter(m_cursor.get(), "abc", "abckeyi"), 0) << m_log.All();
    EXPECT_EQ(mgr.GetCounter(m_cursor.get(), "abc", counter), 0);
    EXPECT_EQ(counter, 41);
    int32_t key = 0;
    ASSERT_EQ(mgr.GetNextKey(m_cursor.get(), "abc", key, nullptr, nullptr), 0);
    EXPECT_EQ(key, 42);
    // The sequence stands at 42 and is stepped to 50, so the next key is 51.
    EXPECT_EQ(mgr.SetCounter(m_cursor.get(), "abc", 50), 0) << m_log.All();
    ASSERT_EQ(mgr.GetNextKey(m_cursor.get(), "abc", key, nullptr, nullptr), 0);
    EXPECT_EQ(key, 51);
}

} // namespace zt_key_mgr_test
