// A subquery in doubled parentheses after IN, as the server accepts it, reaches SQLite as a
// plain subquery; other parenthesised lists stay as they are.
#include "platform/sqlengine/SqlText.h"

#include <gtest/gtest.h>

namespace doubled_subquery_test {

using namespace psql;

TEST(DoubledSubquery, InnerParenthesesGoOnlyAroundALoneSubquery) {
    const std::pair<const char *, const char *> cases[] = {
        {"SELECT a FROM t WHERE (a, b) IN ((SELECT c, d FROM(SELECT c, d FROM u WHERE e = 'x)')))",
         "SELECT a FROM t WHERE (a, b) IN (SELECT c, d FROM(SELECT c, d FROM u WHERE e = 'x)'))"},
        {"SELECT a FROM t WHERE a IN ( ( SELECT b FROM u ) ) AND c = 1",
         "SELECT a FROM t WHERE a IN (  SELECT b FROM u  ) AND c = 1"},
        {"SELECT a FROM t WHERE (a, b) IN ((1, 2), (3, 4))",
         "SELECT a FROM t WHERE ( a IN ( 1, 3 ) AND (a, b) IN ((1, 2), (3, 4)) )"},
        {"SELECT a FROM t WHERE a IN ((SELECT b FROM u), 3)", "SELECT a FROM t WHERE a IN ((SELECT b FROM u), 3)"},
        {"SELECT a FROM t WHERE a IN (SELECT b FROM u)", "SELECT a FROM t WHERE a IN (SELECT b FROM u)"},
    };
    for (const auto &[sql, expected] : cases) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(RewriteDialect(Tokenize(sql), Dialect::Oracle).sql, expected);
    }
}

} // namespace doubled_subquery_test
