/*
 * Checks selects whose rows are fetched one at a time against the same selects read at once.
 * Execute with true as its second argument starts a stream, then Next moves to a row and Current
 * reads its columns until Next returns false. The fixture fills and commits one table, and the
 * tests then compare values and column descriptions, change the table while a stream is half read,
 * and nest or close streams. They share one session, so writes and open streams meet on the same
 * connection.
 */
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Session.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <functional>

namespace streamed_result_test {

using namespace psql;

// Enough rows that a streamed select reads most of them while they are fetched.
constexpr int kRows = 700;

class StreamedResultTest : public ::testing::Test {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override {
        folder_ = std::make_unique<testsupport::TempFolder>("sqlengine-stream");
        ASSERT_TRUE(folder_->Ok());
        dir_ = folder_->Path();
        ResetOptions();
        ClearInjectedFailures();
        const std::string db = dir_ + "/test.db";
        ASSERT_FALSE(CreateDatabase(db, "system", "manager", Dialect::Oracle).Failed());
        Error e;
        session_ = Session::Open(db, "system", "manager", Dialect::Oracle, e);
        ASSERT_TRUE(session_) << e.message;
        Run("CREATE TABLE t(k NUMBER(10), v VARCHAR2(10), c CHAR(4), r FLOAT, b BLOB, n INTEGER)");
        // Every kind of value: text that is empty (NULL to the server) or longer than declared,
        // padded CHAR values, reals, blobs and NULLs.
        for (int k = 1; k <= kRows; ++k) {
            auto st = Prepare("INSERT INTO t VALUES(:1, :2, :3, :4, :5, :6)");
            st->Bind("1", Value::Int(k));
            // Row 5 puts 30 characters into a column declared with 10, which gives the width of 30
            // checked later. Rows 7, 14 and so on are empty.
            st->Bind("2", k % 7 == 0 ? Value::Text("")
                                     : Value::Text(k == 5 ? std::string(30, 'w') : "v" + std::to_string(k)));
            st->Bind("3", k % 3 == 0 ? Value::Null() : Value::Text("\xC3\xA4" + std::to_string(k % 10)));
            // Eighths are exact in binary, for example 3 / 8.0 is 0.375, so rows can be compared
            // for equality without a tolerance.
            st->Bind("4", Value::Float(k / 8.0));
            // The length 2 is needed because the literal starts with a zero byte and would
            // otherwise end there as an empty string.
            st->Bind("5", k % 5 == 0 ? Value::Null() : Value::Blob(std::string("\x00\x01", 2) + char(k % 256)));
            // Values go up to 7,000,000,000,000 at row 700, well beyond 32 bits.
            st->Bind("6", k % 11 == 0 ? Value::Null() : Value::Int(int64_t(k) * 10000000000LL));
            ASSERT_FALSE(st->Execute(false).Failed());
        }
        // Committed, so that a later rollback returns to these rows and not to an empty table.
        ASSERT_FALSE(session_->Commit().Failed());
    }
    void TearDown() override {
        // The session goes first because its database file lies in the folder. Both resets do
        // nothing on an empty pointer, as after a SetUp that stopped early.
        session_.reset();
        folder_.reset();
    }

    std::unique_ptr<Statement> Prepare(const std::string &sql) {
        Error e;
        auto st = session_->Prepare(sql, e);
        // EXPECT and not ASSERT, since ASSERT needs a function returning void. On failure the null
        // pointer goes back to the caller.
        EXPECT_TRUE(st) << sql << ": " << e.message;
        return st;
    }
    // A failed ASSERT leaves this helper only, and the calling test carries on.
    void Run(const std::string &sql) {
        auto st = Prepare(sql);
        ASSERT_TRUE(st);
        const Error e = st->Execute(false);
        ASSERT_FALSE(e.Failed()) << sql << ": " << e.message;
    }

    // The rows of a streamed select as fetched one by one; `between` runs after `after` rows.
    std::vector<Row> Stream(Statement &st, size_t after = 0, const std::function<void()> &between = {}) {
        std::vector<Row> rows;
        Error e;
        // Next returns false both at the end and on an error, so the error is checked after the
        // loop.
        while (st.Next(e)) {
            Row r;
            for (size_t i = 0; i < st.Columns().size(); ++i)
                r.push_back(st.Current(i).ToValue());
            rows.push_back(std::move(r));
            // Tested after the row is stored, so the callback runs once at exactly that count.
            // With the default 0 it never matches.
            if (between && rows.size() == after)
                between();
        }
        EXPECT_FALSE(e.Failed()) << e.message;
        return rows;
    }

