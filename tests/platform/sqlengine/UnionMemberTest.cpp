// UNION members in parentheses, as the server accepts them, reach SQLite as bare members that
// read from the parenthesised select; other parentheses stay as they are.
#include "platform/sqlengine/SqlText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace union_member_test {

using namespace psql;

// Uses the Oracle dialect and keeps only the SQL text, so the comparisons cover blanks and line
// breaks too.
std::string Rewritten(const char *sql) {
    return RewriteDialect(Tokenize(sql), Dialect::Oracle).sql;
}

TEST(UnionMember, ParenthesisedMembersBecomeBareSelects) {
    // SQLite's grammar takes no parenthesised select as a member of a UNION, but it does take one
    // after FROM, hence the SELECT * FROM put in front. The rewrite has to tell a parenthesis that
    // opens a member from one that belongs to a condition, a FROM or a select list, even when a
    // UNION follows directly. The literal '(x' holds an unmatched parenthesis that must not count
    // when the closing one is sought.
    const std::pair<const char *, const char *> cases[] = {
        {"(SELECT a FROM t) UNION (SELECT b FROM u)",
         "SELECT * FROM (SELECT a FROM t) UNION SELECT * FROM (SELECT b FROM u)"},
        {"SELECT k FROM p WHERE (k, v) IN ( (SELECT a, b FROM t)\nUNION\n(SELECT c, d FROM u WHERE e = '(x') )",
         "SELECT k FROM p WHERE (k, v) IN ( SELECT * FROM (SELECT a, b FROM t)\nUNION\nSELECT * FROM (SELECT c, d FROM "
         "u "
         "WHERE e = '(x') )"},
        {"(SELECT a FROM t) UNION ALL (SELECT b FROM u) UNION (SELECT c FROM v)",
         "SELECT * FROM (SELECT a FROM t) UNION ALL SELECT * FROM (SELECT b FROM u) UNION SELECT * FROM (SELECT c FROM "
         "v)"},
        // Not members of a union: left alone.
        {"SELECT a FROM t WHERE a IN (SELECT b FROM u) AND (c = 1)",
         "SELECT a FROM t WHERE a IN (SELECT b FROM u) AND (c = 1)"},
        {"SELECT a FROM t UNION SELECT b FROM u WHERE b IN (1, 2)",
         "SELECT a FROM t UNION SELECT b FROM u WHERE b IN (1, 2)"},
        // A subquery just before a UNION belongs to its member's condition.
        {"SELECT a FROM t WHERE a IN ( SELECT b FROM u ) UNION SELECT c FROM v",
         "SELECT a FROM t WHERE a IN ( SELECT b FROM u ) UNION SELECT c FROM v"},
        {"SELECT a FROM t WHERE a IN ( SELECT b FROM u WHERE b IN (SELECT c FROM v) ) UNION SELECT d FROM w",
         "SELECT a FROM t WHERE a IN ( SELECT b FROM u WHERE b IN (SELECT c FROM v) ) UNION SELECT d FROM w"},
        // Other subqueries next to a UNION, and UNION DISTINCT.
        {"SELECT a FROM(SELECT a FROM t) UNION SELECT c FROM v WHERE NOT EXISTS (SELECT 1 FROM w)",
         "SELECT a FROM(SELECT a FROM t) UNION SELECT c FROM v WHERE NOT EXISTS (SELECT 1 FROM w)"},
        {"SELECT a FROM t UNION SELECT c FROM v WHERE c = (SELECT MAX(d) FROM w)",
         "SELECT a FROM t UNION SELECT c FROM v WHERE c = (SELECT MAX(d) FROM w)"},
        {"SELECT DISTINCT (SELECT MAX(d) FROM w) FROM t UNION SELECT c FROM v",
         "SELECT DISTINCT (SELECT MAX(d) FROM w) FROM t UNION SELECT c FROM v"},
        {"(SELECT a FROM t) UNION DISTINCT (SELECT b FROM u)",
         "SELECT * FROM (SELECT a FROM t) UNION DISTINCT SELECT * FROM (SELECT b FROM u)"},
    };
    // The trace names the statement on a mismatch, and the loop then goes on with the remaining
    // cases.
    for (const auto &[sql, expected] : cases) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(Rewritten(sql), expected);
    }
}

// Takes the rewritten text to a real SQLite, since matching strings alone would not prove that it
// parses or keeps its meaning.
TEST(UnionMember, SqliteRunsTheRewrittenUnion) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // Of the three pairs in p, (1, 10) occurs in t and (3, 30) in u. The pair (2, 20) occurs in
    // neither, and (3, 31) in u matches nothing in p, so the keys 1 and 3 are expected.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE p (k, v); INSERT INTO p VALUES (1, 10), (2, 20), (3, 30);"
                           "CREATE TABLE t (a, b); INSERT INTO t VALUES (1, 10);"
                           "CREATE TABLE u (c, d); INSERT INTO u VALUES (3, 30), (3, 31);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The row value needs two columns from the subquery, and SELECT * passes both of them through
    // from each member.
    const std::string sql = Rewritten("SELECT k FROM p WHERE (k, v) IN ( (SELECT a, b FROM t) UNION (SELECT c, d FROM "
                                      "u) ) ORDER BY k");
    sqlite3_stmt *stmt = nullptr;
    // Syntax that SQLite does not accept fails here, before any row is read, and its own message
    // is added to the output.
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::vector<int> keys;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        keys.push_back(sqlite3_column_int(stmt, 0));
    // The statement is finalized before the connection, because sqlite3_close refuses to close
    // while one is still outstanding.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(keys, (std::vector<int>{1, 3}));
}

} // namespace union_member_test
