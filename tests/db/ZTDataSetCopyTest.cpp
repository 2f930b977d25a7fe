/*
 * Copies the table abc from one database to another through ZTDataSetCopy and compares what comes
 * out: the rows in the target, the written count, the result code, the log file, the progress
 * reports and the transaction state. The fixture opens both databases, creates the table on both
 * sides and hands the two cursors to the copy object. A test then fills the tables, sets flags and
 * fields, calls CopyTable with a row description and reads the target back as text. Small
 * subclasses override PrepareRow or FetchRow to force errors, skips and repeated writes at a known
 * row. The tick clock is overridden during the tests, so progress throttling does not depend on
 * real time.
 */
#include "db/ZTDataSetCopy.h"

#include "base/core/misc/ZTProgressThrottle.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "db/ZTDbValue.h"
#include "db/ZTKeyMgr.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/Clock.h"
#include "tests/db/TestRow.h"
#include "tests/db/oracle/OracleTestSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zt_data_set_copy_test {

using oratest::CursorPtr;
using oratest::DbPtr;

// Describes the table abc in the order of the select lists used here. The key is column 0, which
// is why the PrepareRow overrides below read At(0).i.
dbtest::TestRow AbcRow() {
    return dbtest::TestRow(9001, "abc",
                           {{ZTCOL_KEY, SQL_BIND_INT, "abckeyi"},
                            {ZTCOL_NULLABLE, SQL_BIND_STRING, "abcnamc"},
                            {ZTCOL_NULLABLE, SQL_BIND_SHORT, "abcvnrs"}});
}

using Report = std::pair<std::string, int32_t>;

// Keeps every report; asks to cancel from the report with the given index on.
class Reports : public ZTProgressThrottle {
public:
    int32_t Report(const char *text, int32_t percent) override {
        seen.emplace_back(text, percent);
        // The report is stored before the check, so cancelAt = 2 answers 1 when the size reaches
        // 3, that is on the third report. The default -1 answers 0 throughout.
        return cancelAt >= 0 && static_cast<int>(seen.size()) > cancelAt ? 1 : 0;
    }
    int32_t Deliver(const char *, int16_t) override { return 0; }

    // The qualified name is needed because the member function Report hides the namespace's type
    // alias inside this class.
    std::vector<zt_data_set_copy_test::Report> seen;
    int cancelAt = -1;
};

// A progress notifier whose clock moves on with every notification, so that none is held back.
class Notes : public ZTNotify {
public:
    int32_t Notify(const char *text, int16_t value) override {
        seen.emplace_back(text, value);
        m_ms += 1000;
        // The first notification moves the clock from 100000 to 101000, and the next ones add
        // another 1000 ms each. The override outlives this object; the fixture's TearDown clears
        // it.
        psys::SetTickMillisecondsOverride(m_ms);
        return 0;
    }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }

    std::vector<zt_data_set_copy_test::Report> seen;

private:
    // Starts at the same tick that SetUp sets, so the clock does not jump backwards at the first
    // notification.
    uint32_t m_ms = 100000;
};

// Two databases of the same schema: the source and the target of the copies.
class DataSetCopyTest : public oratest::OracleTest {
protected:
    void SetUp() override {
        OracleTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before its results are used.
        if (HasFatalFailure())
            return;
        psys::SetTickMillisecondsOverride(100000);
        m_target = m_dir + "/target.db";
        ASSERT_EQ(oratest::Standin::Get().create(m_target.c_str(), "system", "manager"), 0);
        m_src = Connect(false);
        m_dst.reset(new Ora9DB(&m_log));
        ASSERT_EQ(m_dst->Login(m_target.c_str(), "system", "manager", nullptr), 0) << m_log.All();
        m_in = Cursor(*m_src);
        m_out = Cursor(*m_dst);
        // Both sides get the same definition. The primary key on abckeyi is what makes the target
        // refuse a second row with an existing key, and the duplicate tests depend on it.
        for (SQLAccess *c : {m_in.get(), m_out.get()})
            ASSERT_EQ(oratest::Exec(*c, "CREATE TABLE abc(abckeyi NUMBER(10) PRIMARY KEY, abcnamc VARCHAR2(40), "
                                        "abcvnrs NUMBER(4))"),
                      0);
        // The target cursor comes first, the source cursor second. Swapping them would clear and
        // fill the source.
        m_copy.SetCursors(m_out.get(), m_in.get());
        m_copy.logPath = (m_dir + "/copy.log").c_str();
    }
    void TearDown() override {
        // SetUp can stop before m_dst is created, hence the check. The key manager attached in one
        // of the tests belongs to this database's session and is released while the database still
        // exists.
        if (m_dst)
            ReleaseSessionKeyMgr(m_dst.get());
        // The cursors go before the databases they were opened on.
        m_in.reset();
        m_out.reset();
        m_src.reset();
        m_dst.reset();
        psys::ClearTickMillisecondsOverride();
        OracleTest::TearDown();
    }

