/*
 * Checks the running of a fixed list of SQL statements with a shared set of bind values, and the
 * binding of a single value by its type. The executor goes through the list in order and calls a
 * hook before each statement, after a success and on an error; the error hook decides whether the
 * run goes on. A FakeDb supplies results and errors by SQL text and logs what was executed, while
 * TestValue and RecordingExecutor make the inputs and the hook calls visible.
 */
#include "db/ZTSqlExecutor.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/ZTDbValue.h"
#include "tests/db/FakeDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zt_sql_executor_test {

using namespace dbtest;

// A value list element pointing at the test's own variables; it adds no member, so that
// arrays of it are arrays of ZTDbValue.
class TestValue : public ZTDbValue {
public:
    // This body runs before the base destructor, which then finds neither a type nor data to act
    // on. The variables behind the pointer are locals of the tests and end with their own scope.
    ~TestValue() override {
        m_type = 0; // the data is borrowed
        m_data = nullptr;
    }
    // The null flag is separate from the pointer: a value can have a type and data and still be
    // bound as NULL.
    void Borrow(int32_t type, void *data, bool null = false) {
        m_type = type;
        m_data = data;
        m_null = null ? 1 : 0;
    }
};
// RunStatements takes a pointer to ZTDbValue and steps through the array in units of that size.
// With a larger TestValue, the second element would be read from the wrong address.
static_assert(sizeof(TestValue) == sizeof(ZTDbValue));

// Records the hook calls; OnStatementError lets one error code pass.
class RecordingExecutor : public ZTSqlExecutor {
public:
    int32_t BeforeStatement(int32_t index, int32_t userData) override {
        calls.push_back("before " + std::to_string(index) + "/" + std::to_string(userData));
        return 0;
    }
    int32_t AfterStatement(int32_t index, int32_t userData, int32_t rows) override {
        calls.push_back("after " + std::to_string(index) + "/" + std::to_string(userData) + " rows " +
                        std::to_string(rows));
        return 0;
    }
    int32_t OnStatementError(int32_t index, int32_t userData, int32_t error) override {
        calls.push_back("error " + std::to_string(index) + "/" + std::to_string(userData));
        // Returning 0 lets the run go on with the next statement; another value ends it and
        // becomes its result. With tolerated left at 0, no real error matches, so each one stops
        // the run.
        return error == tolerated ? 0 : error;
    }
    int32_t tolerated = 0;
    std::vector<std::string> calls;
};

// The entry with a null statement ends the list. The number beside each statement is passed to the
// hooks unchanged and shows up in the recorded calls, as in "before 0/10".
const ZTSqlStatement kDeleteDocument[] = {
    {"DELETE FROM dpa WHERE dpadokkeyi = :1", 10},
    {"DELETE FROM dse WHERE dsedokkeyi = :1", 11},
    {"DELETE FROM dok WHERE dokkeyi = :1", 12},
    {nullptr, 0},
};

TEST(ZTSqlExecutor, BaseHooksStopAtTheFirstFailure) {
    FakeDb db;
    db.On(kDeleteDocument[1].sql).executeError = ZTErr::SQL_DBLOCK;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ZTSqlExecutor executor;
    // The single value 77 serves as :1 for each statement that runs. The second one fails, so the
    // third is not sent.
    EXPECT_EQ(executor.RunStatementsWithValue(cursor.get(), kDeleteDocument, 77), ZTErr::SQL_DBLOCK);
    EXPECT_EQ(db.ExecutedSql(), (std::vector<std::string>{kDeleteDocument[0].sql, kDeleteDocument[1].sql}));
    EXPECT_EQ(db.executed[0].binds, "77(int32)");

    // A statement that does not compile ends the run just like one that fails on execution.
    db.On("bad").compileError = ZTErr::ERR_SUBSYS;
    const ZTSqlStatement list[] = {{"bad", 0}, {"DELETE FROM x", 0}, {nullptr, 0}};
    EXPECT_EQ(executor.RunStatements(cursor.get(), list, nullptr), ZTErr::ERR_SUBSYS);
    EXPECT_EQ(db.CountExecuted("DELETE FROM x"), 0);
}

TEST(ZTSqlExecutor, HooksSeeEveryStepAndMayLetAnErrorPass) {
    FakeDb db;
    db.On(kDeleteDocument[0].sql).rowsAffected = 3;
    db.On(kDeleteDocument[1].sql).executeError = ZTErr::SQL_DBLOCK;
    db.On(kDeleteDocument[2].sql).rowsAffected = 1;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    RecordingExecutor executor;
    executor.tolerated = ZTErr::SQL_DBLOCK;
    EXPECT_EQ(executor.RunStatementsWithValue(cursor.get(), kDeleteDocument, 5), 0);
    // A failed statement gets the error hook in place of the after hook: there is no "after 1/11",
    // although the run goes on and returns 0.
    EXPECT_EQ(executor.calls, (std::vector<std::string>{"before 0/10", "after 0/10 rows 3", "before 1/11", "error 1/11",
                                                        "before 2/12", "after 2/12 rows 1"}));

    RecordingExecutor strict;
    EXPECT_EQ(strict.RunStatementsWithValue(cursor.get(), kDeleteDocument, 5), ZTErr::SQL_DBLOCK);
    EXPECT_EQ(strict.calls.back(), "error 1/11");
}

