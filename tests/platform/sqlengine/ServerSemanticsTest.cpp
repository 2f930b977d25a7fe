#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Session.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

namespace server_semantics_test {

using namespace psql;

class ServerSemanticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<testsupport::TempFolder>("sqlengine-semantics");
        ASSERT_TRUE(folder_->Ok());
        dir_ = folder_->Path();
        db_ = dir_ + "/test.db";
        ResetOptions();
        ClearInjectedFailures();
        const Error e = CreateDatabase(db_, "system", "manager", Dialect::Oracle);
        ASSERT_FALSE(e.Failed()) << e.message;
    }
    void TearDown() override {
        ResetOptions();
        folder_.reset();
    }

    std::unique_ptr<Session> Logon() {
        Error e;
        auto s = Session::Open(db_, "system", "manager", Dialect::Oracle, e);
        EXPECT_FALSE(e.Failed()) << e.message;
        return s;
    }

    // The native code of the statement's error, 0 on success; the rows go to `rows` when given.
    static int32_t Run(Session &s, const std::string &sql, std::vector<Row> *rows = nullptr,
                       const std::vector<std::pair<std::string, Value>> &binds = {}, bool commit = false) {
        Error e;
        auto st = s.Prepare(sql, e);
        if (!st)
            return e.native;
        for (const auto &[name, value] : binds)
            st->Bind(name, value);
        e = st->Execute(commit);
        if (rows)
            *rows = st->Rows();
        return e.native;
    }

    static int64_t Next(Session &s) {
        std::vector<Row> rows;
        EXPECT_EQ(Run(s, "SELECT k_seq.NEXTVAL FROM dual", &rows), 0);
        return rows.size() == 1 ? rows[0][0].integer : -1;
    }

    std::unique_ptr<testsupport::TempFolder> folder_;
    std::string dir_;
    std::string db_;
};