    // Inserts the keys first to last, both included. Without a name, row k is called "name k". A
    // failed assertion returns from Fill but not from the calling test, which then goes on with
    // fewer rows.
    static void Fill(SQLAccess &c, int first, int last, const char *name = nullptr) {
        for (int k = first; k <= last; ++k) {
            ASSERT_EQ(c.Compile("INSERT INTO abc VALUES(:1, :2, :3)"), 0);
            // Bind positions count from 0 while the placeholders count from 1, so position 0 fills
            // :1.
            ASSERT_EQ(c.BindInt(0, k), 0);
            ASSERT_EQ(c.BindString(1, ZTString(name ? name : ("name " + std::to_string(k)).c_str())), 0);
            // The third column is derived from the key so that expected rows can be worked out by
            // hand: key 5 gives 5, key 21 gives 0 and key 100 gives 2.
            ASSERT_EQ(c.BindShort(2, static_cast<int16_t>(k % 7)), 0);
            ASSERT_EQ(c.Execute(0), 0);
        }
    }

    // "key|name|number" per row in key order.
    static std::vector<std::string> Rows(SQLAccess &c) {
        std::vector<std::string> out;
        EXPECT_EQ(oratest::Exec(c, "SELECT abckeyi, abcnamc, abcvnrs FROM abc ORDER BY abckeyi"), 0);
        while (c.Fetch(0) == 0) {
            // The variables are fresh for every row, so a value that GetValue does not set shows
            // as 0 or as empty text instead of repeating the previous row.
            int32_t key = 0;
            ZTString name;
            int16_t number = 0;
            (void)c.GetValue(0, key);
            (void)c.GetValue(1, name);
            (void)c.GetValue(2, number);
            out.push_back(std::to_string(key) + "|" + oratest::S(name) + "|" + std::to_string(number));
        }
        // Ends the select so that the cursor can take the test's next statement.
        c.EndSelect();
        return out;
    }

