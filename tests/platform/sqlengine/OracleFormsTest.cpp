// Statement forms of the server that SQLite takes differently or plans badly: row-value IN lists
// (same rows as SQLite's own reading, found through the index), an alias after the table name of
// an UPDATE, and the schema's text-to-date and text-to-number functions.
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Session.h"
#include "platform/sqlengine/SqlText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace oracle_forms_test {

using namespace psql;

using Binds = std::vector<std::pair<std::string, Value>>;

// Works on the text alone, with no database or session, so the tests can compare the result
// character by character.
std::string Rewritten(const std::string &sql, Dialect dialect = Dialect::Oracle) {
    return RewriteDialect(Tokenize(sql), dialect).sql;
}

// The first value of each tuple is collected into a plain IN list on the first column. That
// condition is implied by the row-value test, so it removes no match. The parentheses around the
// pair keep a NOT in front, or an OR beside it, applying to both halves.
TEST(RowValueInList, FirstColumnListGoesInFrontOfLiteralTuples) {
    // In the second case the tuples start with :1 and -3, which gives t.a IN ( :1, -3 ).
    // Placeholders and signed numbers count as literals, the qualifier stays on the column, and
    // the original list keeps its own spacing.
    const std::pair<const char *, const char *> cases[] = {
        {"SELECT x FROM t WHERE ( a, b ) IN ( ( 1, 10 ), ( 2, 10 ) )",
         "SELECT x FROM t WHERE ( a IN ( 1, 2 ) AND ( a, b ) IN ( ( 1, 10 ), ( 2, 10 ) ) )"},
        {"SELECT x FROM t WHERE (t.a, t.b, c) IN ((:1, -2, 'u'), (-3, :2, ''))",
         "SELECT x FROM t WHERE ( t.a IN ( :1, -3 ) AND (t.a, t.b, c) IN ((:1, -2, 'u'), (-3, :2, NULL)) )"},
        {"SELECT x FROM t WHERE NOT (a, b) IN ((NULL, 1))",
         "SELECT x FROM t WHERE NOT ( a IN ( NULL ) AND (a, b) IN ((NULL, 1)) )"},
    };
    for (const auto &[sql, expected] : cases) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(Rewritten(sql), expected);
    }
    // Forms it leaves alone: a subquery, an expression among the values, NOT IN, a function's
    // arguments, a single column, tuples of the wrong width.
    const char *unchanged[] = {
        "SELECT x FROM t WHERE (a, b) IN (SELECT c, d FROM u)",
        "SELECT x FROM t WHERE (a, b) IN ((1 + 1, 2))",
        "SELECT x FROM t WHERE (a, b) NOT IN ((1, 2))",
        "SELECT x FROM t WHERE f(a, b) IN ((1, 2))",
        "SELECT x FROM t WHERE (a) IN ((1), (2))",
        "SELECT x FROM t WHERE (a, b) IN ((1, 2, 3))",
        "SELECT x FROM t WHERE (a, b) IN ((1, 2), (3, c))",
    };
    // NOT IN has to stay as it is: the row (5, 2) satisfies (a, b) NOT IN ((1, 2)), but a IN ( 1 )
    // in front would drop it. In the last form the column c in one tuple is enough to leave the
    // whole list alone.
    for (const char *sql : unchanged)
        EXPECT_EQ(Rewritten(sql), sql);
}

// Gives each test a fresh database and one open session. Run and Column go through the engine,
// while Plain and PlanOf open the same file with SQLite directly. That second connection sees only
// committed rows, so data must be committed before the two readings are compared.
class OracleFormsTest : public ::testing::Test {
protected:
    // Options and injected failures live outside the fixture, so they are cleared before the
    // database is made. A fatal failure here makes the framework skip the test body, which is why
    // the helpers use m_session without checking it.
    void SetUp() override {
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-oracle-forms");
        ASSERT_TRUE(m_folder->Ok());
        m_db = m_folder->Path() + "/test.db";
        ResetOptions();
        ClearInjectedFailures();
        const Error e = CreateDatabase(m_db, "system", "manager", Dialect::Oracle);
        ASSERT_FALSE(e.Failed()) << e.message;
        m_session = Session::Open(m_db, "system", "manager", Dialect::Oracle, m_error);
        ASSERT_TRUE(m_session) << m_error.message;
    }
    // The session goes before the folder that holds its database file. This also runs after a
    // failed SetUp, when the pointers may still be null.
    void TearDown() override {
        m_session.reset();
        ResetOptions();
        m_folder.reset();
    }

    // Returns the native code of the step that stopped the statement, or that of the execution. A
    // failed prepare without a native code becomes -1, so it cannot pass for success.
    int32_t Run(const std::string &sql, const Binds &binds = {}, std::vector<Row> *rows = nullptr) {
        Error e;
        auto st = m_session->Prepare(sql, e);
        if (!st)
            return e.native ? e.native : -1;
        // Names are given without the colon, and one entry serves every occurrence of its
        // placeholder in the statement.
        for (const auto &[name, value] : binds)
            if ((e = st->Bind(name, value)).Failed())
                return e.native;
        e = st->Execute(true);
        if (rows)
            *rows = st->Rows();
        return e.native;
    }