    std::unique_ptr<testsupport::TempFolder> folder_;
    std::string dir_;
    std::unique_ptr<Session> session_;
};

TEST_F(StreamedResultTest, StreamedRowsEqualTheRowsReadAtOnce) {
    const char *kSelect = "SELECT k, v, c, r, b, n FROM t ORDER BY k";
    auto whole = Prepare(kSelect);
    ASSERT_FALSE(whole->Execute(false).Failed());
    const std::vector<Row> expected = whole->Rows();
    ASSERT_EQ(expected.size(), size_t(kRows));
    // Rows are ordered by k from 1, so index 6 is row 7.
    EXPECT_EQ(expected[6][1], Value::Null()); // '' is NULL
    // The first two bytes are one UTF-8 character, so with the digit the text has two characters
    // and gets two spaces. Padding counted in bytes would add just one.
    EXPECT_EQ(expected[0][2], Value::Text("\xC3\xA4"
                                          "1  ")); // CHAR(4) padded
    EXPECT_EQ(expected[2][2], Value::Null());

    auto streamed = Prepare(kSelect);
    ASSERT_FALSE(streamed->Execute(false, true).Failed());
    // The first rows give the description: the over-long text of row 5 widens it as before.
    ASSERT_EQ(streamed->Columns().size(), whole->Columns().size());
    for (size_t i = 0; i < whole->Columns().size(); ++i) {
        EXPECT_EQ(streamed->Columns()[i].type, whole->Columns()[i].type) << i;
        EXPECT_EQ(streamed->Columns()[i].size, whole->Columns()[i].size) << i;
        EXPECT_EQ(streamed->Columns()[i].name, whole->Columns()[i].name) << i;
    }
    EXPECT_EQ(streamed->Columns()[1].size, 30);
    EXPECT_EQ(Stream(*streamed), expected);

    // Run again on the same statement, and a stream that is read at once by whoever asks for Rows.
    ASSERT_FALSE(streamed->Execute(false, true).Failed());
    EXPECT_EQ(Stream(*streamed), expected);
    // Rows on a stream where nothing has been fetched yet must read it to the end and give the
    // full result.
    ASSERT_FALSE(streamed->Execute(false, true).Failed());
    EXPECT_EQ(streamed->Rows(), expected);
}

TEST_F(StreamedResultTest, StreamKeepsTheRowsOfItsStart) {
    struct Case {
        const char *name;
        size_t after; // rows fetched before the session changes the table
        std::vector<const char *> statements;
        bool rollback;
    };
    // The rollback flag is set where the change is still open after the stream, so that the next
    // case starts from full data. The third case commits, and its zeros in n stay for the fourth.
    const Case cases[] = {
        {"update inside the first block", 10, {"UPDATE t SET v = 'changed'"}, true},
        {"delete after the first block", 400, {"DELETE FROM t WHERE k > 100"}, true},
        {"update and commit", 500, {"UPDATE t SET n = 0", "COMMIT"}, false},
        {"insert then roll back", 300, {"INSERT INTO t(k) VALUES(0)", "ROLLBACK"}, false},
    };
    // In table order: SQLite reads the rows as they are fetched (a sort would read them first).
    auto reference = Prepare("SELECT k, v, c, r, b, n FROM t");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, because an earlier one may have changed the table for good.
        ASSERT_FALSE(reference->Execute(false).Failed());
        const std::vector<Row> expected = reference->Rows();
        auto st = Prepare("SELECT k, v, c, r, b, n FROM t");
        ASSERT_FALSE(st->Execute(false, true).Failed());
        // The changes run on the same session between two fetches. The stream must still deliver
        // the rows as they were at Execute: after the delete at row 400, all 700 must arrive, and
        // the inserted k = 0 must not show up.
        const std::vector<Row> rows = Stream(*st, c.after, [&] {
            for (const char *sql : c.statements)
                Run(sql);
        });
        EXPECT_EQ(rows, expected);
        if (c.rollback) {
            ASSERT_FALSE(session_->Rollback().Failed());
        }
    }
}

TEST_F(StreamedResultTest, ClosedStreamEndsAndNestedStreamsRead) {
    auto outer = Prepare("SELECT k FROM t ORDER BY k");
    auto inner = Prepare("SELECT v FROM t WHERE k = :1");
    ASSERT_FALSE(outer->Execute(false, true).Failed());
    Error e;
    int64_t sum = 0;
    // The count is tested before Next, so the loop stops after 600 rows without fetching another
    // and leaves the outer stream open with 100 unread.
    for (int i = 0; i < 600 && outer->Next(e); ++i) {
        const int64_t k = outer->Current(0).integer;
        inner->Bind("1", Value::Int(k));
        ASSERT_FALSE(inner->Execute(false, true).Failed());
        ASSERT_TRUE(inner->Next(e));
        // Multiples of 7 hold NULL and row 5 holds the long text, so the simple pattern does not
        // apply to them.
        if (k % 7 != 0 && k != 5) {
            EXPECT_EQ(inner->Current(0).bytes, "v" + std::to_string(k));
        }
        EXPECT_FALSE(inner->Next(e));
        sum += k;
    }
    // The sum is 180300, which shows that running the inner statement 600 times neither skipped
    // nor repeated an outer row.
    EXPECT_EQ(sum, 600 * 601 / 2);
    outer->Close();
    // After Close, Next reports a plain end and not an error.
    EXPECT_FALSE(outer->Next(e));
    EXPECT_FALSE(e.Failed());
    // The session writes and commits with nothing pending.
    Run("DELETE FROM t WHERE k > 10");
    ASSERT_FALSE(session_->Commit().Failed());
    // A closed statement can be executed again and sees the table as it is now, with ten rows
    // left.
    ASSERT_FALSE(outer->Execute(false, true).Failed());
    EXPECT_EQ(Stream(*outer).size(), 10u);
}

} // namespace streamed_result_test