TEST_F(ServerSemanticsTest, SequenceStepsSurviveRollbackAndFailedStatements) {
    auto s = Logon();
    ASSERT_EQ(Run(*s, "CREATE SEQUENCE k_seq START WITH 1 INCREMENT BY 1"), 0);
    ASSERT_EQ(Run(*s, "CREATE TABLE k(id NUMBER(10) PRIMARY KEY)"), 0);

    // Taken inside a transaction that is rolled back.
    ASSERT_EQ(Run(*s, "INSERT INTO k VALUES(k_seq.NEXTVAL)"), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO k VALUES(k_seq.NEXTVAL)"), 0);
    ASSERT_FALSE(s->Rollback().Failed());
    EXPECT_EQ(Next(*s), 3);

    // Taken by a statement that fails on its own (a duplicate key, committing at once).
    ASSERT_EQ(Run(*s, "INSERT INTO k VALUES(5)", nullptr, {}, true), 0);
    EXPECT_EQ(Run(*s, "INSERT INTO k VALUES(k_seq.NEXTVAL + 1)", nullptr, {}, true), 1);
    EXPECT_EQ(Next(*s), 5);

    // Taken by a failing statement inside a transaction that then commits.
    ASSERT_EQ(Run(*s, "INSERT INTO k VALUES(100)"), 0);
    EXPECT_EQ(Run(*s, "INSERT INTO k VALUES(k_seq.NEXTVAL - 6 + 100)"), 1);
    ASSERT_FALSE(s->Commit().Failed());
    EXPECT_EQ(Next(*s), 7);

    // Taken by a session that ends with its work open: another session goes on from there.
    ASSERT_EQ(Run(*s, "INSERT INTO k VALUES(k_seq.NEXTVAL)"), 0);
    s.reset();
    auto other = Logon();
    EXPECT_EQ(Next(*other), 9);
    std::vector<Row> rows;
    ASSERT_EQ(Run(*other, "SELECT COUNT(*) FROM k", &rows), 0);
    EXPECT_EQ(rows[0][0].integer, 2); // the work itself was rolled back: 5 and 100 remain
}

TEST_F(ServerSemanticsTest, ConcatenationSkipsNullOperands) {
    auto s = Logon();
    ASSERT_EQ(Run(*s, "CREATE TABLE t(a VARCHAR2(10), b VARCHAR2(10), n NUMBER(5))"), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO t VALUES('x', NULL, 7)"), 0);
    struct Case {
        const char *expression;
        Value expected;
    };
    const Case cases[] = {
        {"a || NULL", Value::Text("x")},
        {"NULL || a", Value::Text("x")},
        {"b || NULL", Value::Null()},
        {"a || '' || b || 'z'", Value::Text("xz")},
        {"t.a || n", Value::Text("x7")},
        {"UPPER(a || b) || '-' || NVL(b, 'y')", Value::Text("X-y")},
        {"(n + 1) || b", Value::Text("8")},
        {"CASE WHEN n > 5 THEN 'big' END || b || a", Value::Text("bigx")},
        {"CASE WHEN a || b = 'x' THEN 'same' ELSE 'other' END", Value::Text("same")},
        {"a || :1", Value::Text("x")},
        {"-n || a", Value::Text("-7x")},
    };
    for (const Case &c : cases) {
        std::vector<Row> rows;
        ASSERT_EQ(Run(*s, std::string("SELECT ") + c.expression + " FROM t", &rows, {{"1", Value::Null()}}), 0)
            << c.expression;
        ASSERT_EQ(rows.size(), 1u) << c.expression;
        EXPECT_EQ(rows[0][0], c.expected) << c.expression;
    }

    // In a condition and in an update.
    std::vector<Row> rows;
    ASSERT_EQ(Run(*s, "SELECT COUNT(*) FROM t WHERE b || a = 'x' AND a || b IS NOT NULL", &rows), 0);
    EXPECT_EQ(rows[0][0].integer, 1);
    ASSERT_EQ(Run(*s, "UPDATE t SET b = b || a || 'q'"), 0);
    ASSERT_EQ(Run(*s, "SELECT b FROM t", &rows), 0);
    EXPECT_EQ(rows[0][0], Value::Text("xq"));
}

TEST_F(ServerSemanticsTest, TwoSessionsWriteTheSameFile) {
    auto first = Logon();
    auto second = Logon();
    ASSERT_EQ(Run(*first, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Run(*first, "INSERT INTO t VALUES(1)"), 0);

    // While the first session holds its write lock, the second reads the committed state ...
    std::vector<Row> rows;
    ASSERT_EQ(Run(*second, "SELECT COUNT(*) FROM t", &rows), 0);
    EXPECT_EQ(rows[0][0].integer, 0);

    // ... and its write waits for the first session's commit instead of failing.
    std::promise<void> started;
    auto writer = std::async(std::launch::async, [&] {
        started.set_value();
        return Run(*second, "INSERT INTO t VALUES(2)", nullptr, {}, true);
    });
    started.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_FALSE(first->Commit().Failed());
    EXPECT_EQ(writer.get(), 0);
    ASSERT_EQ(Run(*first, "SELECT COUNT(*) FROM t", &rows), 0);
    EXPECT_EQ(rows[0][0].integer, 2);

    // Without a time-out the lock is reported at once.
    ASSERT_TRUE(SetOption("busy_timeout", "0"));
    auto impatient = Logon();
    ASSERT_EQ(Run(*first, "INSERT INTO t VALUES(3)"), 0);
    EXPECT_EQ(Run(*impatient, "INSERT INTO t VALUES(4)"), -100);
    ASSERT_FALSE(first->Rollback().Failed());
    EXPECT_EQ(Run(*impatient, "INSERT INTO t VALUES(4)", nullptr, {}, true), 0);
    EXPECT_FALSE(SetOption("busy_timeout", "-1"));
}

} // namespace server_semantics_test