TEST(ZTSqlExecutor, SurplusValuesAreNotBound) {
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    int32_t a = 1, b = 2;
    // Only three elements are filled; the fourth has no type and marks the end. The statements
    // have 1, 2 and 0 markers, so each takes just the values it needs from the front of the list.
    TestValue values[4];
    values[0].Borrow(SQL_BIND_INT, &a);
    values[1].Borrow(SQL_BIND_INT, &b);
    ZTString c("c");
    values[2].Borrow(SQL_BIND_STRING, &c);
    const ZTSqlStatement list[] = {{"UPDATE t SET a = 0 WHERE k = :1", 0},
                                   {"UPDATE t SET a = :2 WHERE k = :1", 0},
                                   {"UPDATE t SET a = 0", 0},
                                   {nullptr, 0}};
    ZTSqlExecutor executor;
    ASSERT_EQ(executor.RunStatements(cursor.get(), list, values), 0);
    ASSERT_EQ(db.executed.size(), 3u);
    EXPECT_EQ(db.executed[0].binds, "1(int32)");
    EXPECT_EQ(db.executed[1].binds, "1(int32), 2(int32)");
    EXPECT_EQ(db.executed[2].binds, "");

    // Fewer values than markers: the statement cannot run.
    TestValue one[2];
    one[0].Borrow(SQL_BIND_INT, &a);
    const ZTSqlStatement two[] = {{"UPDATE t SET a = :2 WHERE k = :1", 0}, {nullptr, 0}};
    EXPECT_EQ(executor.RunStatements(cursor.get(), two, one), ZTErr::SQL_BNDNUL);
}

TEST(ZTDbValue, BindsByType) {
    int16_t s = -4;
    int32_t i = 9;
    double d = 0.5;
    ZTBinary blob;
    ZTMemo memo;
    ZTDatum date;
    // The arguments follow the C struct tm: years count from 1900 and months from 0. So 101 and 1
    // stand for February 2001, while the day 3 is taken as it is.
    date.SetFromTm(101, 1, 3, 4, 5, 6);
    ZTNumber number;
    number.SetTextA("7.25");
    // The float type is given a double as well and binds it as one. A type without a branch of its
    // own, here 11, returns 0 but leaves the slot undefined, while a missing type or missing data
    // gives SQL_BNDNUL.
    struct Case {
        const char *what;
        int32_t type;
        void *data;
        bool null;
        int32_t rc;
        const char *binds;
    } cases[] = {
        {"short", SQL_BIND_SHORT, &s, false, 0, "-4(short)"},
        {"int", SQL_BIND_INT, &i, false, 0, "9(int32)"},
        {"double", SQL_BIND_DOUBLE, &d, false, 0, "0.5(double)"},
        {"float", SQL_BIND_FLOAT, &d, false, 0, "0.5(double)"},
        {"date", SQL_BIND_DATE, &date, false, 0, "\"2001-02-03 04:05:06\"(datetime)"},
        {"blob", SQL_BIND_BLOB, &blob, false, 0, "(blob)"},
        {"memo", SQL_BIND_MEMO, &memo, false, 0, "(memo)"},
        {"number", SQL_BIND_NUMBER, &number, false, 0, "7.25(number)"},
        {"null int", SQL_BIND_INT, &i, true, 0, "NULL"},
        {"other type", 11, &i, false, 0, "undefined"},
        {"no type", 0, nullptr, false, ZTErr::SQL_BNDNUL, "undefined"},
        {"no data", SQL_BIND_INT, nullptr, false, ZTErr::SQL_BNDNUL, "undefined"},
    };
    for (const Case &c : cases) {
        // A new connection and cursor for each case, so that "undefined" cannot be hidden by a
        // bind left over from the case before.
        FakeDb db;
        FakeCursor cursor(&db);
        (void)cursor.SetBindCount(1);
        TestValue value;
        value.Borrow(c.type, c.data, c.null);
        EXPECT_EQ(value.Bind(0, &cursor), c.rc) << c.what;
        ZTString text;
        EXPECT_EQ(S(cursor.FormatBinds(text)), c.binds) << c.what;
    }

    FakeDb db;
    FakeCursor cursor(&db);
    (void)cursor.SetBindCount(2);
    ZTString abc("abc");
    // U+00DF fits into one byte of Latin-1, so the wide text appears as \xDF in the formatted
    // binds.
    ZTWString sharp(u"\u00DF");
    TestValue text, wide;
    text.Borrow(SQL_BIND_STRING, &abc);
    wide.Borrow(SQL_BIND_WSTRING, &sharp);
    EXPECT_EQ(text.Bind(0, &cursor), 0);
    EXPECT_EQ(wide.Bind(1, &cursor), 0);
    // Two slots were set up, numbered 0 and 1, so slot 2 is refused and the two earlier binds stay
    // as they were.
    EXPECT_EQ(text.Bind(2, &cursor), ZTErr::SQL_BNDOFL);
    ZTString out;
    EXPECT_EQ(S(cursor.FormatBinds(out)), "\"abc\", \"\xDF\"");
}

} // namespace zt_sql_executor_test