    // Column 0 of every row as text ("NULL" for none), in order.
    std::vector<std::string> Column(const std::string &sql, const Binds &binds = {}) {
        std::vector<Row> rows;
        // A non-fatal check, because the fatal ones need a function returning void. After a
        // failure the rows at hand are still turned into text.
        EXPECT_EQ(Run(sql, binds, &rows), 0) << sql;
        std::vector<std::string> out;
        for (const Row &r : rows) {
            char number[32];
            // %g drops trailing zeros, so the real -25.0 reads "-25". It keeps six significant
            // digits, so expected real values have to be short.
            std::snprintf(number, sizeof number, "%g", r[0].real);
            out.push_back(r[0].type == Value::Type::Null      ? "NULL"
                          : r[0].type == Value::Type::Integer ? std::to_string(r[0].integer)
                          : r[0].type == Value::Type::Real    ? number
                                                              : r[0].bytes);
        }
        return out;
    }

    // The same statement straight through SQLite, as it reads a row-value IN list itself.
    std::vector<std::string> Plain(const std::string &sql) {
        // No values are bound here, so a placeholder in the text would read as NULL; callers pass
        // literals.
        sqlite3 *db = nullptr;
        std::vector<std::string> out;
        EXPECT_EQ(sqlite3_open_v2(m_db.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // A failed prepare leaves st null; the check above has recorded it and the result stays
        // empty.
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            // SQLite hands numbers over as text here, which matches what Column makes of integers;
            // a null pointer stands for SQL NULL.
            const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            out.push_back(p ? p : "NULL");
        }
        // The statement must be finalized first, since sqlite3_close refuses a connection that
        // still has one.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    // SQLite's plan of the statement as the engine hands it on.
    std::string PlanOf(const std::string &sql, Dialect dialect = Dialect::Oracle) {
        sqlite3 *db = nullptr;
        std::string plan;
        EXPECT_EQ(sqlite3_open_v2(m_db.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        // The prefix is added after the rewriting, so the plan is that of the rewritten statement.
        const std::string text = "EXPLAIN QUERY PLAN " + Rewritten(sql, dialect);
        EXPECT_EQ(sqlite3_prepare_v2(db, text.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Column 3 of a plan row holds its readable description.
        while (st && sqlite3_step(st) == SQLITE_ROW)
            plan += std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 3))) + "\n";
        sqlite3_finalize(st);
        sqlite3_close(db);
        return plan;
    }

    // Declared before the session, so that even without TearDown the session would be destroyed
    // first.
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::string m_db;
    Error m_error;
    std::unique_ptr<Session> m_session;
};

TEST_F(OracleFormsTest, RowValueInListsFindTheSameRowsThroughTheIndex) {
    // The key's index starts with k, so a plain IN list on k can search it. v may be NULL, which
    // the three-valued cases need.
    ASSERT_EQ(Run("CREATE TABLE p (k INTEGER NOT NULL, v INTEGER, c INTEGER, PRIMARY KEY (k, v))"), 0);
    ASSERT_EQ(Run("INSERT INTO p (k, v, c) VALUES (1, 10, 1), (1, 20, 2), (2, 10, 3), (2, 20, 4), (3, NULL, 5), "
                  "(4, 10, 6)"),
              0);
    // The fourth case shows why the extra condition is harmless under NOT. For the row (1, 20), k
    // IN ( NULL ) is unknown, but the tuple test is false because 20 differs from 10; unknown AND
    // false is false, so NOT keeps the row, just as SQLite does alone.
    const char *cases[] = {
        "SELECT c FROM p WHERE (k, v) IN ((1, 10), (2, 20), (2, 20), (9, 10)) ORDER BY c",
        "SELECT c FROM p WHERE (p.k, p.v) IN ((1, 20)) OR c = 6 ORDER BY c",
        // Three-valued: a NULL in the list or the row leaves NOT IN unknown, so no row.
        "SELECT c FROM p WHERE NOT (k, v) IN ((1, 10), (3, NULL)) ORDER BY c",
        "SELECT c FROM p WHERE NOT (k, v) IN ((NULL, 10)) ORDER BY c",
        "SELECT c FROM p WHERE (k, v) IN ((3, NULL), (4, 10)) ORDER BY c",
        "SELECT COUNT(*) FROM p WHERE c > 1 AND (k, v) IN ((1, 10), (1, 20), (2, 10)) AND c < 4",
    };
    for (const char *sql : cases) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(Column(sql), Plain(sql));
        // Without this check the comparison would also pass if the rewriting did nothing.
        EXPECT_NE(Rewritten(sql), sql);
    }
    // The tuples become (2, 20) and (4, 10), which are rows 4 and 6. The list put in front repeats
    // :1 and :3, so each bound value must reach both places.
    EXPECT_EQ(Column("SELECT c FROM p WHERE (k, v) IN ((:1, :2), (:3, 10)) ORDER BY c",
                     {{"1", Value::Int(2)}, {"2", Value::Int(20)}, {"3", Value::Int(4)}}),
              (std::vector<std::string>{"4", "6"}));

    // Every back end on the engine: the Oracle client, the gateway (Oracle dialect) and the
    // Transact-SQL client alike, also inside a subquery.
    for (const Dialect dialect : {Dialect::Oracle, Dialect::Sybase})
        for (const char *sql : {"SELECT c FROM p WHERE (k, v) IN ((1, 10), (2, 20))",
                                "SELECT x FROM (SELECT c AS x FROM p WHERE (p.k, p.v) IN ((1, 10))) ORDER BY x"}) {
            SCOPED_TRACE(sql);
            // Both checks are needed, as a plan can have several lines and one search would not
            // rule out a full scan elsewhere.
            const std::string plan = PlanOf(sql, dialect);
            EXPECT_NE(plan.find("SEARCH p USING"), std::string::npos) << plan;
            EXPECT_EQ(plan.find("SCAN p"), std::string::npos) << plan;
        }
}

TEST_F(OracleFormsTest, UpdateTakesAnAliasAfterTheTableName) {
    ASSERT_EQ(Run("CREATE TABLE kor (korkeyi INTEGER PRIMARY KEY, korshas INTEGER, korvnrs INTEGER)"), 0);
    ASSERT_EQ(Run("INSERT INTO kor VALUES (1, NULL, 1), (2, 7, 1)"), 0);
    // No other row holds 5, so row 1 gets korshas 5 and korvnrs 1 + 1 = 2.
    EXPECT_EQ(Run("UPDATE kor kor1 SET kor1.korshas = :2, kor1.korvnrs = kor1.korvnrs + 1 WHERE kor1.korkeyi = :1 AND "
                  "NOT EXISTS (SELECT 1 FROM kor kor2 WHERE kor2.korshas = :2 AND kor2.korkeyi <> kor1.korkeyi)",
                  {{"1", Value::Int(1)}, {"2", Value::Int(5)}}),
              0);
    // Number 7 is taken by row 2: nothing changes.
    EXPECT_EQ(Run("UPDATE kor k SET k.korshas = :2 WHERE k.korkeyi = :1 AND NOT EXISTS (SELECT 1 FROM kor o WHERE "
                  "o.korshas = :2 AND o.korkeyi <> k.korkeyi)",
                  {{"1", Value::Int(1)}, {"2", Value::Int(7)}}),
              0);
    // Row 1 still shows 5, so the second update, which returned 0 as well, matched no row.
    EXPECT_EQ(Column("SELECT korshas || '/' || korvnrs FROM kor ORDER BY korkeyi"),
              (std::vector<std::string>{"5/2", "7/1"}));
    // Without an alias, and with a subquery in the assignment, the statement stays as written.
    EXPECT_EQ(Rewritten("UPDATE kor SET korshas = (SELECT MAX(k.korshas) FROM kor k) WHERE korkeyi = 1"),
              "UPDATE kor SET korshas = (SELECT MAX(k.korshas) FROM kor k) WHERE korkeyi = 1");
    // SQLite wants AS before the alias of an UPDATE and takes no qualifier on an assigned column.
    // The qualifier goes only there; on the right-hand side and in the WHERE clause it stays.
    EXPECT_EQ(Rewritten("UPDATE kor k SET k.korshas = 1, korvnrs = k.korvnrs WHERE k.korkeyi = 2"),
              "UPDATE kor AS k SET korshas = 1, korvnrs = k.korvnrs WHERE k.korkeyi = 2");
}

TEST_F(OracleFormsTest, SchemaFunctionsReadDateAndNumberTexts) {
    struct Case {
        const char *expression;
        const char *expected;
    };
    // Text that cannot be read gives NULL and not an error, since Column expects code 0. 30
    // February is refused, not carried into March, and the Z time keeps its hour. A comma works as
    // the decimal sign: '3,25' is 3.25, and times 4 that is 13.
    const Case cases[] = {
        {"ZT_UF_TODATE('2024-05-01')", "2024-05-01 00:00:00"},
        {"ZT_UF_TODATE('2024-05-01T08:30:00Z')", "2024-05-01 08:30:00"},
        {"ZT_UF_TODATE('soon')", "NULL"},
        {"ZT_UF_TODATE('2024-02-30')", "NULL"},
        {"ZT_UF_TODATE(NULL)", "NULL"},
        {"ZT_TONUMBER('-12.50') * 2", "-25"},
        {"ZT_TONUMBER('3,25') * 4", "13"},
        {"ZT_TONUMBER(' 7 ')", "7"},
        {"ZT_TONUMBER('12 EUR')", "NULL"},
        {"ZT_TONUMBER(NULL)", "NULL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Column(std::string("SELECT ") + c.expression + " FROM dual"), std::vector<std::string>{c.expected});
    }
    // Dates compare as dates, numbers as numbers, not as texts.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM dual WHERE ZT_UF_TODATE('2024-05-01T08:30:00Z') > "
                     "ZT_UF_TODATE('2024-05-01') AND ZT_TONUMBER('9') < ZT_TONUMBER('10')"),
              std::vector<std::string>{"1"});
}

} // namespace oracle_forms_test
