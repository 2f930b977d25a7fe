/*
 * Checks SQL text handling on plain strings, with no database opened. Text goes through Tokenize
 * and then either into a rewrite from Oracle syntax or, by way of DescribeStatement, into a
 * statement kind with its parameter names. The rewrite gives back new SQL plus flags for effects
 * that the new text no longer shows. Expected strings are compared exactly, so a change in spacing
 * alone makes a case fail.
 */
#include "platform/sqlengine/SqlText.h"

#include <gtest/gtest.h>

namespace sql_text_test {

using namespace psql;

// Keeps the text and drops the flags, which RewriteFlags checks.
std::string Rewritten(const char *sql) {
    return RewriteDialect(Tokenize(sql), Dialect::Oracle).sql;
}

TEST(SqlText, TokensKeepLiteralsAndCommentsWhole) {
    // Of the four colon names, :1 sits in a string and :2 and :3 in comments, so just :4 may
    // become a placeholder. The doubled quote must not end the string, and the newline ends the
    // first comment without belonging to it.
    const auto t = Tokenize("SELECT 'it''s :1' -- :2\n, \"a b\" /* :3 */ FROM x WHERE a>=:4||b");
    std::vector<std::pair<TokenKind, std::string>> significant;
    for (const Token &k : t)
        if (k.kind != TokenKind::Space)
            significant.emplace_back(k.kind, k.text);
    const std::vector<std::pair<TokenKind, std::string>> expected = {
        {TokenKind::Word, "SELECT"},        {TokenKind::String, "'it''s :1'"},
        {TokenKind::Comment, "-- :2"},      {TokenKind::Symbol, ","},
        {TokenKind::QuotedName, "\"a b\""}, {TokenKind::Comment, "/* :3 */"},
        {TokenKind::Word, "FROM"},          {TokenKind::Word, "x"},
        {TokenKind::Word, "WHERE"},         {TokenKind::Word, "a"},
        {TokenKind::Symbol, ">="},          {TokenKind::Placeholder, ":4"},
        {TokenKind::Symbol, "||"},          {TokenKind::Word, "b"},
    };
    EXPECT_EQ(significant, expected);
    // Space tokens count here: joining every token must give the input back byte for byte, or a
    // rewrite would alter text it has no rule for.
    std::string joined;
    for (const Token &k : t)
        joined += k.text;
    EXPECT_EQ(joined, "SELECT 'it''s :1' -- :2\n, \"a b\" /* :3 */ FROM x WHERE a>=:4||b");
}

TEST(SqlText, KindsAndPlaceholders) {
    struct Case {
        const char *sql;
        StatementKind kind;
        std::vector<std::string> parameters;
    };
    // Names come without the colon, upper-cased, once each and in order of first use: ":1, :2, :1"
    // gives 1, 2, and ":p1" with ":P1" gives one P1. Leading spaces, comments and an opening
    // parenthesis are passed over to find the keyword, WITH counts as Select, and empty text is
    // Other.
    const Case cases[] = {
        {"  select a from t where x = ':5' and y = :2", StatementKind::Select, {"2"}},
        {"(SELECT 1 FROM dual) UNION SELECT 2 FROM dual", StatementKind::Select, {}},
        {"WITH a AS (SELECT 1 FROM dual) SELECT * FROM a", StatementKind::Select, {}},
        {"/* hint */ INSERT INTO t VALUES(:1, :2, :1)", StatementKind::Insert, {"1", "2"}},
        {"update t set a = :p1 where b = :P1", StatementKind::Update, {"P1"}},
        {"DELETE FROM t", StatementKind::Delete, {}},
        {"CREATE TABLE t(a NUMBER)", StatementKind::Create, {}},
        {"drop table t", StatementKind::Drop, {}},
        {"ALTER USER a IDENTIFIED BY b", StatementKind::Alter, {}},
        {"BEGIN\n zt_setmodule( :p1 ); END; ", StatementKind::Block, {"P1"}},
        {"GRANT CONNECT TO a", StatementKind::Other, {}},
        {"", StatementKind::Other, {}},
    };
    for (const Case &c : cases) {
        const StatementInfo info = DescribeStatement(c.sql);
        EXPECT_EQ(info.kind, c.kind) << c.sql;
        EXPECT_EQ(info.parameters, c.parameters) << c.sql;
    }
}

TEST(SqlText, DialectRewrites) {
    struct Case {
        const char *sql;
        const char *expected;
    };
    // Oracle treats '' as NULL, but X'' stays. A name after a dot, as in t.sysdate, is a column
    // and is left alone. A cast to DATE or TIMESTAMP loses the word CAST and the type but keeps
    // its parentheses and inner space, so "CAST(a AS DATE)" becomes "(a )". The factor 1.0 makes 1
    // / 2 give 0.5 where integer division gives 0. Sequence names are upper-cased, as Oracle does
    // with unquoted names.
    const Case cases[] = {
        {"SELECT a FROM t WHERE b = ''", "SELECT a FROM t WHERE b = NULL"},
        {"INSERT INTO t VALUES('', 'x', X'')", "INSERT INTO t VALUES(NULL, 'x', X'')"},
        {"SELECT SYSDATE FROM dual", "SELECT zt_sysdate() FROM dual"},
        {"SELECT t.sysdate FROM t", "SELECT t.sysdate FROM t"},
        {"SELECT CAST( SYSTIMESTAMP AS TIMESTAMP ) FROM dual", "SELECT ( zt_systimestamp() ) FROM dual"},
        {"SELECT CAST(a AS DATE), CAST(b AS INTEGER) FROM t", "SELECT (a ), CAST(b AS INTEGER) FROM t"},
        {"SELECT CAST( CAST(x AS TIMESTAMP(6)) AS DATE) FROM t", "SELECT ( (x ) ) FROM t"},
        {"SELECT abc_seq.NEXTVAL FROM dual", "SELECT zt_nextval('ABC_SEQ') FROM dual"},
        {"SELECT Abc_Seq.currval FROM dual", "SELECT zt_currval('ABC_SEQ') FROM dual"},
        {"SELECT to_char( 1 / 2 ) FROM DUAL", "SELECT to_char( 1 * 1.0 / 2 ) FROM DUAL"},
        {"SELECT /*+ INDEX(a b) */ a FROM t", "SELECT /*+ INDEX(a b) */ a FROM t"},
        {"SELECT a FROM t MINUS SELECT a FROM u", "SELECT a FROM t EXCEPT SELECT a FROM u"},
        {"select a from t where b = :p1 or c = :2", "select a from t where b = :P1 or c = :2"},
        {"SELECT 'SYSDATE / 2' FROM dual", "SELECT 'SYSDATE / 2' FROM dual"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rewritten(c.sql), c.expected) << c.sql;
}

TEST(SqlText, RewriteFlags) {
    // The whole locking clause is cut, OF and NOWAIT included, and the space before it remains.
    // The request for locks then survives only in forUpdate.
    RewrittenSql r = RewriteDialect(Tokenize("SELECT a FROM t WHERE k = :1 FOR UPDATE OF a NOWAIT"), Dialect::Oracle);
    EXPECT_EQ(r.sql, "SELECT a FROM t WHERE k = :1 ");
    EXPECT_TRUE(r.forUpdate);
    EXPECT_FALSE(r.implicitCommit);

    // The resulting DELETE would not commit by itself, so implicitCommit has to carry Oracle's
    // rule that TRUNCATE commits.
    r = RewriteDialect(Tokenize("TRUNCATE TABLE abc"), Dialect::Oracle);
    EXPECT_EQ(r.sql, "DELETE FROM abc");
    EXPECT_TRUE(r.implicitCommit);

    r = RewriteDialect(Tokenize("SELECT 1 FROM V$SESSION WHERE USERNAME = 'X'"), Dialect::Oracle);
    EXPECT_TRUE(r.readsSessions);
    EXPECT_FALSE(r.forUpdate);

    // Schema changes commit implicitly in Oracle, while an ordinary UPDATE does not.
    EXPECT_TRUE(RewriteDialect(Tokenize("create index i on t(a)"), Dialect::Oracle).implicitCommit);
    EXPECT_FALSE(RewriteDialect(Tokenize("UPDATE t SET a = 1"), Dialect::Oracle).implicitCommit);
}

} // namespace sql_text_test