    // Binary mode keeps the byte order mark and the \r\n line ends as they are in the file. A file
    // that does not exist gives an empty string.
    std::string LogFile() const {
        std::ifstream in(m_dir + "/copy.log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_target;
    DbPtr m_src;
    DbPtr m_dst;
    CursorPtr m_in;
    CursorPtr m_out;
    ZTDataSetCopy m_copy;
};

TEST_F(DataSetCopyTest, CopiesEveryRowInItsOwnTransactionAfterClearingTheTarget) {
    Fill(*m_in, 1, 25);
    // Keys 100 to 102 are not in the source, so they would show up in the comparison of both
    // tables if the delete had not happened.
    Fill(*m_out, 100, 102);
    Reports reports;
    m_copy.progress = &reports;
    m_copy.flags =
        ZTDataSetCopy::kDeleteFirst | ZTDataSetCopy::kOwnTransaction | ZTDataSetCopy::kProgress | ZTDataSetCopy::kTrace;
    dbtest::TestRow row = AbcRow();
    // Starts at a value CopyTable does not give back in these tests, so a count that was left
    // unset would be noticed.
    int32_t written = -1;
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    // The three deleted rows are not part of the count.
    EXPECT_EQ(written, 25);
    EXPECT_EQ(Rows(*m_out), Rows(*m_in));
    EXPECT_NE(m_out->IsAutoCommit(), 0); // committed

    // The counter is padded to the width of the total (the padding has no 8-bit form).
    const std::vector<Report> expected = {
        {"abc : ?0/25", 0}, {"abc : 10/25", 40}, {"abc : 20/25", 80}, {"abc : 25/25", 100}};
    EXPECT_EQ(reports.seen, expected);
    // The copy builds its report text from progressText while it runs and leaves the field as the
    // owner had set it, here empty.
    EXPECT_EQ(m_copy.progressText.GetLength(), 0);
    EXPECT_EQ(m_log.Count("ZTDataSetCopy: 3 rows deleted from abc"), 1) << m_log.All();
    EXPECT_EQ(m_log.Count("ZTDataSetCopy command: SELECT abckeyi, abcnamc, abcvnrs FROM abc"), 1) << m_log.All();
}

TEST_F(DataSetCopyTest, EmptySourceClearsTheTargetAndReportsTheTableName) {
    Fill(*m_out, 1, 4);
    Notes notes;
    m_copy.notify = &notes;
    m_copy.flags = ZTDataSetCopy::kDeleteFirst | ZTDataSetCopy::kProgress;
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(Rows(*m_out).empty());
    // With a total of zero the counter has no "/total" part and the percentage stays 0. The start
    // and the end are still reported separately.
    EXPECT_EQ(notes.seen, (std::vector<Report>{{"abc : 0", 0}, {"abc : 0", 0}}));
}

TEST_F(DataSetCopyTest, DuplicateKeysAreLoggedAndSkipped) {
    Fill(*m_in, 1, 8);
    Fill(*m_out, 5, 5, "old");
    m_copy.flags = ZTDataSetCopy::kSkipDuplicates;
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    // Of the keys 1 to 8 only 5 is taken in the target, which leaves 7 rows to write.
    EXPECT_EQ(written, 7);
    // Index 4 is key 5 in key order. It still has its old name, so the skipped row did not
    // overwrite the existing one.
    EXPECT_EQ(Rows(*m_out)[4], "5|old|5");
    EXPECT_EQ(LogFile(), "\xEF\xBB\xBF"
                         "Duplicate entry in abc ignored (abckeyi=5)\r\n");

    // Now every row is there; the owner's text names the table through its placeholder.
    m_copy.duplicateText = u"Schon in %T";
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    EXPECT_EQ(written, 0);
    const std::string log = LogFile();
    // The search starts behind the mark at offset 0. Finding no other one shows that the second
    // copy appended to the log without writing a new mark.
    EXPECT_EQ(log.find("\xEF\xBB\xBF", 3), std::string::npos);
    EXPECT_NE(log.find("Schon in abc (abckeyi=1)\r\nSchon in abc (abckeyi=2)\r\n"), std::string::npos) << log;
    // One line from the first copy plus eight from the second, in which the keys 1 to 8 all
    // collide.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 9);
}

// A failure inside the copy's own transaction takes back what it wrote.
TEST_F(DataSetCopyTest, DuplicateKeyWithoutTheSkipBitRollsBackTheOwnTransaction) {
    Fill(*m_in, 1, 8);
    Fill(*m_out, 5, 5, "old");
    m_copy.flags = ZTDataSetCopy::kOwnTransaction;
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    // The keys 1 to 4 are inserted before key 5 collides. The rollback takes them back, so the
    // count is 0 and only the old row is left.
    EXPECT_EQ(m_copy.CopyTable(row, &written), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(Rows(*m_out), (std::vector<std::string>{"5|old|5"}));
    EXPECT_NE(m_out->IsAutoCommit(), 0);
    // The source select was ended: the cursor takes the next statement.
    EXPECT_EQ(oratest::Count(*m_in, "SELECT count(*) FROM abc"), 8);
}

// Errors of single rows: logged and skipped with the matching bit, otherwise the copy stops
// (rows written without a transaction stay written).
TEST_F(DataSetCopyTest, RowErrorsAreLoggedAndSkippedWhenAsked) {
    class FailingRow : public ZTDataSetCopy {
    public:
        // An error code returned from here is handled like a failed read of the row: it is logged
        // as a reading error and falls under kContinueOnRead. Key 3 stands for the unreadable row.
        int32_t PrepareRow(ZTDataSet2 &row, int32_t &) override {
            return static_cast<dbtest::TestRow &>(row).At(0).i == 3 ? ZTErr::SQL_TYPMIS : 0;
        }
    };
    struct Case {
        int32_t flags;
        int32_t result;
        int32_t written;
        const char *logStart;
    };
    // The source holds the keys 1 to 8; key 3 fails on reading and key 5 collides on writing. With
    // both bits 8 - 2 = 6 rows are written. Without the read bit the copy stops at key 3 after 2
    // rows, and without the write bit at key 5 after the keys 1, 2 and 4. As kSkipDuplicates is
    // not set, the collision is logged as a writing error. kTrace changes the error text: 458794
    // is 0x7002A and 458801 is 0x70031.
    const Case cases[] = {
        {ZTDataSetCopy::kContinueOnWrite | ZTDataSetCopy::kContinueOnRead, 0, 6,
         "\xEF\xBB\xBF"
         "Error when reading for table abc (abckeyi=3) :Error no. 458794\r\n"
         "Error when writing to table abc (abckeyi=5) :Error no. 458801\r\n"},
        {ZTDataSetCopy::kContinueOnWrite | ZTDataSetCopy::kContinueOnRead | ZTDataSetCopy::kTrace, 0, 6,
         "\xEF\xBB\xBF"
         "Error when reading for table abc (abckeyi=3) :message 7002A\r\n"
         "Error when writing to table abc (abckeyi=5) :message 70031\r\n"},
        {ZTDataSetCopy::kContinueOnWrite, ZTErr::SQL_TYPMIS, 2,
         "\xEF\xBB\xBF"
         "Error when reading for table abc (abckeyi=3) :Error no. 458794\r\n"},
        {ZTDataSetCopy::kContinueOnRead, ZTErr::SQL_NOUNIQ, 3,
         "\xEF\xBB\xBF"
         "Error when reading for table abc (abckeyi=3) :Error no. 458794\r\n"
         "Error when writing to table abc (abckeyi=5) :Error no. 458801\r\n"},
    };
    Fill(*m_in, 1, 8);
    for (const Case &k : cases) {
        ASSERT_EQ(oratest::Exec(*m_out, "DELETE FROM abc"), 0);
        Fill(*m_out, 5, 5, "old");
        // The log is appended to, so the file of the previous case must go before the whole
        // content can be compared.
        std::remove((m_dir + "/copy.log").c_str());
        FailingRow copy;
        copy.SetCursors(m_out.get(), m_in.get());
        copy.logPath = m_copy.logPath;
        copy.flags = k.flags;
        dbtest::TestRow row = AbcRow();
        int32_t written = -1;
        EXPECT_EQ(copy.CopyTable(row, &written), k.result) << k.flags;
        EXPECT_EQ(written, k.written) << k.flags;
        // One more than was written, for the "old" row with key 5 that Fill put there.
        EXPECT_EQ(static_cast<int32_t>(Rows(*m_out).size()), k.written + 1) << k.flags;
        EXPECT_EQ(LogFile(), k.logStart) << k.flags;
    }
}

// With read errors skipped, a fetch that cannot get past its row (a lost connection, the same
// failure over and over) still ends the copy instead of looping; isolated bad rows are skipped.
TEST_F(DataSetCopyTest, FetchThatKeepsFailingEndsTheCopy) {
    class BrokenSource : public ZTDataSetCopy {
    public:
        int32_t FetchRow(SQLAccess *cursor, ZTDataSet2 &row) override {
            ++calls;
            // Fails from call failFrom on, or in that one call if isolated is set. The failing
            // call does not reach the base class, so the cursor does not move and the next good
            // call delivers the row that was due.
            if (calls == failFrom || (failFrom > 0 && calls > failFrom && !isolated))
                return code;
            return ZTDataSetCopy::FetchRow(cursor, row);
        }
        int32_t failFrom = 0;
        bool isolated = false;
        int32_t code = 0;
        int32_t calls = 0;
    };
    struct Case {
        int32_t code;
        bool isolated;
        int32_t result;
        int32_t written;
        int32_t calls;
    };
    // Two rows are fetched before the third call fails. The two connection errors end the copy at
    // once, after 3 calls. A repeated type error is skipped 999 times and ends the copy at the
    // thousandth failure in a row, so 2 + 1000 calls. The isolated failure costs one extra call: 5
    // rows, 1 failure and 1 call that finds the end make 7.
    const Case cases[] = {
        {ZTErr::SQL_DISCON, false, ZTErr::SQL_DISCON, 2, 3},
        {ZTErr::ZTNET_CONNBROKEN, false, ZTErr::ZTNET_CONNBROKEN, 2, 3},
        {ZTErr::SQL_TYPMIS, false, ZTErr::SQL_TYPMIS, 2, 2 + 1000},
        {ZTErr::SQL_TYPMIS, true, 0, 5, 7},
    };
    Fill(*m_in, 1, 5);
    for (const Case &k : cases) {
        ASSERT_EQ(oratest::Exec(*m_out, "DELETE FROM abc"), 0);
        std::remove((m_dir + "/copy.log").c_str());
        BrokenSource copy;
        copy.SetCursors(m_out.get(), m_in.get());
        copy.logPath = m_copy.logPath;
        copy.flags = ZTDataSetCopy::kContinueOnRead | ZTDataSetCopy::kOwnTransaction;
        copy.failFrom = 3;
        copy.isolated = k.isolated;
        copy.code = k.code;
        dbtest::TestRow row = AbcRow();
        int32_t written = -1;
        EXPECT_EQ(copy.CopyTable(row, &written), k.result) << k.code;
        EXPECT_EQ(copy.calls, k.calls) << k.code;
        // When the copy fails, its own transaction takes back the two rows already inserted, so
        // both the count and the table are at 0 whatever the case lists as written.
        EXPECT_EQ(written, k.result ? 0 : k.written) << k.code;
        EXPECT_EQ(static_cast<int32_t>(Rows(*m_out).size()), k.result ? 0 : k.written) << k.code;
        // rfind with position 0 tests only whether the log starts with this text; what follows
        // depends on how often the fetch failed.
        EXPECT_EQ(LogFile().rfind("\xEF\xBB\xBF"
                                  "Error when reading for table abc",
                                  0),
                  0u)
            << k.code;
    }
    // The source is usable again after the copy gave up.
    EXPECT_EQ(oratest::Count(*m_in, "SELECT count(*) FROM abc"), 5);
}

TEST_F(DataSetCopyTest, CallersTransactionIsLeftToTheCaller) {
    Fill(*m_in, 1, 8);
    Fill(*m_out, 5, 5, "old");
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;

    // A failing copy: nothing counts as written, the transaction stays open.
    ASSERT_EQ(m_out->BeginWork(), 0);
    EXPECT_EQ(m_copy.CopyTable(row, &written), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(m_out->IsAutoCommit(), 0);
    // The keys 1 to 4 inserted before the collision are still pending here; it is the caller's
    // rollback that removes them.
    ASSERT_EQ(m_out->Rollback(), 0);
    EXPECT_EQ(Rows(*m_out), (std::vector<std::string>{"5|old|5"}));

    // A successful one does not commit for the caller, even when asked for a transaction.
    ASSERT_EQ(oratest::Exec(*m_out, "DELETE FROM abc"), 0);
    ASSERT_EQ(m_out->BeginWork(), 0);
    m_copy.flags = ZTDataSetCopy::kOwnTransaction;
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    EXPECT_EQ(written, 8);
    EXPECT_EQ(m_out->IsAutoCommit(), 0);
    ASSERT_EQ(m_out->Rollback(), 0);
    // The delete ran before BeginWork, so the rollback removes the eight copied rows without
    // bringing the old one back.
    EXPECT_TRUE(Rows(*m_out).empty());
}

TEST_F(DataSetCopyTest, RowsWithoutKeyGetNewKeysUnlessKeysAreKept) {
    ASSERT_EQ(oratest::Exec(*m_in, "DROP TABLE abc"), 0);
    // The source table is created again without a primary key, because it has to hold several rows
    // with key 0.
    ASSERT_EQ(oratest::Exec(*m_in, "CREATE TABLE abc(abckeyi NUMBER(10), abcnamc VARCHAR2(40), abcvnrs NUMBER(4))"), 0);
    ASSERT_EQ(oratest::Exec(*m_in, "INSERT INTO abc VALUES(0, 'a', 1)"), 0);
    ASSERT_EQ(oratest::Exec(*m_in, "INSERT INTO abc VALUES(0, 'b', 2)"), 0);
    ASSERT_EQ(oratest::Exec(*m_in, "INSERT INTO abc VALUES(42, 'c', 3)"), 0);
    ASSERT_EQ(oratest::Exec(*m_in, "INSERT INTO abc VALUES(0, 'd', 4)"), 0);
    Fill(*m_out, 1, 5, "old");
    // The counter lags behind the keys in the target.
    ASSERT_EQ(oratest::Exec(*m_out, "CREATE TABLE svw(svwtabc VARCHAR2(20) PRIMARY KEY, svwmkyi NUMBER(10))"), 0);
    // The counter for abc stands at 0 although the target already uses the keys 1 to 5, so the
    // first new key, 1, is bound to collide.
    ASSERT_EQ(oratest::Exec(*m_out, "INSERT INTO svw VALUES('abc', 0)"), 0);
    ZTKeyMgr *mgr = nullptr;
    ASSERT_EQ(CreateKeyMgrByName(mgr, m_out.get(), "svw"), 0);
    // Attached to the target database, the manager supplies the new keys for the rows that arrive
    // with key 0. TearDown releases it.
    ASSERT_EQ(mgr->AttachTo(m_dst.get()), 0);

    m_copy.flags = ZTDataSetCopy::kSkipDuplicates;
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    // The first new key collided and brought the counter up; the row itself was skipped.
    EXPECT_EQ(written, 3);
    EXPECT_EQ(LogFile(), "\xEF\xBB\xBF"
                         "Duplicate entry in abc ignored (abckeyi=1)\r\n");
    const std::vector<std::string> rows = Rows(*m_out);
    // The first five rows are the old ones. The rest is in key order, so 42 comes last although it
    // was copied before d.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 5, rows.end()),
              (std::vector<std::string>{"6|b|2", "7|d|4", "42|c|3"}));

    ASSERT_EQ(oratest::Exec(*m_out, "DELETE FROM abc"), 0);
    m_copy.keepKeys = 1;
    m_copy.flags = 0;
    // One row with key 0 is left on purpose: with kept keys, a second one would collide with the
    // target's primary key.
    ASSERT_EQ(oratest::Exec(*m_in, "DELETE FROM abc WHERE abcnamc <> 'a'"), 0);
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    EXPECT_EQ(Rows(*m_out), (std::vector<std::string>{"0|a|1"}));
}

TEST_F(DataSetCopyTest, OverridesFromClauseAndBindValuesShapeTheSelect) {
    Fill(*m_in, 1, 25);
    // A text replaces the column in the select list, a null expression selects NULL for it, and
    // the pair of nulls ends the list.
    const ZTColumnOverride overrides[] = {{"abcnamc", "'fixed'"}, {"abcvnrs", nullptr}, {nullptr, nullptr}};
    ZTDbValue values[1];
    int32_t limit = 20;
    // The value is given the address of limit, so limit has to stay alive until the copy is done.
    // It fills :1 and leaves the keys 21 to 25.
    values[0].SetLongRef(&limit);
    Reports reports;
    m_copy.progress = &reports;
    m_copy.flags = ZTDataSetCopy::kTrace | ZTDataSetCopy::kProgress;
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    // The extra column is selected behind the three columns of the row but has no counterpart in
    // the target, so it does not show up among the written rows.
    ASSERT_EQ(m_copy.CopyTable(row, &written, overrides, "FROM abc WHERE abckeyi > :1", "abckeyi * 2 AS twice",
                               "DISTINCT", values, 1),
              0)
        << m_log.All();
    EXPECT_EQ(written, 5);
    // The NULL selected for abcvnrs reads back as 0; without the override key 22 would show 1.
    EXPECT_EQ(Rows(*m_out),
              (std::vector<std::string>{"21|fixed|0", "22|fixed|0", "23|fixed|0", "24|fixed|0", "25|fixed|0"}));
    EXPECT_EQ(m_log.Count("ZTDataSetCopy command: SELECT DISTINCT abckeyi, 'fixed', NULL , abckeyi * 2 AS twice "
                          "FROM abc WHERE abckeyi > :1"),
              1)
        << m_log.All();
    ASSERT_FALSE(reports.seen.empty());
    // The total is 5 and not 25, so it is counted with the same condition and bind value as the
    // select.
    EXPECT_EQ(reports.seen.front(), Report("abc : 0/5", 0));
    EXPECT_EQ(reports.seen.back(), Report("abc : 5/5", 100));
}

TEST_F(DataSetCopyTest, CancelFromTheProgressReceiverRollsBack) {
    Fill(*m_in, 1, 25);
    Fill(*m_out, 100, 102);
    // The third report comes in the middle, the fourth after the last row.
    for (int cancelAt : {2, 3}) {
        Reports reports;
        reports.cancelAt = cancelAt;
        m_copy.progress = &reports;
        m_copy.flags = ZTDataSetCopy::kDeleteFirst | ZTDataSetCopy::kOwnTransaction | ZTDataSetCopy::kProgress;
        dbtest::TestRow row = AbcRow();
        int32_t written = -1;
        EXPECT_EQ(m_copy.CopyTable(row, &written), ZTErr::CMDCANC) << cancelAt;
        EXPECT_EQ(written, 0);
        // No report follows the one that asked to cancel.
        EXPECT_EQ(static_cast<int>(reports.seen.size()), cancelAt + 1);
        // The delete at the start runs inside the copy's own transaction as well, so the rollback
        // also restores the rows that were cleared.
        EXPECT_EQ(Rows(*m_out), (std::vector<std::string>{"100|name 100|2", "101|name 101|3", "102|name 102|4"}));
        EXPECT_EQ(oratest::Count(*m_in, "SELECT count(*) FROM abc"), 25);
        // The next table starts from the owner's text again.
        EXPECT_EQ(m_copy.progressText.GetLength(), 0);
    }
}

TEST_F(DataSetCopyTest, SubclassSkipsRowsAndWritesOthersTwice) {
    // Odd keys are left out; key 2 is written once more under key 200.
    class Translating : public ZTDataSetCopy {
    public:
        int32_t PrepareRow(ZTDataSet2 &data, int32_t &again) override {
            int32_t &key = static_cast<dbtest::TestRow &>(data).At(0).i;
            // A result of 1 leaves the row out without an error and without counting it.
            if (key % 2)
                return 1;
            // Setting again has the current row written and then prepared once more without a new
            // fetch. Key 2 therefore passes twice: first unchanged, then with passes at 1, where
            // key is a reference into the row and 200 is what gets written.
            if (key == 2 && passes++ == 0)
                again = 1;
            else if (key == 2)
                key = 200;
            return 0;
        }
        int passes = 0;
    };
    Fill(*m_in, 1, 6);
    Translating copy;
    copy.SetCursors(m_out.get(), m_in.get());
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    ASSERT_EQ(copy.CopyTable(row, &written), 0) << m_log.All();
    // The keys 2, 4, 6 and 200. The last one still carries the name and number of key 2, since
    // only the key was changed.
    EXPECT_EQ(written, 4);
    EXPECT_EQ(Rows(*m_out), (std::vector<std::string>{"2|name 2|2", "4|name 4|4", "6|name 6|6", "200|name 2|2"}));
}

TEST_F(DataSetCopyTest, RunTotalsCarryOverFromTableToTable) {
    Fill(*m_in, 1, 25);
    Reports reports;
    m_copy.progress = &reports;
    m_copy.flags = ZTDataSetCopy::kProgress;
    m_copy.rowsBefore = 50;
    m_copy.grandTotal = 100;
    m_copy.progressText = u"Kopiere %T ";
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    // The counter in the text is per table, while the percentage is for the whole run: (50 + 10) *
    // 100 / 100 = 60 at the second report. With an owner's text, %T becomes the table name and the
    // counter follows directly.
    const std::vector<Report> expected = {
        {"Kopiere abc ?0/25", 50}, {"Kopiere abc 10/25", 60}, {"Kopiere abc 20/25", 70}, {"Kopiere abc 25/25", 75}};
    EXPECT_EQ(reports.seen, expected);
    // The 25 rows of this table are added to the 50 before it, ready for the next CopyTable.
    EXPECT_EQ(m_copy.rowsBefore, 75);
    EXPECT_TRUE(m_copy.progressText.EqualsText(u"Kopiere %T "));
}

// An interval below one would divide by zero: only the first and the last report are made.
TEST_F(DataSetCopyTest, IntervalBelowOneReportsOnlyStartAndEnd) {
    Fill(*m_in, 1, 12);
    for (int32_t interval : {0, -3}) {
        Reports reports;
        m_copy.progress = &reports;
        m_copy.progressInterval = interval;
        // The second round copies the same keys again, so the target has to be cleared first or
        // they would collide.
        m_copy.flags = ZTDataSetCopy::kDeleteFirst | ZTDataSetCopy::kProgress;
        dbtest::TestRow row = AbcRow();
        int32_t written = -1;
        ASSERT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
        EXPECT_EQ(written, 12);
        EXPECT_EQ(reports.seen, (std::vector<Report>{{"abc : ?0/12", 0}, {"abc : 12/12", 100}}));
    }
}

TEST(DataSetCopyProgress, CounterTextAndPercentage) {
    struct Case {
        int32_t done, total, rowsBefore, grandTotal;
        const char *text;
        int32_t percent;
    };
    // The counter is padded to the digits of the total, so 0 of 1000 gets three padding
    // characters. 3 of 7 is 42.86 and is cut to 42, while 10000001 of 10000003 already gives 100.
    // Values above 100 are not capped. In the last case 30000000 * 100 would exceed the largest
    // 32-bit value, 2147483647, yet the exact percentage is expected.
    const Case cases[] = {
        {0, 1000, 0, 0, "???0/1000", 0},
        {7, 0, 0, 0, "7", 0},
        {3, 7, 0, 0, "3/7", 42},
        {20000000, 40000000, 0, 0, "20000000/40000000", 50},
        {10000001, 10000003, 0, 0, "10000001/10000003", 100},
        {150, 100, 0, 0, "150/100", 150},
        {10, 25, 50, 100, "10/25", 60},
        // Beyond the 32-bit range of done * 100.
        {30000000, 50, 0, 0, "30000000/50", 60000000},
    };
    for (const Case &k : cases) {
        ZTDataSetCopy copy;
        Reports reports;
        copy.progress = &reports;
        copy.rowsBefore = k.rowsBefore;
        copy.grandTotal = k.grandTotal;
        // Called directly and without a table, so the text consists of the counter alone.
        EXPECT_EQ(copy.Progress(k.done, k.total), 0);
        ASSERT_EQ(reports.seen.size(), 1u);
        EXPECT_EQ(reports.seen[0], Report(k.text, k.percent)) << k.done << "/" << k.total;
    }
    ZTDataSetCopy silent;
    // Without a receiver there is nothing to report to, and 0 lets the copy go on.
    EXPECT_EQ(silent.Progress(5, 10), 0);
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    EXPECT_EQ(silent.CopyTable(row, &written), ZTErr::ERR_SUBSYS); // no cursors
    // The count is set to 0 even when the copy is refused before it starts.
    EXPECT_EQ(written, 0);
}

} // namespace zt_data_set_copy_test
